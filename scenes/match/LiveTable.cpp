/*
 * Runs the user's side of an online table, from the search for a room to the settled result, for
 * both board types. Control follows phase_, which many handlers check first, because host replies,
 * popups and timers can arrive after their game is over. game_ numbers the games, so a delayed
 * action can tell whether its own is still on the table. unansweredWrites_ and heldTurn_ bridge
 * the moments when the board and the host are out of step. Differences between the two games come
 * from variant() and from virtual hooks.
 */
#include "scenes/match/LiveTable.h"

#include <algorithm>
#include <utility>

#include "board/BlindBoard.h"
#include "board/BoardPicture.h"
#include "board/OnlineBoard.h"
#include "bridge/PluginHelper.h"
#include "core/Fonts.h"
#include "core/GameResult.h"
#include "core/SoundEffect.h"
#include "core/UserModel.h"
#include "core/cuti.h"
#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/base/Utf8.h"
#include "engine/platform/Log.h"
#include "kit/BoardNotice.h"
#include "kit/Buttons.h"
#include "kit/ScreenLook.h"
#include "popups/GameFinishPopUp.h"
#include "popups/OnlinePopUp.h"
#include "popups/VideoOffers.h"
#include "scenes/lobby/AdLoadScene.h"
#include "scenes/lobby/MenuScene.h"

namespace actions = engine::actions;

namespace {

// The longest opponent name a stored game keeps, in bytes.
constexpr std::size_t kStoredNameBytes = 18;
// How long a move of the user's may wait for its acknowledgement before the slow-connection banner
// appears.
constexpr float kSlowConnectionSeconds = 3;
// The wait between seating an opponent and reporting it as offline; removeOpponentInfo cancels it.
constexpr float kPresenceSeconds = 1.5f;

engine::Point visibleCenter(engine::Size visible) { return visible.center(); }

// The faster the clocks run down, the faster the pieces slide; nothing above three minutes.
std::optional<float> pieceSpeedFactor(float secondsLeft) {
  // The bounds are exclusive: exactly 45 seconds gives 0.25, and exactly 180 gives no factor, so
  // the caller leaves the board's speed alone.
  if (secondsLeft < 45) return 0.1f;
  if (secondsLeft < 90) return 0.25f;
  if (secondsLeft < 135) return 0.5f;
  if (secondsLeft < 180) return 0.75f;
  return std::nullopt;
}

// How many plies of the opponent pass between two syncs of its clock: fewer as it runs short.
int syncRhythm(float otherTotal) {
  if (otherTotal < 60) return 5;
  if (otherTotal < 180) return 10;
  if (otherTotal < 300) return 15;
  return 20;
}

}  // namespace

template <class Board>
LiveTable<Board>::~LiveTable() {
  // addBoard attached the picture to the scene, so it is taken out here while board_ still exists:
  // members are destroyed only after this body has run.
  if (board_ && board_->getSprite()) board_->getSprite()->detach();
}

template <class Board>
bool LiveTable<Board>::init() {
  if (!TableScene::init()) return false;
  // variant() and ownRecord() are virtual, so they are asked here: a call from this class's
  // constructor would not reach the concrete table's versions.
  gameMode_ = variant().gameMode;
  myUser_ = ownRecord();
  return true;
}

template <class Board>
void LiveTable<Board>::openFor(std::string targetRoom, bool isPrivate, bool isAcceptChallenge,
                               bool isJoinChallengeRoom) {
  targetRoom_ = std::move(targetRoom);
  setIsPrivate(isPrivate);
  isAcceptChallenge_ = isAcceptChallenge;
  isJoinChallengeRoom_ = isJoinChallengeRoom;
  // Comes after setIsPrivate, because the time control is looked up by that flag.
  setMatchAndMoveTime();
}

// Construction and time controls

template <class Board>
void LiveTable<Board>::setMatchAndMoveTime() {
  const auto clocks = TimeControl::ofTable(getIsPrivate()).startingClocks();
  // Without starting clocks for this kind of table, all four times keep their values.
  if (!clocks) return;
  clocks_.leftTime = clocks_.rightTime = clocks->perMove;
  clocks_.myTotalTime = clocks_.otherTotalTime = clocks->total;
}

template <class Board>
void LiveTable<Board>::updateBoardAndPieceSkin(int theme) {
  if (theme != boardIdx_) {
    boardIdx_ = theme;
    updateBoardAndPieceSkin();
  }
  // Runs even when the theme is unchanged, since it also adds the bar for a room number that is
  // waiting to be shown.
  scaleBoard();
}

template <class Board>
void LiveTable<Board>::updateBoardAndPieceSkin() {
  if (board_) board_->updateSkin(boardIdx_);
}

template <class Board>
void LiveTable<Board>::updateProfileCoin() {
  refreshMyCard(CardNews::Coins);
}

// The screen

template <class Board>
void LiveTable<Board>::loadLayer() {
  pluginHelper_->logFireBaseEvent("Start_Game");
  addBackKeyLayer();
  addBoard();
  addTopButtons();
  onRelease(*eyeButton_, [this] { onEyeBtn(); });
  addPlayerPanels();
  addClockLabels();
  addCountryFlag();
  addMyAvatarPicture();
  startSearching();
  // Comes last, so that a concrete table's hook finds the board, buttons, panels and labels
  // already built.
  onLayerLoaded();
}

template <class Board>
void LiveTable<Board>::scaleBoard() {
  engine::Sprite* picture = boardPicture();
  if (!picture) return;
  // Each call starts again from the theme's own scale; without this, the tablet factor below would
  // shrink the board further at every call.
  picture->setScale(BoardPicture::themeScale(boardIdx_));
  const float width = visibleSize_.width;
  const float height = visibleSize_.height;
  addRoomNumberBar(*picture);

  if (!userModel_->getIsTablet()) return;
  // Only squarer tablets shrink the board. A screen of 1536 by 2048 has the ratio 1.33, so k is
  // 2048 / 2304, about 0.89, while the panels below get 2048 / 2560 = 0.8.
  if (height / width <= 1.6f) {
    const float k = height / 2304;
    picture->setScale(picture->scale().x * k, picture->scale().y * k);
    // roomBar_ keeps its nodes after onRoomReady has detached them, so the parent tells whether
    // the bar is still on screen.
    if (roomBar_.bar && roomBar_.bar->parent()) scaleRoomNumberBar(*picture, k);
  }
  uiLayer_->setAnchor({0.5f, 1});
  uiLayer_->setScale(height / 2560);
}

template <class Board>
void LiveTable<Board>::addRoomNumberBar(const engine::Sprite& picture) {
  const int roomNumber = userModel_->getPrivateIdx();
  // Numbers below 101 get no bar. That includes the 0 written back further down, which marks the
  // number as shown.
  if (roomNumber < 101) return;
  const float boardHeight = picture.size().height;
  const float width = visibleSize_.width;
  const std::string number = cuti::doubleToString(roomNumber);
  RoomNumberBar bar;
  bar.bar = engine::Sprite::create("input_bar.png");
  bar.bar->setAnchor({0.5f, 0});
  // The board is centred, so its top edge lies half its scaled height above the middle, and 0.52
  // puts the bar just over it. With a screen 2000 high and a board of 1000 at scale 1.2, the edge
  // is at 1600 and the bar at 1624.
  bar.bar->setPosition(
      {0.45f * width, 0.5f * visibleSize_.height + 0.52f * boardHeight * picture.scale().y});
  bar.bar->setScale(1.25f, 0.6f);
  const engine::Size barSize = bar.bar->size();
  bar.label = engine::Label::create(userModel_->getText("Room ID: ") + number, kPlainFont, 100);
  bar.label->setPosition({0.45f * width, bar.bar->position().y + 0.3f * barSize.height});
  bar.copy = engine::Button::create("short_button.png");
  bar.copy->setAnchor({0, 0.5f});
  bar.copy->setPosition(
      {bar.bar->position().x + 0.625f * barSize.width + 10, bar.label->position().y});
  bar.copy->setScale(0.9f, 1.25f);
  // The handler keeps its own copy of the number, because the stored one is cleared before the
  // button can be tapped.
  onRelease(*bar.copy, [this, number] {
    pluginHelper_->copyToClipBoard("room_id", number);
    // The number is the room's only key: it stays out of the analytics.
    pluginHelper_->logWatchEvent("room_id_copied", "");
  });
  bar.copyLabel = engine::Label::create("Copy", kPlainFont, 80);
  bar.copyLabel->setPosition(
      {bar.copy->position().x + 0.45f * bar.copy->size().width, bar.copy->position().y});
  for (engine::Node* node : std::initializer_list<engine::Node*>{
           bar.bar.get(), bar.label.get(), bar.copy.get(), bar.copyLabel.get()}) {
    // One shared name lets onRoomReady remove all four nodes with a single call.
    attachNamed(node, kPrivateRoomLabel);
  }
  roomBar_ = std::move(bar);
  // Clearing the number makes the next scaleBoard call return at the check above; otherwise each
  // rescale would attach another bar over this one.
  userModel_->setPrivateIdx(0);
  if (variant().hidesNextTableForRoomNumber) {
    nextTableButton_->setVisible(false);
    nextTableButton_->setTouchable(false);
  }
}

