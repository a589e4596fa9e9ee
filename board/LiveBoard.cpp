/*
 * Plays a game between the local side at the bottom and an opponent at the top whose moves arrive
 * from outside. Drops, tapped suggestions and premoves meet in posSelected(), which applies the
 * repetition limits, sends the move and lets the piece fly; received moves are checked by
 * onOtherMoves() and fly the same way. Both kinds land in onMoveLanded(), which captures, updates
 * the maps and counters and passes the turn. A reply that arrives during the local flight waits in
 * `heldMove_`. `isResultGiven_` lets the first result stand and stops later local moves.
 */
#include "board/LiveBoard.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "board/BlindHand.h"
#include "board/BlindHandDelegate.h"
#include "board/BlindPiece.h"
#include "board/Hand.h"
#include "board/HandDelegate.h"
#include "board/Piece.h"
#include "bridge/PluginHelper.h"
#include "core/Fonts.h"
#include "core/GameHistoryRecord.h"
#include "core/SoundEffect.h"
#include "core/UserModel.h"
#include "core/cuti.h"
#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Log.h"
#include "engine/widgets/Label.h"
#include "kit/BoardNotice.h"
#include "kit/ScreenLook.h"

namespace {

namespace actions = engine::actions;

// With nine checks already counted, a tenth checking move is refused. This lies below the fifteen
// at which HandBase::handAttack() reports the side as lost.
constexpr int kMostChecksInARow = 9;
// The count has to exceed this, so eight chasing moves in a row are allowed and the ninth is
// refused.
constexpr int kMostChasesInARow = 8;
// Follows from the set-up order: the back rank is filled first, column by column, and the general
// stands in column 4. A change of the start layout has to keep this in step.
constexpr int kGeneralIndex = 4;
constexpr int kQuietPliesThatDraw = 100;
// The pieces lie at z-orders 1 and 2, so the premove squares are below them, and the suggestions
// and the drag circle above.
constexpr int kSquareZOrder = 0;
constexpr int kSuggestionZOrder = 99;
constexpr int kDragCircleZOrder = 102;
constexpr float kSquareButtonScale = 25;
constexpr float kDragCircleScale = 3.5f;
// Drop thresholds of a drag, in the board picture's pixels.
constexpr float kStraightAheadSnap = 25;
constexpr float kLonelySnap = 120;
constexpr float kCrowdedSnap = 40;
constexpr float kCrowdedDistance = 100;
// Stands in when there is a single suggestion. Being above the crowded distance, it gives that
// suggestion the wide threshold.
constexpr float kNoSecondDistance = 1000;

using Tags = LiveBoard<Hand>;
constexpr int kFirstSquareTag = Tags::squareTag(0, 0);
constexpr int kLastSquareTag = Tags::squareTag(kBoardColumns - 1, kBoardRows - 1);

bool isSquareTag(int tag) { return tag >= kFirstSquareTag && tag <= kLastSquareTag; }
// The tens digit is the column and the last digit the row, so a tag ending in 47 means column 4,
// row 7. This works because columns end at 8 and rows at 9.
Target squareOfSquareTag(int tag) { return {tag / 10 % 10, tag % 10}; }

// A unique type keeps its kind as the remainder of a division by 7: types 1 and 8 are the same
// kind. Soldiers count here, although HandBase lists them apart from its attackers.
bool isAttackerType(UNIQUE_PIECE_TYPE type) {
  const int kind = type % 7;
  return kind == CHARIOT || kind == CANNON || kind == HORSE || kind == SOLDIER;
}

std::string invalidMoveText(int kind) {
  const UserModel* model = UserModel::getInstance();
  if (kind == Tags::kEndlessChecks) return model->getText("Cannot checkmate continuously");
  if (kind == Tags::kEndlessChase) return model->getText("Cannot chase a piece continuously");
  return "";
}

std::string squareText(int col, int row) {
  return "(" + cuti::doubleToString(col) + "," + cuti::doubleToString(row) + ")";
}

// Squares off the board are refused before the opponent's rows are turned, which could overflow.
bool isMoveOnBoard(const char* operation, int fromCol, int fromRow, int toCol, int toRow) {
  if (isOnBoard(fromCol, fromRow) && isOnBoard(toCol, toRow)) return true;
  engine::log("board", std::string(operation) + ": move " + squareText(fromCol, fromRow) + " to " +
                           squareText(toCol, toRow) + " is off the board; move dropped");
  return false;
}

// The tag is reset along with the visibility, so a hidden premove mark does not keep the square it
// was last on.
void hideWithoutSquare(engine::Sprite& mark) {
  mark.setVisible(false);
  mark.setTag(0);
}

}  // namespace

// The picture may outlive the board in the scene for a frame: its buttons must not call back.
template <class Side>
LiveBoard<Side>::~LiveBoard() {
  if (!sprite_) return;
  for (const auto& child : sprite_->children()) {
    // Suggestions carry square tags as well, so their handlers, which also hold the board, are
    // emptied together with those of the premove squares.
    if (auto* button = dynamic_cast<engine::Button*>(child.get());
        button && isSquareTag(button->tag()))
      button->setHandler({});
  }
}

