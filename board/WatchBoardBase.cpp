/*
 * Runs a game the user only watches, either live or as a replay, over two sides that own the
 * pieces. Live moves enter through onOtherMoves, which collects downloaded ones until the last has
 * come and passes the rest to applyLiveMove. A replay takes its moves from parseMoveList, and
 * watchGame starts a chain in which showGame sends off one piece and its landing schedules the
 * next step. Both paths test a move with dropReason before a side moves the piece, and the side's
 * report through onPieceMoveToPos ends in land, which updates the maps, the marks and the scene.
 * addAllPlayerHands must run before any move, because the sides and the marks are used without a
 * null test.
 */
#include "board/WatchBoardBase.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>

#include "board/BlindHand.h"
#include "board/BlindHandDelegate.h"
#include "board/BlindPiece.h"
#include "board/Hand.h"
#include "board/HandDelegate.h"
#include "board/Piece.h"
#include "bridge/PluginHelper.h"
#include "core/SoundEffect.h"
#include "core/UserModel.h"
#include "core/cuti.h"
#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Log.h"

namespace {

namespace actions = engine::actions;

constexpr int kDigitsPerMove = 4;
// Both factors divide the wait between steps: a wait of 1.2 seconds becomes 1.0 when sped up, and
// one of 1.0 becomes 1.25 when slowed down.
constexpr float kSpeedUpFactor = 1.2f;
constexpr float kSlowDownFactor = 0.8f;

std::string squareText(int col, int row) {
  return "(" + cuti::doubleToString(col) + "," + cuti::doubleToString(row) + ")";
}

std::string moveText(int fromCol, int fromRow, int toCol, int toRow) {
  return squareText(fromCol, fromRow) + " to " + squareText(toCol, toRow);
}

// The speed is logged as the host's other watch values are: six decimals.
std::string sixDecimals(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%f", static_cast<double>(value));
  return text;
}

}  // namespace

template <class Side>
WatchBoardBase<Side>::WatchBoardBase() {
  // The member initialiser only zeroes the map, so empty squares are written explicitly; land
  // recognises a capture by comparing with EMPTY_SQUARE.
  for (auto& row : types_) row.fill(EMPTY_SQUARE);
}

template <class Side>
WatchBoardBase<Side>::~WatchBoardBase() {
  if (sprite_) sprite_->stopActionsTagged(kReplayTag);
}

template <class Side>
void WatchBoardBase<Side>::addAllPlayerHands(bool redAtBottom) {
  redHand_ = Side::initWithInfo(redAtBottom ? HAND_BOTTOM : HAND_TOP, RED);
  greenHand_ = Side::initWithInfo(redAtBottom ? HAND_TOP : HAND_BOTTOM, GREEN);
  // Each side gets its skin, delegate and board height before its start pieces are set up and
  // placed.
  for (Side* hand : {redHand_.get(), greenHand_.get()}) {
    hand->setBoardType(skin_);
    hand->setDelegate(this);
    hand->setBoardHeight(getBoardHeight());
  }
  redHand_->initBoardOnGameBegin();
  greenHand_->initBoardOnGameBegin();
  addPieceFromHand(*redHand_);
  addPieceFromHand(*greenHand_);
  onSidesTakenIn();

  addMarks();
}

template <class Side>
void WatchBoardBase<Side>::addPieceFromHand(Side& hand) {
  for (int index = 0; index < hand.getTotalPiece(); ++index) {
    PieceT* piece = hand.getPieceAtIndex(index);
    hand.setPiecePosition(piece, getBoardHeight());
    sprite_->attach(piece->getButton(), Side::kRestingZOrder);
    // The piece's own column and row decide its place in the maps, so the side must have set them
    // by now.
    putInMaps(piece->getX(), piece->getY(), piece);
    piece->setIndex(index);
  }
}

template <class Side>
void WatchBoardBase<Side>::updateSkin(int theme) {
  // When the picture does not change, nothing else may. After a switch the new height goes to the
  // sides first, because the piece positions are computed from it.
  if (!switchPicture(theme)) return;
  image_ = pictureFile(theme);
  for (Side* hand : {redHand_.get(), greenHand_.get()}) {
    hand->setBoardHeight(getBoardHeight());
    hand->updateSkin(theme);
    updatePiecePositionForHand(*hand);
  }
  updatePieceOffset();
  placeMoveMarks(*redHand_);
}

