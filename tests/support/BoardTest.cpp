/*
 * Puts a live board on stage from a FEN and drives it by direct moves, taps or the opponent's
 * messages. Moves fly over several frames, so play() and receive() return after the landing, while
 * tapMove() leaves the piece flying until land() is called.
 */
#include "tests/support/BoardTest.h"

#include "tools/perft/Fen.h"

template <class Board>
void BoardTestOf<Board>::setUp(const std::string& fen) {
  // An earlier board is taken off the stage first, so a test may call setUp() again.
  if (board_) board_->getSprite()->detach();
  board_ = Board::createWithSkin(1);
  board_->addAllPlayerHands();
  onStage(board_->getSprite());
  board_->setDelegate(&delegate_);
  // An empty string means the FEN was accepted; anything else is printed as the failure.
  ASSERT_EQ(setUpFromFen(*board_, fen), "");
}

template <class Board>
std::string BoardTestOf<Board>::names(const TargetList& targets) {
  std::string text;
  for (const Target target : targets) {
    if (!text.empty()) text += ' ';
    text += static_cast<char>('a' + target.col) + std::to_string(target.row);
  }
  return text;
}

template <class Board>
auto BoardTestOf<Board>::pieceOn(const std::string& name) const -> PieceT& {
  PieceT* piece = board_->getPieceAdGrid(square(name).col, square(name).row);
  EXPECT_NE(piece, nullptr) << "no piece on " << name;
  return *piece;
}

template <class Board>
auto BoardTestOf<Board>::handOf(const PieceT& piece) const -> Side& {
  return piece.getColor() == RED ? board_->bottomHand() : board_->topHand();
}

template <class Board>
TargetList BoardTestOf<Board>::legalTargets(PieceT& piece) {
  Side& hand = handOf(piece);
  return board_->sortAvailableMoves(hand, piece, board_->getPieceAvailableMoves(hand, piece));
}

template <class Board>
void BoardTestOf<Board>::play(const std::string& move) {
  // Only the first two characters are read here, so a whole move can be passed. The move goes
  // straight to the hand, without consulting legalTargets().
  PieceT& piece = pieceOn(move);
  const Target to = square(move.substr(2));
  handOf(piece).movePieceToPos(to.col, to.row, &piece, false);
  ASSERT_TRUE(
      runUntil("the landing", [&] { return board_->getPieceAdGrid(to.col, to.row) == &piece; }));
}

template <class Board>
std::string BoardTestOf<Board>::snapshot() const {
  // Each square yields its type, "#index" if a piece is mapped there, then b or t for the hand
  // holding it, as in "5#3b ". Disagreement between these records therefore shows.
  std::string text;
  for (int row = 0; row < kBoardRows; ++row) {
    for (int col = 0; col < kBoardColumns; ++col) {
      const PieceT* mapped = board_->getPieceAdGrid(col, row);
      text += std::to_string(board_->getPieceTypeAtGrid(col, row));
      text += mapped ? "#" + std::to_string(mapped->getIndex()) : "";
      text += board_->bottomHand().findPiece(col, row) ? "b" : "";
      text += board_->topHand().findPiece(col, row) ? "t " : " ";
    }
  }
  return text;
}

template <class Board>
void BoardTestOf<Board>::tapMove(const std::string& move) {
  ASSERT_TRUE(tapMoveOn(*board_, move));
}

template <class Board>
void BoardTestOf<Board>::receive(const std::string& move) {
  // The rows are turned: "h7e7" is sent as h2 to e2.
  const WireMove sent = wireMove(move, /*isTurned=*/true);
  board_->onOtherMoves(sent.fromCol, sent.fromRow, sent.toCol, sent.toRow);
  land();
}

template <class Board>
void BoardTestOf<Board>::land() {
  ASSERT_TRUE(runUntil("the landing", [&] { return !board_->getPieceFlying(); }));
}

template <class Board>
bool BoardTestOf<Board>::isResting(const PieceT& piece) const {
  const engine::Point at = piece.getButton()->position();
  const engine::Point square =
      handOf(piece).getBoardPosition(piece.getX(), piece.getY(), board_->getBoardHeight());
  return at.x == square.x && at.y == square.y;
}

// The template's bodies live in this file, so a further board type needs its own line here to
// link.
template class BoardTestOf<OnlineBoard>;
template class BoardTestOf<BlindBoard>;