template <class Side>
void LiveBoard<Side>::addAllPlayerHands() {
  // The theme and the height come first: pieces are created with the side's theme, and every
  // button position is computed from both.
  for (Side* hand : {&bottomHand(), &topHand()}) {
    hand->setBoardType(skin_);
    hand->setBoardHeight(getBoardHeight());
  }
  bottomHand().initBoardOnGameBegin();
  topHand().initBoardOnGameBegin();
  addPieceFromHand(bottomHand());
  addPieceFromHand(topHand());
  // The local side's hidden identities are drawn once, before the rest of the set-up.
  if constexpr (Side::kHasFaceDownPieces) bottomHand().randomBlindPieceValues();
  // Only the local pieces are to answer touches.
  topHand().disableAllPiecess();

  addMarks();
  for (auto* mark : {&premoveFromMark_, &premoveToMark_}) {
    *mark = createMark("current_mark.png");
    sprite_->attach(mark->get(), kMarkZOrder);
  }
  premoveFromMark_->setTag(0);
  premoveToMark_->setTag(0);
  addAllPremovePos();
}

template <class Side>
void LiveBoard<Side>::addPieceFromHand(Side& hand) {
  for (int index = 0; index < hand.getTotalPiece(); ++index) {
    PieceT* piece = hand.getPieceAtIndex(index);
    hand.setPiecePosition(piece, getBoardHeight());
    sprite_->attach(piece->getButton(), Side::kRestingZOrder);
    // The index is given before any capture shortens the list, so it tells the piece apart for the
    // whole game. The chase test and `kGeneralIndex` depend on that.
    piece->setIndex(index);
  }
  rebuildMaps();
}

// Lays one button on each square, so an empty square can be touched as the target of a premove.
// The centres come from the bottom side, which must have its theme and height by now.
template <class Side>
void LiveBoard<Side>::addAllPremovePos() {
  for (int col = 0; col < kBoardColumns; ++col) {
    for (int row = 0; row < kBoardRows; ++row) {
      engine::Button* square = engine::Button::create("empty_btn.png");
      square->setZoomsWhenPressed(true);
      square->setAnchor(engine::kCenterAnchor);
      square->setPosition(squareCenter(col, row));
      square->setTag(squareTag(col, row));
      square->setHandler([this, square](engine::Button::Phase phase, const engine::Touch&) {
        if (phase == engine::Button::Phase::Ended || phase == engine::Button::Phase::Canceled)
          onSquareTouched(*square);
      });
      sprite_->attach(square, kSquareZOrder);
      square->setScale(kSquareButtonScale);
    }
  }
}

template <class Side>
void LiveBoard<Side>::updateSkin(int theme) {
  if (!switchPicture(theme)) return;
  for (Side* hand : {&bottomHand(), &topHand()}) {
    // Positions are computed from the side's height and theme, so both have to be the new ones
    // before the pieces are placed.
    hand->setBoardHeight(getBoardHeight());
    hand->updateSkin(theme);
    updatePiecePositionForHand(*hand);
  }
  updatePieceOffset();
  placeMoveMarks(bottomHand());
}

template <class Side>
void LiveBoard<Side>::iPlayGreen() {
  if (myColor_ == GREEN) return;
  myColor_ = GREEN;
  bottomHand().swapColor(skin_, GREEN);
  topHand().swapColor(skin_, RED);
}

template <class Side>
void LiveBoard<Side>::iPlayRed() {
  if (myColor_ == RED) return;
  myColor_ = RED;
  bottomHand().swapColor(skin_, RED);
  topHand().swapColor(skin_, GREEN);
}

template <class Side>
void LiveBoard<Side>::updatePiecePositionForHand(Side& hand) {
  for (PieceT* piece : hand.pieces()) hand.setPiecePosition(piece, getBoardHeight());
}

// The old speed is read before it is replaced. An event is logged only when the factor falls by
// more than 0.01, which means faster flights: going from 1 to 0.5 is logged, going back is not.
template <class Side>
void LiveBoard<Side>::updatePieceMoveBaseSpeed(float factor) {
  if (bottomHand().getPieceMoveBaseSpeed() - factor > 0.01f) {
    PluginHelper::getInstance()->logWatchEvent(variant().speedChangedEvent,
                                               cuti::doubleToString(factor));
  }
  bottomHand().setPieceMoveBaseSpeed(factor);
  topHand().setPieceMoveBaseSpeed(factor);
}

// An empty list of moves means that it is not the local player's turn, so the touch marks a
// premove and the piece may not be dragged. In the player's turn, a piece without an entry has no
// legal move and cannot be dragged either.
template <class Side>
bool LiveBoard<Side>::onPieceOfHandSelected(Side* hand, PieceT* piece) {
  if (getAvailableMoves().empty()) {
    markPremoveByPiece(*piece);
    return false;
  }
  const auto entry = getAvailableMoves().find(piece);
  if (entry == getAvailableMoves().end()) return false;
  chaseTargets_ = entry->second;
  addSuggestPathWithPosVec(chaseTargets_, piece, hand);
  showMark(*selectionMark_, piece->getButton()->position(), selectionMark_->tag());
  return true;
}