template <class Side>
void WatchBoardBase<Side>::updatePiecePositionForHand(Side& hand) {
  for (PieceT* piece : hand.pieces()) hand.setPiecePosition(piece, getBoardHeight());
}

template <class Side>
void WatchBoardBase<Side>::resetBoard() {
  // The maps are cleared before the sides drop their pieces, so no square keeps a pointer to a
  // removed piece. The counters moveIdx_, downloadIdx_ and watchMoved_ are not touched here.
  for (auto& row : types_) row.fill(EMPTY_SQUARE);
  for (auto& row : pieces_) row.fill(nullptr);
  for (Side* hand : {redHand_.get(), greenHand_.get()}) {
    hand->removeAllPiece();
    hand->initBoardOnGameBegin();
    addPieceFromHand(*hand);
  }
  hideMarks();
}

template <class Side>
void WatchBoardBase<Side>::onOtherMoves(int fromCol, int fromRow, int toCol, int toRow, int index,
                                        bool download) {
  // Skips a move that was already counted: with moveIdx_ at 5, index 5 is ignored and index 6 is
  // taken. Index 0 never passes.
  if (moveIdx_ >= index) return;
  if (!download) {
    applyLiveMove(fromCol, fromRow, toCol, toRow, index);
    return;
  }
  --downloadIdx_;
  moveList_.push_back({fromRow, fromCol, toRow, toCol, index});
  // With downloadIdx_ at 3, the first two moves are only stored and the third brings the count to
  // 0 and places them all.
  if (downloadIdx_ > 0) return;
  // The list is passed by value, so sorting leaves moveList_ in order of arrival. Its size must
  // stay, since applyLiveMove uses it to recognise downloaded moves.
  loadMoveList(moveList_);
}

template <class Side>
void WatchBoardBase<Side>::loadMoveList(std::vector<ChessMove> moves) {
  std::stable_sort(moves.begin(), moves.end(),
                   [](const ChessMove& a, const ChessMove& b) { return a.index < b.index; });
  // Passing false sends each move down the live path; passing true would store it again instead of
  // playing it.
  for (const ChessMove& move : moves)
    onOtherMoves(move.fromCol, move.fromRow, move.toCol, move.toRow, move.index, false);
  // Turned on only after the loop, so that a board that was silent until now does not play a sound
  // for every move it catches up on.
  isSound_ = true;
}

// Reads each group as column, row, column, row: "7242" goes from column 7, row 2 to column 4, row
// 2. The moves before a bad group stay in the list.
template <class Side>
void WatchBoardBase<Side>::parseMoveList(const std::string& text) {
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  for (std::size_t at = 0; at < text.size(); at += kDigitsPerMove) {
    const std::string group = text.substr(at, kDigitsPerMove);
    const bool isWhole =
        group.size() == kDigitsPerMove && std::all_of(group.begin(), group.end(), isDigit);
    // The whole-group test comes first, so a short last group such as "724" ends the parsing
    // before its missing digit is read. The squares are tested as written, before storedColumn
    // maps the columns.
    if (!isWhole || !isOnBoard(group[0] - '0', group[1] - '0') ||
        !isOnBoard(group[2] - '0', group[3] - '0')) {
      engine::log("board", "parseMoveList: move " + cuti::doubleToString(at / kDigitsPerMove + 1) +
                               " \"" + group + "\" is not a move; the game ends before it");
      return;
    }
    // ChessMove puts the row before the column, hence the swapped digits. Stored moves get index 0
    // because the replay goes by list position.
    moveList_.push_back({group[1] - '0', storedColumn(group[0] - '0'), group[3] - '0',
                         storedColumn(group[2] - '0'), 0});
  }
}

template <class Side>
void WatchBoardBase<Side>::watchGame() {
  isWatching_ = true;
  isSound_ = true;
  PluginHelper& host = *PluginHelper::getInstance();
  // No step shown yet means a fresh start. showGame sets the count back to 0 after the result, so
  // watching again then counts as a new start too.
  if (watchMoved_ < 1) {
    scheduleStep(kFirstStepDelay);
    host.logFireBaseEvent(variant().replayStartedEvent);
  } else {
    showGame();
    host.logFireBaseEvent(variant().replayResumedEvent);
  }
}

