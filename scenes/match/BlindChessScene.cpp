/*
 * Runs the table of the face-down game by supplying its own seating, boards, captured pieces and
 * panels to the shared live table. The logic board holds the game; when the opponent moves first,
 * a second board owned by it is shown in its place, so trays and notices are placed by whichever
 * picture is visible. Captures and reveals change two sets of counts, and both trays are then
 * redrawn from them. A reset may keep the finished board on screen until the preparation for the
 * next start removes it.
 */
#include "scenes/match/BlindChessScene.h"

#include <initializer_list>
#include <vector>

#include "bridge/PluginHelper.h"
#include "core/Fonts.h"
#include "core/UserModel.h"
#include "core/cuti.h"
#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Log.h"
#include "kit/BoardNotice.h"
#include "kit/Buttons.h"
#include "kit/LostPieceTray.h"
#include "kit/ScreenLook.h"
#include "popups/OnlinePopUp.h"
#include "popups/UserProfilePopUp.h"
#include "scenes/lobby/MenuScene.h"

namespace actions = engine::actions;

namespace {

constexpr char kTipFont[] = "fonts/OpenSans-Regular.ttf";
// Serves both as the time allowed between two taps and as the delay before the tray is redrawn
// after a reveal.
constexpr float kDoubleTapSeconds = 1.0f;

constexpr TableScene::Variant faceDownTable() {
  TableScene::Variant table;
  table.notEnoughCoinEvent = "blindchess_notenough_coin";
  table.startPrivateGameEvent = "start_private_blindgame";
  table.writeSlowEvent = "writeslow_blind";
  table.moveIndexTooBigEvent = "blind_move_index_toobig";
  table.abortLeaveEvent = "blind_abort_leave";
  table.autoStartMatchEvent = "auto_start_match_blindchess";
  table.privateGameFinishEvent = "private_blindgame_finish";
  table.showVideoEvent = "blindchess_show_video";
  table.getViewersEvent = "get_blindchess_viewers";
  table.hideNameEvent = "hide_name_blindchess";
  table.showNameEvent = "show_name_blindchess";
  table.noMoveEvent = "no_move_blind_timeout";
  table.leaveYesEvent = nullptr;
  table.smallHomeEvent = "small_home";
  table.gameMode = MODE_BLIND_CHESS;
  table.rebuildTimers = BlindChessScene::kBlindRebuildTimers;
  table.popUpZOrder = kTopZOrder;
  table.takesMoveMode = false;
  table.ignoresRoomReadyOnceFinished = true;
  table.hidesNextTableForRoomNumber = false;
  table.clearsPresenceAtStart = false;
  table.raisesOtherStartMark = false;
  table.wrapsMyCountryNameOnTablets = true;
  table.drawsChatOnTop = true;
  table.raisesOpponentEmoji = true;
  table.eyeCoverWidths = 1.14f;
  return table;
}

// variant() returns a reference to this object, so it must outlive the screens, as a namespace
// constant does.
constexpr TableScene::Variant kFaceDownTable = faceDownTable();

}  // namespace

engine::Scene* BlindChessScene::createScene(const std::string& targetRoom, bool isPrivate,
                                            bool isAcceptChallenge, bool isJoinChallengeRoom) {
  auto* table = finishCreate(new BlindChessScene);
  if (table) table->openFor(targetRoom, isPrivate, isAcceptChallenge, isJoinChallengeRoom);
  engine::Scene* scene = createScreenScene(table);
  if (table) table->loadLayer();
  return scene;
}

BlindChessScene::~BlindChessScene() {
  // The picture hangs on the layer, apart from the board object, so it is detached before that
  // object is destroyed.
  if (previousBoard_ && previousBoard_->getSprite()) previousBoard_->getSprite()->detach();
}

bool BlindChessScene::init() {
  if (!LiveTable::init()) return false;
  if (myUser_) myUser_->copyOtherUser(*userModel_->getUser());
  resetLostPieces();
  return true;
}

void BlindChessScene::onEnter() {
  LiveTable::onEnter();
  // Every entry that goes on to the board clears the first-open flag, not only the search.
  if (!getIsGameFinished()) userModel_->setIsFirstOpen(false);
}

// Seating