// Finds the nearest suggestion and the distance of the second nearest, then decides whether the
// piece is close enough to drop there. At distances 60 and 150 the target stands alone, the limit
// is 120 and it is taken. At 60 and 80 the targets are crowded, the limit is 40 and it is not.
template <class Side>
void LiveBoard<Side>::onPieceOfHandMoved(Side*, PieceT* piece) {
  if (suggestions_.empty()) return;
  const engine::Button* previous = dropTarget_.get();
  const engine::Point at = piece->getButton()->position();
  double nearestDistance = std::numeric_limits<double>::infinity();
  double secondDistance = kNoSecondDistance;
  engine::Button* nearest = nullptr;
  for (const auto& suggestion : suggestions_) {
    const engine::Point place = suggestion->position();
    const double distance = cuti::getDistance(at.x, at.y, place.x, place.y);
    if (distance < nearestDistance) {
      secondDistance = std::min(secondDistance, nearestDistance);
      nearestDistance = distance;
      nearest = suggestion.get();
    } else if (distance < secondDistance) {
      secondDistance = distance;
    }
  }
  dropTarget_ = nearest;
  const Target square = squareOfSquareTag(nearest->tag());
  // The square straight ahead gets the tightest limit, 25, until this piece has had a drop target
  // once; the touch count below records that.
  const bool isStraightAhead =
      square.col == piece->getX() && square.row == piece->getY() + 1 && piece->getTouchCount() == 0;
  const float threshold = isStraightAhead                     ? kStraightAheadSnap
                          : secondDistance > kCrowdedDistance ? kLonelySnap
                                                              : kCrowdedSnap;
  auto* circle = sprite_->childNamed<engine::Sprite>(kDragCircle);
  if (nearestDistance < threshold) {
    // Counts changes of target, not calls: moving on over the same target leaves the count alone,
    // while leaving it and coming back counts again.
    if (dropTarget_.get() != previous) piece->setTouchCount(piece->getTouchCount() + 1);
    if (circle) {
      circle->setVisible(true);
    } else if ((circle = engine::Sprite::create("black_circle.png"))) {
      circle->setAnchor(engine::kCenterAnchor);
      sprite_->attachNamed(circle, kDragCircle, kDragCircleZOrder);
      circle->setScale(kDragCircleScale);
    }
    if (circle) circle->setPosition(dropTarget_->position());
  } else {
    if (circle) circle->setVisible(false);
    dropTarget_ = nullptr;
  }
}

template <class Side>
void LiveBoard<Side>::onPieceOfHandReleased(Side* hand, PieceT* piece) {
  sprite_->detachAllNamed(kDragCircle);
  if (dropTarget_) {
    // The square is read and the target released before the move starts, because starting it
    // removes the suggestions.
    const Target square = squareOfSquareTag(dropTarget_->tag());
    dropTarget_ = nullptr;
    posSelected(square.col, square.row, piece, hand);
    // The flight moves the button from here on, so the position must not be set below.
    if (pieceFlying_) return;
  }
  // Also after a drop that the limits refused: the piece must not rest between squares.
  piece->getButton()->setPosition({piece->getXPiece(), piece->getYPiece()});
}

template <class Side>
void LiveBoard<Side>::addSuggestPathWithPosVec(const TargetList& targets, PieceT* piece,
                                               Side* hand) {
  dropTarget_ = nullptr;
  removeSuggestions();
  for (const Target target : targets) addSuggestPathWithPos(target.col, target.row, piece, hand);
}

template <class Side>
void LiveBoard<Side>::addSuggestPathWithPos(int col, int row, PieceT* piece, Side* hand) {
  if (isOffBoard("addSuggestPathWithPos", col, row)) return;
  engine::Button* button =
      createSuggestion(myColor_, hand->getBoardPosition(col, row, getBoardHeight()),
                       typeAt(col, row) != EMPTY_SQUARE);
  button->setTag(squareTag(col, row));
  button->setHandler(
      [this, button, col, row, piece, hand](engine::Button::Phase phase, const engine::Touch&) {
        if (phase != engine::Button::Phase::Ended && phase != engine::Button::Phase::Canceled)
          return;
        // Keeps a second touch on the same suggestion from choosing the move again.
        button->setTouchable(false);
        posSelected(col, row, piece, hand);
      });
  sprite_->attachNamed(button, kSuggestSprite, kSuggestionZOrder);
  suggestions_.emplace_back(button);
}

// The way every local move takes, whether dropped, tapped or fired as a premove. The target is
// expected to come from the piece's legal moves; only the board's edges and the repetition limits
// are tested here.
template <class Side>
void LiveBoard<Side>::posSelected(int toCol, int toRow, PieceT* piece, Side* hand) {
  if (isOffBoard("posSelected", toCol, toRow)) return;
  // The chase test counts the move; a take-back must forget that too.
  const Counters before{attackerCount_,        noCatch_,    bottomHand().getAttack(),
                        topHand().getAttack(), chaseCount_, lastPieceIdx_};
  if (refuseRepetition(*hand, *piece, toCol, toRow)) return;
  // Kept only for a move that passed the limits; a refused one leaves the earlier snapshot in
  // place.
  beforeLocalMove_ = before;
  sendAndFly(toCol, toRow, piece, hand);
}

