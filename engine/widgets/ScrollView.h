#pragma once

#include <functional>
#include <optional>

#include "engine/input/TouchListener.h"
#include "engine/widgets/ClipBox.h"

namespace engine {

// A window onto content that is dragged up and down. A drag that starts on one of the content's
// buttons scrolls too, and the button then reports the touch as cancelled.
class ScrollView : public ClipBox {
 public:
  static ScrollView* create(Size viewSize);

  // The parent of everything that scrolls.
  Node& content() const { return *content_; }
  // The content is never smaller than the view. The offset stays, as far as it still can.
  void resizeContent(Size size);

  // How far the content is scrolled: 0 shows its top and maxOffset() its bottom.
  float offset() const;
  float maxOffset() const { return content_->size().height - size().height; }
  void scrollTo(float offset);
  void setScrollHandler(std::function<void()> handler);

  // Lets a drag pull the content past its ends, from where it snaps back at the release.
  void setBounces(bool bounces) { bounces_ = bounces; }
  // The bar shows while the content is dragged and this long afterwards.
  void setBarHideDelay(float seconds) { barHideDelay_ = seconds; }
  bool isBarShown() const { return isBarShown_; }

 protected:
  explicit ScrollView(Size viewSize);

  void onExit() override;
  virtual void onScrolled() {}
  // A touch that neither scrolled nor was taken by a button.
  virtual void onTapped(Point /*inContent*/) {}

 private:
  struct Drag {
    int finger;
    float startOffset;
    bool isOnButton;
    bool isScrolling = false;
  };

  bool beginDrag(const Touch& touch);
  void continueDrag(const Touch& touch);
  void endDrag();
  void placeContent(float offset);

  Retained<Node> content_;
  std::function<void()> scrollHandler_;
  std::optional<Drag> drag_;
  float barHideDelay_ = 0.2f;
  bool bounces_ = false;
  bool isBarShown_ = false;
};

}  // namespace engine