template <class Side>
void WatchBoardBase<Side>::showGame(const std::vector<ChessMove>&) {
  if (watchMoved_ < static_cast<int>(moveList_.size())) {
    const ChessMove move = moveList_[watchMoved_];
    // Counted before the move is shown, because showAMove reads the count as a number starting
    // from 1.
    ++watchMoved_;
    showAMove(move);
    return;
  }
  // The stored result is the local player's, and onGameOver shows the win text for the red side. A
  // local win is therefore passed as red whatever colour the player had; any value other than win
  // or draw counts as a loss.
  if (historyResult_ == RESULT_WIN) {
    onGameOver(redHand_.get());
  } else if (historyResult_ != RESULT_DRAW) {
    onGameOver(greenHand_.get());
  } else {
    onDraw();
  }
  isWatching_ = false;
  watchMoved_ = 0;
}

template <class Side>
void WatchBoardBase<Side>::showAMove(const ChessMove& move) {
  PieceT* piece = getPieceAdGrid(move.fromCol, move.fromRow);
  // Without a piece on the start square the colour follows from the step count: the first move has
  // count 1 and is red's.
  const bool isRedMove = piece ? piece->getColor() == RED : watchMoved_ % 2 == 1;
  // Red merely fills the parameter when there is no piece, as dropReason then returns before it
  // reads the side. With a piece, its own side is the mover, so only the squares and the target
  // can rule the move out.
  if (const char* why = dropReason(piece ? moverOf(*piece) : *redHand_, move.fromCol, move.fromRow,
                                   move.toCol, move.toRow)) {
    reportDropped(isRedMove, false, "showGame",
                  std::string(why) + " (" +
                      moveText(move.fromCol, move.fromRow, move.toCol, move.toRow) + ")");
    // A dropped move never lands, so the next step has to be scheduled here or the replay would
    // stop.
    if (isWatching_) scheduleStep(UserModel::getInstance()->getReviewSpeed());
    return;
  }
  moverOf(*piece).movePieceToPos(move.toCol, move.toRow, piece, false);
  pieceFlying_ = true;
}

template <class Side>
void WatchBoardBase<Side>::pauseReplay() {
  // Clearing the flag keeps a piece still in flight from scheduling a step when it lands; stopping
  // the tag cancels a wait that already runs.
  isWatching_ = false;
  sprite_->stopActionsTagged(kReplayTag);
  PluginHelper::getInstance()->logFireBaseEvent("pause_watching_game");
}

template <class Side>
void WatchBoardBase<Side>::speedUp() {
  if (!isWatching_) return;
  const float speed = UserModel::getInstance()->getReviewSpeed();
  // A wait already below the bound stays as it is, but it is still stored and the event still goes
  // out.
  setReviewSpeed(speed < kFastestReviewSpeed ? speed : speed / kSpeedUpFactor,
                 "speed_up_watch_speed");
}

template <class Side>
void WatchBoardBase<Side>::slowDown() {
  if (!isWatching_) return;
  const float speed = UserModel::getInstance()->getReviewSpeed();
  setReviewSpeed(speed > kSlowestReviewSpeed ? speed : speed / kSlowDownFactor,
                 "slow_down_watch_speed");
}

// The text is chosen from red's point of view: a win for red shows the win text, a win for green
// the loss text.
template <class Side>
void WatchBoardBase<Side>::onGameOver(Side* side) {
  if (side->getPieceColor() == RED) {
    showResult(kWinText, "", "event7.mp3");
  } else {
    showResult(kLossText, "", "event3.mp3");
  }
}

template <class Side>
void WatchBoardBase<Side>::onDraw() {
  showResult(kDrawText, kDrawText, "event3.mp3");
}

template <class Side>
void WatchBoardBase<Side>::onOtherLeaveRoom() {
  onGameOver(redHand_.get());
}

// The side that ran out of time loses. A red timeout goes through onHandLoose to a win for green,
// and so to the loss text.
template <class Side>
void WatchBoardBase<Side>::handTimeOut(bool isRed) {
  onHandLoose(isRed ? redHand_.get() : greenHand_.get());
}

template <class Side>
typename WatchBoardBase<Side>::PieceT* WatchBoardBase<Side>::getPieceAdGrid(int col,
                                                                            int row) const {
  return isOnBoard(col, row) ? pieces_[row][col] : nullptr;
}