// The start square is read first, because movePieceToPos() changes the piece's square at once. The
// move is sent in the local player's own view, without turning the rows. Clearing the legal moves
// at the end closes the local turn: from then on touches mark premoves and a reply can be
// accepted.
template <class Side>
void LiveBoard<Side>::sendAndFly(int toCol, int toRow, PieceT* piece, Side* hand) {
  if (refusesMoveAfterResult("sendAndFly")) return;
  const int fromCol = piece->getX();
  const int fromRow = piece->getY();
  ++myMoveIndex_;
  sendMove(fromCol, fromRow, toCol, toRow);
  // A position is written row first, then column. The move is listed when it starts, not when it
  // lands; isLegalOnceLanded() relies on finding it at the end of the list.
  moveList_.push_back({Position{fromRow, fromCol}, Position{toRow, toCol}});
  isLocalMoveFlying_ = true;
  hand->movePieceToPos(toCol, toRow, piece, false);
  pieceFlying_ = true;
  clearAvailableMoves();
}

// The check trial runs only once nine checks are counted. A move that passes it still has to pass
// the chase test, which also updates the chase count, so the order matters.
template <class Side>
bool LiveBoard<Side>::refuseRepetition(Side& hand, PieceT& piece, int toCol, int toRow) {
  if (hand.getAttack() >= kMostChecksInARow &&
      checkOtherKingBeforeMove(hand, piece, toCol, toRow)) {
    showInvalidMove(kEndlessChecks);
    return true;
  }
  if (checkChasingBeforeMove(hand, piece, toCol, toRow)) {
    // If the piece being chased is the general, the chase is in fact a run of checks, and the
    // notice says so.
    showInvalidMove(lastPieceIdx_ == kGeneralIndex ? kEndlessChecks : kEndlessChase);
    return true;
  }
  return false;
}

// Tries whether the move would attack the piece the opponent moved last. checkChasing() comes back
// through onChaseCheck(), which fills `chaseTargets_` with what the piece could reach from its new
// square. With eight chases counted, another one makes nine and is refused; any other move sets
// the count back to 0. A square off the board is refused too.
template <class Side>
bool LiveBoard<Side>::checkChasingBeforeMove(Side& hand, PieceT& piece, int toCol, int toRow) {
  if (isOffBoard("checkChasingBeforeMove", toCol, toRow)) return true;
  beginTrial(hand, piece);
  hand.checkChasing(toCol, toRow, &piece);
  const bool isChasing = std::any_of(chaseTargets_.begin(), chaseTargets_.end(), [&](Target at) {
    const PieceT* attacked = pieceAt(at.col, at.row);
    return attacked && attacked->getIndex() == lastPieceIdx_;
  });
  // Comes after the search above, which needs the maps as they are during the trial.
  undoTrial();
  chaseCount_ = isChasing ? chaseCount_ + 1 : 0;
  return chaseCount_ > kMostChasesInARow;
}

template <class Side>
void LiveBoard<Side>::showInvalidMove(int kind) {
  attachBoardNotice(*sprite_, invalidMoveText(kind));
}

template <class Side>
void LiveBoard<Side>::lockBoard() {
  clearAvailableMoves();
  removeSuggestions();
}

template <class Side>
void LiveBoard<Side>::unlockBoard() {
  // A flying piece has left its square in the pieces but not yet in the maps, so no trial move can
  // run; its landing finds the legal moves of the side to move instead.
  if (pieceFlying_) {
    engine::log("board", "unlockBoard: a piece is still moving; its landing unlocks the board");
    return;
  }
  // Fills the legal moves that a waiting premove is compared with, so it has to come first.
  checkCanMove(bottomHand());
  firePremove(false);
}

template <class Side>
ReceivedMove LiveBoard<Side>::onOtherMoves(int fromCol, int fromRow, int toCol, int toRow) {
  if (!isMoveOnBoard("onOtherMoves", fromCol, fromRow, toCol, toRow)) return ReceivedMove::Dropped;
  if (pieceFlying_) {
    PluginHelper::getInstance()->logFireBaseEvent(variant().moveReceivedWhileFlyingEvent);
    // The reply to the local move may come before that move lands; a second move cannot.
    if (!isLocalMoveFlying_ || heldMove_) {
      engine::log("board", "onOtherMoves: another move is on its way; move dropped");
      return ReceivedMove::Dropped;
    }
  }
  // The opponent sees the board from the other end: row 3 there is row 6 here. Columns are the
  // same for both.
  fromRow = kBoardRows - 1 - fromRow;
  toRow = kBoardRows - 1 - toRow;
  const auto drop = [&](const char* why) {
    engine::log("board", "onOtherMoves: move " + squareText(fromCol, fromRow) + " to " +
                             squareText(toCol, toRow) + " " + why + "; move dropped");
    return ReceivedMove::Dropped;
  };
  if (isResultGiven_) return drop("comes after the game's result");
  // The local moves are filled only while it is the local player's turn.
  if (!getAvailableMoves().empty()) return drop("comes in the local player's turn");
  if (pieceFlying_) {
    // Judged in the position the local move lands in. From now on it is a ply of the game, which
    // a result before the landing stores with it.
    if (!isLegalOnceLanded(fromCol, fromRow, toCol, toRow)) return ReceivedMove::Dropped;
    heldMove_ = HeldMove{fromCol, fromRow, toCol, toRow};
    moveList_.push_back({Position{fromRow, fromCol}, Position{toRow, toCol}});
    return ReceivedMove::Held;
  }
  if (!isLegalReceivedMove(fromCol, fromRow, toCol, toRow)) return ReceivedMove::Dropped;
  moveList_.push_back({Position{fromRow, fromCol}, Position{toRow, toCol}});
  flyReceived(fromCol, fromRow, toCol, toRow);
  return ReceivedMove::Played;
}