template <class Board>
void LiveTable<Board>::scaleRoomNumberBar(const engine::Sprite& picture, float k) {
  RoomNumberBar& bar = roomBar_;
  // The bar moves to the left edge of the screen here, so everything that addRoomNumberBar placed
  // relative to it has to be placed again.
  bar.bar->setAnchor({0, 0});
  bar.bar->setPosition(
      {0, 0.5f * visibleSize_.height + 0.501f * picture.size().height * picture.scale().y});
  bar.bar->setScale(1.25f * k, 0.6f * k);
  const engine::Size barSize = bar.bar->size();
  bar.copy->setScale(0.9f * k);
  bar.copy->setPosition({bar.bar->position().x + barSize.width * bar.bar->scale().x + 10,
                         bar.bar->position().y + 0.5f * barSize.height * bar.bar->scale().y});
  // The bounds include position and scale, so the button must have both before its middle is read.
  // The same holds for the bar and its label below.
  bar.copyLabel->setPosition(bar.copy->boundsInParent().origin +
                             bar.copy->boundsInParent().size.center());
  bar.copyLabel->setScale(k);
  bar.label->setPosition(bar.bar->boundsInParent().origin +
                         bar.bar->boundsInParent().size.center());
  bar.label->setScale(k);
}

template <class Board>
void LiveTable<Board>::onEyeBtn() {
  pluginHelper_->logFireBaseEvent("eye_btn");
  // A second tap finds no result popup and ends here, so the cover and the small buttons are not
  // added twice.
  if (!childNamed(kFinishPopUp)) return;
  detachAllNamed(kFinishPopUp);
  // A positive factor sizes the cover's height by the screen width; otherwise the cover is as high
  // as the board on screen.
  const float widths = variant().eyeCoverWidths;
  addBoardCover(widths > 0 ? widths * visibleSize_.width : boardCoverHeight());
  // When the user's start for the next game is already reported, replay and home are not offered.
  if (iStarted_) return;

  const engine::Point eye = eyeButton_->position();
  const float eyeWidth = eyeButton_->size().width;
  const auto addSmallButton = [&](const char* picture, engine::Point anchor, float x, bool isHome,
                                  std::function<void()> action) {
    engine::Button* button = engine::Button::create(picture);
    button->setAnchor(anchor);
    button->setPosition({x, eye.y});
    // Makes the button as high as the eye button's picture: 90 against an own height of 120 gives
    // a scale of 0.75.
    button->setScale(eyeButton_->size().height / button->size().height);
    button->setZoomsWhenPressed(true);
    // resetGame removes both small buttons through this name.
    uiLayer_->attachNamed(button, kControlButton);
    onRelease(*button, std::move(action));
    onSmallButtonAdded(*button, isHome);
  };
  addSmallButton("play_btn.png", {1, 1}, eye.x - 0.7f * eyeWidth, /*isHome=*/false, [this] {
    pluginHelper_->logFireBaseEvent("small_replay");
    replayGame();
  });
  addSmallButton("home_btn.png", {0, 1}, eye.x + 0.7f * eyeWidth, /*isHome=*/true, [this] {
    leaveToMenu(MenuLeave::KeepFlags);
    if (variant().smallHomeEvent) pluginHelper_->logFireBaseEvent(variant().smallHomeEvent);
  });
}

template <class Board>
void LiveTable<Board>::hideOrShowControlButtons() {
  // The flights are relative moves, so a second toggle before the first has landed would start
  // from a half-way position and leave the controls off their places.
  if (isControllMoving_ || controlNodes_.empty()) return;
  isControllMoving_ = true;
  tutorCount_ = (tutorCount_ + 1) % 3;
  if (tutorCount_ == 2) isTutorFinished_ = true;
  float distance = flyS_;
  // The first node speaks for the whole group: above the visible height means hidden, so the
  // distance is turned round to bring the controls back.
  if (controlNodes_.front()->position().y <= visibleSize_.height) {
    pluginHelper_->logFireBaseEvent("hide_control");
  } else {
    distance = -flyS_;
    detachAllNamed("black_layer");
    pluginHelper_->logFireBaseEvent("show_control");
  }
  // The speed is constant, half a screen height in 0.75 seconds: a flight of 500 on a screen 2000
  // high takes 500 / 1000 * 0.75 = 0.375 seconds.
  const float seconds = flyS_ / (0.5f * visibleSize_.height) * 0.75f;
  for (const auto& node : controlNodes_) node->play(actions::moveBy({0, distance}, seconds));
  // The extra tenth of a second lets the flights land before the next toggle is accepted, and the
  // retained pointer keeps the table alive until then.
  play(actions::sequence(
      {actions::wait(seconds + 0.1f), actions::call([self = engine::Retained<LiveTable>(this)] {
         self->isControllMoving_ = false;
       })}));
}

template <class Board>
void LiveTable<Board>::finishTutor() {
  if (isTutorFinished_) return;
  pluginHelper_->logFireBaseEvent("tutorial_stopped");
  isTutorFinished_ = true;
  if (tutorNode_) tutorNode_->detach();
}

// Seating

template <class Board>
void LiveTable<Board>::onEnter() {
  TableScene::onEnter();
  listenToRendererRecreation();
  requestSeat();
  updateProfileCoin();
  // The seat is requested and the coins are refreshed at every entry; skin, banner and avatar are
  // left alone when a finished game is on the table.
  if (getIsGameFinished()) return;
  updateBoardAndPieceSkin(userModel_->getBoardType());
  pluginHelper_->showAdmobBanner();
  // Looking for the existing avatar keeps a repeated entry from placing a second one.
  if (userModel_->getHasAvatar() && userModel_->getMyAvatar() && !uiLayer_->childNamed(kMyAvatar)) {
    placeMyAvatar(*engine::Sprite::create(userModel_->getMyAvatar()->frame()));
    updateUserNames();
  }
}

template <class Board>
void LiveTable<Board>::showWaiting() {
  showBoardNotice(userModel_->getText("Player is getting ready, please wait!"));
}

template <class Board>
void LiveTable<Board>::onRoomCreated() {
  addStartBtn();
  // A name still on the label belongs to an opponent of an earlier room; the leave handler clears
  // that seat.
  if (otherNameLabel_ && !otherNameLabel_->text().empty()) onOpponentLeaveRoom();
  if (isAcceptChallenge_) onStartBtn();
}

template <class Board>
void LiveTable<Board>::onRoomReady(bool flag, MOVE_MODE moveMode) {
  if (variant().ignoresRoomReadyOnceFinished && getIsGameFinished()) return;
  // The room number has done its work once the room is ready, so its bar goes.
  detachAllNamed(kPrivateRoomLabel);
  if (variant().takesMoveMode) {
    // The two flags exclude each other, and any other mode clears both.
    shortMoveMode = moveMode == MOVE_MODE_SHORT;
    liteMoveMode = moveMode == MOVE_MODE_LITE;
  }
  seatOpponent(flag);
}