void BlindChessScene::onRoomCreated() {
  addStartBtn();
  // A new room has no opponent yet, so a panel that still shows a name goes through the leaving
  // step.
  if (otherNameLabel_ && !otherNameLabel_->text().empty()) onOpponentLeaveRoom();
  // The room's creator moves first until the host's room-ready report says otherwise.
  isMoveFirst_ = true;
  if (isAcceptChallenge_) onStartBtn();
}

const TableScene::Variant& BlindChessScene::variant() const { return kFaceDownTable; }

// The first matching case wins: a challenge comes before a private room, and that before a named
// public one. What is left is the last-game check on a first open, or a search.
void BlindChessScene::requestSeat() {
  const int timeMode = userModel_->getTimeMode();
  if (isJoinChallengeRoom_) {
    pluginHelper_->logFireBaseEvent("join_challenge_blindchess_room");
    pluginHelper_->blindChessSignIn(2, 0, 0);
    pluginHelper_->joinChallengeRoom(targetRoom_);
  } else if (isAcceptChallenge_) {
    pluginHelper_->blindChessSignIn(2, 0, 0);
    pluginHelper_->acceptChallenge(userModel_->getChallengerID(),
                                   userModel_->getChallengGameType());
    showWaiting();
  } else if (getIsPrivate()) {
    // A private table joins a room name of three or more characters, a public one needs four.
    // "123" is joined when private but passed over when public; a shorter private name opens a
    // room of the user's own.
    if (targetRoom_.size() > 2) {
      pluginHelper_->joinRoomFromFollowing(targetRoom_, "joinPlayer", 1, timeMode);
    } else {
      onRoomCreated();
    }
  } else if (targetRoom_.size() >= 4) {
    pluginHelper_->joinRoomFromFollowing(targetRoom_, userModel_->getTargetPosition(), 1, timeMode);
    // Used up here, so a later request for a seat does not join the same room again.
    targetRoom_.clear();
  } else if (userModel_->getIsFirstOpen()) {
    pluginHelper_->checkLastGame(1, timeMode);
  } else {
    pluginHelper_->scanBlindRooms();
  }
}

void BlindChessScene::searchAgain() {
  searchByTimeMode(&PluginHelper::scanTimeBlindRooms, &PluginHelper::scanBlindRooms);
}

void BlindChessScene::leaveRoomOnHost() { pluginHelper_->blindLeaveRoom(); }

void BlindChessScene::surrenderOnHost() { pluginHelper_->blindSurrender(); }

// The layouts come from board_, which after a reset is the fresh board, even while the finished
// one is still on screen.
void BlindChessScene::sendStart() {
  if (!board_) return;
  pluginHelper_->blindStart(board_->getOpenValues(), board_->getXReflectOpenValues());
}

ChessUser* BlindChessScene::ownRecord() const { return userModel_->getBlindUser(); }

// The screen

void BlindChessScene::onLayerLoaded() {
  nextTableButton_->setGlobalZOrder(99);
  if (getIsPrivate()) nextTableButton_->setVisible(false);
  eyeButton_->setGlobalZOrder(9);
  otherStartMark_->setGlobalZOrder(kAboveBoardsZOrder);
  if (myUser_ && myUser_->getElo() < 1) myTotalLabel_->setText("");
  if (userModel_->getIsTablet()) {
    // The spectator icon stands right of the user's panel. Its hit area, the next child of the
    // layer, and its count label move with it.
    const float x = myInfoFrame_->position().x +
                    0.5f * myInfoFrame_->size().width * myInfoFrame_->scale().x + 200;
    // One shift for the three nodes keeps their distances. With the panel at 300, 400 wide at
    // scale 1, x is 300 + 200 + 200 = 700; an icon at 500 gives a shift of 200, and a count label
    // at 540 goes to 740.
    const float shift = x - audienceIcon_->position().x;
    const auto& children = uiLayer_->children();
    for (std::size_t i = 0; i < children.size(); ++i) {
      if (children[i].get() != audienceIcon_.get()) continue;
      std::vector<engine::Node*> moved{audienceIcon_.get(), audienceCountLabel_.get()};
      if (i + 1 < children.size()) moved.push_back(children[i + 1].get());
      for (engine::Node* node : moved) {
        node->setPosition({node->position().x + shift, node->position().y});
      }
      break;
    }
  }
}

