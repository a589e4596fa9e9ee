/*
 * Runs a game on one board, either between two players or against a computer that holds the top
 * side. checkCanMove() stores the legal moves of the side to move; a tapped piece shows its own as
 * buttons, and both a tapped button and the computer's answer start a flight that ends in
 * landMove(). Landing updates the maps, looks for check and for the end of the game, passes the
 * turn and records the move. Undo and loading rebuild the position by playing recorded moves from
 * the start. Recorded rows count from the top, board rows from the bottom, so fromTop() is needed
 * at each crossing.
 */
#include "board/Board.h"

#include <algorithm>
#include <initializer_list>

#include "board/ComputerMoveCode.h"
#include "board/Piece.h"
#include "core/GameHistoryRecord.h"
#include "core/GameResult.h"
#include "core/SoundEffect.h"
#include "core/UserModel.h"
#include "core/cuti.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/widgets/Button.h"

namespace {

constexpr int kSuggestionZOrder = 99;
// From-column, from-row, to-column and to-row, one digit each.
constexpr int kDigitsPerMove = 4;

// Rows of the move history count from the top of the board.
constexpr int fromTop(int row) { return kBoardRows - 1 - row; }

std::string squares(int fromCol, int fromRow, int toCol, int toRow) {
  return "(" + cuti::doubleToString(fromCol) + ", " + cuti::doubleToString(fromRow) + ") -> (" +
         cuti::doubleToString(toCol) + ", " + cuti::doubleToString(toRow) + ")";
}

}  // namespace

std::unique_ptr<Board> Board::createWithSkin(int theme) {
  std::unique_ptr<Board> board(new Board);
  return board->initWithSkin(theme) ? std::move(board) : nullptr;
}

// The picture may outlive the board in its owner's layer: its suggestions must not call back.
Board::~Board() {
  if (sprite_) removeSuggestions();
}

void Board::addAllPlayerHands() {
  for (Hand* hand : {&bottomHand(), &topHand()}) {
    // Board type and height are set before the pieces are created and placed, since their
    // positions are worked out from the height.
    hand->setBoardType(skin_);
    hand->setBoardHeight(getBoardHeight());
    hand->initBoardOnGameBegin();
    addPieceFromHand(*hand);
  }
  // Against the computer the top side moves first. The first legal moves can be worked out only
  // now, with both sides on the board.
  firstHand_ = gameMode_ == MODE_COMPUTER ? &topHand() : &bottomHand();
  checkCanMove(*firstHand_);
  if (gameMode_ == MODE_COMPUTER) {
    topHand().setIsAIHand(true);
    computerHand_ = &topHand();
    // The user's touches must not select the computer's pieces.
    topHand().disableAllPiecess();
  }
  addMarks();
}

void Board::addPieceFromHand(Hand& hand) {
  for (Piece* piece : hand.pieces()) {
    hand.setPiecePosition(piece, getBoardHeight());
    sprite_->attach(piece->getButton(), Hand::kRestingZOrder);
  }
  // Done once the side's pieces are all positioned, so the maps match the lists again.
  rebuildMaps();
}

void Board::updatePiecePositionForHand(Hand& hand) {
  for (Piece* piece : hand.pieces()) hand.setPiecePosition(piece, getBoardHeight());
}

void Board::updateSkin(int theme) {
  // When the picture cannot be switched, the pieces keep their old skin too.
  if (!switchPicture(theme)) return;
  image_ = pictureFile(theme);
  for (Hand* hand : {&bottomHand(), &topHand()}) {
    // The new height has to reach the side before its pieces are placed again, as their positions
    // depend on it.
    hand->setBoardHeight(getBoardHeight());
    hand->updateSkin(theme);
    updatePiecePositionForHand(*hand);
  }
  // Suggestions already shown were placed for the old picture, so they are made again from the
  // stored moves.
  if (selectedHand_ && selectedHand_->getSelectedPiece())
    addSuggestPathWithPosVec(selectedMoves_, selectedHand_->getSelectedPiece(), selectedHand_);
  if (gameMode_ != MODE_COMPUTER) return;
  updatePieceOffset();
  placeMoveMarks(*computerHand_);
}

