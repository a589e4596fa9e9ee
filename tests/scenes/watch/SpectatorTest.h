#pragma once

#include <string>
#include <vector>

#include "board/BoardGeometry.h"
#include "core/UserModel.h"
#include "engine/Engine.h"
#include "engine/scene/SceneStack.h"
#include "scenes/watch/SelectRoomScene.h"
#include "scenes/watch/SpectatorEvents.h"
#include "scenes/watch/WatchScene.h"
#include "tests/support/EngineTest.h"
#include "tests/support/WatchTest.h"

// A watched room of a normal game, pushed over the room list and fed as the host feeds it. Moves
// are named as shown, "h2e2", red at the bottom.
class Spectating : public EngineTest {
 protected:
  static constexpr int kFramesForAMove = 60 + 30;  // a flight, then the rest of 0.4 s

  WatchScene* watch(TIME_MODE mode = TIME_8_MIN, const std::string& room = "room-7") {
    UserModel::getInstance()->setTimeMode(mode);
    show(SelectRoomScene::createScene());
    engine::scenes().push(WatchScene::createScene(room));
    step();
    host().take();
    return findMainLayer<WatchScene>();
  }
  static void seatPlayers(int timeMode = TIME_8_MIN) {
    SpectatorEvents::displayAuditUsers({"uid-left", "Lefty", "", 3, 4, 1510},
                                       {"uid-right", "Righty", "", 5, 6, 1620}, timeMode);
  }
  // A move as the host sends it: in the mover's frame, so green's rows are turned.
  static void send(const std::string& move, int index, bool isSync = false) {
    int fromRow = move[1] - '0', toRow = move[3] - '0';
    if (index % 2 == 0) {
      fromRow = kBoardRows - 1 - fromRow;
      toRow = kBoardRows - 1 - toRow;
    }
    SpectatorEvents::onAuditMoveReceived(move[0] - 'a', fromRow, move[2] - 'a', toRow, index,
                                         isSync);
  }
  // Joins with the first moves of the opening below already played.
  void join(int played) {
    SpectatorEvents::syncAuditMoveIdx(played);
    for (int i = played; i >= 1; --i) send(kOpening[i - 1], i, true);
    step();
  }
  std::string position() const {
    return WatchTest::positionOf(*findMainLayer<WatchScene>()->getBoard());
  }
  // The watch events the host got, as "name=value".
  std::vector<std::string> watchEvents() {
    std::vector<std::string> events;
    for (const auto& call : host().takeCalls()) {
      if (call.method != "logWatchEvent" || call.arguments.size() != 2) continue;
      events.push_back(std::get<std::string>(call.arguments[0]) + "=" +
                       std::get<std::string>(call.arguments[1]));
    }
    return events;
  }

  static constexpr const char* kOpening[] = {"h2e2", "h9g7", "h0g2", "i9h9", "i0h0", "b9c7",
                                             "b0c2", "a9b9", "a0b0", "h7h3", "c3c4", "b7b3"};
};
