#include "board/BlindBoard.h"

#include <algorithm>

#include "bridge/PluginHelper.h"
#include "core/UserDataController.h"
#include "core/cuti.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Log.h"

namespace {

namespace actions = engine::actions;

// Every piece but the two generals can be captured before the game is drawn for lack of material.
constexpr int kCapturesAtTheStart = 30;
constexpr int kOwnRows = kBoardRows / 2;
// A side's pieces are indexed in the order of their start squares; the general's is the fifth.
constexpr int kGeneralIndex = 4;
constexpr std::uint8_t kRevealedOpacity = 165;
constexpr float kSecondsPerBoardHeight = 0.5f;

constexpr BlindBoard::Variant faceDownBoard() {
  BlindBoard::Variant board;
  board.moveReceivedWhileFlyingEvent = "blind_move_received_while_flying";
  board.nullPieceEvent = "null_piece_blindgame";
  board.premoveFiredEvent = "pre_move_fire_blindchess";
  board.speedChangedEvent = "update_piece_speed_blindgame";
  return board;
}

constexpr BlindBoard::Variant kFaceDownBoard = faceDownBoard();

// Display square (c, r) shows logic square (8 - c, r), and the other way round.
int mirrored(int col) { return kBoardColumns - 1 - col; }

bool isSquareTag(int tag) {
  return tag >= BlindBoard::squareTag(0, 0) &&
         tag <= BlindBoard::squareTag(kBoardColumns - 1, kBoardRows - 1);
}
Target squareOfTag(int tag) { return {tag / 10 % 10, tag % 10}; }

bool isArmed(const engine::Sprite& fromMark, const engine::Sprite& toMark) {
  return fromMark.isVisible() && toMark.isVisible() && isSquareTag(fromMark.tag()) &&
         isSquareTag(toMark.tag());
}

void showAt(engine::Sprite& mark, engine::Point position) {
  mark.setPosition(position);
  mark.setVisible(true);
}

PluginHelper& host() { return *PluginHelper::getInstance(); }

}  // namespace

BlindBoard::BlindBoard() : LiveBoard(kCapturesAtTheStart) {}

std::unique_ptr<BlindBoard> BlindBoard::createWithSkin(int theme) {
  std::unique_ptr<BlindBoard> board(new BlindBoard);
  return board->initWithSkin(theme) ? std::move(board) : nullptr;
}

BlindBoard::~BlindBoard() {
  if (mBoard_ && mBoard_->getSprite()) mBoard_->getSprite()->detach();
}

// Layout strings

std::string BlindBoard::getXReflectOpenValues() const {
  std::string layout;
  for (int row = 0; row < kOwnRows; ++row) {
    for (int col = kBoardColumns - 1; col >= 0; --col) {
      const BlindPiece* piece = pieceAt(col, row);
      if (piece && piece->getType() != GENERAL) {
        layout += cuti::doubleToString(piece->getOpenedType());
      }
    }
  }
  return layout;
}

void BlindBoard::updateGreenOpenValues(const std::string& layout, bool) {
  topHand().applyOpenValues(layout, faceDownByStartSquare(topHand()));
}

void BlindBoard::updateMyOpenValues(const std::string& layout, bool) {
  bottomHand().applyOpenValues(layout, faceDownByStartSquare(bottomHand()));
}

// A layout lists the start squares in the side's piece order without the general, which is the
// order of the pieces' indexes. By index, not by the squares the pieces stand on now, a layout
// sent again during the game gives each piece still face down its own identity again; an opened
// piece has shown what it is, and keeps it.
BlindHand::Pieces BlindBoard::faceDownByStartSquare(const BlindHand& hand) {
  BlindHand::Pieces inOrder(BlindHand::kLayoutLength, nullptr);
  for (BlindPiece* piece : hand.pieces()) {
    if (piece->getType() == GENERAL || piece->getIsOpened()) continue;
    const int index = piece->getIndex();
    const int at = index < kGeneralIndex ? index : index - 1;
    if (at >= 0 && at < BlindHand::kLayoutLength) inOrder[at] = piece;
  }
  return inOrder;
}

// Choosing a move