// Expects a move that has already been judged, since the start square must hold a piece.
template <class Side>
void LiveBoard<Side>::flyReceived(int fromCol, int fromRow, int toCol, int toRow) {
  PieceT* piece = pieceAt(fromCol, fromRow);
  topHand().movePieceToPos(toCol, toRow, piece, false);
  pieceFlying_ = true;
  // The button has only just been told to fly and still stands on its start square, so its
  // position serves for the mark. The target mark stays hidden until the landing.
  showMark(*lastMoveFromMark_, piece->getButton()->position(), moveMarkTag(fromCol, fromRow));
  lastMoveToMark_->setVisible(false);
}

// The order is needed: isPlayable() makes sure that there is a piece on the start square, which
// followsTheRules() uses without a test.
template <class Side>
bool LiveBoard<Side>::isLegalReceivedMove(int fromCol, int fromRow, int toCol, int toRow) {
  return isPlayable("onOtherMoves", topHand(), fromCol, fromRow, toCol, toRow) &&
         followsTheRules("onOtherMoves", topHand(), fromCol, fromRow, toCol, toRow);
}

template <class Side>
bool LiveBoard<Side>::isLegalOnceLanded(int fromCol, int fromRow, int toCol, int toRow) {
  // The flying piece stands on its square in the maps, but on its target for itself: it goes
  // back for a trial of its move as it lands, and flies on afterwards.
  const auto [localFrom, localTo] = moveList_.back();
  // The maps change only on landing, so the flying piece is still found on its start square.
  PieceT& local = *pieceAt(localFrom.col, localFrom.row);
  local.undoMove();
  makeLandedTrial(bottomHand(), local, localTo.col, localTo.row);
  const bool isLegal = isLegalReceivedMove(fromCol, fromRow, toCol, toRow);
  undoTrial();
  // The trial left the piece on its start square; its own square must be the target again, as it
  // was before, for the rest of the flight.
  local.setX(localTo.col);
  local.setY(localTo.row);
  return isLegal;
}

// Enters a move without a flight. A move of the opponent is turned to the local view first, and
// one that cannot be played or breaks the rules changes nothing.
template <class Side>
void LiveBoard<Side>::syncMove(int fromCol, int fromRow, int toCol, int toRow, bool mine) {
  if (!isMoveOnBoard("syncMove", fromCol, fromRow, toCol, toRow)) return;
  if (!mine) {
    fromRow = kBoardRows - 1 - fromRow;
    toRow = kBoardRows - 1 - toRow;
  }
  Side& mover = mine ? bottomHand() : topHand();
  if (!isPlayable("syncMove", mover, fromCol, fromRow, toCol, toRow) ||
      !followsTheRules("syncMove", mover, fromCol, fromRow, toCol, toRow)) {
    return;
  }
  onPieceMoveToPos(fromCol, fromRow, toCol, toRow);
}

// Places a piece at once, without the landing step. An empty start square picks the top side just
// to have one to pass on; isPlayable() then refuses the move before the piece is used.
template <class Side>
void LiveBoard<Side>::onPieceMoveToPos(int fromCol, int fromRow, int toCol, int toRow) {
  PieceT* piece = isOnBoard(fromCol, fromRow) ? pieceAt(fromCol, fromRow) : nullptr;
  Side& mover = piece && piece->getColor() == RED ? bottomHand() : topHand();
  if (!isPlayable("onPieceMoveToPos", mover, fromCol, fromRow, toCol, toRow)) return;
  ++myMoveIndex_;
  ++moveMade_;
  mover.setPieceAtPos(toCol, toRow, piece);
  // The maps still show the captured piece on the target. Entering the move first would put the
  // moving piece there, and that would be taken off instead.
  takeCaptured(mover, toCol, toRow);
  enterMove(mover, *piece, fromCol, fromRow, toCol, toRow);
  onMoveEntered(mover, *piece, fromCol, fromRow, toCol, toRow, true);
  checkCanMove(otherHand(mover));
  markLastMove(mover, *piece, fromCol, fromRow, toCol, toRow);
  moveList_.push_back({Position{fromRow, fromCol}, Position{toRow, toCol}});
}

// Ends the game and also reports the result, as 1 for a local win and -1 for a loss;
// onGameOverUI() only shows it. When a move ends the game, the local side reports if the move was
// its own and only shows the result if it was the opponent's.
template <class Side>
void LiveBoard<Side>::onGameOver(Side* winner, GAME_WIN_TYPE winType) {
  const GAME_RESULT result = winner == &bottomHand() ? RESULT_WIN : RESULT_LOSS;
  if (!claimResult(result)) return;
  reportResult(result == RESULT_WIN ? 1 : -1);
  if (delegate_) delegate_->onPlayerWin(resultText(result), "", winType);
}

template <class Side>
void LiveBoard<Side>::onGameOverUI(Side* winner, GAME_WIN_TYPE winType) {
  const GAME_RESULT result = winner == &bottomHand() ? RESULT_WIN : RESULT_LOSS;
  if (!claimResult(result)) return;
  if (delegate_) {
    // A result that comes while a piece is still flying is shown as won by lack of legal moves,
    // whatever type was passed in.
    delegate_->onPlayerWin(resultText(result), "", pieceFlying_ ? WIN_NO_LEGAL_MOVE : winType);
  }
}