template <class Board>
void LiveTable<Board>::seatOpponent(bool flag) {
  // Colours and the opponent's card are set only while no move has been made; a game in progress
  // keeps its view.
  if (board_ && board_->getMoveMade() <= 0) {
    if (isMoveFirst_) {
      board_->iPlayRed();
    } else {
      board_->iPlayGreen();
    }
    if (!flag) {
      detachAllNamed(kOpponentProfile);
      if (openOpponentCard(/*isAutoShow=*/true)) showStartAndResult(false);
      // The delayed offline report is used only when the user moves second and targetRoom_ has at
      // most two characters; in the other cases onUserWaveBack runs at once.
      if (!isMoveFirst_ && targetRoom_.size() <= 2) {
        startTimer(kPresenceTimer, kPresenceSeconds,
                   [self = engine::Retained<LiveTable>(this)] { self->onOpponentOffline(0); });
      } else {
        onUserWaveBack("");
      }
    }
  }
  // After a game, or during one, the opponent's seat offers no start.
  if (!isBeforeGame()) return;
  addStartBtn();
  playSoundEffect("door_bell.mp3");
  // Comes after addStartBtn, because onStartBtn removes the button it has used; the other order
  // would put a new one on the table after the start was sent.
  if (isJoinChallengeRoom_) onStartBtn();
}

template <class Board>
void LiveTable<Board>::resetMatchSeriesIfOpponentChanged(const std::string& uid) {
  if (uid == otherUid_) return;
  scoreWritten_ = false;
  series_.reset();
  // The series is cleared at once, but the labels and the host's score are written in a posted
  // task, which retains the table. Either label may be missing.
  engine::scheduler().post([self = engine::Retained<LiveTable>(this)] {
    for (engine::Label* label : {self->myScoreLabel_.get(), self->otherScoreLabel_.get()}) {
      if (!label) continue;
      label->setText("0");
      label->setScale(1);
    }
    self->pluginHelper_->writeScore(0, 0);
  });
}

template <class Board>
void LiveTable<Board>::onOpponentLeaveRoom() {
  clearPrivateAndAutoNext();
  nextTableButton_->setVisible(true);
  eyeButton_->setVisible(false);
  audienceIcon_->setVisible(false);
  audienceCountLabel_->setText("");
  // Three cases: a game in its splash, or aborted, sends the user to the menu; a running game is
  // handed to the board; in the remaining phases only the seat is cleared.
  if (phase_ == TablePhase::Starting || phase_ == TablePhase::Aborted) {
    // The game never really began for the user, or was aborted: no win, back to the menu, and
    // the table that goes keeps no result of it. The flags went off above.
    pluginHelper_->logFireBaseEvent(variant().abortLeaveEvent);
    stopUpdates();
    leaveToMenu(MenuLeave::KeepFlags);
    // leaveToMenu has already moved the phase to Leaving, and resetGame keeps it there.
    resetGame(false);
  } else if (phase_ == TablePhase::Running && board_) {
    board_->onOtherLeaveRoom();
  }
  playSoundEffect("door_close.mp3");
  // Comes after the board was told: a result reported during that call is stored with
  // otherUserName_, which is cleared here.
  removeOpponentInfo();
  setChatEnabled(true);
}

template <class Board>
void LiveTable<Board>::removeOpponentInfo() {
  otherUserName_.clear();
  otherUid_.clear();
  opponentUser_->setElo(0);
  otherNameLabel_->setText("");
  otherTotalLabel_->setText("");
  series_.reset();
  myScoreLabel_->setText("0");
  otherScoreLabel_->setText("0");
  scoreWritten_ = false;
  // childNamed gives one node at a time, so the loop goes on until none is left. Each avatar also
  // leaves controlNodes_, whose retained pointers would otherwise keep it alive and moving with
  // the controls.
  while (engine::Node* avatar = uiLayer_->childNamed(kOtherAvatar)) {
    controlNodes_.erase(std::remove(controlNodes_.begin(), controlNodes_.end(),
                                    engine::Retained<engine::Node>(avatar)),
                        controlNodes_.end());
    avatar->detach();
  }
  otherAvatarButton_->setOpacity(255);
  otherStartMark_->setOpacity(0);
  otherInfoFrame_->detachAllNamed(kOpponentFlag);
  // seatOpponent may have turned an untouched board to green for this opponent; the next one
  // seated chooses the colour again.
  if (board_ && board_->getMoveMade() <= 0) board_->iPlayRed();
  // Only a card that opened by itself closes with the opponent; one the user opened stays.
  if (isOpponentCardAutoShown()) {
    detachAllNamed(kOpponentProfile);
    onCardClosed(/*byItsButton=*/false);
  }
  if (presenceDot_) presenceDot_->clear();
  stopTimer(kPresenceTimer);
}

template <class Board>
void LiveTable<Board>::roomDeleted() {
  beginLeaving();
  // On the way to another table the screen stays, because leaveRoomFinished continues with
  // rescanRooms.
  if (leaveJob_ != LEAVE_JOB_NEXT_TABLE) openMenu();
}

template <class Board>
void LiveTable<Board>::leaveRoomFinished() {
  // The job was chosen when the leave was requested and is carried out only on the host's
  // completion. addStartBtn sets the seated job, so a completion that comes after a new seat does
  // nothing.
  switch (leaveJob_) {
    case LEAVE_JOB_NEXT_TABLE:
      rescanRooms();
      break;
    case LEAVE_JOB_QUIT_APP:
      engine::director().endApplication();
      break;
    case LEAVE_JOB_SEATED:
      break;
  }
}

template <class Board>
void LiveTable<Board>::rescanRooms() {
  // Comes first: removeOpponentInfo resets the series, and a result settled after that would be
  // counted in the empty one.
  settleResult();
  clearPrivateAndAutoNext();
  removeOpponentInfo();
  detachAllNamed(kStartButton);
  detachAllNamed(kAudienceList);
  myStartMark_->setOpacity(0);
  otherStartMark_->setOpacity(0);
  detachAllNamed(kFinishPopUp);
  thinkingSpinner_->setVisible(true);
  if (getIsGameFinished()) {
    resetGame(true);
  } else if (!isBeforeGame()) {
    // A leave the host completed during a game that it never ended.
    stopGame();
  }
  // Comes after resetGame, which can set the phase to Seated.
  moveTo(TablePhase::Searching);
  audienceIcon_->setVisible(false);
  audienceCountLabel_->setText("");
  searchGlass_->setVisible(true);
  searchAgain();
}

template <class Board>
void LiveTable<Board>::searchByTimeMode(void (PluginHelper::*scanTime)(int),
                                        void (PluginHelper::*scanAll)()) {
  // The caller passes its two host calls as member pointers. A mode with a scan index searches
  // that time only, a mode without one searches all, and an unknown mode starts no search.
  const TimeControl::Mode* mode = TimeControl::findMode(false, userModel_->getTimeMode());
  if (!mode) return;
  if (mode->scanIndex) {
    (pluginHelper_->*scanTime)(*mode->scanIndex);
  } else {
    (pluginHelper_->*scanAll)();
  }
}

// Start and resume

template <class Board>
void LiveTable<Board>::addStartBtn() {
  // A table on its way out is seated no more: its leave's job stays.
  if (phase_ == TablePhase::Leaving) {
    engine::log("table", "addStartBtn: the table is leaving; no start offered");
    return;
  }
  if (phase_ == TablePhase::Searching) moveTo(TablePhase::Seated);
  leaveJob_ = LEAVE_JOB_SEATED;
  thinkingSpinner_->setVisible(false);
  searchGlass_->setVisible(false);
  // Only a small index brings back the next-table button: 0 does, while a room number such as 250
  // leaves the button as it is.
  if (userModel_->getPrivateIdx() <= 9) {
    nextTableButton_->setTouchable(true);
    nextTableButton_->setVisible(true);
  }
  // Several events call this method, some of them during a game. The part above still runs then,
  // but these checks keep the table to one button, and to none once a game or the user's start is
  // under way.
  if (phase_ != TablePhase::Seated || childNamed(kStartButton) || iStarted_) return;
  engine::Button* start = engine::Button::create("new_game_frame.png");
  start->setPosition(visibleCenter(visibleSize_));
  setButtonTitle(*start, {userModel_->getText("START"), kTitleFont, 70, engine::kWhite, 0.9f});
  attachNamed(start, kStartButton);
  onRelease(*start, [this] { onStartBtn(); });
}

