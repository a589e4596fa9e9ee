/*
 * Shows a face-down game being watched or replayed: it hands the two hidden layouts to the pieces,
 * places moves, reports captures and can turn the view round. A move placed at once goes capture
 * first, then piece, maps and marks, while an animated one turns its piece over in onLanded().
 * Turning over changes a piece's type, so types_ has to be brought up to date with it. Layouts are
 * matched to pieces by the squares they stand on, which is why they must arrive while the start
 * position is intact.
 */
#include "board/BlindWatchBoard.h"

#include "bridge/PluginHelper.h"
#include "core/cuti.h"
#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Log.h"

namespace {

namespace actions = engine::actions;

constexpr float kHalfTurn = 180;

constexpr BlindWatchBoard::Variant faceDownWatchBoard() {
  BlindWatchBoard::Variant board;
  board.replayStartedEvent = "watch_history_blindgame";
  board.replayResumedEvent = "resume_watching_blindgame";
  board.nullPieceEvent = "null_piece_blindwatch";
  return board;
}

constexpr BlindWatchBoard::Variant kFaceDownWatchBoard = faceDownWatchBoard();

}  // namespace

std::unique_ptr<BlindWatchBoard> BlindWatchBoard::createWithSkin(int theme) {
  std::unique_ptr<BlindWatchBoard> board(new BlindWatchBoard);
  return board->initWithSkin(theme) ? std::move(board) : nullptr;
}

void BlindWatchBoard::updateMyOpenValues(const std::string& layout) {
  redHand().applyOpenValues(layout, layoutOrderOf({0, 1, 2, 3, 4}));
}

void BlindWatchBoard::updateGreenOpenValues(const std::string& layout) {
  // The top side's back rank is row 9, so its rows are listed downwards to match the digit order
  // of a layout.
  greenHand().applyOpenValues(layout, layoutOrderOf({9, 8, 7, 6, 5}));
}

void BlindWatchBoard::showAllPieces() {
  for (int row = 0; row < kBoardRows; ++row) {
    for (int col = 0; col < kBoardColumns; ++col) {
      BlindPiece* piece = pieces_[row][col];
      if (!piece || piece->getIsOpened()) continue;
      piece->fastOpen();
      piece->getButton()->setOpacity(kUnmovedOpacity);
      // Read after fastOpen(), which is what gives the piece the unique type of its identity.
      types_[row][col] = piece->getUniqueType();
    }
  }
}

void BlindWatchBoard::swapBoard() {
  engine::Sprite* picture = getSprite();
  if (!picture) return;
  picture->play(actions::rotateBy(kHalfTurn, 0));
  // Each child turns half a turn on its own as well; with the picture's half that makes a full
  // turn, so it looks upright. A duration of 0 makes the change immediate.
  for (const auto& child : picture->children()) child->play(actions::rotateBy(kHalfTurn, 0));
}

void BlindWatchBoard::onPieceGetCaught(int col, int row, BlindHand* side, bool destroy) {
  BlindPiece* piece = getPieceAdGrid(col, row);
  if (!piece) return;
  if (piece->getType() == GENERAL) {
    PluginHelper::getInstance()->logFireBaseEvent("king_caught_blindwatch");
    // The screen leaves, once whatever else leaves in this frame, and its change takes effect
    // next frame: this landing goes on with the board alive.
    if (getDelegate()) getDelegate()->onWatchEnded();
  }
  // The report reads the piece before the side takes it and may destroy it. It uses the opened
  // type, so a piece captured face down is still named by its identity.
  if (destroy && getDelegate())
    getDelegate()->onPieceGetCaught(piece->getOpenedType(), piece->getColor(),
                                    piece->getIsOpened());
  side->onPieceGetCaught(piece, destroy);
}

void BlindWatchBoard::onPieceMoveToPos(int fromCol, int fromRow, int toCol, int toRow) {
  BlindPiece* piece = getPieceAdGrid(fromCol, fromRow);
  if (!piece || !isOnBoard(toCol, toRow)) {
    engine::log("board", "onPieceMoveToPos: no piece to move from (" +
                             cuti::doubleToString(fromCol) + "," + cuti::doubleToString(fromRow) +
                             ") or a target off the board; dropped");
    return;
  }
  BlindHand& mover = piece->getColor() == RED ? redHand() : greenHand();
  BlindPiece* target = pieces_[toRow][toCol];
  // This also drops a move whose two squares are the same, because the target is then the piece
  // itself.
  if (target && target->getColor() == piece->getColor()) {
    engine::log("board", "onPieceMoveToPos: the move lands on an own piece; dropped");
    return;
  }
  // The captured piece is looked up through the maps, so it has to go before the mover is entered
  // on that square.
  if (target)
    onPieceGetCaught(toCol, toRow, piece->getColor() == RED ? &greenHand() : &redHand(), true);
  mover.setPieceAtPos(toCol, toRow, piece);
  putInMaps(fromCol, fromRow, nullptr);
  // Turned over before it is entered at the target, so that the entry is made from a piece that
  // already has its new type.
  if (!piece->getIsOpened()) piece->openPiece();
  putInMaps(toCol, toRow, piece);
  placeOnSquare(*getLastMoveToMark(), toCol, toRow);
  placeOnSquare(*getLastMoveFromMark(), fromCol, fromRow);
}

void BlindWatchBoard::syncMove(int fromCol, int fromRow, int toCol, int toRow, bool asIs) {
  if (!asIs) {
    // On ten rows, row 2 becomes row 7; columns are left as they are.
    fromRow = kBoardRows - 1 - fromRow;
    toRow = kBoardRows - 1 - toRow;
  }
  onPieceMoveToPos(fromCol, fromRow, toCol, toRow);
}

void BlindWatchBoard::resetBoard() {
  WatchBoardBase::resetBoard();
  greenHand().disableAllPiecess();
}

const BlindWatchBoard::Variant& BlindWatchBoard::variant() const { return kFaceDownWatchBoard; }

void BlindWatchBoard::onLanded(BlindPiece& piece, int col, int row) {
  if (piece.getIsOpened()) return;
  piece.openPiece();
  // Turning over changes the piece and its side's lists but not this map, which would otherwise
  // keep the old type for the square.
  types_[row][col] = piece.getUniqueType();
}

int BlindWatchBoard::storedColumn(int col) const {
  // On nine columns, column 2 becomes 6 for a green player, and the same step turns 6 back into 2.
  return myColor_ == GREEN ? kBoardColumns - 1 - col : col;
}

std::vector<BlindPiece*> BlindWatchBoard::layoutOrderOf(const std::vector<int>& rows) const {
  std::vector<BlindPiece*> inOrder;
  for (const int row : rows) {
    for (int at = 0; at < kBoardColumns; ++at) {
      const int col = myColor_ == GREEN ? kBoardColumns - 1 - at : at;
      BlindPiece* piece = pieces_[row][col];
      // An empty square adds no entry, not even a null one, so a piece that had already left its
      // start square would shift every later digit to the wrong piece.
      if (piece && piece->getType() != GENERAL) inOrder.push_back(piece);
    }
  }
  return inOrder;
}
