/*
 * Passes the answer to the room screen, or drops it when none is found.
 */
#include "scenes/lobby/PrivateRoomEvents.h"

#include "core/MainLayer.h"
#include "scenes/lobby/PrivateRoomScene.h"

void PrivateRoomEvents::onPrivateRoomResult(const std::string& text) {
  if (auto* screen = findMainLayer<PrivateRoomScene>()) screen->onPrivateRoomResult(text);
}