template <class Board>
void LiveTable<Board>::onStartBtn() {
  if (!isBeforeGame()) {
    engine::log("table", "onStartBtn: a game is on the table; nothing sent");
    return;
  }
  // A start needs a coin but does not spend it; useCoin takes it when the splash ends.
  if (userModel_->getCoin() > 0) {
    sendStart();
    detachAllNamed(kStartButton);
    // The mark appears at once, while iStarted_ waits for the host's report in onUserStart.
    showStartMark(*myStartMark_);
    return;
  }
  VideoOffers::addCoinOffer(*this, this, userModel_->getVideoRewardAmount(), variant().popUpZOrder);
  pluginHelper_->logFireBaseEvent(variant().notEnoughCoinEvent);
}

template <class Board>
void LiveTable<Board>::onUserStart(bool isMe, bool bothStarted) {
  // A start belongs to the room it was pressed in: a table that searches again, or leaves, has
  // left that room.
  if (phase_ == TablePhase::Searching || phase_ == TablePhase::Leaving) {
    engine::log("table", "onUserStart: the table has left the room of this start; ignored");
    return;
  }
  if (isMe) {
    // A late report of a game that has ended starts nothing of the next.
    if (isBeforeGame() || isGameRunning()) iStarted_ = true;
    detachAllNamed(kStartButton);
  } else {
    showStartMark(*otherStartMark_);
    if (presenceDot_) presenceDot_->clear();
  }
  // A repeated report does no harm to the running game: startOnlineGame checks the phase itself
  // and only logs.
  if (bothStarted) startOnlineGame();
}

template <class Board>
void LiveTable<Board>::showStartMark(engine::Sprite& mark) {
  // The fade of the last game's start marks is that game's.
  mark.stopActions();
  mark.setOpacity(255);
}

template <class Board>
void LiveTable<Board>::startOnlineGame() {
  if (!isBeforeGame()) {
    engine::log("table", "startOnlineGame: a game is on the table already; not started again");
    return;
  }
  moveTo(TablePhase::Starting);
  // Delayed actions of the last game hold its number and find from here on that it no longer
  // matches.
  ++game_;
  forgetLastGame();
  if (getIsPrivate()) {
    pluginHelper_->logWatchEvent(variant().startPrivateGameEvent,
                                 cuti::doubleToString(userModel_->getPrivateTimeMode()));
  }
  nextTableButton_->setVisible(false);
  eyeButton_->setVisible(false);
  prepareBoardForStart();
  // Tested only now, because prepareBoardForStart may have replaced the board.
  if (board_) {
    // A board kept from a game without moves still holds that game's result.
    board_->beginGame();
    if (isMoveFirst_) {
      board_->iPlayRed();
    } else {
      board_->iPlayGreen();
    }
  }
  playSoundEffect("Stinger11.mp3");

  if (engine::Sprite* splash = engine::Sprite::create("start_fight.png")) {
    splash->setPosition(visibleCenter(visibleSize_));
    splash->setOpacity(0);
    splash->setScale(0.6f);
    attach(splash, kAboveBoardsZOrder);
    splash->play(actions::sequence(
        {actions::fadeIn(0.5f), actions::wait(0.5f), actions::fadeOut(0.5f),
         actions::call([self = engine::Retained<LiveTable>(this), splash, game = game_] {
           splash->detach();
           self->onSplashEnded(game);
         })}));
  }
  // The marks fade for as long as the splash lasts: 0.5 in, 0.5 still and 0.5 out make 1.5
  // seconds.
  myStartMark_->play(actions::fadeOut(1.5f));
  otherStartMark_->play(actions::fadeOut(1.5f));

  if (engine::Node* menu = childNamed(kPauseMenu)) menu->setZOrder(2);
  if (engine::Node* card = childNamed(kOpponentProfile)) {
    if (isOpponentCardAutoShown()) {
      detachAllNamed(kOpponentProfile);
      // A card detached here sends no popup event of its own, so the hook is called by hand.
      onCardClosed(/*byItsButton=*/false);
    } else {
      card->setZOrder(2);
    }
  }
  if (engine::Node* card = childNamed(kMyProfile)) card->setZOrder(2);
  detachAllNamed(kFinishPopUp);
  detachAllNamed(kCoverBoard);

  // The first mover's board and the clocks run from here, already during the splash; the phase
  // becomes Running, and the coin is spent, only when the splash ends.
  if (isMoveFirst_ && board_) board_->unlockBoard();
  clocks_.isLeftThinking = isMoveFirst_;
  showTotalLabels();
  startUpdates();
  if (presenceDot_ && variant().clearsPresenceAtStart) presenceDot_->clear();
}

template <class Board>
void LiveTable<Board>::onSplashEnded(int game) {
  if (game != game_) return;
  // If resumeOnlineGame has already set the phase to Running, this step is skipped and no coin is
  // taken here.
  if (phase_ == TablePhase::Starting) {
    moveTo(TablePhase::Running);
    useCoin();
  }
  // A game that ended during its splash still tells the move order, unless the table moved on.
  if (!isBeforeGame() && phase_ != TablePhase::Leaving) showMoveOrderNoticeAtGameStart();
}

template <class Board>
void LiveTable<Board>::useCoin() {
  // A game that ended during its splash costs nothing.
  if (phase_ != TablePhase::Running) return;
  userModel_->setCoin(userModel_->getCoin() - 1);
  userModel_->commitSetting();
  // With the last coin gone, the next press on Start ends in the video offer, so the advertisement
  // is prepared ahead.
  if (userModel_->getCoin() == 0) pluginHelper_->prepareVideoAd();
  showCoinChange("-1", 2);
}

template <class Board>
void LiveTable<Board>::showMoveOrderNoticeAtGameStart() {
  // A notice about who begins has no use once a move is on the board.
  if (!board_ || board_->getMoveMade() >= 1 || !boardPicture()) return;
  // Smaller, on a wider and flatter bar, the text above the bar.
  BoardNoticeLook look;
  look.fontSize = 64;
  look.barWidthFactor = 1.22f;
  look.barHeight = 0.56f;
  look.textZOrder = 10000;
  showBoardNotice(userModel_->getText(isMoveFirst_ ? "You move first" : "You move second"), look);
}

template <class Board>
void LiveTable<Board>::resetGame(bool rebuild) {
  // Comes before the phase changes: settleResult acts only in the Result phase, so a result still
  // waiting would be lost after the next step.
  settleResult();
  // A table that is leaving stays so: the next game is the next table's.
  if (phase_ != TablePhase::Leaving) moveTo(TablePhase::Seated);
  drawRefused_ = false;
  iStarted_ = false;
  forgetLastGame();
  // An alarm of the last game must not keep the next game's first turn silent.
  stopAlarm();
  renewBoard(rebuild);
  // A rebuilt board does not touch the clocks, so they are filled again here for the next game.
  setMatchAndMoveTime();
  if (const auto label = TimeControl::ofTable(getIsPrivate()).perMoveLabel()) {
    myMoveLabel_->setText(*label);
    otherMoveLabel_->setText(*label);
  }
  detachAllNamed(kPauseMenu);
  // Takes away the small replay and home buttons that onEyeBtn added.
  uiLayer_->detachAllNamed(kControlButton);
  detachAllNamed(kAudienceList);
  eyeButton_->setVisible(false);
}

template <class Board>
void LiveTable<Board>::resumeOnlineGame() {
  if (!isBeforeGame() && !isGameRunning()) {
    engine::log("table", "resumeOnlineGame: the game has ended; nothing resumed");
    return;
  }
  // A game resumed from before its start is new to this screen and gets its own number. One
  // resumed while running keeps its number, its held turn and its unanswered writes.
  if (isBeforeGame()) {
    ++game_;
    forgetLastGame();
  }
  moveTo(TablePhase::Running);
  detachAllNamed(kStartButton);
  showTotalLabels();
  startUpdates();
}

template <class Board>
void LiveTable<Board>::syncLastMoveIdx(int lastIndex) {
  if (!isBeforeGame() && !isGameRunning()) {
    engine::log("table", "syncLastMoveIdx: the game has ended; nothing resumed");
    return;
  }
  // Odd plies are the first mover's. After ply 4 a user who moves first is next: (false) != true
  // gives true. After ply 5, (true) != true gives false, and the opponent thinks.
  clocks_.isLeftThinking = (lastIndex % 2 != 0) != isMoveFirst_;
  if (nextTableButton_) nextTableButton_->setVisible(false);
  if (eyeButton_) eyeButton_->setVisible(false);
  resumeOnlineGame();
}

