/*
 * Prepares a screen for chat tests and then speaks into it. The openers set the shared UserModel,
 * put the scene up, seat the players through the event functions and step the engine; the say
 * functions then pass one line of chat to those same event functions, so a screen has to be opened
 * first.
 */
#include "tests/support/ChatScreenTest.h"

#include "core/UserModel.h"
#include "engine/Engine.h"
#include "engine/scene/SceneStack.h"
#include "scenes/match/BlindChessScene.h"
#include "scenes/match/OnlineScene.h"
#include "scenes/match/TableEvents.h"
#include "scenes/watch/BlindWatchScene.h"
#include "scenes/watch/SelectRoomScene.h"
#include "scenes/watch/SpectatorEvents.h"
#include "scenes/watch/WatchScene.h"

TableScene* ChatScreenTest::openTable(bool isFaceDown, bool isTablet) {
  UserModel* model = UserModel::getInstance();
  model->setCoin(5);
  model->setIsFirstOpen(false);
  model->setIsTablet(isTablet);
  model->setIsChatEnabled(true);
  TableScene* table = nullptr;
  if (isFaceDown) {
    model->setGameMode(MODE_BLIND_CHESS);
    table = show<BlindChessScene>(BlindChessScene::createScene("", false, false, false));
  } else {
    model->setGameMode(MODE_CHESS);
    table = show<OnlineScene>(OnlineScene::createScene("", false, false, false));
  }
  TableEvents::onRoomReady({true, "Ann", "Bob", "u2", "", 3, 4, 1400, true, 0});
  step();
  // Drops what the host gathered during the opening, so that a later take holds only what the test
  // itself caused.
  host().take();
  return table;
}

SpectatorScene* ChatScreenTest::openSpectator(bool isFaceDown, bool isTablet) {
  UserModel* model = UserModel::getInstance();
  model->setTimeMode(TIME_8_MIN);
  model->setIsTablet(isTablet);
  model->setIsChatEnabled(true);
  show(SelectRoomScene::createScene());
  engine::scenes().push(isFaceDown ? BlindWatchScene::createScene("room-9")
                                   : WatchScene::createScene("room-7"));
  // The pushed scene gets a step of its own before the players are seated, and the seating gets
  // another before the screen is looked up.
  step();
  SpectatorEvents::displayAuditUsers({"uid-left", "Lefty", "", 3, 4, 1510},
                                     {"uid-right", "Righty", "", 5, 6, 1620}, TIME_8_MIN);
  step();
  host().take();
  return findMainLayer<SpectatorScene>();
}

void ChatScreenTest::sayAtTable(From from, const std::string& text) {
  if (from == From::Audience) {
    TableEvents::onAudienceChat("Cy", text);
  } else {
    // From::Left and From::Right both end here, because a table has only one opponent to speak.
    TableEvents::onOtherChat(text);
  }
}

void ChatScreenTest::sayInRoom(From from, const std::string& text) {
  if (from == From::Audience) {
    TableEvents::onAudienceChat("Cy", text);
  } else {
    SpectatorEvents::onAuditUserChat(text, from == From::Left ? 1 : 0);
  }
}