bool Board::checkCanMove(Hand& hand) {
  // The map holds one side at a time. That is what keeps the side not on turn from being selected.
  availableMoves_.clear();
  bool canMove = false;
  // A trial captures only pieces of the other side, so this side's list keeps its order.
  for (Piece* piece : hand.pieces()) {
    TargetList legal = sortAvailableMoves(hand, *piece, getPieceAvailableMoves(hand, *piece));
    canMove = canMove || !legal.empty();
    // A piece that cannot move gets an empty list rather than no entry, so it can still be
    // selected but shows no suggestions.
    availableMoves_[piece] = legal;
  }
  // False means that the side has no legal move, whether or not it is in check; landMove() then
  // ends the game.
  return canMove;
}

bool Board::onPieceOfHandSelected(Hand* hand, Piece* piece) {
  // No entry means that the piece's side is not on turn, and the selection is refused with the old
  // one left in place.
  const auto entry = availableMoves_.find(piece);
  if (entry == availableMoves_.end()) return false;
  selectedHand_ = hand;
  selectedMoves_ = entry->second;
  addSuggestPathWithPosVec(selectedMoves_, piece, hand);
  showMark(*selectionMark_, piece->getButton()->position(), selectionMark_->tag());
  return true;
}

void Board::addSuggestPathWithPosVec(const TargetList& targets, Piece* piece, Hand* hand) {
  // Clears the previous piece's suggestions, so that the buttons on show belong to one piece.
  removeSuggestions();
  for (const Target target : targets) addSuggestPathWithPos(target.col, target.row, piece, hand);
}

void Board::addSuggestPathWithPos(int col, int row, Piece* piece, Hand* hand) {
  if (isOffBoard("addSuggestPathWithPos", col, row)) return;
  engine::Button* button =
      createSuggestion(piece->getColor(), hand->getBoardPosition(col, row, getBoardHeight()),
                       typeAt(col, row) != EMPTY_SQUARE);
  // The move removes every suggestion, this button among them, before its flight.
  button->setHandler([col, row, piece, hand](engine::Button::Phase phase, const engine::Touch&) {
    if (phase == engine::Button::Phase::Ended || phase == engine::Button::Phase::Canceled)
      hand->movePieceToPos(col, row, piece, false);
  });
  // The shared name is what lets removeSuggestions() find every one of these buttons.
  sprite_->attachNamed(button, kSuggestSprite, kSuggestionZOrder);
}

void Board::onMoveGeneratedByAI(int code) {
  const ComputerMoveCode move = ComputerMoveCode::decode(code);
  const std::string named = "onMoveGeneratedByAI: move " + cuti::doubleToString(code) + " " +
                            squares(move.fromCol, move.fromRow, move.toCol, move.toRow);
  // Tested before the squares are used to look up a piece, because the code may decode to squares
  // off the board.
  if (!computerHand_ || !move.isOnBoard()) {
    engine::log("board", named + " off the board or without a computer; dropped");
    return;
  }
  logSquare(move.fromCol, move.fromRow);
  Piece* piece = pieceAt(move.fromCol, move.fromRow);
  const auto entry = piece ? availableMoves_.find(piece) : availableMoves_.end();
  // The move is compared with the stored legal moves of the present position, so an answer worked
  // out for an earlier one is dropped unless it is legal now. The colour test matters because the
  // map may hold the user's moves at this moment.
  const bool isLegal =
      entry != availableMoves_.end() && piece->getColor() == computerHand_->getPieceColor() &&
      std::any_of(entry->second.begin(), entry->second.end(),
                  [&](Target at) { return at.col == move.toCol && at.row == move.toRow; });
  if (!isLegal) {
    engine::log("board", named + " is not a legal move of the computer now; dropped");
    return;
  }
  // Placed before the flight starts, while the button still stands on the from-square. The to-mark
  // stays hidden until the piece lands.
  showMark(*lastMoveFromMark_, piece->getButton()->position(), lastMoveFromMark_->tag());
  lastMoveToMark_->setVisible(false);
  computerHand_->movePieceToPos(move.toCol, move.toRow, piece, false);
  lastMoveFromMark_->setTag(moveMarkTag(move.fromCol, move.fromRow));
}