template <class Side>
void LiveBoard<Side>::drawUI() {
  if (!claimResult(RESULT_DRAW)) return;
  if (delegate_) delegate_->onPlayerWin(kDrawText, kDrawText, WIN_OTHER);
}

template <class Side>
void LiveBoard<Side>::onDraw() {
  if (!claimResult(RESULT_DRAW)) return;
  if (delegate_) delegate_->onPlayerWin(kDrawText, kDrawText, WIN_OTHER);
  reportResult(0);
}

template <class Side>
void LiveBoard<Side>::surrender() {
  onGameOver(&topHand(), WIN_OTHER);
}

template <class Side>
void LiveBoard<Side>::onIWin(bool shownOnly) {
  if (shownOnly) {
    onGameOverUI(&bottomHand(), WIN_OTHER);
  } else {
    onGameOver(&bottomHand(), WIN_OTHER);
  }
}

template <class Side>
void LiveBoard<Side>::onOtherWin() {
  onGameOverUI(&topHand(), WIN_OTHER);
}

template <class Side>
void LiveBoard<Side>::onOtherLeaveRoom() {
  onGameOver(&bottomHand(), WIN_OTHER);
}

// Running out of the local time loses the game. Running out of the opponent's time decides nothing
// here: the next ply is asked for instead. `myMoveIndex_` counts the plies of both sides, so at 6
// the request is for 7.
template <class Side>
void LiveBoard<Side>::handTimeOut(bool own) {
  if (own) {
    onHandLoose(&bottomHand());
  } else {
    askForMove(myMoveIndex_ + 1);
  }
}

// Closes the game without a sound or a notice. Later results are then ignored, and sendAndFly()
// sends nothing more.
template <class Side>
void LiveBoard<Side>::abandonGame() {
  isResultGiven_ = true;
  clearPremove();
}

template <class Side>
std::string LiveBoard<Side>::saveGame() {
  // Empty until a first move has been completed. After that the text also holds a move still in
  // flight or held, because those are listed when they start or arrive.
  const std::string text = moveMade_ < 1 ? "" : GameHistoryRecord::moveDigits(moveList_);
  UserModel::getInstance()->commitSetting();
  return text;
}

template <class Side>
bool LiveBoard<Side>::takeCaptured(Side& mover, int toCol, int toRow) {
  PieceT* captured = pieceAt(toCol, toRow);
  if (!captured) return false;
  // Only attacking kinds lower the count, whichever side loses them; when none is left, neither
  // side can win and the game is drawn. The piece's type has to be read before the piece is
  // destroyed below.
  if (isAttackerType(captured->getUniqueType()) && --attackerCount_ <= 0)
    decideDraw(&mover == &bottomHand());
  Side& owner = otherHand(mover);
  // Buttons that suggest moves for the local piece would outlive it.
  if (&owner == &bottomHand()) removeSuggestions();
  owner.onPieceGetCaught(captured, true);
  // The piece no longer exists, so the map must not go on pointing to it.
  putInMaps(toCol, toRow, nullptr);
  return true;
}

// Puts back every counter that posSelected() saves before a local move, including those the chase
// test changes. A new counter that a move changes has to be added in both places.
template <class Side>
void LiveBoard<Side>::restoreCounters(const Counters& counters) {
  attackerCount_ = counters.attackerCount;
  noCatch_ = counters.noCatch;
  bottomHand().setAttack(counters.bottomAttack);
  topHand().setAttack(counters.topAttack);
  chaseCount_ = counters.chaseCount;
  lastPieceIdx_ = counters.lastPieceIdx;
}

template <class Side>
void LiveBoard<Side>::onHandWin(Side* hand) {
  onGameOver(hand, WIN_OTHER);
}

template <class Side>
void LiveBoard<Side>::onHandLoose(Side* hand) {
  onGameOver(&otherHand(*hand), WIN_OTHER);
}

// A trial move goes to the shared rules, and only a landed one changes the game.
template <class Side>
void LiveBoard<Side>::onPieceMoveToPos(Side* hand, PieceT* piece, int fromCol, int fromRow,
                                       int toCol, int toRow, bool landed) {
  if (landed) {
    onMoveLanded(*hand, *piece, fromCol, fromRow, toCol, toRow);
  } else {
    Rules::onPieceMoveToPos(hand, piece, fromCol, fromRow, toCol, toRow, false);
  }
}

template <class Side>
void LiveBoard<Side>::onChaseCheck(Side* hand, PieceT* piece, int fromCol, int fromRow, int toCol,
                                   int toRow) {
  // Emptied first, so a capture leaves no targets behind and therefore resets the chase count.
  chaseTargets_.clear();
  if (pieceAt(toCol, toRow)) return;  // A capture is never a chase, and changes no map.
  enterTrialMove(*hand, *piece, fromCol, fromRow, toCol, toRow);
  chaseTargets_ = getPieceAvailableMoves(*hand, *piece);
}

template <class Side>
void LiveBoard<Side>::onPieceStartToMove(Side* hand) {
  if (hand != &bottomHand()) return;
  if (delegate_) delegate_->onPieceStartToMove();
  removeSuggestions();
}

template <class Side>
void LiveBoard<Side>::markLastMove(Side& mover, PieceT& piece, int fromCol, int fromRow, int toCol,
                                   int toRow) {
  showMark(*lastMoveToMark_, piece.getButton()->position(), moveMarkTag(toCol, toRow));
  showMark(*lastMoveFromMark_, mover.getBoardPosition(fromCol, fromRow, getBoardHeight()),
           moveMarkTag(fromCol, fromRow));
}

