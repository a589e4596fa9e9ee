/*
 * Keeps a second board that shows a watched game turned by half a circle. mirrorBoard copies the
 * other board's type map into pieces this board owns itself, and afterwards onMoveApplied passes
 * each live move of the main board on to mirrorMove. That starts a flight, and landMirrored
 * settles the maps and the marks when the flight ends. Because mirrored pieces belong to no side,
 * this path skips the sides' move calls and the scene's delegate. The sides must exist before
 * mirroring, since the red one supplies the square positions.
 */
#include "board/WatchBoard.h"

#include <string>

#include "core/cuti.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Log.h"

namespace {

namespace actions = engine::actions;

// Flight time grows with distance, so pieces fly equally fast: a move over half the board height
// takes 0.25 seconds.
constexpr float kSecondsPerBoardHeight = 0.5f;
constexpr int kGreenTypeOffset = 7;

constexpr WatchBoard::Variant normalWatchBoard() {
  WatchBoard::Variant board;
  board.replayStartedEvent = "watch_history_game";
  board.replayResumedEvent = "resume_watching_game";
  board.nullPieceEvent = "null_piece_watch";
  return board;
}

constexpr WatchBoard::Variant kNormalWatchBoard = normalWatchBoard();

}  // namespace

std::unique_ptr<WatchBoard> WatchBoard::createWithSkin(int theme) {
  std::unique_ptr<WatchBoard> board(new WatchBoard);
  // The constructor is private, which rules out std::make_unique. When the skin cannot be set up,
  // the half-built board is deleted here and the caller gets null.
  return board->initWithSkin(theme) ? std::move(board) : nullptr;
}

WatchBoard::~WatchBoard() = default;

void WatchBoard::mirrorBoard(const WatchBoard* other) {
  if (!other) return;
  for (auto& row : pieces_) {
    for (Piece*& piece : row) {
      // The pieces shown so far may belong to the sides, so they are only taken off the picture
      // and out of the map, not deleted.
      if (piece) piece->getButton()->detach();
      piece = nullptr;
    }
  }
  for (int row = 0; row < kBoardRows; ++row) {
    for (int col = 0; col < kBoardColumns; ++col) {
      // A half-turn reverses both axes: the square at row 0, column 0 takes its type from the
      // other board's last row and last column.
      const UNIQUE_PIECE_TYPE type = other->types_[kBoardRows - 1 - row][kBoardColumns - 1 - col];
      types_[row][col] = type;
      if (type == EMPTY_SQUARE) continue;
      // The unique type carries colour and kind together. Type 9, for example, is not below 7, so
      // it is green, and 9 % 7 gives kind 2. The empty square is skipped first because it has no
      // kind to split off.
      const bool isRed = type < kGreenTypeOffset;
      auto made = Piece::createWithInfo(static_cast<PIECE_TYPE>(type % kGreenTypeOffset),
                                        isRed ? RED : GREEN, getSkin());
      Piece* piece = made.get();
      piece->setX(col);
      piece->setY(row);
      piece->setUniqueType(type);
      piece->getButton()->setAnchor(engine::kCenterAnchor);
      piece->getButton()->setPosition(redHand().getBoardPosition(col, row, getBoardHeight()));
      getSprite()->attach(piece->getButton());
      pieces_[row][col] = piece;
      // Ownership goes to mirrorPieces_ while the map keeps the raw pointer, which stays valid
      // when the vector grows because only the unique_ptr moves.
      mirrorPieces_.push_back(std::move(made));
    }
  }
  // Before any move has landed there is no last move to mark.
  if (isOnBoard(other->lastX0_, other->lastY0_) && isOnBoard(other->lastX_, other->lastY_)) {
    lastX0_ = kBoardColumns - 1 - other->lastX0_;
    lastY0_ = kBoardRows - 1 - other->lastY0_;
    lastX_ = kBoardColumns - 1 - other->lastX_;
    lastY_ = kBoardRows - 1 - other->lastY_;
    placeOnSquare(*getLastMoveToMark(), lastX_, lastY_);
    placeOnSquare(*getLastMoveFromMark(), lastX0_, lastY0_);
  }
  isMirror_ = true;
}

void WatchBoard::mirrorMove(int fromCol, int fromRow, int toCol, int toRow) {
  Piece* piece = getPieceAdGrid(fromCol, fromRow);
  if (!piece || !isOnBoard(toCol, toRow)) {
    // It flew on the main board while this board was being built.
    engine::log("board", "mirrorMove: no piece on (" + cuti::doubleToString(fromCol) + "," +
                             cuti::doubleToString(fromRow) +
                             ") or a target off the board; dropped");
    return;
  }
  // The start square is emptied at take-off, but the target is filled only on landing, so a
  // captured piece stays visible until it is reached.
  pieces_[fromRow][fromCol] = nullptr;
  const engine::Retained<engine::Button> button(piece->getButton());
  const engine::Point from = button->position();
  const engine::Point to = redHand().getBoardPosition(toCol, toRow, getBoardHeight());
  const auto distance = static_cast<float>(cuti::getDistance(from.x, from.y, to.x, to.y));
  button->setZOrder(Hand::kFlyingZOrder);
  button->play(actions::sequence(
      {actions::moveTo(to, distance / getBoardHeight() * kSecondsPerBoardHeight),
       actions::call([this, alive = lifeWatch(), piece, fromCol, fromRow, toCol, toRow] {
         // The picture can outlive the board. The token is tested before this or the piece is
         // touched, as both are gone once the board is.
         if (!alive.expired()) landMirrored(*piece, fromCol, fromRow, toCol, toRow);
       })}));
}

const WatchBoard::Variant& WatchBoard::variant() const { return kNormalWatchBoard; }

void WatchBoard::onMoveApplied(int fromCol, int fromRow, int toCol, int toRow) {
  if (!mBoard_) return;
  // The move arrives in the main board's frame and is turned on both axes, as in mirrorBoard:
  // column 0 becomes kBoardColumns - 1.
  mBoard_->mirrorMove(kBoardColumns - 1 - fromCol, kBoardRows - 1 - fromRow,
                      kBoardColumns - 1 - toCol, kBoardRows - 1 - toRow);
}

void WatchBoard::landMirrored(Piece& piece, int fromCol, int fromRow, int toCol, int toRow) {
  piece.getButton()->setZOrder(Hand::kRestingZOrder);
  // The target is looked up on landing, not at take-off. The captured piece only leaves the
  // picture; its object stays in mirrorPieces_.
  if (Piece* captured = pieces_[toRow][toCol]; captured && captured != &piece)
    captured->getButton()->detach();
  pieces_[toRow][toCol] = &piece;
  piece.setX(toCol);
  piece.setY(toRow);
  placeOnSquare(*getLastMoveToMark(), toCol, toRow);
  placeOnSquare(*getLastMoveFromMark(), fromCol, fromRow);
}