bool BlindBoard::onPieceOfHandSelected(BlindHand* hand, BlindPiece* piece) {
  if (sBoard_) {
    // A touch on the display board is the logic board's, on the mirrored square.
    BlindPiece* logicPiece = sBoard_->pieceAt(mirrored(piece->getX()), piece->getY());
    if (logicPiece) sBoard_->onPieceOfHandSelected(&sBoard_->bottomHand(), logicPiece);
    return true;
  }
  if (getAvailableMoves().empty()) {
    if (BlindPiece* shown =
            mBoard_ ? mBoard_->pieceAt(mirrored(piece->getX()), piece->getY()) : nullptr) {
      mBoard_->markPremovePiece(shown);
    } else if (!mBoard_) {
      markPremovePiece(piece);
    }
    return false;
  }
  const bool isSelected = LiveBoard::onPieceOfHandSelected(hand, piece);
  if (isSelected && mBoard_) {
    if (BlindPiece* shown = mBoard_->pieceAt(mirrored(piece->getX()), piece->getY())) {
      showAt(*mBoard_->getSelectionMark(), shown->getButton()->position());
    }
  }
  return isSelected;
}

void BlindBoard::addSuggestPathWithPosVec(const TargetList& targets, BlindPiece* piece,
                                          BlindHand* hand) {
  if (!mBoard_) {
    LiveBoard::addSuggestPathWithPosVec(targets, piece, hand);
    return;
  }
  TargetList shown;
  for (const Target target : targets) shown.push_back({mirrored(target.col), target.row});
  mBoard_->addSuggestPathWithPosVec(shown, piece, hand);
}

void BlindBoard::posSelected(int toCol, int toRow, BlindPiece* piece, BlindHand* hand) {
  if (!sBoard_) {
    if (isOffBoard("posSelected", toCol, toRow)) return;
    if (isPosMovable(toCol, toRow, piece, hand)) posMove(toCol, toRow, piece, hand);
    return;
  }
  // A suggestion on the display board, for the logic board's piece and side.
  if (sBoard_->refusesMoveAfterResult("posSelected")) return;
  if (!sBoard_->isPosMovable(mirrored(toCol), toRow, piece, hand)) return;
  removeSuggestions();
  mirrorMove(mirrored(piece->getX()), piece->getY(), toCol, toRow, piece->getOpenedType());
  sBoard_->posMove(mirrored(toCol), toRow, piece, hand);
}

bool BlindBoard::isPosMovable(int toCol, int toRow, BlindPiece* piece, BlindHand* hand) {
  if (isOffBoard("isPosMovable", toCol, toRow)) return false;
  return !refuseRepetition(*hand, *piece, toCol, toRow);
}

void BlindBoard::posMove(int toCol, int toRow, BlindPiece* piece, BlindHand* hand) {
  if (isOffBoard("posMove", toCol, toRow)) return;
  sendAndFly(toCol, toRow, piece, hand);
}

void BlindBoard::showInvalidMove(int kind) {
  if (mBoard_) {
    mBoard_->showInvalidMove(kind);
  } else {
    LiveBoard::showInvalidMove(kind);
  }
}

// Premoves

void BlindBoard::markPremovePiece(BlindPiece* piece) { markPremoveByPiece(*piece); }

void BlindBoard::handlePreMove(int fromCol, int fromRow, int toCol, int toRow) {
  resetPremoveMarks();
  BlindPiece* piece = isOnBoard(fromCol, fromRow) ? pieceAt(fromCol, fromRow) : nullptr;
  if (!piece || !isOnBoard(toCol, toRow)) {
    if (mBoard_) mBoard_->resetPremoveMarks();
    return;
  }
  const auto entry = getAvailableMoves().find(piece);
  const bool isFound = entry != getAvailableMoves().end() &&
                       std::any_of(entry->second.begin(), entry->second.end(),
                                   [&](Target at) { return at.col == toCol && at.row == toRow; });
  // The limits are asked even of a target that is no longer legal, and may say so. They are
  // asked once: a second asking would count the attempt twice toward the chase limit.
  const bool isMovable = isPosMovable(toCol, toRow, piece, &bottomHand());
  if (isFound && isMovable) {
    host().logWatchEvent(variant().premoveFiredEvent, cuti::doubleToString(getMyMoveIndex()));
    onPieceOfHandSelected(&bottomHand(), piece);
    posMove(toCol, toRow, piece, &bottomHand());
    if (mBoard_) {
      mBoard_->resetPremoveMarks();
      mBoard_->mirrorMove(mirrored(fromCol), fromRow, mirrored(toCol), toRow,
                          piece->getOpenedType());
    }
  } else if (mBoard_) {
    mBoard_->resetPremoveMarks();
  }
}