template <class Side>
UNIQUE_PIECE_TYPE WatchBoardBase<Side>::getPieceTypeAtGrid(int col, int row) const {
  return isOnBoard(col, row) ? types_[row][col] : EMPTY_SQUARE;
}

template <class Side>
void WatchBoardBase<Side>::onPieceGetCaught(int col, int row, Side* side, bool destroy) {
  if (PieceT* piece = getPieceAdGrid(col, row)) side->onPieceGetCaught(piece, destroy);
}

template <class Side>
void WatchBoardBase<Side>::onHandLoose(Side* hand) {
  onGameOver(hand == redHand_.get() ? greenHand_.get() : redHand_.get());
}

template <class Side>
void WatchBoardBase<Side>::onPieceMoveToPos(Side* hand, PieceT* piece, int fromCol, int fromRow,
                                            int toCol, int toRow, bool animated) {
  land(*hand, *piece, fromCol, fromRow, toCol, toRow, animated, false);
}

// The extra argument's value is not read; being called through this overload is what marks the
// landing as instant.
template <class Side>
void WatchBoardBase<Side>::onPieceMoveToPos(Side* hand, PieceT* piece, int fromCol, int fromRow,
                                            int toCol, int toRow, bool animated, bool) {
  land(*hand, *piece, fromCol, fromRow, toCol, toRow, animated, true);
}

// Writes type and piece together so that the two maps agree on a square. The square must be on the
// board, as nothing is tested here.
template <class Side>
void WatchBoardBase<Side>::putInMaps(int col, int row, PieceT* piece) {
  types_[row][col] = piece ? piece->getUniqueType() : EMPTY_SQUARE;
  pieces_[row][col] = piece;
}

template <class Side>
void WatchBoardBase<Side>::placeOnSquare(engine::Sprite& mark, int col, int row) {
  mark.setPosition(redHand_->getBoardPosition(col, row, getBoardHeight()));
  mark.setTag(moveMarkTag(col, row));
  mark.setVisible(true);
}

template <class Side>
Side& WatchBoardBase<Side>::moverOf(const PieceT& piece) const {
  return piece.getColor() == RED ? *redHand_ : *greenHand_;
}

// The order of the tests matters: the bounds come before the map is indexed, and the null test
// before the piece's colour is read.
template <class Side>
const char* WatchBoardBase<Side>::dropReason(const Side& mover, int fromCol, int fromRow, int toCol,
                                             int toRow) const {
  if (!isOnBoard(fromCol, fromRow) || !isOnBoard(toCol, toRow)) return "is off the board";
  const PieceT* piece = pieces_[fromRow][fromCol];
  if (!piece) return "starts on an empty square";
  if (piece->getColor() != mover.getPieceColor()) return "moves the other side's piece";
  const PieceT* target = pieces_[toRow][toCol];
  // This also drops a move whose start and target are the same square, because the piece then
  // finds itself there.
  if (target && target->getColor() == mover.getPieceColor()) return "lands on an own piece";
  return nullptr;
}

template <class Side>
void WatchBoardBase<Side>::applyLiveMove(int fromCol, int fromRow, int toCol, int toRow,
                                         int index) {
  // Counted even if the move is dropped below, so a repeat of the same index is not tried again.
  ++moveIdx_;
  const bool isRedMove = index % 2 != 0;
  // Even indexes are green's, whose rows are counted from the other end: row 0 becomes kBoardRows
  // - 1. The columns are used as they came.
  if (!isRedMove) {
    fromRow = kBoardRows - 1 - fromRow;
    toRow = kBoardRows - 1 - toRow;
  }
  Side& mover = isRedMove ? *redHand_ : *greenHand_;
  // Live moves are never added to moveList_, so its size marks the end of the download: with 12
  // moves stored, index 12 is placed at once and index 13 flies.
  const bool isDownloaded = static_cast<int>(moveList_.size()) >= index;
  if (const char* why = dropReason(mover, fromCol, fromRow, toCol, toRow)) {
    // Only an empty start square sends the event. The bounds are tested again because dropReason
    // also reports squares off the board, which must not index the map.
    if (isOnBoard(fromCol, fromRow) && !pieces_[fromRow][fromCol])
      PluginHelper::getInstance()->logFireBaseEvent(variant().nullPieceEvent);
    reportDropped(isRedMove, isDownloaded, "onOtherMoves",
                  std::string(why) + " (" + moveText(fromCol, fromRow, toCol, toRow) + ")");
    return;
  }
  PieceT* piece = pieces_[fromRow][fromCol];
  if (isDownloaded) {
    mover.fastMovePiece(toCol, toRow, piece);
  } else {
    mover.movePieceToPos(toCol, toRow, piece, false);
  }
  // Called once the side has its order, with squares already in red's frame. A flying piece may
  // still be on its way.
  onMoveApplied(fromCol, fromRow, toCol, toRow);
  lastMoveFromMark_->setVisible(true);
  lastMoveToMark_->setVisible(true);
}