// Prefers the display board's picture, since the logic board's own is hidden while a display
// exists. Without a board the result is null.
engine::Sprite* BlindChessScene::boardPicture() const {
  if (!board_) return nullptr;
  if (BlindBoard* display = board_->getMBoard()) return display->getSprite();
  return board_->getSprite();
}

void BlindChessScene::scaleBoard() {
  LiveTable::scaleBoard();
  if (!board_ || !board_->getMBoard()) return;
  engine::Sprite* own = board_->getSprite();
  own->setVisible(false);
  // The hidden picture takes the visible one's scale because showOpenTip measures the board by it.
  own->setScale(boardPicture()->scale().x, boardPicture()->scale().y);
}

void BlindChessScene::onSmallButtonAdded(engine::Button& button, bool isHome) {
  // setFloatingZOrder finds these buttons again by their tags.
  button.setTag(isHome ? kHomeTag : kPlayAgainTag);
  button.setGlobalZOrder(9);
}

// Moves the floating buttons together: to 0 while a menu or card is open, to kAboveBoardsZOrder
// once it has closed. The two small buttons may not be there, hence the null test.
void BlindChessScene::setFloatingZOrder(float z) {
  nextTableButton_->setGlobalZOrder(z);
  eyeButton_->setGlobalZOrder(z);
  for (const int tag : {kPlayAgainTag, kHomeTag}) {
    if (engine::Node* button = uiLayer_->childTagged(tag)) button->setGlobalZOrder(z);
  }
}

void BlindChessScene::onMenuOpened(OnlinePopUp& menu) {
  setFloatingZOrder(0);
  menu.setZOrder(kTopZOrder);
}

void BlindChessScene::attachCard(engine::Node& card, const char* name, bool isAutoShow) {
  // The card that opens by itself sits where the normal table puts it.
  attachNamed(&card, name, isAutoShow ? kAboveBoardsZOrder : kTopZOrder);
  if (auto* own = dynamic_cast<UserProfilePopUp*>(&card)) {
    own->loadBlindGameInfo(myUser_->getWin(), myUser_->getLoose(), myUser_->getElo());
  }
  setFloatingZOrder(0);
}

void BlindChessScene::onCardClosed(bool byItsButton) {
  // A card the table takes away leaves the buttons behind the menu or the own card still open.
  if (!byItsButton && (childNamed(kPauseMenu) || childNamed(kMyProfile))) return;
  setFloatingZOrder(kAboveBoardsZOrder);
}

void BlindChessScene::onPopUpClose(POPUP_TYPE type, POPUP_BUTTON_TYPE button) {
  setFloatingZOrder(kAboveBoardsZOrder);
  // Resuming needs no more than the raised buttons, so the base class is not told of it.
  if (button == BUTTON_RESUME) {
    pluginHelper_->logFireBaseEvent("GAMESCNE_GO_RESUME_BTN");
    return;
  }
  LiveTable::onPopUpClose(type, button);
}

// Start, reset and moves

void BlindChessScene::renewBoard(bool rebuild) {
  // A rebuild replaces the board at once and clears the trays' marks. Otherwise the finished board
  // moves to previousBoard_, a new hidden one becomes board_, and the marks stay until
  // prepareBoardForStart, although the counts behind them are reset below.
  if (rebuild) {
    rebuildBoard();
    detachAllNamed(kLostPiece);
  } else {
    // The finished game stays on screen until the next start. A second reset before that start
    // keeps it and drops the unplayed board made by the first.
    if (previousBoard_) {
      if (board_ && board_->getSprite()) board_->getSprite()->detach();
    } else {
      previousBoard_ = std::move(board_);
      // The kept board is there to be looked at; without a delegate it no longer reports to this
      // table.
      if (previousBoard_) previousBoard_->setDelegate(nullptr);
    }
    board_.reset();
    rebuildBoard();
    if (board_) board_->getSprite()->setVisible(false);
    // A nearly opaque mark means that the opponent has already pressed start. The layout received
    // for the old board is then applied again to the new one. The copy keeps the argument apart
    // from the member that updateOpenValues may assign.
    if (otherStartMark_->opacity() > 250 && opponentMap_.size() > 3) {
      updateOpenValues(std::string(opponentMap_));
    }
  }
  isShowPieceArmed_ = false;
  resetLostPieces();
}

