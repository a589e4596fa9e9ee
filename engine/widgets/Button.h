#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/cache/SpriteFrame.h"
#include "engine/input/TouchListener.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"

namespace engine {

// A picture that reports the touches that begin on it. It is as large as its normal picture and
// anchored at its centre; hidden or switched off, it lets touches through to what lies behind.
class Button : public Node {
 public:
  // A touch that is lifted off the button is Canceled.
  enum class Phase { Began, Moved, Ended, Canceled };
  using Handler = std::function<void(Phase, const Touch&)>;
  struct Pictures {
    std::optional<SpriteFrame> normal;
    std::optional<SpriteFrame> pressed = {};
    std::optional<SpriteFrame> disabled = {};
  };

  // An empty name means no picture; a missing one is logged and left out.
  static Button* create(const std::string& normal, const std::string& pressed = {},
                        const std::string& disabled = {});
  static Button* create(Pictures pictures);

  // Pictures
  void setPictures(const std::string& normal, const std::string& pressed = {},
                   const std::string& disabled = {});
  void setPictures(Pictures pictures);
  const std::optional<SpriteFrame>& shownPicture() const;
  // While pressed the picture grows by the zoom; the node's scale and hit area do not change.
  void setZoomsWhenPressed(bool zooms) { zoomsWhenPressed_ = zooms; }
  void setPressZoom(float zoom) { pressZoom_ = zoom; }
  float shownPictureScale() const { return isPressed_ && zoomsWhenPressed_ ? 1 + pressZoom_ : 1; }

  // The label in the button's centre, made on first use.
  Label& title();

  // Touches
  void setHandler(Handler handler);
  bool isTouchable() const { return isTouchable_; }
  void setTouchable(bool touchable);
  // A disabled button takes no touches either, and shows its disabled picture.
  bool isEnabled() const { return isEnabled_; }
  void setEnabled(bool enabled);
  void setSwallowsTouches(bool swallows) { touchListener()->swallows = swallows; }

 protected:
  Button();

  void onExit() override { isPressed_ = false; }

 private:
  void report(Phase phase, const Touch& touch);
  void updateListener();

  Pictures pictures_;
  Retained<Label> title_;
  Handler handler_;
  float pressZoom_ = 0.1f;
  bool zoomsWhenPressed_ = false;
  bool isTouchable_ = true;
  bool isEnabled_ = true;
  bool isPressed_ = false;
};

}  // namespace engine