template <class Side>
void WatchBoardBase<Side>::land(Side& mover, PieceT& piece, int fromCol, int fromRow, int toCol,
                                int toRow, bool animated, bool instant) {
  Side& other = &mover == redHand_.get() ? *greenHand_ : *redHand_;
  // Read before the maps change. The capture must also come before putInMaps, because
  // onPieceGetCaught finds its piece through the target square.
  const bool isCapture = types_[toRow][toCol] != EMPTY_SQUARE;
  if (isCapture) onPieceGetCaught(toCol, toRow, &other, animated);
  putInMaps(fromCol, fromRow, nullptr);
  putInMaps(toCol, toRow, &piece);
  // A move without animation ends with the maps: no sound, no marks and no report to the scene.
  if (!animated) return;
  onLanded(piece, toCol, toRow);
  selectionMark_->setVisible(false);
  if (isSound_) playSoundEffect(isCapture ? "BambooStickClash01.mp3" : "Button_2.mp3");
  if (delegate_) {
    if (instant) {
      delegate_->onPlayerMoved(isMovedByBottom(mover), true);
    } else {
      delegate_->onPlayerMoved(isMovedByBottom(mover));
    }
  }
  lastMoveToMark_->setPosition(piece.getButton()->position());
  lastMoveToMark_->setTag(moveMarkTag(toCol, toRow));
  lastMoveToMark_->setVisible(true);
  placeOnSquare(*lastMoveFromMark_, fromCol, fromRow);
  lastX0_ = fromCol;
  lastY0_ = fromRow;
  lastX_ = toCol;
  lastY_ = toRow;
  // An instant landing leaves the replay state alone. Otherwise this landing drives the replay,
  // and the wait is read afresh, so a changed speed applies from the next step.
  if (instant) return;
  pieceFlying_ = false;
  if (isWatching_) scheduleStep(UserModel::getInstance()->getReviewSpeed());
}

// Sends the scene the same call a landing would, with the extra argument for an instant one. The
// side is derived from the colour and matchIdx_: in a game with matchIdx_ 1, red's move is
// reported as not the bottom player's.
template <class Side>
void WatchBoardBase<Side>::reportDropped(bool isRedMove, bool instant, const char* operation,
                                         const std::string& why) {
  engine::log("board", std::string(operation) + ": move " + why + "; dropped");
  if (!delegate_) return;
  if (instant) {
    delegate_->onPlayerMoved(isMovedByBottom(isRedMove), true);
  } else {
    delegate_->onPlayerMoved(isMovedByBottom(isRedMove));
  }
}

template <class Side>
void WatchBoardBase<Side>::scheduleStep(float delay) {
  // Each wait leads to a single showGame; a landing or a dropped move asks for the following one.
  // The tag lets pauseReplay and the destructor stop the wait.
  sprite_->play(actions::sequence({actions::wait(delay), actions::call([this, alive = lifeWatch()] {
                                     if (!alive.expired()) showGame();
                                   })}),
                kReplayTag);
}

template <class Side>
void WatchBoardBase<Side>::setReviewSpeed(float speed, const char* event) {
  // The speed is kept in the user model and not in the board, and every later wait is read from
  // there.
  UserModel::getInstance()->setReviewSpeed(speed);
  PluginHelper::getInstance()->logWatchEvent(event, sixDecimals(speed));
}

template <class Side>
void WatchBoardBase<Side>::showResult(const char* text, const char* detail, const char* sound) {
  // Played whatever isSound_ says, as that flag only governs the sounds of moves.
  playSoundEffect(sound);
  if (delegate_) delegate_->onPlayerWin(text, detail, WIN_OTHER);
}

// The member bodies live in this source file, so other files can link only against the sides
// instantiated here. A further side type needs its own line.
template class WatchBoardBase<Hand>;
template class WatchBoardBase<BlindHand>;