void BlindChessScene::prepareBoardForStart() {
  // Finishes what a reset without rebuild left open: the old picture goes, the new board appears
  // and the old marks are removed. With no kept board the last two steps still apply.
  if (previousBoard_) {
    if (engine::Sprite* picture = previousBoard_->getSprite()) picture->detach();
    previousBoard_.reset();
  }
  if (board_) board_->getSprite()->setVisible(true);
  detachAllNamed(kLostPiece);
}

void BlindChessScene::beforeOtherMoveApplied(int index) {
  // Attached before the opponent's opening move is applied, so that the display is in place when
  // it is played. The test for an existing display prevents a second one. board_ must exist here.
  if (index == 1 && !isMoveFirst_ && !board_->getMBoard()) attachDisplayBoard();
}

void BlindChessScene::attachDisplayBoard() {
  std::unique_ptr<BlindBoard> display = BlindBoard::createWithSkin(boardIdx_);
  // Without a display the table goes on with the logic board, which boardPicture falls back to.
  if (!display) return;
  engine::Sprite* picture = display->getSprite();
  picture->setAnchor({0.5f, 0.5f});
  picture->setPosition(visibleSize_.center());
  attach(picture);
  display->setGameMode(gameMode_);
  display->addAllPlayerHands();
  // Its flights take as long as the logic board's, which the clocks may have quickened: a move
  // that follows must find its piece landed on both.
  const float speed = board_->bottomHand().getPieceMoveBaseSpeed();
  display->bottomHand().setPieceMoveBaseSpeed(speed);
  display->topHand().setPieceMoveBaseSpeed(speed);
  // Taken before the move below empties display. From then on board_ owns the display board, which
  // points back to it.
  BlindBoard* shown = display.get();
  board_->setMBoard(std::move(display));
  shown->setSBoard(board_.get());
  board_->convertPremoveToMirrorBoard();
  // Needs the link made above: scaleBoard asks board_ for its display and then hides the logic
  // board's picture.
  scaleBoard();
  board_->iPlayGreen();
}

void BlindChessScene::lockFinishedBoard() {
  if (!board_) return;
  board_->showAllPieces();
  board_->lockBoard();
  drawLostPieces();
}

// Hidden layouts

void BlindChessScene::updateOpenValues(const std::string& layout) {
  // Kept even without a board, since renewBoard may apply it to the next one.
  if (layout != opponentMap_) opponentMap_ = layout;
  if (board_) board_->updateGreenOpenValues(layout, isMoveFirst_);
}

void BlindChessScene::updateMaps(const std::string& opponentLayout, const std::string& myLayout) {
  if (!board_) return;
  // Unlike updateOpenValues, this sets both sides and leaves opponentMap_ as it is. The move order
  // must be settled first, as both calls depend on it.
  board_->updateGreenOpenValues(opponentLayout, isMoveFirst_);
  board_->updateMyOpenValues(myLayout, isMoveFirst_);
}

// Captured pieces

void BlindChessScene::resetLostPieces() {
  myLostPieces_.reset();
  opponentLostPieces_.reset();
}

// Turns a capture into a tray count. A general gets no place in a tray: its capture goes to
// onGameError instead. Green losses count for the opponent and red ones for the user, whichever
// side moves first.
void BlindChessScene::onPieceGetCaught(PIECE_TYPE type, PIECE_COLOR color, bool isOpened) {
  if (type == GENERAL) {
    onGameError(false);
    return;
  }
  const int key = LostPieces::keyOf(type, isOpened);
  if (color == GREEN) {
    opponentLostPieces_.add(key);
    // The tip waits for a face-down capture, the kind that a double tap opens. With two showings
    // counted it appears once more and the count becomes 3, which ends it.
    if (!userModel_->getIsTipShowed() && !isOpened && userModel_->getShowCount() < 3) {
      showOpenTip();
      userModel_->setIsTipShowed(true);
      userModel_->setShowCount(userModel_->getShowCount() + 1);
    }
  } else if (color == RED) {
    myLostPieces_.add(key);
  }
  drawInGameLostPieces(-1);
}