void Board::onGameOver(Hand* winner) {
  // Emptied before saving, so a finished game leaves no moves behind to be logged or replayed.
  moveList_.clear();
  saveGame();
  OfflineResult result = kUserWin;
  const char* sound = "event7.mp3";
  // With two players the winner is named by colour; against the computer the result is told from
  // the user's point of view.
  if (gameMode_ != MODE_COMPUTER) {
    result = winner->getPieceColor() == RED ? kRedWin : kGreenWin;
  } else if (winner == computerHand_) {
    result = kComputerWin;
    sound = "event3.mp3";
  }
  playSoundEffect(sound);
  if (delegate_) delegate_->onPlayerWin(result.text, result.detail, WIN_OTHER);
}

void Board::undoMove() {
  removeSuggestions();
  resetBoard();
  // A move and its reply go together. If the computer opened and three moves are recorded, the
  // user's move and the answer are dropped and the computer's first move is played again, which
  // leaves the user on turn.
  if (!moveList_.empty()) moveList_.pop_back();
  if (!moveList_.empty()) moveList_.pop_back();
  if (!moveList_.empty()) {
    loadMoveList(moveList_);
    return;
  }
  // Back at the start position: the reset emptied the legal moves, so those of the opening side
  // are worked out again.
  checkCanMove(*firstHand_);
  if (delegate_) delegate_->updateUndoBtn(false);
}

void Board::resetBoard() {
  // These name pieces that are about to be removed, so they are cleared first.
  availableMoves_.clear();
  selectedMoves_.clear();
  selectedHand_ = nullptr;
  for (Hand* hand : {&bottomHand(), &topHand()}) {
    hand->removeAllPiece();
    hand->initBoardOnGameBegin();
    addPieceFromHand(*hand);
  }
  hideMarks();
  // Disabling acts on the pieces a side holds at that moment, so the newly set-up ones need it
  // again.
  if (gameMode_ == MODE_COMPUTER) topHand().disableAllPiecess();
}

void Board::loadMoveList(const MoveList& moves) {
  for (std::size_t index = 0; index < moves.size(); ++index) {
    const auto& [from, to] = moves[index];
    // A recorded row 9 is board row 0. Only the last move asks for legal moves and marks, as the
    // positions in between are passed through without anyone choosing a move.
    onPieceMoveToPos(from.col, fromTop(from.row), to.col, fromTop(to.row),
                     index + 1 == moves.size());
  }
}

void Board::onPieceMoveToPos(int fromCol, int fromRow, int toCol, int toRow, bool last) {
  // Both squares are tested before either is used to look into the maps.
  if (isOffBoard("onPieceMoveToPos", fromCol, fromRow) ||
      isOffBoard("onPieceMoveToPos", toCol, toRow))
    return;
  logSquare(fromCol, fromRow);
  Piece* piece = pieceAt(fromCol, fromRow);
  if (!piece) {
    engine::log("board", "onPieceMoveToPos: no piece on the from-square of " +
                             squares(fromCol, fromRow, toCol, toRow) + "; dropped");
    return;
  }
  Hand& mover = piece->getColor() == RED ? bottomHand() : topHand();
  if (pieceAt(toCol, toRow)) logSquare(toCol, toRow);
  playMove(mover, *piece, toCol, toRow);
  if (!last) return;
  // After the last move the other side is on turn, so the legal moves stored are that side's.
  checkCanMove(otherHand(mover));
  markLastMove(mover, *piece, fromCol, fromRow, toCol, toRow);
}

std::string Board::saveGame() {
  for (const auto& [from, to] : moveList_) {
    engine::log("board", "move: " + cuti::doubleToString(from.col) + ", " +
                             cuti::doubleToString(from.row) + ", " + cuti::doubleToString(to.col) +
                             ", " + cuti::doubleToString(to.row));
  }
  UserModel::getInstance()->commitSetting();
  return GameHistoryRecord::moveDigits(moveList_);
}