template <class Board>
void LiveTable<Board>::replayGame() {
  if (isGameRunning() || phase_ == TablePhase::Aborted || phase_ == TablePhase::Leaving) {
    engine::log("table", "replayGame: the game on the table is not over, or the table leaves");
    return;
  }
  // Without a rebuild the base version keeps the played board on screen; prepareBoardForStart
  // replaces it when the new game really starts.
  resetGame(false);
  onStartBtn();
}

template <class Board>
void LiveTable<Board>::addBoard() {
  board_ = Board::createWithSkin(boardIdx_);
  // A failed creation leaves board_ null, which is why the methods here test it before use.
  if (!board_) return;
  engine::Sprite* picture = board_->getSprite();
  picture->setAnchor({0.5f, 0.5f});
  picture->setPosition(visibleCenter(visibleSize_));
  attach(picture);
  board_->setGameMode(gameMode_);
  board_->setDelegate(this);
  board_->addAllPlayerHands();
}

template <class Board>
void LiveTable<Board>::autoStartMatch() {
  onStartBtn();
}

template <class Board>
void LiveTable<Board>::renewBoard(bool rebuild) {
  if (rebuild) rebuildBoard();
}

template <class Board>
void LiveTable<Board>::prepareBoardForStart() {
  // The board is replaced when a ply was made on it, or when the series already has a score, which
  // also covers a game that was decided without a move. An untouched board of a fresh series is
  // kept.
  if (series_.mine > 0.3f || series_.opponent > 0.3f || (board_ && board_->getMoveMade() >= 1)) {
    rebuildBoard();
  }
}

template <class Board>
void LiveTable<Board>::rebuildBoard() {
  if (board_) {
    // The picture is taken out while the old board still exists, and the delegate is cleared
    // before the board goes, so that its end cannot call back into the table.
    if (engine::Sprite* picture = board_->getSprite()) picture->detach();
    board_->setDelegate(nullptr);
    board_.reset();
  }
  addBoard();
  // addBoard builds with the last known skin; a theme chosen in the settings since then is picked
  // up here.
  if (board_ && userModel_->getBoardType() != boardIdx_) {
    boardIdx_ = userModel_->getBoardType();
    board_->updateSkin(boardIdx_);
  }
  // The new picture has no scale of its own yet.
  scaleBoard();
}

// Moves, clocks and connection

template <class Board>
void LiveTable<Board>::update(float seconds) {
  const TableClocks::Tick tick = clocks_.tick(
      seconds,
      {myMoveLabel_.get(), myTotalLabel_.get(), otherMoveLabel_.get(), otherTotalLabel_.get()});
  // The flag lets the alarm sound once in its window, not at every tick; stopAlarm arms it again.
  if (tick.isInAlarmWindow && !timeAleart_) {
    timeAleart_ = true;
    aleartID_ = playSoundEffect("clock_sound_7.mp3");
  }
  if (tick.outcome == TableClocks::Outcome::Running) return;
  onUserTimeOut(tick.outcome == TableClocks::Outcome::MineRanOut);
}

template <class Board>
void LiveTable<Board>::onPieceStartToMove() {
  // The ply joins a queue, because the host's acknowledgements carry no number and are matched
  // oldest first in onMyMoveWritten.
  if (board_) unansweredWrites_.push_back(board_->getMyMoveIndex());
  applyPieceSpeed();
  startTimer(kSlowConnectionTimer, kSlowConnectionSeconds,
             [self = engine::Retained<LiveTable>(this)] { self->slowConnection(0); });
}

template <class Board>
void LiveTable<Board>::onMyMoveWritten() {
  const int ply = answerOldestWrite();
  // The watchdog and the banner belong to the user's latest write.
  const bool isLatestWrite = unansweredWrites_.empty();
  // Example: the user wrote ply 5 and the opponent's ply 6 came before the acknowledgement. Now 5
  // differs from the last ply 6, and handing over the clock would stop the user's own turn.
  if (!board_ || !isGameRunning() || ply < 1 || ply != board_->getLastPly() || !isOwnPly(ply)) {
    // The opponent has replied since, or no game is under way: the clocks are not this move's.
    // The move was stored all the same, so the connection is fine.
    engine::log("table", "onMyMoveWritten: a late acknowledgement; the clocks stay");
    if (isLatestWrite) {
      stopTimer(kSlowConnectionTimer);
      if (slowConnectionShown_) reConnect();
    }
    return;
  }
  // Only a stored move passes the turn: the user's clock runs until this acknowledgement, and the
  // opponent then starts with a full per-move time.
  clocks_.isLeftThinking = false;
  resetPerMoveClock(/*mine=*/false);
  stopAlarm();
  if (!isLatestWrite) return;
  stopTimer(kSlowConnectionTimer);
  if (slowConnectionShown_) {
    reConnect();
    pluginHelper_->logFireBaseEvent(variant().writeSlowEvent);
  }
}

template <class Board>
int LiveTable<Board>::answerOldestWrite() {
  // An acknowledgement without a queued write is taken to mean the last ply. Without a board the
  // result is 0, which onMyMoveWritten turns away as below 1.
  if (unansweredWrites_.empty()) return board_ ? board_->getLastPly() : 0;
  const int ply = unansweredWrites_.front();
  unansweredWrites_.pop_front();
  return ply;
}

template <class Board>
void LiveTable<Board>::forgetRepliedWrites() {
  if (!board_) return;
  const int lastPly = board_->getLastPly();
  // A later ply shows that the earlier write arrived. With 5 queued and a last ply of 6, the 5 is
  // dropped; with 7 queued and a last ply of 7, it stays, because nothing has followed it.
  while (!unansweredWrites_.empty() && unansweredWrites_.front() < lastPly) {
    unansweredWrites_.pop_front();
  }
}

template <class Board>
void LiveTable<Board>::forgetLastGame() {
  heldTurn_.reset();
  unansweredWrites_.clear();
  // The watchdog and the banner of the last game's writes are that game's.
  stopTimer(kSlowConnectionTimer);
  if (slowConnectionShown_) reConnect();
  // So are the questions of resigning it and of drawing it: they close without an answer.
  for (const engine::Retained<engine::Node>& child : std::vector(children())) {
    const auto* question = dynamic_cast<const ConfirmPopUp*>(child.get());
    if (!question) continue;
    const CONFIRM_TYPE type = question->getYesType();
    if (type == CONFIRM_RESIGN || type == CONFIRM_OFFER_DRAW || type == CONFIRM_ANSWER_DRAW) {
      // Detaching changes the live list of children, so the loop walks a copy, whose retained
      // entries also keep this node alive.
      child->detach();
    }
  }
}

template <class Board>
void LiveTable<Board>::slowConnection(float) {
  // The Result phase counts too: the move that ended the game may still be waiting for its
  // acknowledgement.
  if (!isGameRunning() && phase_ != TablePhase::Result) {
    engine::log("table", "slowConnection: no game is under way; no banner");
    return;
  }
  slowConnectionShown_ = true;
  // The clocks rest while the cover below keeps the user from moving; reConnect starts them again.
  stopUpdates();
  engine::Sprite* picture = boardPicture();
  if (picture) {
    const std::string text = userModel_->getText("Slow internet connection");
    // The spaces keep room for the dots, which the bar is not resized for.
    BoardNoticeLook look;
    look.name = kConnectionText;
    // Without durations the banner does not go away by itself; reConnect removes it by its name.
    look.barSeconds.reset();
    look.textSeconds.reset();
    labelDotEffect(attachBoardNotice(*picture, text + "   ", look).text, 1, text);
  }
  addBoardCover(boardCoverHeight());
}

template <class Board>
void LiveTable<Board>::labelDotEffect(engine::Label* label, int dots, const std::string& text) {
  label->setText(text + std::string(dots, '.'));
  // Each step books the next one after a quarter of a second. Beginning at one, the dots run 1, 2,
  // 3, 0 and 1 again, so a round takes a second.
  label->play(
      actions::sequence({actions::wait(0.25f),
                         actions::call([self = engine::Retained<LiveTable>(this),
                                        held = engine::Retained<engine::Label>(label), dots, text] {
                           self->labelDotEffect(held.get(), dots < 3 ? dots + 1 : 0, text);
                         })}));
}

