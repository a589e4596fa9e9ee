/*
 * Tells a first press of the back key from a repeated one by counting frames. A first press
 * disarms the layer and restarts the count; presses in the next 59 frames are repeats, and update
 * arms the layer again on frame 61.
 */
#include "kit/HardKeyLayer.h"

#include "core/GameDelegate.h"
#include "engine/Engine.h"

namespace {

constexpr std::uint64_t kDoublePressFrames = 60;

}  // namespace

HardKeyLayer* HardKeyLayer::create(GameDelegate* keyDelegate) {
  HardKeyLayer* layer = finishCreate(new HardKeyLayer);
  layer->setKeyDelegate(keyDelegate);
  return layer;
}

void HardKeyLayer::exitGame() { engine::director().endApplication(); }

bool HardKeyLayer::init() {
  startUpdates();
  listenToKeys([this](engine::Key key) { onKeyReleased(key); });
  return true;
}

void HardKeyLayer::update(float) {
  if (++frameCount_ <= kDoublePressFrames) return;
  frameCount_ = 0;
  isArmed_ = true;
}

void HardKeyLayer::onKeyReleased(engine::Key key) {
  if (key != engine::Key::Back) return;
  if (isArmed_) {
    isArmed_ = false;
    frameCount_ = 0;
    if (keyDelegate_) keyDelegate_->onFirstKeyClick();
  } else if (frameCount_ < kDoublePressFrames) {
    // The layer stays disarmed and the count runs on, so a third press inside the window is
    // reported as a repeat too.
    if (keyDelegate_) keyDelegate_->onDoubleKey();
  } else {
    isArmed_ = true;  // A press on the window's last frame is neither.
  }
}
