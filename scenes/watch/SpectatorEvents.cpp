#include "scenes/watch/SpectatorEvents.h"

#include "core/MainLayer.h"
#include "scenes/watch/SelectRoomScene.h"

// The room list

void SpectatorEvents::addAuditRoom(const std::string& roomId, const std::string& firstName,
                                   const std::string& secondName, int firstNumber,
                                   int secondNumber) {
  if (auto* list = findMainLayer<SelectRoomScene>()) {
    list->addRoom(roomId, firstName, secondName, firstNumber, secondNumber);
  }
}
