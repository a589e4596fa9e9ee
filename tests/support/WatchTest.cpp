/*
 * Puts a watch board on stage, feeds it numbered moves, and reads back what it shows and which
 * sounds were played. setUp() has to run first, since send(), position() and isOnSquare() use the
 * board it makes.
 */
#include "tests/support/WatchTest.h"

#include <algorithm>
#include <cstddef>

#include "engine/Engine.h"
#include "tests/support/BoardMoves.h"

void WatchTest::setUp(bool redAtBottom, int theme) {
  // On a second setUp() the old sprite leaves the stage before the assignment destroys its board.
  if (board_) board_->getSprite()->detach();
  board_ = WatchBoard::createWithSkin(theme);
  ASSERT_NE(board_, nullptr);
  board_->addAllPlayerHands(redAtBottom);
  onStage(board_->getSprite());
  board_->setDelegate(&delegate_);
  // Skips the sounds made so far, so that the test's next call returns only later ones.
  sounds();
}

void WatchTest::send(const std::string& move, int index, bool download) {
  // Move 1 goes as written, move 2 in the other side's frame.
  const WireMove sent = wireMove(move, /*isTurned=*/index % 2 == 0);
  board_->onOtherMoves(sent.fromCol, sent.fromRow, sent.toCol, sent.toRow, index, download);
}

void WatchTest::settle() { step(kFramesForAnyFlight); }

std::string WatchTest::positionOf(const WatchBoard& board) {
  // Indexed by piece type, so the letters must keep the order of the enum.
  static constexpr char kLetters[] = "RCHKAESrchkaes";
  std::string text;
  for (int row = kBoardRows - 1; row >= 0; --row) {
    for (int col = 0; col < kBoardColumns; ++col) {
      const UNIQUE_PIECE_TYPE type = board.getPieceTypeAtGrid(col, row);
      text += type == EMPTY_SQUARE ? '.' : kLetters[type];
    }
    if (row > 0) text += '/';
  }
  return text;
}

std::vector<std::string> WatchTest::sounds() {
  std::vector<std::string> files;
  const auto& calls = engine::audio().calls();
  // Older calls may be gone from the list: with 120 made and 100 kept, the first one kept is
  // number 20. Raising soundsSeen_ to it keeps the index below from going under zero.
  const std::size_t first = engine::audio().callCount() - calls.size();
  soundsSeen_ = std::max(soundsSeen_, first);
  for (; soundsSeen_ < engine::audio().callCount(); ++soundsSeen_) {
    const auto& call = calls[soundsSeen_ - first];
    if (call.command == engine::AudioPlayer::Command::Play) files.push_back(call.file);
  }
  return files;
}

bool WatchTest::isOnSquare(const engine::Node& node, const std::string& name) const {
  const Target at = squareNamed(name);
  return node.position() ==
         board_->redHand().getBoardPosition(at.col, at.row, board_->getBoardHeight());
}
