/*
 * Builds a popup with one message in two languages and attaches it to the given screen: the
 * Vietnamese text serves every language setting other than English. If the popup cannot be
 * created, nothing is shown.
 */
#include "scenes/CannotJoinMessage.h"

#include "core/UserModel.h"
#include "popups/ConfirmPopUp.h"

void showCannotJoinMessage(engine::Node& screen, int zOrder) {
  ConfirmPopUp* message = ConfirmPopUp::create();
  if (!message) return;
  message->setYesType(CONFIRM_INFO);
  if (UserModel::getInstance()->getLanguage() != LANGUAGE_ENGLISH) {
    message->addMessage("Người chơi đã thoát\n hoặc bàn đã đầy", "Không Thể Vào", -1);
  } else {
    message->addMessage("The player has exited\n or the room is full", "Cannot Join", -1);
  }
  screen.attach(message, zOrder);
}