void BlindChessScene::showOpenTip() {
  engine::Label* tip =
      engine::Label::create(userModel_->getText("Double tap to open this piece"), kTipFont, 60);
  tip->setTextColor({255, 127, 0, 255});
  tip->setAnchor({1, 1});
  const engine::Sprite* picture = board_ ? board_->getSprite() : nullptr;
  const float boardHeight = picture ? picture->size().height * picture->scale().y : 0;
  // Goes down from the screen's middle to the board's edge: a screen 2000 high, a board 1000 high
  // and an edge factor of 0.6 give 1000 - 600 = 400, or 420 on tablets. Without a board picture
  // the height is 0 and the tip starts from the middle.
  float y = 0.5f * visibleSize_.height - trayEdge() * boardHeight;
  if (userModel_->getIsTablet()) y += 20;
  tip->setPosition({visibleSize_.width - 10, y});
  attach(tip);
  tip->play(actions::sequence({actions::wait(3.5f), actions::fadeOut(1.0f), actions::detach()}));
}

float BlindChessScene::trayEdge() const { return boardEdgeFactor(board_ ? board_->getSkin() : 0); }

// Redraws both trays from the counts. The old marks go first, or they would pile up under the new
// ones. highlightKey names the user's mark to pulse; callers pass -1 for none.
void BlindChessScene::drawInGameLostPieces(int highlightKey) {
  while (engine::Node* mark = childNamed(kLostPiece)) mark->detach();
  drawMyTray(highlightKey, /*final=*/false);
  drawOpponentTray(/*final=*/false);
}

void BlindChessScene::drawLostPieces() {
  while (engine::Node* mark = childNamed(kLostPiece)) mark->detach();
  drawMyTray(-1, /*final=*/true);
  drawOpponentTray(/*final=*/true);
}

void BlindChessScene::drawMyTray(int highlightKey, bool final) {
  const engine::Sprite* picture = boardPicture();
  if (!board_ || !picture) return;
  std::vector<TrayMark> marks = trayMarks(myLostPieces_.counts, myLostPieces_.marks, !final);
  // At the end every kind is shown by itself; the user's face-down losses show their types only
  // once the game is really finished.
  for (TrayMark& mark : marks) {
    if (!final || getIsGameFinished() || !LostPieces::isFaceDown(mark.key)) continue;
    mark.pictureKey = LostPieces::kFaceDownPicture;
    mark.isDimmed = false;
  }
  const float markScale = 0.7f * uiLayer_->scale().x;
  drawLostPieceTray({*this, *picture, board_->getSkin(), uiLayer_->scale().x}, true,
                    board_->getMyColor(), marks, kLostPiece,
                    [&](engine::Node& mark, const TrayMark& shown) {
                      if (final || shown.key != highlightKey) return;
                      // The anchor moves to the mark's middle height and the position rises by
                      // half the drawn height, 35 for a mark 100 high at layer scale 1, so the
                      // squeeze closes on the middle line. Three rounds of 0.9 s take 2.7 s.
                      mark.setAnchor({1, 0.5f});
                      mark.setPosition({mark.position().x,
                                        mark.position().y + 0.5f * mark.size().height * markScale});
                      mark.play(actions::repeat(
                          actions::sequence({actions::scaleTo(markScale, 0, 0.45f),
                                             actions::scaleTo(markScale, markScale, 0.45f)}),
                          3));
                    });
}

void BlindChessScene::drawOpponentTray(bool final) {
  const engine::Sprite* picture = boardPicture();
  if (!board_ || !picture) return;
  std::vector<TrayMark> marks =
      trayMarks(opponentLostPieces_.counts, opponentLostPieces_.marks, /*gathers=*/false);
  // During the game the user turns over a captured face-down piece by tapping it twice.
  for (TrayMark& mark : marks) mark.isButton = !final && LostPieces::isFaceDown(mark.key);
  drawLostPieceTray({*this, *picture, board_->getSkin(), uiLayer_->scale().x}, false,
                    board_->getMyColor() == RED ? GREEN : RED, marks, kLostPiece,
                    [this](engine::Node& mark, const TrayMark& shown) {
                      if (!shown.isButton) return;
                      // The cast relies on isButton, tested just above. The key is copied because
                      // the handler runs later, when shown may be gone.
                      auto* button = static_cast<engine::Button*>(&mark);
                      const int key = shown.key;
                      onRelease(*button,
                                [this, button, key] { onFaceDownMarkTapped(*button, key); });
                    });
}