void BlindBoard::setPreMove(int fromCol, int fromRow, int toCol, int toRow) {
  getPremoveFromMark()->setTag(squareTag(fromCol, fromRow));
  getPremoveToMark()->setTag(squareTag(toCol, toRow));
  getPremoveFromMark()->setVisible(true);
  getPremoveToMark()->setVisible(true);
}

void BlindBoard::resetPremoveMarks() { clearPremove(); }

void BlindBoard::firePremove(bool afterLanding) {
  if (mBoard_) {
    // The display board shows the premove; unlocking fires nothing while it exists.
    if (!afterLanding) return;
    isOpponentLandedOnLogic_ = true;
    fireMirroredPremoveOnceBothLanded();
    return;
  }
  if (isResultGiven()) {
    resetPremoveMarks();
    return;
  }
  if (!isArmed(*getPremoveFromMark(), *getPremoveToMark())) return;
  const Target from = squareOfTag(getPremoveFromMark()->tag());
  const Target to = squareOfTag(getPremoveToMark()->tag());
  handlePreMove(from.col, from.row, to.col, to.row);
}

void BlindBoard::onMirroredOpponentLanded() {
  isOpponentLandedOnDisplay_ = true;
  fireMirroredPremoveOnceBothLanded();
}

// The logic board's landing has the local legal moves ready; the display board's has its pieces
// where the premove's flight expects them.
void BlindBoard::fireMirroredPremoveOnceBothLanded() {
  if (!isOpponentLandedOnLogic_ || !isOpponentLandedOnDisplay_) return;
  isOpponentLandedOnLogic_ = isOpponentLandedOnDisplay_ = false;
  engine::Sprite& fromMark = *mBoard_->getPremoveFromMark();
  engine::Sprite& toMark = *mBoard_->getPremoveToMark();
  if (isResultGiven() || !isArmed(fromMark, toMark)) {
    mBoard_->resetPremoveMarks();
    return;
  }
  const Target from = squareOfTag(fromMark.tag());
  const Target to = squareOfTag(toMark.tag());
  handlePreMove(mirrored(from.col), from.row, mirrored(to.col), to.row);
}

// The turns

void BlindBoard::lockBoard() {
  LiveBoard::lockBoard();
  if (mBoard_) mBoard_->lockBoard();
}

void BlindBoard::flyReceived(int fromCol, int fromRow, int toCol, int toRow) {
  LiveBoard::flyReceived(fromCol, fromRow, toCol, toRow);
  if (!mBoard_) return;
  isOpponentLandedOnLogic_ = isOpponentLandedOnDisplay_ = false;
  const BlindPiece* piece = pieceAt(fromCol, fromRow);
  mBoard_->mirror(mirrored(fromCol), fromRow, mirrored(toCol), toRow, piece->getOpenedType(), true);
}

void BlindBoard::onPieceGetCaught(int col, int row, BlindHand& owner, bool landed) {
  BlindPiece* piece = pieceAt(col, row);
  if (!piece) return;
  if (!landed) {
    owner.onPieceGetCaught(piece, false);
    return;
  }
  if (getDelegate()) {
    getDelegate()->onPieceGetCaught(piece->getOpenedType(), piece->getColor(),
                                    piece->getIsOpened());
  }
  // The scene ends the game on the report of a general. It is not counted, but it leaves the
  // board like any piece: left on its side under the capturer, it would corrupt the maps.
  if (piece->getOpenedType() == GENERAL) {
    host().logFireBaseEvent("my_king_caught");
  } else {
    setAttackerCount(getAttackerCount() - 1);
    if (getAttackerCount() <= 0) decideDraw(&owner == &topHand());
  }
  // Buttons that suggest moves for the local piece would outlive it.
  if (&owner == &bottomHand()) removeSuggestions();
  owner.onPieceGetCaught(piece, true);
  putInMaps(col, row, nullptr);
}

bool BlindBoard::takeCaptured(BlindHand& mover, int toCol, int toRow) {
  if (!pieceAt(toCol, toRow)) return false;
  onPieceGetCaught(toCol, toRow, otherHand(mover), true);
  return true;
}

void BlindBoard::onMoveEntered(BlindHand&, BlindPiece& piece, int fromCol, int fromRow, int toCol,
                               int toRow, bool isInstant) {
  if (!piece.getIsOpened()) {
    isInstant ? piece.fastOpen() : piece.openPiece();
    putInMaps(toCol, toRow, &piece);
  }
  if (isInstant && mBoard_) {
    mBoard_->mirrorFastMove(mirrored(fromCol), fromRow, mirrored(toCol), toRow,
                            piece.getOpenedType());
  }
}