// Finds the legal moves of the side that is next. If it has none, the mover wins, whether or not
// the general is in check.
template <class Side>
bool LiveBoard<Side>::beginTurnOf(Side& mover) {
  if (checkCanMove(otherHand(mover))) return true;
  clearPremove();
  if (&mover == &bottomHand()) {
    onGameOver(&bottomHand(), WIN_NO_LEGAL_MOVE);
  } else {
    onGameOverUI(&topHand(), WIN_NO_LEGAL_MOVE);
  }
  return false;
}

// Answers true when the game is to be drawn. With 99 quiet plies counted, one more makes 100 and
// does it; a capture sets the count back to 0.
template <class Side>
bool LiveBoard<Side>::countQuietPly(bool isCapture) {
  if (isCapture) {
    playSoundEffect("BambooStickClash01.mp3");
    noCatch_ = 0;
    return false;
  }
  playSoundEffect("Button_2.mp3");
  return ++noCatch_ >= kQuietPliesThatDraw;
}

// Outside the local turn, an empty square can only complete a premove that a piece has begun. A
// touch when both marks are shown drops the premove.
template <class Side>
void LiveBoard<Side>::onSquareTouched(engine::Button& square) {
  if (!getAvailableMoves().empty()) return;
  if (!premoveFromMark_->isVisible()) return;
  if (premoveToMark_->isVisible()) {
    clearPremove();
  } else {
    showMark(*premoveToMark_, square.position(), square.tag());
  }
}

// The first piece touched is the start of the premove, and touching it again cancels it. Another
// own piece becomes the target, which makes sense because the opponent may have captured it by the
// time the premove is played. With both marks set, the touched piece starts a new premove.
template <class Side>
void LiveBoard<Side>::markPremoveByPiece(PieceT& piece) {
  const int tag = squareTag(piece.getX(), piece.getY());
  const engine::Point place = piece.getButton()->position();
  if (!premoveFromMark_->isVisible()) {
    showMark(*premoveFromMark_, place, tag);
  } else if (premoveToMark_->isVisible()) {
    hideWithoutSquare(*premoveToMark_);
    showMark(*premoveFromMark_, place, tag);
  } else if (premoveFromMark_->tag() == tag) {
    hideWithoutSquare(*premoveFromMark_);
  } else {
    showMark(*premoveToMark_, place, tag);
  }
}

template <class Side>
void LiveBoard<Side>::firePremove(bool afterLanding) {
  // A landing that ended the game leaves nothing to answer.
  if (isResultGiven_) {
    clearPremove();
    return;
  }
  // Half a premove is not played; unlockBoard() leaves it standing so that the player can complete
  // it.
  const bool isArmed = premoveFromMark_->isVisible() && premoveToMark_->isVisible() &&
                       isSquareTag(premoveFromMark_->tag()) && isSquareTag(premoveToMark_->tag());
  if (!isArmed) return;
  const Target from = squareOfSquareTag(premoveFromMark_->tag());
  const Target to = squareOfSquareTag(premoveToMark_->tag());
  if (PieceT* piece = pieceAt(from.col, from.row)) {
    // The position may have changed since the premove was marked. If the piece was captured, the
    // opponent's piece now stands there, and that has no entry among the local moves.
    const auto entry = getAvailableMoves().find(piece);
    chaseTargets_ = entry == getAvailableMoves().end() ? TargetList() : entry->second;
    const bool isLegal = std::any_of(chaseTargets_.begin(), chaseTargets_.end(), [&](Target at) {
      return at.col == to.col && at.row == to.row;
    });
    if (isLegal) {
      posSelected(to.col, to.row, piece, &bottomHand());
      if (afterLanding) {
        PluginHelper::getInstance()->logWatchEvent(variant().premoveFiredEvent,
                                                   cuti::doubleToString(myMoveIndex_));
      }
    }
  }
  // A premove gets one chance: it is dropped even if it was not legal or the repetition limits
  // refused it.
  clearPremove();
}

template <class Side>
void LiveBoard<Side>::clearPremove() {
  hideWithoutSquare(*premoveFromMark_);
  hideWithoutSquare(*premoveToMark_);
}

template <class Side>
bool LiveBoard<Side>::refusesMoveAfterResult(const char* operation) const {
  if (!isResultGiven_) return false;
  engine::log("board", std::string(operation) + ": the game has its result; no move is sent");
  return true;
}

// Lets the first result through and turns away the rest, so callers must ask here before they
// report or show anything.
template <class Side>
bool LiveBoard<Side>::claimResult(GAME_RESULT result) {
  if (isResultGiven_) {
    engine::log("board", std::string("the game already has its result; the later \"") +
                             resultText(result) + "\" was ignored");
    return false;
  }
  isResultGiven_ = true;
  playSoundEffect(result == RESULT_WIN ? "event7.mp3" : "event3.mp3");
  return true;
}

template <class Side>
void LiveBoard<Side>::decideDraw(bool isLocalMove) {
  if (isLocalMove) {
    onDraw();
  } else {
    drawUI();
  }
}