// The first tap arms the reveal for one second. A second tap in that time moves one loss from its
// face-down key to its open key and tells the host which kind it is.
void BlindChessScene::onFaceDownMarkTapped(engine::Button& mark, int key) {
  if (!isShowPieceArmed_) {
    isShowPieceArmed_ = true;
    startTimer(kResetShowPieceTimer, kDoubleTapSeconds,
               [self = engine::Retained<BlindChessScene>(this)] { self->resetShowPiece(0); });
    return;
  }
  isShowPieceArmed_ = false;
  // Left running, the timer could disarm a new first tap made within the same second.
  stopTimer(kResetShowPieceTimer);
  mark.setOpacity(255);
  // The mark takes no more taps while it waits for the redraw, which detaches it.
  mark.setTouchable(false);
  mark.setZoomsWhenPressed(false);
  // With no such face-down loss counted, nothing is sent to the host.
  if (!opponentLostPieces_.move(key, key - LostPieces::kFaceDownOffset)) return;
  pluginHelper_->showPiece(key - LostPieces::kFaceDownOffset);
  startTimer(kReloadLostPiecesTimer, kDoubleTapSeconds,
             [self = engine::Retained<BlindChessScene>(this)] { self->reloadLostPieces(0); });
}

void BlindChessScene::reloadLostPieces(float) { drawInGameLostPieces(-1); }

void BlindChessScene::resetShowPiece(float) { isShowPieceArmed_ = false; }

void BlindChessScene::onPieceOpened(PIECE_TYPE type) {
  // A reveal of a kind the user has no face-down loss of would make a count negative.
  if (!myLostPieces_.move(type + LostPieces::kFaceDownOffset, type)) {
    engine::log("table", "onPieceOpened: no face-down " + cuti::doubleToString(type) +
                             " in the tray; reveal dropped");
    return;
  }
  sortMyLostMark(type);
  drawInGameLostPieces(type);
  // The notice goes on the visible board; the logic board's own picture may be hidden.
  engine::Sprite* picture = boardPicture();
  if (!picture) return;
  BoardNoticeLook look;
  look.fontSize = 75;
  look.barHeight = 0.475f;
  look.barSeconds = 2.5f;
  attachBoardNotice(*picture, userModel_->getText("Player just opens a piece!"), look);
}

// Player panels

void BlindChessScene::syncMyInfo(int wins, int losses, int elo) {
  if (!myUser_) return;
  // A negative number leaves its value alone: (5, -1, 1200) sets wins and rating and keeps the
  // losses, while 0 is written as a real count.
  if (wins >= 0) myUser_->setWin(wins);
  if (losses >= 0) myUser_->setLoose(losses);
  if (elo >= 0) {
    myUser_->setElo(elo);
    myTotalLabel_->setText(cuti::doubleToString(elo));
  }
}

void BlindChessScene::showElo(int myElo, int myWins, int myLosses, int otherElo, int otherWins,
                              int otherLosses) {
  stopUpdates();
  syncMyInfo(myWins, myLosses, myElo);
  // An empty name label means that no opponent is shown, so the other side's numbers are dropped.
  if (!otherNameLabel_ || otherNameLabel_->text().empty()) return;
  if (otherWins >= 0) opponentUser_->setWin(otherWins);
  if (otherLosses >= 0) opponentUser_->setLoose(otherLosses);
  if (otherElo >= 0) {
    opponentUser_->setElo(otherElo);
    otherTotalLabel_->setText(cuti::doubleToString(otherElo));
  }
}

void BlindChessScene::debug() {
  userModel_->setIsGameSceneWaiting(false);
  if (board_) board_->unlockBoard();
}

void BlindChessScene::updateControlBtn(bool on) { setFloatingZOrder(on ? kAboveBoardsZOrder : 0); }
