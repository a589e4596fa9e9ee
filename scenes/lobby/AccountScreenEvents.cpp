/*
 * Passes the host's account reports to the running screen. The handlers find their screen by type
 * through one shared helper and call it if it is there. Nothing is queued: a report that comes
 * while another screen runs is not delivered later.
 */
#include "scenes/lobby/AccountScreenEvents.h"

#include "core/MainLayer.h"
#include "engine/Engine.h"
#include "scenes/lobby/DeleteAccountScene.h"
#include "scenes/lobby/LoginScene.h"

namespace {

// Returns null, after logging the event's name, when the running main layer is not a Screen;
// callers test the pointer.
template <class Screen>
Screen* receiverOf(const char* event) {
  Screen* screen = findMainLayer<Screen>();
  if (!screen) engine::log("lobby", std::string(event) + ": its screen is not running; dropped");
  return screen;
}

}  // namespace

void AccountScreenEvents::onLoginRequestRcv(const std::string& device) {
  if (auto* screen = receiverOf<LoginScene>("onLoginRequestRcv")) screen->onLoginRequestRcv(device);
}

void AccountScreenEvents::onLoginRequestAnswerRcv(int approved, const std::string& uid) {
  // Tested before the screen is looked up. A refusal, approved == 0, needs no user id and passes
  // on.
  if (approved != 0 && uid.empty()) {
    engine::log("lobby", "onLoginRequestAnswerRcv: an approval without a user id; dropped");
    return;
  }
  if (auto* screen = receiverOf<LoginScene>("onLoginRequestAnswerRcv")) {
    screen->onLoginAnswerRcv(approved, uid);
  }
}

void AccountScreenEvents::onUserIDNotFound() {
  if (auto* screen = receiverOf<LoginScene>("onUserIDNotFound")) screen->onUserIDNotFound();
}

void AccountScreenEvents::onNewDeviceInfoSent() {
  if (auto* screen = receiverOf<LoginScene>("onNewDeviceInfoSent")) screen->onNewDeviceInfoSent();
}

void AccountScreenEvents::didApprovedLoginRequest() {
  if (auto* screen = receiverOf<LoginScene>("didApprovedLoginRequest")) {
    screen->didApprovedLoginRequest();
  }
}

void AccountScreenEvents::onAccountDeleted() {
  if (auto* screen = receiverOf<DeleteAccountScene>("onAccountDeleted")) {
    screen->onAccountDataDeleted();
  }
}
