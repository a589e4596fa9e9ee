#pragma once

#include <memory>

#include "board/Hand.h"
#include "board/HandDelegate.h"
#include "board/LiveBoard.h"

// The board of one live game of normal xiangqi against a remote player. It does not yet let the
// user choose a move, send one, or end the game.
class OnlineBoard : public LiveBoard<Hand> {
 public:
  // Null when there is no such theme or its picture is missing.
  static std::unique_ptr<OnlineBoard> createWithSkin(int theme);

 private:
  OnlineBoard() = default;
};