void Board::parseMoveList(const std::string& text) {
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  // Adds to the moves already in the list and stops at the first bad group, keeping the ones
  // before it. A last group of fewer than four characters counts as bad.
  for (std::size_t at = 0; at < text.size(); at += kDigitsPerMove) {
    const std::string group = text.substr(at, kDigitsPerMove);
    if (group.size() != kDigitsPerMove || !std::all_of(group.begin(), group.end(), isDigit) ||
        !isOnBoard(group[0] - '0', group[1] - '0') || !isOnBoard(group[2] - '0', group[3] - '0')) {
      engine::log("board",
                  "parseMoveList: \"" + group + "\" is not a move; the text ends before it");
      return;
    }
    // The text names the column first but Position takes the row first: "1242" gives row 2, column
    // 1 to row 2, column 4.
    moveList_.push_back(
        {Position{group[1] - '0', group[0] - '0'}, Position{group[3] - '0', group[2] - '0'}});
  }
}

bool Board::loadSaveGame() {
  gameMode_ = UserModel::getInstance()->getGameMode();
  return false;
}

Piece* Board::getPieceAdGrid(int col, int row) const {
  logSquare(col, row);
  return RuleBoard::getPieceAdGrid(col, row);
}

void Board::onPieceGetCaught(int col, int row, Hand& hand, bool destroy) {
  if (Piece* piece = getPieceAdGrid(col, row)) hand.onPieceGetCaught(piece, destroy);
}

void Board::onPieceMoveToPos(Hand* hand, Piece* piece, int fromCol, int fromRow, int toCol,
                             int toRow, bool landed) {
  // Trial moves, made while looking for legal ones, must not reach the history, sounds, marks or
  // turn; only a landed move does.
  if (landed) {
    landMove(*hand, *piece, fromCol, fromRow, toCol, toRow);
  } else {
    RuleBoard::onPieceMoveToPos(hand, piece, fromCol, fromRow, toCol, toRow, false);
  }
}

void Board::landMove(Hand& hand, Piece& piece, int fromCol, int fromRow, int toCol, int toRow) {
  // Has to be read before enterMove() puts the moving piece on the target square.
  const bool isCapture = pieceAt(toCol, toRow) != nullptr;
  if (isCapture) logSquare(toCol, toRow);
  enterMove(hand, piece, fromCol, fromRow, toCol, toRow);
  selectionMark_->setVisible(false);
  selectedMoves_.clear();
  selectedHand_ = nullptr;

  Hand& other = otherHand(hand);
  const bool givesCheck = checkAttackedAfterPieceMoved(hand, piece);
  if (givesCheck) other.addKingAttackedFx();
  // Called for a quiet move too, so that a run of checks can end there.
  hand.handAttack(givesCheck);
  // This also stores the next side's moves, which passes the turn. The winning move returns here
  // before it is recorded, matching the list that onGameOver() empties.
  if (!checkCanMove(other)) {
    onGameOver(&hand);
    return;
  }
  playSoundEffect(isCapture ? "BambooStickClash01.mp3" : "Button_2.mp3");
  if (delegate_) {
    delegate_->onPlayerMoved(&hand == &bottomHand());
    delegate_->updateUndoBtn(true);
  }
  markLastMove(hand, piece, fromCol, fromRow, toCol, toRow);
  engine::log("board", squares(fromCol, fromTop(fromRow), toCol, fromTop(toRow)));
  // Turned into rows from the top, the form that loadMoveList() turns back: a move from board row
  // 0 is stored with row 9.
  moveList_.push_back({Position{fromTop(fromRow), fromCol}, Position{fromTop(toRow), toCol}});
  // Undo stays off after the user's move until the computer's reply has landed, because undoMove()
  // takes back two moves at once.
  if (gameMode_ == MODE_COMPUTER && &hand != computerHand_ && delegate_)
    delegate_->updateUndoBtn(false);
}

void Board::markLastMove(Hand& mover, Piece& piece, int fromCol, int fromRow, int toCol,
                         int toRow) {
  // The to-mark copies the button's position, so the piece must already stand on its target; the
  // from-square is empty by now and its position is worked out instead.
  showMark(*lastMoveToMark_, piece.getButton()->position(), moveMarkTag(toCol, toRow));
  showMark(*lastMoveFromMark_, mover.getBoardPosition(fromCol, fromRow, getBoardHeight()),
           moveMarkTag(fromCol, fromRow));
}

void Board::removeSuggestions() { sprite_->detachAllNamed(kSuggestSprite); }

void Board::logSquare(int col, int row) {
  engine::log("board",
              "get piece at gr: " + cuti::doubleToString(col) + ", " + cuti::doubleToString(row));
}