template <class Board>
void LiveTable<Board>::reConnect() {
  // The cover goes before the check, so it is removed even when no banner is up.
  detachAllNamed(kCoverBoard);
  engine::Sprite* picture = boardPicture();
  if (!slowConnectionShown_ || !picture) return;
  slowConnectionShown_ = false;
  picture->detachAllNamed(kConnectionText);
  // In the Result phase the banner closes but the clocks stay still.
  if (isGameRunning()) startUpdates();
}

template <class Board>
void LiveTable<Board>::onOtherMoves(int fromCol, int fromRow, int toCol, int toRow, int index,
                                    bool isReplay) {
  if (!acceptsOpponentMove(index, isReplay)) return;
  applyPieceSpeed();
  // The hook runs only for a move that was accepted, and while the board still shows the position
  // before it.
  beforeOtherMoveApplied(index);
  if (isReplay) {
    // A replay brings back the moves of both sides, so the board is told whose each one is;
    // neither clock is touched.
    board_->syncMove(fromCol, fromRow, toCol, toRow, isOwnPly(index));
    return;
  }
  playOpponentMove(fromCol, fromRow, toCol, toRow, {index, /*isPacked=*/false, std::nullopt});
}

template <class Board>
bool LiveTable<Board>::acceptsOpponentMove(int index, bool isReplay) {
  if (!board_) return false;
  // Moves played before the user came back may arrive before the game is resumed.
  const bool applies = isReplay ? isBeforeGame() || isGameRunning() : isGameRunning();
  if (!applies) {
    engine::log("table", "the opponent's move " + cuti::doubleToString(index) +
                             " comes when no game is under way; move dropped");
    return false;
  }
  // With the board at ply 6, a 6 is a repeat and is ignored without a log, 7 is applied, and 8 is
  // reported and refused below.
  if (index <= board_->getMyMoveIndex()) return false;
  // Applying a later move without the one before would put the two boards out of step.
  if (index > board_->getMyMoveIndex() + 1) {
    pluginHelper_->logFireBaseEvent(variant().moveIndexTooBigEvent);
    return false;
  }
  return true;
}

template <class Board>
void LiveTable<Board>::playOpponentMove(int fromCol, int fromRow, int toCol, int toRow,
                                        const OpponentTurn& turn) {
  switch (board_->onOtherMoves(fromCol, fromRow, toCol, toRow)) {
    case ReceivedMove::Played:
      beginUserTurn(turn);
      break;
    case ReceivedMove::Held:
      // The turn does not change until the board has really played the move; onHeldMovePlayed then
      // picks up these details.
      heldTurn_ = turn;
      break;
    case ReceivedMove::Dropped:
      // A move the board drops changes no clock.
      break;
  }
}

template <class Board>
void LiveTable<Board>::onHeldMovePlayed() {
  // Emptying the slot while reading it lets a held turn begin only once, even if the board reports
  // again.
  const std::optional<OpponentTurn> turn = std::exchange(heldTurn_, std::nullopt);
  if (turn && isGameRunning()) beginUserTurn(*turn);
}

template <class Board>
void LiveTable<Board>::beginUserTurn(const OpponentTurn& turn) {
  // A packed move may bring a reading of the user's total time with it. For any other move this
  // side may instead send the opponent's time to the host.
  if (!turn.isPacked) {
    checkAndSyncTime(turn.index);
  } else if (turn.myTotalTime) {
    lowerMyTotalTime(*turn.myTotalTime);
  }
  clocks_.isLeftThinking = true;
  resetPerMoveClock(/*mine=*/true);
}

template <class Board>
void LiveTable<Board>::syncTime(float seconds) {
  if (!isGameRunning()) return;
  lowerMyTotalTime(seconds);
}

template <class Board>
void LiveTable<Board>::lowerMyTotalTime(float seconds) {
  // The total can only go down: against 90 seconds left, a reading of 95 keeps 90 and a reading of
  // 80 sets 80.
  clocks_.myTotalTime = std::min(seconds, clocks_.myTotalTime);
  myTotalLabel_->setText(cuti::timeToString(clocks_.myTotalTime));
}

template <class Board>
void LiveTable<Board>::checkAndSyncTime(int index) {
  const int rhythm = syncRhythm(clocks_.otherTotalTime);
  // The opponent's plies are all odd or all even, so two neighbouring numbers are accepted and one
  // of them is the opponent's. With 250 seconds left the rhythm is 15: plies 15 or 16, then 30 or
  // 31. The lower bound keeps out ply 1.
  if (index >= rhythm && (index % rhythm == 0 || index % rhythm == 1)) {
    pluginHelper_->syncOpponentTime(clocks_.otherTotalTime);
  }
}

template <class Board>
void LiveTable<Board>::updatePieceMoveTime() {
  applyPieceSpeed();
}

template <class Board>
void LiveTable<Board>::onUserTimeOut(bool mine) {
  thinkingSpinner_->setVisible(true);
  // Stops the ticks first, or the next one would report the same timeout again. If the host then
  // finds a move, onMoveExist restarts them.
  stopUpdates();
  if (board_) board_->handTimeOut(mine);
}

template <class Board>
void LiveTable<Board>::onMoveExist() {
  if (!isGameRunning()) return;
  thinkingSpinner_->setVisible(false);
  startUpdates();
}

template <class Board>
void LiveTable<Board>::applyPieceSpeed() {
  if (!board_) return;
  // The shorter clock decides for both sides: with 200 and 80 seconds left, 80 gives the factor
  // 0.25.
  const float shortest = std::min(clocks_.otherTotalTime, clocks_.myTotalTime);
  if (const auto factor = pieceSpeedFactor(shortest)) board_->updatePieceMoveBaseSpeed(*factor);
}

template <class Board>
void LiveTable<Board>::resetPerMoveClock(bool mine) {
  const auto seconds = TimeControl::ofTable(getIsPrivate()).perMoveSeconds();
  // A time control without a per-move limit has nothing to refill.
  if (!seconds) return;
  // The label that gets the full allowance is the other side's: its clock stops and shows what
  // it will have next turn.
  (mine ? clocks_.leftTime : clocks_.rightTime) = *seconds;
  (mine ? otherMoveLabel_ : myMoveLabel_)->setText(cuti::timeToString(*seconds));
}

template <class Board>
bool LiveTable<Board>::isOwnPly(int index) const {
  // For the first mover, ply 3 gives 3 + 1 = 4, which is even, so it is the user's; for the second
  // mover, ply 4 stays 4 and is the user's.
  return (index + (isMoveFirst_ ? 1 : 0)) % 2 == 0;
}

template <class Board>
void LiveTable<Board>::showTotalLabels() {
  const std::string total = TimeControl::ofTable(getIsPrivate()).totalLabel();
  myTotalLabel_->setText(total);
  otherTotalLabel_->setText(total);
}

template <class Board>
float LiveTable<Board>::boardCoverHeight() const {
  const engine::Sprite* picture = boardPicture();
  // The 0 is not used for scaling, since addBoardCover returns early when the same picture is
  // missing.
  return picture ? picture->size().height * picture->scale().y : 0;
}

template <class Board>
void LiveTable<Board>::addBoardCover(float height) {
  engine::Button* cover = engine::Button::create("empty_btn.png");
  engine::Sprite* picture = boardPicture();
  if (!picture) return;
  // Scales are the wanted size over the picture's own: a picture 54 wide on a screen 1080 wide is
  // stretched 20 times.
  cover->setScale(visibleSize_.width / cover->size().width, height / cover->size().height);
  cover->setPosition(visibleCenter(visibleSize_));
  cover->setZoomsWhenPressed(true);
  // The cover takes the touches and its handler does nothing with them, so they do not reach the
  // board below.
  cover->setSwallowsTouches(true);
  cover->setHandler([](engine::Button::Phase, const engine::Touch&) {});
  attachNamed(cover, kCoverBoard);
}

// The end of a game