// Completes a flight of either side. The capture is taken before the move is entered, for the maps
// still show the old piece on the target. The counters and flags have to be settled before the
// turn passes, since passing it can start the next flight.
template <class Side>
void LiveBoard<Side>::onMoveLanded(Side& hand, PieceT& piece, int fromCol, int fromRow, int toCol,
                                   int toRow) {
  const bool isLocal = &hand == &bottomHand();
  // A local move that is taken back stops here, before it captures anything or changes the turn.
  if (isLocal && takesBackAtLanding(hand, piece, fromCol, fromRow)) return;
  const bool isCapture = takeCaptured(hand, toCol, toRow);
  enterMove(hand, piece, fromCol, fromRow, toCol, toRow);
  if (!isLocal) {
    // A local move was already counted when it was sent.
    ++myMoveIndex_;
    if (lastPieceIdx_ != piece.getIndex()) {
      // The chase test compares with the piece the opponent moved last. When the opponent moves a
      // different one, a new chase begins at 0.
      lastPieceIdx_ = piece.getIndex();
      chaseCount_ = 0;
    }
  }
  onMoveEntered(hand, piece, fromCol, fromRow, toCol, toRow, false);
  ++moveMade_;
  selectionMark_->setVisible(false);
  chaseTargets_.clear();

  const bool givesCheck = checkAttackedAfterPieceMoved(hand, piece);
  if (givesCheck) showCheckOn(otherHand(hand));
  hand.handAttack(givesCheck);
  // Cleared before the premove or the held move below, each of which sets the flag again for its
  // own flight.
  pieceFlying_ = false;
  if (isLocal) isLocalMoveFlying_ = false;
  markLastMove(hand, piece, fromCol, fromRow, toCol, toRow);

  if (beginTurnOf(hand)) {
    if (countQuietPly(isCapture)) {
      clearPremove();
      decideDraw(isLocal);
    }
    if (delegate_) delegate_->onPlayerMoved(isLocal);
  }
  // Also after a landing that ended the game: a premove shown elsewhere is dropped there.
  if (!isLocal) firePremove(true);
  clearPremove();
  if (isLocal) playHeldMove();
}

template <class Side>
void LiveBoard<Side>::playHeldMove() {
  if (!heldMove_) return;
  // Emptied before the flight starts, so that the next local move can have a reply held in its
  // turn.
  const HeldMove move = *std::exchange(heldMove_, std::nullopt);
  // Received before any result the game has now: it is played all the same, as it is stored.
  flyReceived(move.fromCol, move.fromRow, move.toCol, move.toRow);
  if (delegate_) delegate_->onHeldMovePlayed();
}

// Tests what needs no move rules: both squares on the board, an own piece on the start, and no own
// piece on the target. Callers rely on a true answer to use the piece without testing for null.
template <class Side>
bool LiveBoard<Side>::isPlayable(const char* operation, const Side& mover, int fromCol, int fromRow,
                                 int toCol, int toRow) const {
  const auto drop = [&](const std::string& why) {
    engine::log("board", std::string(operation) + ": move " + squareText(fromCol, fromRow) +
                             " to " + squareText(toCol, toRow) + " " + why + "; move dropped");
    return false;
  };
  if (!isOnBoard(fromCol, fromRow) || !isOnBoard(toCol, toRow)) return drop("is off the board");
  const PieceT* piece = pieceAt(fromCol, fromRow);
  if (!piece) {
    PluginHelper::getInstance()->logFireBaseEvent(variant().nullPieceEvent);
    // The operation's name is more than log text here: it decides the flag, so renaming it at the
    // caller changes what the delegate is told.
    if (delegate_) delegate_->onGameError(std::string(operation) != "onOtherMoves");
    return drop("starts on an empty square");
  }
  if (piece->getColor() != mover.getPieceColor()) return drop("moves the other side's piece");
  const PieceT* target = pieceAt(toCol, toRow);
  if (target && target->getColor() == mover.getPieceColor()) return drop("lands on an own piece");
  return true;
}

// Needs a true answer from isPlayable() first, because the piece on the start square is used
// untested.
template <class Side>
bool LiveBoard<Side>::followsTheRules(const char* operation, Side& mover, int fromCol, int fromRow,
                                      int toCol, int toRow) {
  // By the rules the local moves are chosen by; the limits on repeated checks and chases bind the
  // local player alone.
  PieceT& piece = *pieceAt(fromCol, fromRow);
  const TargetList legal = sortAvailableMoves(mover, piece, getPieceAvailableMoves(mover, piece));
  if (std::any_of(legal.begin(), legal.end(),
                  [&](Target at) { return at.col == toCol && at.row == toRow; })) {
    return true;
  }
  engine::log("board", std::string(operation) + ": move " + squareText(fromCol, fromRow) + " to " +
                           squareText(toCol, toRow) + " breaks the move rules; move dropped");
  return false;
}

// The named children, the list and the drop target go together; a target left behind would let a
// release choose a suggestion that is no longer shown.
template <class Side>
void LiveBoard<Side>::removeSuggestions() {
  sprite_->detachAllNamed(kSuggestSprite);
  suggestions_.clear();
  dropTarget_ = nullptr;
}

template <class Side>
engine::Point LiveBoard<Side>::squareCenter(int col, int row) const {
  // Either side would give the same answer, as both have the same theme and height.
  return bottomHand().getBoardPosition(col, row, getBoardHeight());
}

template class LiveBoard<Hand>;
template class LiveBoard<BlindHand>;
