#include "board/OnlineBoard.h"

std::unique_ptr<OnlineBoard> OnlineBoard::createWithSkin(int theme) {
  std::unique_ptr<OnlineBoard> board(new OnlineBoard);
  return board->initWithSkin(theme) ? std::move(board) : nullptr;
}