template <class Board>
void LiveTable<Board>::onPlayerWin(const std::string& resultText, const std::string& /*detail*/,
                                   GAME_WIN_TYPE) {
  if (!isGameRunning()) {
    engine::log("table", "onPlayerWin: no game is under way; \"" + resultText + "\" ignored");
    return;
  }
  // Set first, so that a second report for the same game is turned away above.
  moveTo(TablePhase::Result);
  const GAME_RESULT result = resultOf(resultText);
  // Kept for settleResult, in case the user leaves or replays before the half second below is
  // over.
  pendingResult_ = result;
  // The board's result is the game's: no move of the user's follows it.
  if (board_) board_->lockBoard();
  if (board_) board_->saveGameToHistory(result, storedOpponentName());
  thinkingSpinner_->setPosition(thinkingSpinner_->position() + engine::Point{0, 200});
  thinkingSpinner_->setVisible(true);
  play(actions::sequence(
      {actions::wait(0.5f),
       actions::call([self = engine::Retained<LiveTable>(this), game = game_, result, resultText] {
         // Both tests are needed: the result may have been settled early by a leave, or another
         // game may be on the table by now.
         if (self->game_ == game && self->phase_ == TablePhase::Result) {
           self->onGameFinish(result, resultText);
         }
       })}));
}

template <class Board>
void LiveTable<Board>::onGameFinish(GAME_RESULT result, const std::string& resultText) {
  if (phase_ != TablePhase::Result) {
    engine::log("table", "onGameFinish: no result waits for its settlement");
    return;
  }
  settleGame(result);
  showResult(resultText);
}

template <class Board>
void LiveTable<Board>::settleResult() {
  // The result waits for half a second after the game, and whoever cuts that wait short settles it
  // here. In other phases the call does nothing.
  if (phase_ == TablePhase::Result) settleGame(pendingResult_);
}

template <class Board>
void LiveTable<Board>::settleGame(GAME_RESULT result) {
  // Leaving the Result phase before paying is what keeps one result from being paid twice.
  moveTo(TablePhase::Settled);
  detachAllNamed(kOpponentProfile);
  detachAllNamed(kMyProfile);
  lockFinishedBoard();
  series_.addResult(result);
  // A started game has cost one coin, so a win leaves the user one up, a draw even and a loss one
  // down.
  if (result == RESULT_WIN) {
    onCoinRewarded(2);
  } else if (result == RESULT_DRAW) {
    onCoinRewarded(1);
  }
  series_.showOn(myScoreLabel_.get(), otherScoreLabel_.get());
  pluginHelper_->writeScore(series_.mine, series_.opponent);
  pluginHelper_->logWatchEvent("game_finish", cuti::doubleToString(userModel_->getBoardType()));
  if (getIsPrivate()) {
    pluginHelper_->logWatchEvent(variant().privateGameFinishEvent,
                                 cuti::doubleToString(userModel_->getPrivateTimeMode()));
  }
  stopUpdates();
}

template <class Board>
void LiveTable<Board>::showResult(const std::string& resultText) {
  if (GameFinishPopUp* popUp = GameFinishPopUp::create()) {
    attachNamed(popUp, kFinishPopUp, variant().popUpZOrder);
    popUp->setPopUpDelegate(this);
    popUp->addInfo(resultText);
  }
  thinkingSpinner_->setVisible(false);
  // Takes back the lift of 200 that onPlayerWin gave the spinner.
  thinkingSpinner_->setPosition({thinkingSpinner_->position().x, 0.5f * visibleSize_.height});
  // The eye button is shown only while the next-table button is hidden.
  if (!nextTableButton_->isVisible()) eyeButton_->setVisible(true);
  if (userModel_->getIsAutoNextMatch()) {
    // Cleared before the replay, so the wish for an automatic next match holds for one game.
    userModel_->setIsAutoNextMatch(false);
    replayGame();
    pluginHelper_->logFireBaseEvent(variant().autoStartMatchEvent);
  }
  pluginHelper_->showAdmobInterstitial();
}

template <class Board>
void LiveTable<Board>::lockFinishedBoard() {
  if (board_) board_->lockBoard();
}

template <class Board>
void LiveTable<Board>::onGameError(bool fatal) {
  // A fatal error leaves the table in any phase; the other kind aborts only a game under way.
  if (fatal) {
    leaveToMenu(MenuLeave::KeepFlags);
    return;
  }
  if (!isGameRunning()) {
    engine::log("table", phase_ == TablePhase::Aborted
                             ? "onGameError: the game is aborted already"
                             : "onGameError: no game is under way; nothing aborted");
    return;
  }
  // The game ends here: it pays nothing more and is not stored.
  moveTo(TablePhase::Aborted);
  stopGame();
  // Paid once for each aborted game: a second error finds the phase Aborted and returns above.
  onCoinRewarded(2);
  if (ConfirmPopUp* dialog = ConfirmPopUp::create()) {
    dialog->setYesType(CONFIRM_GAME_ABORTED);
    dialog->addMessage(userModel_->getText("Game Aborted!"), userModel_->getText("Error"), -1);
    dialog->setPopUpDelegate(this);
    attach(dialog, variant().popUpZOrder);
  }
}

template <class Board>
void LiveTable<Board>::saveGame() {
  if (board_) board_->saveGame();
}

template <class Board>
void LiveTable<Board>::onUserWin(int result) {
  if (!isGameRunning() || !board_) {
    engine::log("table", "onUserWin: no game is under way; the host's result is ignored");
    return;
  }
  // The host's codes are 1 for a win and 0 for a draw; any other value counts as a loss.
  if (result == 1) {
    board_->onIWin(true);
  } else if (result == 0) {
    board_->drawUI();
  } else {
    board_->onOtherWin();
  }
}

template <class Board>
void LiveTable<Board>::onNoMove() {
  pluginHelper_->logFireBaseEvent(variant().noMoveEvent);
  if (!isGameRunning() || !board_) {
    engine::log("table", "onNoMove: no game is under way; no win");
    return;
  }
  board_->onIWin(false);
}

template <class Board>
std::string LiveTable<Board>::storedOpponentName() const {
  // Cut by bytes, but never inside a character.
  return std::string(engine::utf8::firstBytes(otherUserName_, kStoredNameBytes));
}

// Popups, back key and leaving

template <class Board>
void LiveTable<Board>::onPopUpClose(POPUP_TYPE type, POPUP_BUTTON_TYPE button) {
  // Brings back what seatOpponent hid when it opened the opponent's card.
  if (type == POPUP_TYPE_PROFILE) showStartAndResult(true);
  switch (button) {
    case BUTTON_NEW_GAME:
      replayGame();
      break;
    case BUTTON_HOME:
      // During a game the user is asked first; the answer returns to this method as
      // BUTTON_LEAVE_YES.
      if (getIsGameStarted()) {
        askLeaveRoom();
        break;
      }
      leaveToMenu(MenuLeave::ClearFlags);
      break;
    case BUTTON_DRAW:
      // After one refusal no further draw can be offered until resetGame clears the flag.
      if (!getIsGameStarted() || drawRefused_) break;
      pluginHelper_->logFireBaseEvent("DRAW_REQUEST");
      askConfirm(CONFIRM_OFFER_DRAW, "Draw", "Do you really\n want to draw?", "Cầu Hoà",
                 "Bạn có thực sự\n muốn hoà không?");
      break;
    case BUTTON_RESIGN:
      if (getIsGameStarted()) {
        askConfirm(CONFIRM_RESIGN, "Resign", "You will lose\n the game", "Đầu Hàng",
                   "Bạn Sẽ Bị Thua");
      }
      break;
    case BUTTON_EXIT:
      if (getIsGameStarted() && !getIsGameFinished()) {
        askExit();
      } else {
        leaveRoomAndQuit();
      }
      break;
    case BUTTON_RESIGN_YES:
      pluginHelper_->logFireBaseEvent("YES_SURRENDER");
      // The question may outlive its game.
      if (isGameRunning() && board_) board_->surrender();
      stopAlarm();
      break;
    case BUTTON_LEAVE_YES:
      resignAndLeave(/*quitsApp=*/false);
      break;
    case BUTTON_EXIT_YES:
      resignAndLeave(/*quitsApp=*/true);
      break;
    case BUTTON_DRAW_YES:
      // The offer belongs to a game under way.
      if (isGameRunning()) pluginHelper_->sendDrawRequest();
      break;
    case BUTTON_DRAW_ACCEPT:
      pluginHelper_->logFireBaseEvent("DRAW_AGREE");
      if (isGameRunning() && board_) board_->onDraw();
      break;
    case BUTTON_DRAW_REFUSE:
      pluginHelper_->logFireBaseEvent("DRAW_REFUSE");
      pluginHelper_->drawReply(0);
      break;
    case BUTTON_WATCH_VIDEO: {
      pluginHelper_->logFireBaseEvent(variant().showVideoEvent);
      // Set before the request, which may send the app to the background; kept only when a
      // video was really asked for.
      const bool wasShowingVideo = getIsShowingVideo();
      setIsShowingVideo(true);
      // A result of 0 or more means that no video was requested, so the earlier flag returns.
      if (pluginHelper_->showRewardedVideoAd() >= 0) setIsShowingVideo(wasShowingVideo);
      addStartBtn();
      break;
    }
    case BUTTON_NEXT_TABLE:
      if (getIsGameStarted()) {
        askLeaveRoom();
        break;
      }
      leaveForNextTable("next_room", /*endsChoices=*/true);
      break;
    case BUTTON_START_MATCH:
      // In the Result phase the half-second wait may still be on; replayGame settles that result
      // before the new start.
      if (phase_ == TablePhase::Result || phase_ == TablePhase::Settled) {
        detachAllNamed(kFinishPopUp);
        replayGame();
      } else if (!iStarted_) {
        pluginHelper_->logFireBaseEvent("start_match_fromprofile");
        onStartBtn();
      }
      break;
    case BUTTON_ABORT_OK:
      leaveToMenu(MenuLeave::ClearFlags);
      break;
    case BUTTON_CLOSE_RESULT:
      onEyeBtn();
      break;
    default:
      break;
  }
}

