#pragma once

#include <functional>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

// The lists' button for one variant: an invisible touch area over the variant's two generals, with
// the variant's name under them. While a touch rests on it the two pictures swell; when the touch
// ends or is cancelled they shrink back and the action runs. Its parts are children of the parent.
struct VariantTab {
  static constexpr engine::Color kOutlineColor{255, 255, 0};

  // The area's top centre stands at the point.
  static VariantTab add(engine::Node& parent, engine::Point top, bool isBlind,
                        std::function<void()> action);

  engine::Button* area = nullptr;
  engine::Sprite* redPicture = nullptr;
  engine::Sprite* greenPicture = nullptr;
  engine::Label* label = nullptr;
};
