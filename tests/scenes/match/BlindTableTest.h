#pragma once

#include <string>

#include "board/BlindBoard.h"
#include "core/UserModel.h"
#include "scenes/match/BlindChessScene.h"
#include "scenes/match/BlindTableEvents.h"
#include "scenes/match/TableEvents.h"
#include "tests/support/EngineTest.h"

// A face-down table driven as the host drives it: opened, the opponent seated through the
// room-ready event, the layouts exchanged, a game started through both starts.
class BlindTableTest : public EngineTest {
 protected:
  // Both layouts hold the pool's counts of hidden identities.
  static constexpr char kMine[] = "001122445566666";
  static constexpr char kTheirs[] = "665544221100666";

  BlindTableTest() {
    UserModel* model = UserModel::getInstance();
    model->setCoin(5);
    model->setIsFirstOpen(false);
    // As the lobby leaves it for a face-down table; the table's stored games carry it.
    model->setGameMode(MODE_BLIND_CHESS);
  }

  BlindChessScene* openTable(const std::string& target = "", bool isPrivate = false,
                             bool accept = false, bool join = false) {
    table_ = show<BlindChessScene>(BlindChessScene::createScene(target, isPrivate, accept, join));
    return table_;
  }
  void seatOpponent(bool movesFirst = true, bool flag = true) {
    TableEvents::onRoomReady({movesFirst, "Ann", "Bob", "u2", "", 3, 4, 1400, flag, 0});
  }
  // Seated, layouts given, both started and past the splash.
  void startGame(bool movesFirst) {
    seatOpponent(movesFirst);
    BlindTableEvents::updatePlayerMaps(kTheirs, kMine, movesFirst ? 1 : 0);
    TableEvents::onUserStart(true, false, movesFirst);
    TableEvents::onUserStart(false, true, movesFirst);
    step(95);
    host().take();
  }
  BlindBoard& board() const { return *table_->getBoard(); }
  int childrenNamed(const engine::Node& parent, const std::string& name) const {
    int found = 0;
    for (const auto& child : parent.children()) found += child->name() == name ? 1 : 0;
    return found;
  }

  BlindChessScene* table_ = nullptr;
};