template <class Board>
void LiveTable<Board>::leaveRoomAndQuit() {
  beginLeaving();
  clearPrivateAndAutoNext();
  // Set before the host is asked to leave, because leaveRoomFinished reads the job when the host
  // is done and ends the application on this one.
  leaveJob_ = LEAVE_JOB_QUIT_APP;
  quickAfterLeave_ = true;
  leaveRoomOnHost();
  thinkingSpinner_->setPosition(visibleCenter(visibleSize_));
  thinkingSpinner_->setGlobalZOrder(kAboveBoardsZOrder);
  thinkingSpinner_->setVisible(true);
}

template <class Board>
void LiveTable<Board>::onMenuBtn() {
  if (OnlinePopUp* menu = OnlinePopUp::toggle(*this, this, this, GAME_TYPE_PLAY)) {
    onMenuOpened(*menu);
  }
}

template <class Board>
void LiveTable<Board>::onFirstKeyClick() {
  pluginHelper_->logFireBaseEvent("GameScene_onFirstKeyClick");
  onMenuBtn();
}

template <class Board>
void LiveTable<Board>::onDoubleKey() {
  if (getIsGameStarted() && !getIsGameFinished()) {
    askExit();
  } else {
    leaveRoomAndQuit();
  }
}

template <class Board>
void LiveTable<Board>::showDrawRequest() {
  if (!getIsGameStarted()) return;
  askConfirm(CONFIRM_ANSWER_DRAW, "Draw", "Do you agree\nto draw the game?", "Cầu Hoà",
             "Đối thủ muốn hoà\nBạn có đồng ý?");
}

template <class Board>
void LiveTable<Board>::showDrawRefuse() {
  drawRefused_ = true;
  showBoardNotice(userModel_->getText("Opponent refuses to draw"));
}

template <class Board>
void LiveTable<Board>::askLeaveRoom() {
  askConfirm(CONFIRM_LEAVE_ROOM, "Leave Room", "You will lose\n the game", "Rời Bàn",
             "Bạn Sẽ Bị Thua");
}

template <class Board>
void LiveTable<Board>::askExit() {
  askConfirm(CONFIRM_EXIT, "Exit", "You will lose\n the game", "Thoát", "Bạn Sẽ Bị Thua");
}

template <class Board>
void LiveTable<Board>::askConfirm(CONFIRM_TYPE type, const char* englishTitle,
                                  const char* englishMessage, const char* vietnameseTitle,
                                  const char* vietnameseMessage) {
  ConfirmPopUp* dialog = ConfirmPopUp::create();
  if (!dialog) return;
  // The type tells forgetLastGame which open questions belong to a game that is over.
  dialog->setYesType(type);
  // Every language but English gets the Vietnamese text.
  if (userModel_->getLanguage() == LANGUAGE_ENGLISH) {
    dialog->addInfo(englishTitle, englishMessage, false);
  } else {
    dialog->addInfo(vietnameseTitle, vietnameseMessage, false);
  }
  dialog->setPopUpDelegate(this);
  attach(dialog, variant().popUpZOrder);
}

template <class Board>
void LiveTable<Board>::clearPrivateAndAutoNext() {
  setIsPrivate(false);
  userModel_->setIsAutoNextMatch(false);
}

template <class Board>
void LiveTable<Board>::leaveToMenu(MenuLeave how) {
  if (how != MenuLeave::KeepFlags) clearPrivateAndAutoNext();
  // Settles a waiting result and stops the board before the host is told that the user leaves.
  beginLeaving();
  leaveRoomOnHost();
  if (how == MenuLeave::ClearFlagsThroughAdvert) {
    // The advertisement opens over the menu that follows the splash.
    engine::scenes().replace(AdLoadScene::createScene());
  } else {
    openMenu();
  }
}

template <class Board>
void LiveTable<Board>::openMenu() {
  engine::scenes().replace(MenuScene::createScene());
}

template <class Board>
void LiveTable<Board>::leaveForNextTable(const char* event, bool endsChoices) {
  // Switched off at once, so that a second tap cannot request another leave; addStartBtn switches
  // it on again at the next table.
  nextTableButton_->setTouchable(false);
  pluginHelper_->logFireBaseEvent(event);
  beginLeaving();
  thinkingSpinner_->setVisible(true);
  leaveJob_ = LEAVE_JOB_NEXT_TABLE;
  if (endsChoices) clearPrivateAndAutoNext();
  leaveRoomOnHost();
}

template <class Board>
void LiveTable<Board>::resignAndLeave(bool quitsApp) {
  if (!quitsApp && variant().leaveYesEvent) {
    pluginHelper_->logFireBaseEvent(variant().leaveYesEvent);
  }
  // The question may outlive its game: a game that has its result, or was aborted, is only left.
  const bool resigns = isGameRunning();
  // Stored here because no result will be: once the table is leaving, onPlayerWin turns reports
  // away.
  if (resigns && board_) board_->saveGameToHistory(RESULT_LOSS, storedOpponentName());
  // The app ends when the leave completes: what the game changed in the settings is kept.
  if (quitsApp) userModel_->commitSetting();
  stopAlarm();
  beginLeaving();
  // Uses the answer taken before beginLeaving, which has ended the Running phase by now.
  if (resigns) surrenderOnHost();
  if (quitsApp) {
    leaveRoomAndQuit();
  } else {
    leaveToMenu(MenuLeave::ClearFlagsThroughAdvert);
  }
}

template <class Board>
void LiveTable<Board>::beginLeaving() {
  // Comes before the phase changes, since a result can be settled only in the Result phase.
  settleResult();
  // A leave may pass here twice, as from resignAndLeave into leaveToMenu; the second pass finds
  // the phase already set.
  if (phase_ != TablePhase::Leaving) moveTo(TablePhase::Leaving);
  stopGame();
}

template <class Board>
void LiveTable<Board>::stopGame() {
  stopUpdates();
  // Without a board only the clocks have to stop.
  if (!board_) return;
  board_->abandonGame();
  board_->lockBoard();
}

template <class Board>
void LiveTable<Board>::stopAlarm() {
  // The sound's id has a meaning only while the flag is set.
  if (!timeAleart_) return;
  engine::audio().stop(static_cast<int>(aleartID_));
  timeAleart_ = false;
}

// The method bodies are in this source, not in the header, so a table for another board type needs
// its own line here to link.
template class LiveTable<OnlineBoard>;
template class LiveTable<BlindBoard>;
