/*
 * Runs five board factories through one table of themes and checks the BoardPicture that each
 * returns. A refused theme has to give a null pointer, and an accepted one a board whose skin
 * number, image name, sprite texture and piece offset all match the table.
 */
#include "board/BoardPicture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "board/BlindBoard.h"
#include "board/BlindWatchBoard.h"
#include "board/Board.h"
#include "board/OnlineBoard.h"
#include "board/WatchBoard.h"
#include "tests/support/EngineTest.h"

namespace {

using BoardPictureTest = EngineTest;

// Every board family is made through the one picture step: same themes refused, same file, same
// raise of a capture's suggestion.
TEST_F(BoardPictureTest, EveryBoardTakesItsThemesPictureOrIsNotMade) {
  const struct {
    const char* family;
    std::function<std::unique_ptr<BoardPicture>(int)> create;
  } families[] = {
      {"online", [](int theme) { return OnlineBoard::createWithSkin(theme); }},
      {"face-down", [](int theme) { return BlindBoard::createWithSkin(theme); }},
      {"watch", [](int theme) { return WatchBoard::createWithSkin(theme); }},
      {"face-down watch", [](int theme) { return BlindWatchBoard::createWithSkin(theme); }},
      {"offline", [](int theme) { return Board::createWithSkin(theme); }},
  };
  // Themes 1 and 8 are the ends of the accepted range, with 0 and 9 just outside it; theme 1 alone
  // in this table has a piece offset other than 0.
  const struct {
    int theme;
    bool isMade;
    float pieceOffset;
  } themes[] = {{0, false, 0}, {1, true, 7}, {2, true, 0}, {8, true, 0}, {9, false, 0}};
  for (const auto& family : families) {
    for (const auto& c : themes) {
      SCOPED_TRACE(std::string(family.family) + " board, theme " + std::to_string(c.theme));
      const std::unique_ptr<BoardPicture> board = family.create(c.theme);
      // A mismatch ends the test here, so an unexpected null never reaches the getters; the next
      // line skips the themes for which null is the right answer.
      ASSERT_EQ(board != nullptr, c.isMade);
      if (!board) continue;
      const std::string file = "chess_board_" + std::to_string(c.theme) + ".png";
      EXPECT_EQ(board->getSkin(), c.theme);
      EXPECT_EQ(board->getImage(), file);
      EXPECT_EQ(board->getSprite()->frame().texture->name, file);
      EXPECT_EQ(board->getPieceOffset(), c.pieceOffset);
    }
  }
}

}  // namespace
