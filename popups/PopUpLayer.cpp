/*
 * Gives popups their shared life: init() stores the visible size and then hands over to the
 * subclass's loadLayer(), and closing runs from the stored button through an exit to
 * reportAndLeave(). The size must be stored first, because loadLayer() and blockScreen() read it.
 */
#include "popups/PopUpLayer.h"

#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ColorLayer.h"
#include "kit/TouchBlocker.h"

namespace {

constexpr engine::Color kDim{0, 0, 0, 63};
constexpr float kEntranceSeconds = 0.25f;
constexpr float kExitScale = 1.2f;
constexpr float kExitSwellSeconds = 0.2f;
constexpr float kExitFadeSeconds = 0.05f;

}  // namespace

void PopUpLayer::appear() {
  setScale(0);
  play(engine::actions::scaleTo(1, kEntranceSeconds));
}

void PopUpLayer::disappear() {
  namespace actions = engine::actions;
  // The last step holds the popup itself, so it still exists to report if its parent lets go
  // during the 0.25 seconds of swelling and fading.
  play(actions::sequence(
      {actions::scaleTo(kExitScale, kExitSwellSeconds), actions::fadeOut(kExitFadeSeconds),
       actions::call([self = engine::Retained(this)] { self->reportAndLeave(); })}));
}

void PopUpLayer::disappear(POPUP_BUTTON_TYPE button) {
  setSelectBtnType(button);
  disappear();
}

PopUpLayer::PopUpLayer() { setCascadesOpacity(true); }

bool PopUpLayer::init() {
  visibleSize_ = engine::director().visibleSize();
  return loadLayer();
}

bool PopUpLayer::blockScreen() {
  attach(engine::ColorLayer::create(kDim));
  return addTouchBlocker(*this, visibleSize_) != nullptr;
}

void PopUpLayer::reportAndLeave() {
  // The receiver may drop its hold on the popup while it is told.
  const engine::Retained<PopUpLayer> self(this);
  if (popUpDelegate_) popUpDelegate_->onPopUpClose(POPUP_TYPE_LAYER, selectBtnType_);
  detachChildren();
  detach();
}