void BlindBoard::showCheckOn(BlindHand& inCheck) {
  if (!mBoard_) {
    inCheck.addKingAttackedFx();
  } else {
    (inCheck.getPieceColor() == RED ? mBoard_->bottomHand() : mBoard_->topHand())
        .addKingAttackedFx();
  }
}

// Drawn colour and speed

void BlindBoard::iPlayGreen() {
  if (!mBoard_) {
    LiveBoard::iPlayGreen();
    return;
  }
  setMyColor(GREEN);
  mBoard_->iPlayGreen();
}

void BlindBoard::iPlayRed() {
  if (!mBoard_) {
    LiveBoard::iPlayRed();
    return;
  }
  setMyColor(RED);
  mBoard_->iPlayRed();
}

void BlindBoard::updatePieceMoveBaseSpeed(float factor) {
  LiveBoard::updatePieceMoveBaseSpeed(factor);
  if (mBoard_) mBoard_->updatePieceMoveBaseSpeed(factor);
}

// The end of the game

void BlindBoard::showAllPieces() {
  for (int row = 0; row < kBoardRows; ++row) {
    for (int col = 0; col < kBoardColumns; ++col) {
      BlindPiece* piece = pieceAt(col, row);
      if (!piece || piece->getIsOpened()) continue;
      BlindPiece* shown = mBoard_ ? mBoard_->pieceAt(mirrored(col), row) : piece;
      if (!shown || shown->getIsOpened()) continue;
      shown->setOpenedType(piece->getOpenedType());
      shown->fastOpen();
      // The maps file a piece by its type, which turning over changes.
      if (mBoard_) {
        mBoard_->putInMaps(mirrored(col), row, shown);
      } else {
        putInMaps(col, row, shown);
      }
      shown->getButton()->setOpacity(kRevealedOpacity);
    }
  }
}

void BlindBoard::saveGameToHistory(GAME_RESULT result, const std::string& opponentName) {
  if (getMoveList().empty()) return;
  const bool isRed = getMyColor() == RED;
  const std::string mine = bottomHand().getOpenValues();
  const std::string theirs = topHand().getOpenValues();
  UserDataController::getInstance()->saveBlindGameHistory(getMoveList(), isRed ? mine : theirs,
                                                          isRed ? theirs : mine, result,
                                                          opponentName, getMyColor());
}

// The display board

void BlindBoard::convertPremoveToMirrorBoard() {
  if (!mBoard_ || !isArmed(*getPremoveFromMark(), *getPremoveToMark())) return;
  const Target from = squareOfTag(getPremoveFromMark()->tag());
  const Target to = squareOfTag(getPremoveToMark()->tag());
  resetPremoveMarks();
  const BlindHand& shownSide = mBoard_->bottomHand();
  const float height = mBoard_->getBoardHeight();
  mBoard_->getPremoveFromMark()->setPosition(
      shownSide.getBoardPosition(mirrored(from.col), from.row, height));
  mBoard_->getPremoveToMark()->setPosition(
      shownSide.getBoardPosition(mirrored(to.col), to.row, height));
  mBoard_->setPreMove(mirrored(from.col), from.row, mirrored(to.col), to.row);
}

void BlindBoard::mirrorMove(int fromCol, int fromRow, int toCol, int toRow, PIECE_TYPE identity) {
  mirror(fromCol, fromRow, toCol, toRow, identity, false);
}

void BlindBoard::mirror(int fromCol, int fromRow, int toCol, int toRow, PIECE_TYPE identity,
                        bool isOpponents) {
  BlindPiece* piece =
      isOnBoard(fromCol, fromRow) && isOnBoard(toCol, toRow) ? pieceAt(fromCol, fromRow) : nullptr;
  if (!piece) {
    // The display board has no scene of its own; the logic board's hears of it.
    host().logFireBaseEvent("null_mirrorpiece_blindgame");
    if (sBoard_ && sBoard_->getDelegate()) sBoard_->getDelegate()->onGameError(false);
    return;
  }
  removeSuggestions();
  piece->setOpenedType(identity);
  putInMaps(fromCol, fromRow, nullptr);

  const float height = getBoardHeight();
  const engine::Point target = bottomHand().getBoardPosition(toCol, toRow, height);
  const engine::Point at = piece->getButton()->position();
  const auto distance = static_cast<float>(cuti::getDistance(at.x, at.y, target.x, target.y));
  const float duration =
      bottomHand().getPieceMoveBaseSpeed() * distance / height * kSecondsPerBoardHeight;
  const auto land = [this, alive = life_.watch(), piece, fromCol, fromRow, toCol, toRow,
                     isOpponents] {
    if (!alive.expired()) landMirrored(*piece, fromCol, fromRow, toCol, toRow, isOpponents);
  };
  piece->getButton()->setZOrder(BlindHand::kFlyingZOrder);
  piece->getButton()->play(
      actions::sequence({actions::moveTo(target, duration), actions::call(land)}));
  showAt(*getLastMoveFromMark(), bottomHand().getBoardPosition(fromCol, fromRow, height));
}

