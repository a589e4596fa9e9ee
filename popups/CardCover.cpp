/*
 * Puts the dimming layer on the card first and the touch cover after it.
 */
#include "popups/CardCover.h"

#include <cstdint>

#include "engine/widgets/Button.h"
#include "kit/TouchBlocker.h"

namespace {

constexpr std::uint8_t kDimAlpha = 63;
// On a screen 2000 high the cover reaches up to 1600.
constexpr float kCoveredHeight = 0.8f;

}  // namespace

engine::ColorLayer* addCardCover(engine::Node& card, engine::Size visibleSize) {
  engine::ColorLayer* dim = engine::ColorLayer::create({0, 0, 0, kDimAlpha});
  card.attach(dim);
  // Without the cover's picture the card is still dimmed, but nothing holds touches back.
  if (engine::Button* cover =
          addTouchBlocker(card, {visibleSize.width, kCoveredHeight * visibleSize.height})) {
    cover->setZoomsWhenPressed(true);
  }
  return dim;
}
