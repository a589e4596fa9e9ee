#pragma once

#include <string>
#include <vector>

#include "core/UserModel.h"
#include "scenes/lobby/MenuScene.h"
#include "scenes/match/OnlineScene.h"
#include "scenes/match/TableEvents.h"
#include "tests/support/EngineTest.h"

// A normal table driven as the host drives it: opened with one of its argument sets, an opponent
// seated through the room-ready event, a game started through both starts.
class TableTest : public EngineTest {
 protected:
  TableTest() { UserModel::getInstance()->setCoin(5); }

  OnlineScene* openTable(const std::string& target = "", bool isPrivate = false,
                         bool accept = false, bool join = false) {
    table_ = show<OnlineScene>(OnlineScene::createScene(target, isPrivate, accept, join));
    return table_;
  }
  // Seats "Bob" (uid "u2", elo 1400); the first mover plays red.
  void seatOpponent(bool movesFirst = true, const std::string& uid = "u2", bool flag = false,
                    int moveMode = MOVE_MODE_FULL) {
    TableEvents::onRoomReady({movesFirst, "Ann", "Bob", uid, "", 3, 4, 1400, flag, moveMode});
  }
  // Both players start; the game then runs, its splash still showing.
  void startGame(bool movesFirst = true) {
    TableEvents::onUserStart(true, false, movesFirst);
    TableEvents::onUserStart(false, true, movesFirst);
  }
  // Steps past the start splash (1.5 s).
  void passSplash() { step(95); }
  static int sounds(const std::string& file) {
    int played = 0;
    for (const auto& call : engine::audio().calls()) {
      if (call.command == engine::AudioPlayer::Command::Play && call.file == file) ++played;
    }
    return played;
  }
  static bool menuRuns() { return findMainLayer<MenuScene>() != nullptr; }

  OnlineScene* table_ = nullptr;
};