void BlindBoard::landMirrored(BlindPiece& piece, int fromCol, int fromRow, int toCol, int toRow,
                              bool isOpponents) {
  piece.getButton()->setZOrder(BlindHand::kRestingZOrder);
  piece.setX(toCol);
  piece.setY(toRow);
  takeShownPiece(toCol, toRow);
  if (!piece.getIsOpened()) piece.openPiece();
  putInMaps(toCol, toRow, &piece);
  const float height = getBoardHeight();
  showAt(*getLastMoveFromMark(), bottomHand().getBoardPosition(fromCol, fromRow, height));
  showAt(*getLastMoveToMark(), bottomHand().getBoardPosition(toCol, toRow, height));
  getSelectionMark()->setVisible(false);
  if (isOpponents && sBoard_) {
    sBoard_->onMirroredOpponentLanded();
  } else {
    resetPremoveMarks();
  }
}

// The logic board reports and counts the capture; here the piece only leaves its side, button
// and all, so that the display's sides list what it shows.
void BlindBoard::takeShownPiece(int col, int row) {
  BlindPiece* taken = pieceAt(col, row);
  if (!taken) return;
  (taken->getColor() == bottomHand().getPieceColor() ? bottomHand() : topHand())
      .onPieceGetCaught(taken, true);
}

void BlindBoard::mirrorFastMove(int fromCol, int fromRow, int toCol, int toRow,
                                PIECE_TYPE identity) {
  BlindPiece* piece =
      isOnBoard(fromCol, fromRow) && isOnBoard(toCol, toRow) ? pieceAt(fromCol, fromRow) : nullptr;
  if (!piece) {
    engine::log("board", "mirrorFastMove: no piece on the display board's square; not shown");
    return;
  }
  piece->setOpenedType(identity);
  putInMaps(fromCol, fromRow, nullptr);
  const float height = getBoardHeight();
  piece->getButton()->setPosition(bottomHand().getBoardPosition(toCol, toRow, height));
  piece->setX(toCol);
  piece->setY(toRow);
  takeShownPiece(toCol, toRow);
  if (!piece->getIsOpened()) piece->fastOpen();
  putInMaps(toCol, toRow, piece);
  showAt(*getLastMoveToMark(), bottomHand().getBoardPosition(toCol, toRow, height));
  showAt(*getLastMoveFromMark(), bottomHand().getBoardPosition(fromCol, fromRow, height));
}

// Never called in play

void BlindBoard::selectPieceAtIndex(int col, int row) {
  if (BlindPiece* piece = isOnBoard(col, row) ? pieceAt(col, row) : nullptr) {
    onPieceOfHandSelected(&bottomHand(), piece);
  }
}

void BlindBoard::markPieceSelection(int col, int row) {
  if (BlindPiece* piece = isOnBoard(col, row) ? pieceAt(col, row) : nullptr) {
    showAt(*getSelectionMark(), piece->getButton()->position());
  }
}

void BlindBoard::addKingAttackFx(PIECE_COLOR color) {
  if (color == RED) bottomHand().addKingAttackedFx();
  if (color == GREEN) topHand().addKingAttackedFx();
}

// The face-down host calls and events

void BlindBoard::sendMove(int fromCol, int fromRow, int toCol, int toRow) {
  host().sendBlindMoveMsg(fromCol, fromRow, toCol, toRow, getMyMoveIndex());
}

void BlindBoard::reportResult(int result) { host().blindGameFinish(result); }

void BlindBoard::askForMove(int index) { host().checkBlindMoveExist(index); }

const BlindBoard::Variant& BlindBoard::variant() const { return kFaceDownBoard; }
