/*
 * Holds what both table variants share: the game's phase, the player panels, clocks, chat,
 * spectators, coins and profile cards. Subclasses supply the differences through hooks such as
 * variant(), boardSkin() and boardPicture(). Building has an order: init makes uiLayer_, the
 * panels come next, and then the clocks and the search display, which are placed from the panels'
 * nodes. One phase value answers the started and finished questions, and these decide what a card,
 * a wave or a trip to the background may do. Names, ratings and scores live in the user records
 * and the series, so labels can be rebuilt from them.
 */
#include "scenes/match/TableScene.h"

#include <cassert>
#include <functional>
#include <initializer_list>
#include <utility>

#include "bridge/PluginHelper.h"
#include "core/Fonts.h"
#include "core/SoundEffect.h"
#include "core/SpriteDownloader.h"
#include "core/UserDataController.h"
#include "core/UserModel.h"
#include "core/cuti.h"
#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "kit/BoardNotice.h"
#include "kit/Buttons.h"
#include "kit/ChatLine.h"
#include "kit/CoinReward.h"
#include "kit/CountryFlag.h"
#include "kit/EmojiFlight.h"
#include "kit/HardKeyLayer.h"
#include "kit/Pictures.h"
#include "kit/PlayerPanel.h"
#include "kit/ScreenLook.h"
#include "popups/AudiencePopUp.h"
#include "popups/OnlinePopUp.h"
#include "popups/OtherProfilePopUp.h"
#include "popups/UserProfilePopUp.h"
#include "scenes/match/TimeControl.h"

namespace actions = engine::actions;

namespace {

constexpr engine::Color kTableColor{235, 234, 212, 255};
constexpr engine::Color kClockColor{79, 93, 115, 255};
constexpr engine::Color kPresentGreen{78, 163, 51, 255};
constexpr engine::Color kAbsentGrey{166, 166, 166, 255};
// Seconds after the request at which the labels are rebuilt. scheduleDeferredNameLabelRebuild
// pairs each entry with one timer key, so the array, its two loops and the variant's key list must
// keep the same length of three.
constexpr float kRebuildDelays[] = {0.02f, 0.18f, 0.45f};
// The raise of the tall boards on a tablet.
constexpr float kLongBoardRaise = 25;
constexpr int kNameFontSize = 60;

engine::Point centerOfContent(const engine::Node& node) { return node.size().center(); }

engine::Point centerOf(const engine::Rect& rect) { return rect.origin + rect.size.center(); }

}  // namespace

TableScene::TableScene()
    : pluginHelper_(PluginHelper::getInstance()), userModel_(UserModel::getInstance()) {
  // Set in the constructor, so the model already marks a game scene as waiting before init builds
  // anything.
  userModel_->setIsGameSceneWaiting(true);
  setChatEnabled(true);
}

// The downloader is a singleton and outlives the table. Clearing its delegate keeps a picture that
// arrives late from being reported to a destroyed table.
TableScene::~TableScene() { SpriteDownloader::getInstance()->setDelegate(nullptr); }

bool TableScene::init() {
  setGradient(kTableColor, kTableColor);
  visibleSize_ = engine::director().visibleSize();
  // The opponent's record exists from the start, even with nobody seated. addPlayerPanels
  // dereferences it, so init has to run first.
  opponentUser_ = std::make_unique<ChessUser>();
  boardIdx_ = userModel_->getBoardType();
  // Panels, clocks, chat lines and avatars hang on this layer, while cards and the thinking
  // spinner hang on the table itself. A lookup by name must therefore ask the right parent:
  // kOtherAvatar is found on uiLayer_, kOpponentProfile on the table.
  uiLayer_ = engine::Layer::create();
  attach(uiLayer_.get());
  engine::device().keepScreenOn(true);
  return true;
}

void TableScene::onExit() {
  // The subscription's callback holds a plain pointer to the table, so it ends here. The rebuild
  // timers hold a Retained one, and stopping them ends their claim on the table.
  rendererListener_.reset();
  stopUpdatesAndTimers();
  ColorLayer::onExit();
}

// The phase

bool TableScene::isAllowedMove(TablePhase from, TablePhase to) {
  using P = TablePhase;
  // Staying in the same phase is allowed even for Result and Leaving, so a repeated report from
  // the host does no harm.
  if (from == to) return true;
  // A game with its result is settled before the table does anything else with it.
  if (from == P::Result) return to == P::Settled;
  // Back to the search: the host completed a leave (or asked for none).
  if (to == P::Searching) return true;
  // Searching as a target was accepted above and Result as a source was handled there, so the
  // switch decides the remaining pairs. For example, Running to Aborted passes, but Aborted to
  // Running does not: an aborted game can only be left or searched away from.
  switch (from) {
    case P::Searching:
    case P::Seated:
      return to == P::Seated || to == P::Starting || to == P::Running || to == P::Leaving;
    case P::Starting:
      return to == P::Running || to == P::Aborted || to == P::Result || to == P::Leaving;
    case P::Running:
      return to == P::Aborted || to == P::Result || to == P::Leaving;
    case P::Aborted:
      return to == P::Leaving;
    // A settled table can seat players again without a new search. It cannot go straight to
    // Starting; it has to pass through Seated.
    case P::Settled:
      return to == P::Seated || to == P::Leaving;
    case P::Result:
    case P::Leaving:
      return false;
  }
  return false;
}

// Moves the table along the permitted paths. The assert disappears in builds with NDEBUG, where
// the phase is set in any case, so a caller unsure of the move should ask isAllowedMove first.
void TableScene::moveTo(TablePhase next) {
  assert(isAllowedMove(phase_, next));
  phase_ = next;
  // The user's start belongs to one game.
  if (next == TablePhase::Searching || next == TablePhase::Seated || next == TablePhase::Settled) {
    // Running, Starting, Aborted, Result and Leaving keep the mark. The three phases named here
    // come before or after a game, where an old start must not count for the next one.
    iStarted_ = false;
  }
}

bool TableScene::getIsPrivate() const { return userModel_->getIsPrivate(); }

void TableScene::setIsPrivate(bool value) { userModel_->setIsPrivate(value); }

// Result counts as both started and finished, because the game has ended but is not yet settled.
// Leaving counts as finished but not as started, even when the table was left in the middle of a
// game.
bool TableScene::getIsGameFinished() const {
  return phase_ == TablePhase::Result || phase_ == TablePhase::Settled ||
         phase_ == TablePhase::Leaving;
}

bool TableScene::getIsGameStarted() const {
  return phase_ == TablePhase::Starting || phase_ == TablePhase::Running ||
         phase_ == TablePhase::Aborted || phase_ == TablePhase::Result;
}

// True as long as no game is under way or over, and also for an aborted one, although
// getIsGameStarted is true for Aborted as well.
bool TableScene::getStartPending() const {
  return isBeforeGame() || phase_ == TablePhase::Starting || phase_ == TablePhase::Aborted;
}

// The accessors put the table in a phase directly: no move is asked of them.
void TableScene::setIsGameStarted(bool value) { phase_ = phaseOf(value, getIsGameFinished()); }

// The other flag is read from the current phase, so just one of the two changes. From Result,
// setting finished to false gives started true and finished false, which phaseOf turns into
// Running. These setters bypass moveTo, so iStarted_ keeps its value.
void TableScene::setIsGameFinished(bool value) { phase_ = phaseOf(getIsGameStarted(), value); }

// Maps two flags back to one of eight phases. Several phases share the same flags, so the current
// phase settles which one is meant, and a finer phase is kept when the flags still fit it.
TablePhase TableScene::phaseOf(bool started, bool finished) const {
  if (started && finished) return TablePhase::Result;
  if (started) {
    // Running and Aborted both read as started and unfinished, so setting the same flags again
    // must not throw them back to Starting. Any other phase except Result begins at Starting: a
    // Seated table with started set to true lands there.
    if (phase_ == TablePhase::Running || phase_ == TablePhase::Aborted) return phase_;
    return phase_ == TablePhase::Result ? TablePhase::Running : TablePhase::Starting;
  }
  // Leaving already reads as finished without started and stays as it is; turning it into Settled
  // would make a table on its way out seatable again.
  if (finished) return phase_ == TablePhase::Leaving ? phase_ : TablePhase::Settled;
  return phase_ == TablePhase::Searching ? phase_ : TablePhase::Seated;
}

bool TableScene::isLongBoard() const {
  // The raises for tall boards apply on tablets alone. On a phone the same three skins give false,
  // and the buttons and clocks keep their normal places.
  const int skin = boardSkin();
  return (skin == 3 || skin == 4 || skin == 5) && userModel_->getIsTablet();
}

// Player panels

void TableScene::updateUserNames(const std::string&) {
  // The refresh runs later through the scheduler. The Retained capture keeps the table alive until
  // then, and the pointers are checked inside, when the work runs, because the panels may not be
  // built yet. Values are read at that moment too, so a rating set after the call but before the
  // run is shown.
  engine::scheduler().post([self = engine::Retained<TableScene>(this)] {
    TableScene& table = *self;
    if (!table.myNameLabel_ || !table.otherNameLabel_ || !table.otherTotalLabel_ ||
        !table.myUser_ || !table.opponentUser_)
      return;
    table.myNameLabel_->setText(table.myUser_->getName());
    table.otherNameLabel_->setText(table.otherUserName_);
    table.otherTotalLabel_->setText(cuti::doubleToString(table.opponentUser_->getElo()));
    // fitName measures the label, so it must follow setText; otherwise the old name's width would
    // decide the alignment.
    fitName(*table.otherNameLabel_, table.wNameFr_);
    fitName(*table.myNameLabel_, table.wNameFr_);
  });
}

void TableScene::displayMyInfo() {
  if (!myNameLabel_ || !myTotalLabel_ || !myUser_) return;
  myNameLabel_->setText(myUser_->getName());
  myTotalLabel_->setText(cuti::doubleToString(myUser_->getElo()));
  fitName(*myNameLabel_, wNameFr_);
}

void TableScene::onSpriteDownloaded(engine::Sprite* sprite) {
  // An empty name label means nobody sits opposite, so a picture that arrives then is discarded.
  // The check also protects the code below, which needs the panel's avatar button.
  if (!sprite || !otherNameLabel_ || otherNameLabel_->text().empty()) return;
  sprite->setAnchor({1, 0.5f});
  sprite->setPosition({visibleSize_.width, otherAvatarButton_->position().y});
  uiLayer_->attachNamed(sprite, kOtherAvatar, 2);
  // The button turns transparent and stays in the tree, since the picture takes its height from
  // it. The picture is then passed to an opponent's card that is already open.
  otherAvatarButton_->setOpacity(0);
  controlNodes_.emplace_back(sprite);
  syncOpponentCardAvatar(*sprite);
}

void TableScene::updateUserCountry(const std::string& uid, const std::string& countryCode) {
  if (uid != otherUid_ || !otherInfoFrame_) return;
  bool removedOne = false;
  // childNamed gives one node per call, so the loop runs until none is left, clearing several
  // flags if several were attached. The event is logged once, however many were removed.
  while (engine::Node* old = otherInfoFrame_->childNamed(kOpponentFlag)) {
    old->detach();
    removedOne = true;
  }
  if (removedOne) pluginHelper_->logFireBaseEvent("old_flag_removed");
  engine::Button* flag =
      createCountryFlagButton(countryCode, "show_other_countryname", /*wrapsOnTablets=*/false);
  // The old flag is already gone here, so a code that yields no button leaves the opponent without
  // a flag and not with the previous opponent's.
  if (!flag) return;
  flag->setAnchor({1, 1});
  flag->setPosition({otherInfoFrame_->size().width, -30});
  otherInfoFrame_->attachNamed(flag, kOpponentFlag);
}

void TableScene::scheduleDeferredNameLabelRebuild() {
  const char* const* keys = variant().rebuildTimers;
  // Earlier timers are stopped before any is started. Coming to the foreground and a renderer
  // rebuild can both ask for this within moments, and the second request restarts the three delays
  // without adding to them.
  for (int i = 0; i < 3; ++i) stopTimer(keys[i]);
  for (int i = 0; i < 3; ++i) {
    startTimer(keys[i], kRebuildDelays[i], [self = engine::Retained<TableScene>(this)] {
      self->rebuildNameLabelsAfterSurfaceRestore();
    });
  }
}

void TableScene::rebuildNameLabelsAfterSurfaceRestore() {
  // Swaps a label for a fresh one in the same parent. The label comes by reference so the table's
  // member follows the swap. The text comes by value because callers pass the old label's own
  // text, which must outlive it. The parent is read before detach, after which the label no longer
  // has one.
  const auto rebuilt = [](engine::Retained<engine::Label>& label, std::string text) {
    engine::Node* parent = label->parent();
    label->detach();
    label = engine::Label::create(std::move(text), kPlainFont, kNameFontSize);
    label->setAnchor({0.5f, 0.5f});
    label->setPosition(centerOfContent(*parent));
    parent->attach(label.get());
  };
  if (myNameLabel_ && myUser_ && myNameLabel_->parent()) {
    rebuilt(myNameLabel_, myUser_->getName());
    fitName(*myNameLabel_, wNameFr_);
  }
  if (myTotalLabel_ && myTotalLabel_->parent()) rebuilt(myTotalLabel_, myTotalLabel_->text());
  if (otherNameLabel_ && opponentUser_) {
    // The seated name has priority over the record's. With both empty there is nothing to show and
    // the label is left alone.
    const std::string name = otherUserName_.empty() ? opponentUser_->getName() : otherUserName_;
    if (!name.empty() && otherNameLabel_->parent()) {
      // A name hidden behind "***" stays hidden after the rebuild, since the label's text is the
      // one place where that choice is kept.
      rebuilt(otherNameLabel_, otherNameLabel_->text() == "***" ? "***" : name);
      fitName(*otherNameLabel_, wNameFr_);
    }
  }
  if (otherTotalLabel_ && otherTotalLabel_->parent()) {
    rebuilt(otherTotalLabel_, otherTotalLabel_->text());
  }
}

void TableScene::showElo(int myElo, int myWins, int myLosses, int otherElo, int otherWins,
                         int otherLosses) {
  if (myUser_) {
    myUser_->setElo(myElo);
    myUser_->setWin(myWins);
    myUser_->setLoose(myLosses);
  }
  // myUser_ can be a different record from the model's user, so the rating is written to both.
  // Wins and losses go to myUser_ alone.
  userModel_->getUser()->setElo(myElo);
  if (myTotalLabel_) myTotalLabel_->setText(cuti::doubleToString(myElo));
  // With no opponent's name on show, the second half of the report is ignored, so the record and
  // rating of an empty seat stay unchanged.
  if (!otherNameLabel_ || otherNameLabel_->text().empty()) return;
  opponentUser_->setElo(otherElo);
  opponentUser_->setWin(otherWins);
  opponentUser_->setLoose(otherLosses);
  if (otherTotalLabel_) otherTotalLabel_->setText(cuti::doubleToString(otherElo));
}

std::string TableScene::formatUserName(const std::string& name) {
  // Ten characters or fewer pass unchanged. "Christopher" has eleven and becomes "Christophe...",
  // so the result is never longer than thirteen.
  return name.size() > 10 ? name.substr(0, 10) + "..." : name;
}

// Places a name inside a frame of the given width. A wider name is set flush left so that its
// beginning shows; a narrower one is centred. With a width of 200, a label of 260 starts at 0 and
// one of 150 has its centre at 100. The height is kept.
void TableScene::fitName(engine::Label& label, float clipWidth) {
  const float y = label.position().y;
  if (label.size().width > clipWidth) {
    label.setAnchor({0, 0.5f});
    label.setPosition({0, y});
  } else {
    label.setAnchor({0.5f, 0.5f});
    label.setPosition({0.5f * clipWidth, y});
  }
}

// The opponent's presence

void TableScene::onUserWaveBack(const std::string&) {
  // A wave matters before the game. Once started, the phase tells enough, and the presence dot is
  // left alone.
  if (getIsGameStarted()) return;
  stopTimer(kPresenceTimer);
  updateOpponentStatus(true);
}

void TableScene::onOpponentOffline(float) { updateOpponentStatus(false); }

void TableScene::updateOpponentStatus(bool online) {
  // The start mark is created with opacity 0. Above 200 it counts as shown, and the opponent's
  // start already proves presence, so the dot is not redrawn.
  if (otherStartMark_ && otherStartMark_->opacity() > 200) return;
  if (!presenceDot_) {
    presenceDot_ = engine::Canvas::create();
    uiLayer_->attach(presenceDot_.get());
  }
  presenceDot_->clear();
  const engine::Point clock = otherMoveLabel_->position();
  presenceDot_->addDot({{clock.x, clock.y - 120}, 35, online ? kPresentGreen : kAbsentGrey});
  // The old blinking is stopped before new blinking starts, or two fades would run on one dot.
  // Opacity is then reset because the stop may have caught the dot half faded. One blink lasts
  // 0.75 + 0.5 + 0.5 = 1.75 seconds.
  presenceDot_->stopActions();
  presenceDot_->setOpacity(255);
  presenceDot_->play(actions::forever(
      actions::sequence({actions::wait(0.75f), actions::fadeOut(0.5f), actions::fadeIn(0.5f)})));
}

// Coins and scores

void TableScene::onCoinRewarded(int amount) {
  // Coins are credited before the card is refreshed, so the card reads the new total. Clearing the
  // video flag lets onAppEnterBackground treat the next switch away as the user leaving.
  creditCoins(amount);
  setIsShowingVideo(false);
  showCoinChange("+" + cuti::doubleToString(amount), 2.5f);
  playSoundEffect("ruby_sound.mp3");
  refreshMyCard(CardNews::VideoClosed);
}

void TableScene::onVideoAdReady() { refreshMyCard(CardNews::VideoReady); }

void TableScene::addScore(float mine, float opponent) {
  // Both values replace the stored totals. They are kept even before the panels exist:
  // addPlayerPanels writes the stored numbers into the new score labels.
  series_.mine = mine;
  series_.opponent = opponent;
  series_.showOn(myScoreLabel_.get(), otherScoreLabel_.get());
}

void TableScene::showCoinChange(const std::string& text, float seconds) {
  if (!myInfoFrame_) return;
  const engine::Point frame = myInfoFrame_->position();
  const engine::Size frameSize = myInfoFrame_->size();
  // The leading colons choose the free function; without them the name would resolve to this
  // member. The text appears below the user's info frame, centred on it, and its label is named so
  // it can be found later.
  const RewardFloat shown = ::showCoinChange(
      *uiLayer_, {frame.x + 0.5f * frameSize.width, frame.y - 1.5f * frameSize.height}, text,
      kBrown, seconds);
  if (shown.label) shown.label->setName(kRewardCoinLabel);
}

// Chat and spectators

void TableScene::showChatMsg(const std::string& text) {
  // The opponent's lines follow the setting in UserModel, while spectators' lines follow the
  // table's own switch, so either can be silenced without the other.
  if (!userModel_->getIsChatEnabled()) return;
  if (userModel_->isEmojiMsg(text)) {
    showChatEmoji(text);
    return;
  }
  const float raise = userModel_->getIsTablet() ? 25 : 0;
  // Anchored at its top right corner, the line ends just short of the screen's right edge and
  // grows to the left, under the opponent's panel.
  putChatLine(text, {1, 1}, {0.99f * visibleSize_.width, chatLineY() + raise});
}

void TableScene::showAudienceChatMsg(const std::string& name, const std::string& text) {
  if (!getChatEnabled()) return;
  if (userModel_->isEmojiMsg(text)) {
    showAudienceChatEmoji(text);
    return;
  }
  putChatLine(name + ": " + text, {0.5f, 1},
              {0.5f * visibleSize_.width, chatLineY() + audienceRaise()});
}

void TableScene::showChatEmoji(const std::string& code) {
  if (!otherInfoFrame_) return;
  const engine::Size frame = otherInfoFrame_->size();
  const float raise = variant().raisesOpponentEmoji ? audienceRaise() : 0;
  // The position is relative to the opponent's info frame, because the emoji is attached to that
  // frame. The spectators' version below attaches to uiLayer_ and so counts in screen terms.
  flyEmoji(code, *otherInfoFrame_, {0.5f * frame.width, -0.1f * frame.height + raise});
}

void TableScene::showAudienceChatEmoji(const std::string& code) {
  if (!otherInfoFrame_) return;
  flyEmoji(
      code, *uiLayer_,
      {0.5f * visibleSize_.width,
       otherInfoFrame_->position().y - 1.1f * otherInfoFrame_->size().height + audienceRaise()});
}

void TableScene::updateAudienceCount(int count) {
  // Zero spectators hides both the icon and the number. The invisible button over the icon stays,
  // and its handler checks the icon before acting.
  if (count < 1) {
    audienceCountLabel_->setVisible(false);
    audienceIcon_->setVisible(false);
    return;
  }
  // The first spectator needs the series score, so it is sent with the first count above zero. The
  // flag keeps later counts from sending it again.
  if (!scoreWritten_) {
    scoreWritten_ = true;
    pluginHelper_->writeScore(series_.mine, series_.opponent);
  }
  audienceCountLabel_->setText(cuti::doubleToString(count));
  audienceCountLabel_->setVisible(true);
  audienceIcon_->setVisible(true);
}

void TableScene::AddAnAudience(const std::string& uid, const std::string& name) {
  passToAudienceList(uid, name);
}

void TableScene::putChatLine(const std::string& line, engine::Point anchor,
                             engine::Point position) {
  // Opponent and spectators share one chatLabel_, so both kinds of line go through the same
  // member.
  showChatLine(chatLabel_, *uiLayer_, line, anchor, position, visibleSize_.width,
               {kTopZOrder, 9998, kChatFrame, chatLift(variant().drawsChatOnTop)});
}

float TableScene::chatLineY() const {
  // The clock hangs from its top edge, so 1.2 heights down is 0.2 below its bottom. With the top
  // at 1000 and a height of 70, the clock ends at 930 and the line starts at 916.
  return otherMoveLabel_->position().y - 1.2f * otherMoveLabel_->size().height;
}

float TableScene::audienceRaise() const {
  if (!userModel_->getIsTablet()) return 0;
  return isLongBoard() ? 50 : 30;
}

void TableScene::flyEmoji(const std::string& code, engine::Node& parent, engine::Point position) {
  showEmojiFlight(code, parent, position, visibleSize_.height,
                  {0, kTopZOrder, chatLift(variant().drawsChatOnTop)});
}

// The application leaves the screen and comes back

void TableScene::onAppEnterBackground() {
  // A video covers the app without the user leaving it.
  if (getIsShowingVideo()) return;
  // Covers Starting, Running and Aborted: the room is taken off the playing list, but the table is
  // not left, so the user can come back to the game.
  if (getIsGameStarted() && !getIsGameFinished()) {
    pluginHelper_->removePlayingRoom();
    return;
  }
  // The owner of a waiting private room leaves the app to send its number to a friend.
  if (getIsGameFinished() || !childNamed(kPrivateRoomLabel)) {
    pluginHelper_->checkInterstitialAndLeaveRoom();
  }
}

void TableScene::onAppEnterForeground() {
  pluginHelper_->checkGhostRoom();
  scheduleDeferredNameLabelRebuild();
  // The pending video reward is taken here alone: coins of another kind (the day's) credited
  // meanwhile must not wipe it.
  const int pending = rewardedCoin_;
  if (pending <= 0) return;
  // Cleared before the reward is paid, so that a second return to the foreground during the
  // payment cannot credit the same coins again.
  rewardedCoin_ = 0;
  onCoinRewarded(pending);
}

// The screen

void TableScene::addBackKeyLayer() { attach(HardKeyLayer::create(this)); }

void TableScene::addTopButtons() {
  const float top = screenTop(visibleSize_.height);
  const float middle = 0.5f * visibleSize_.width;
  const float raise = isLongBoard() ? kLongBoardRaise : 0;

  menuButton_ = engine::Button::create("puzzle_select_btn.png");
  menuButton_->setAnchor({0.5f, 1});
  menuButton_->setPosition({middle, top});
  menuButton_->setZoomsWhenPressed(true);
  uiLayer_->attach(menuButton_.get());
  onRelease(*menuButton_, [this] {
    // Toggle gives no menu when the press leaves none open, and then there is nothing to raise or
    // report. A new menu gets the top order so that it lies above the boards.
    if (auto* menu = OnlinePopUp::toggle(*this, this, this, GAME_TYPE_PLAY)) {
      menu->setZOrder(kTopZOrder);
      onMenuOpened(*menu);
    }
  });
  const float menuHeight = menuButton_->size().height;

  audienceIcon_ = engine::Button::create("eye_wood_1.png");
  audienceIcon_->setAnchor({0.5f, 1});
  audienceIcon_->setPosition({middle, top - 1.25f * menuHeight});
  audienceIcon_->setScale(0.9f);
  audienceIcon_->setVisible(false);
  audienceIcon_->setZoomsWhenPressed(true);
  uiLayer_->attach(audienceIcon_.get());
  engine::Button* hit = engine::Button::create("empty_btn.png");
  // Stretches the blank picture over the icon at the icon's own scale of 0.9. With an icon 120
  // wide and a blank of 40, the factor is 0.9 * 120 / 40 = 2.7. Position and anchor are copied
  // from the icon so that the two coincide.
  hit->setScale(0.9f * audienceIcon_->size().width / hit->size().width,
                0.9f * audienceIcon_->size().height / hit->size().height);
  hit->setAnchor({0.5f, 1});
  hit->setPosition(audienceIcon_->position());
  hit->setSwallowsTouches(false);
  hit->setZoomsWhenPressed(true);
  uiLayer_->attach(hit);
  onRelease(*hit, [this] {
    if (audienceIcon_->isVisible()) onAudienceBtn();
  });
  audienceCountLabel_ = engine::Label::create("", kPlainFont, 70);
  audienceCountLabel_->setBold(true);
  audienceCountLabel_->setTextColor(kBrown);
  audienceCountLabel_->setAnchor({0, 0.5f});
  // The bounds are read after the icon has its anchor, scale and place; read earlier they would
  // put the number in the wrong spot.
  const engine::Rect icon = audienceIcon_->boundsInParent();
  audienceCountLabel_->setPosition({icon.right() + 10, centerOf(icon).y});
  uiLayer_->attach(audienceCountLabel_.get());

  // The next-table and eye buttons share this spot, and the eye starts hidden. Whoever shows one
  // should hide the other. With the top at 1900 and a menu height of 100 the spot is at 1765, or
  // 1790 on a tall board.
  const engine::Point belowMenu{middle, top - 1.35f * menuHeight + raise};
  nextTableButton_ = engine::Button::create("replay_btn.png");
  nextTableButton_->setAnchor({0.5f, 1});
  nextTableButton_->setPosition(belowMenu);
  nextTableButton_->setZoomsWhenPressed(true);
  uiLayer_->attach(nextTableButton_.get());
  onRelease(*nextTableButton_, [this] { onNextTableBtn(); });

  eyeButton_ = engine::Button::create("eye_btn.png");
  eyeButton_->setAnchor({0.5f, 1});
  eyeButton_->setPosition(belowMenu);
  eyeButton_->setVisible(false);
  eyeButton_->setZoomsWhenPressed(true);
  uiLayer_->attach(eyeButton_.get());
}

// Builds both panels with one lambda and stores their parts in the matching members. myUser_ must
// be set beforehand, as it is dereferenced here. Clocks, flag, avatar picture and search display
// all rely on these members, so this step comes before them.
void TableScene::addPlayerPanels() {
  // The user's panel on the left, the opponent's on the right; only the opponent's name hides.
  const auto addPanel = [this](bool isMine) {
    PlayerPanelLook look;
    look.isLeft = isMine;
    look.badgeAnchor = {isMine ? 0.0f : 1.0f, 0.5f};
    look.badgePlace = {isMine ? 1.1f : -0.1f, 0.5f};
    std::function<void()> onName;
    if (!isMine) onName = [this] { onRightNameFrame(); };
    const PlayerPanel panel = attachPlayerPanel(
        *uiLayer_, visibleSize_, isMine ? *myUser_ : *opponentUser_,
        cuti::doubleToString(isMine ? series_.mine : series_.opponent), look,
        [this, isMine] { isMine ? onMyAvatarBtn() : onOtherAvatarBtn(); }, std::move(onName));
    (isMine ? myAvatarButton_ : otherAvatarButton_) = panel.avatar;
    (isMine ? myNameFrame_ : otherNameFrame_) = panel.nameFrame;
    (isMine ? myNameLabel_ : otherNameLabel_) = panel.nameLabel;
    (isMine ? myInfoFrame_ : otherInfoFrame_) = panel.infoFrame;
    (isMine ? myTotalLabel_ : otherTotalLabel_) = panel.ratingLabel;
    (isMine ? myScoreLabel_ : otherScoreLabel_) = panel.scoreLabel;
    // Both panels write the same field, and the opponent's, added last, remains. Later fitName
    // calls use it for either name, so the two frames need equal widths.
    wNameFr_ = panel.nameWidth;
    fitName(*panel.nameLabel, wNameFr_);
  };
  addPanel(true);
  addPanel(false);

  thinkingSpinner_ = pictureOrBlank("player_thinking_3.png");
  thinkingSpinner_->setAnchor({0.5f, 0.5f});
  thinkingSpinner_->setPosition(myAvatarButton_->position());
  thinkingSpinner_->setVisible(false);
  // The rotation runs from the start, a quarter turn per second, even while the spinner is hidden.
  // Showing it later takes no more than setVisible.
  thinkingSpinner_->play(actions::forever(actions::rotateBy(360, 4)));
  attach(thinkingSpinner_.get(), 3);
}

void TableScene::addClockLabels() {
  // The table's time setting supplies the text, and a setting without a limit per move falls back
  // to "1:0".
  const std::string perMove = TimeControl::ofTable(getIsPrivate()).perMoveLabel().value_or("1:0");
  const float raise = isLongBoard() ? kLongBoardRaise : 0;
  const auto addClock = [&](engine::Button& avatar, engine::Retained<engine::Label>& label,
                            engine::Retained<engine::Sprite>& mark, float markRaise) {
    label = engine::Label::create(perMove, kTitleFont, 60);
    label->align(engine::Label::Horizontal::Center);
    label->setTextColor(kClockColor);
    label->setAnchor({0.5f, 1});
    const engine::Rect bounds = avatar.boundsInParent();
    label->setPosition({centerOf(bounds).x, avatar.position().y - 0.525f * bounds.size.height});
    uiLayer_->attach(label.get());
    mark = pictureOrBlank("start_fight.png");
    mark->setAnchor({0.5f, 1});
    // The mark is a child of the clock, so this place is relative to the clock's corner and
    // follows it when it moves. It starts transparent; its opacity later tells
    // updateOpponentStatus whether the opponent has started.
    mark->setPosition({0.5f * label->size().width, -0.1f * label->size().height + markRaise});
    mark->setScale(0.5f);
    mark->setOpacity(0);
    label->attach(mark.get());
  };
  addClock(*myAvatarButton_, myMoveLabel_, myStartMark_, raise);
  addClock(*otherAvatarButton_, otherMoveLabel_, otherStartMark_,
           variant().raisesOtherStartMark ? raise : 0);
  // The distance from the top of the screen down to the lower edge of the user's clock. With a
  // screen of 1920, an avatar at 1700 and 200 high, and a clock 70 high, it is 1920 - (1700 - 105
  // - 70) = 395. Both avatars are taken to be equally high.
  flyS_ = visibleSize_.height -
          (myAvatarButton_->position().y - 0.525f * otherAvatarButton_->size().height -
           myMoveLabel_->size().height);
}

void TableScene::addCountryFlag() {
  const std::string code = userModel_->getCountryCode();
  // A code shorter than two characters cannot name a country, so the event is logged and the panel
  // stays without a flag.
  if (code.size() < 2) {
    pluginHelper_->logFireBaseEvent("empty_country_code");
    return;
  }
  engine::Button* flag =
      createCountryFlagButton(code, "show_my_countryname", variant().wrapsMyCountryNameOnTablets);
  if (!flag) return;
  flag->setAnchor({0, 1});
  flag->setPosition({0, -30});
  myInfoFrame_->attach(flag);
}

void TableScene::addMyAvatarPicture() {
  // The list is started afresh, so this runs once the panels, clocks and menu button exist and
  // before an opponent's picture is added. A later call would drop that picture from the list.
  controlNodes_.clear();
  engine::Sprite* picture = nullptr;
  // The saved file has priority over the picture held in the model. With neither, no sprite is
  // made and the avatar button stays visible.
  if (userModel_->fileExist()) {
    picture = engine::Sprite::create(UserDataController::avatarPath());
  } else if (userModel_->getHasAvatar() && userModel_->getMyAvatar()) {
    // A copy: the model's own sprite may hang on another screen.
    picture = engine::Sprite::create(userModel_->getMyAvatar()->frame());
  }
  if (picture) placeMyAvatar(*picture);
  for (engine::Node* node : std::initializer_list<engine::Node*>{
           myAvatarButton_.get(), otherAvatarButton_.get(), thinkingSpinner_.get(),
           menuButton_.get(), myNameFrame_.get(), myInfoFrame_.get(), otherNameFrame_.get(),
           otherInfoFrame_.get(), myMoveLabel_.get(), otherMoveLabel_.get()}) {
    controlNodes_.emplace_back(node);
  }
}

// The mirror image of onSpriteDownloaded: the picture sits against the left edge at the button's
// height, and the button turns transparent behind it.
void TableScene::placeMyAvatar(engine::Sprite& picture) {
  picture.setAnchor({0, 0.5f});
  picture.setPosition({0, myAvatarButton_->position().y});
  uiLayer_->attachNamed(&picture, kMyAvatar, 2);
  controlNodes_.emplace_back(&picture);
  myAvatarButton_->setOpacity(0);
}

void TableScene::startSearching() {
  // The thinking spinner is borrowed for the search, moved to the middle of the screen and shrunk.
  // Its place beside the avatar and its scale have to be restored before it marks a player's turn.
  thinkingSpinner_->setPosition({0.5f * visibleSize_.width, 0.5f * visibleSize_.height});
  thinkingSpinner_->setScale(0.35f);
  thinkingSpinner_->setVisible(true);

  searchGlass_ = pictureOrBlank("glass.png");
  const float width = otherInfoFrame_->size().width;
  searchGlass_->setAnchor({0.5f, 0.5f});
  searchGlass_->setPosition({0.5f * width, otherInfoFrame_->size().height});
  searchGlass_->setScale(0.5f);
  // The three steps add up to zero, so the glass does not drift: with a width of 200 it goes from
  // 100 to 160, to 40 and back to 100. The middle step is twice as long and takes twice the time,
  // which keeps the speed even.
  searchGlass_->play(actions::forever(actions::sequence(
      {actions::moveBy({0.3f * width, 0}, 0.35f), actions::moveBy({-0.6f * width, 0}, 0.7f),
       actions::moveBy({0.3f * width, 0}, 0.35f)})));
  otherInfoFrame_->attach(searchGlass_.get());
}

// The controls

void TableScene::onNextTableBtn() {
  // Cards are closed before leaving, so none stays open over the next opponent.
  closeCardsForNextTable();
  leaveForNextTable("home_back_btn", /*endsChoices=*/false);
}

void TableScene::closeCardsForNextTable() {
  detachAllNamed(kOpponentProfile);
  detachAllNamed(kMyProfile);
}

void TableScene::onRightNameFrame() {
  if (!otherNameLabel_ || otherUserName_.empty()) return;
  // The label's own text is the switch: "***" means hidden. otherUserName_ is not touched, so the
  // name can be put back, and the rest of the table goes on using it.
  if (otherNameLabel_->text() == "***") {
    otherNameLabel_->setText(otherUserName_);
    pluginHelper_->logFireBaseEvent(variant().showNameEvent);
  } else {
    otherNameLabel_->setText("***");
    pluginHelper_->logFireBaseEvent(variant().hideNameEvent);
  }
  fitName(*otherNameLabel_, wNameFr_);
}

void TableScene::showStartAndResult(bool visible) {
  // The start button and the result popup exist at different times, so each is looked up and
  // skipped when missing. Cards hide them while open and show them again when closed.
  if (engine::Node* start = childNamed(kStartButton)) start->setVisible(visible);
  if (engine::Node* result = childNamed(kFinishPopUp)) result->setVisible(visible);
}

void TableScene::listenToRendererRecreation() {
  // A second call must not add a second subscription. After onExit has reset the handle, a new
  // call subscribes again.
  if (rendererListener_) return;
  // The table holds the subscription and drops it when it leaves the screen.
  rendererListener_ = engine::events().subscribe(engine::kRendererRecreatedEvent, 100,
                                                 [this] { scheduleDeferredNameLabelRebuild(); });
}

void TableScene::showBoardNotice(const std::string& text, const BoardNoticeLook& look) {
  if (engine::Sprite* picture = boardPicture()) attachBoardNotice(*picture, text, look);
}

// The profile cards and the spectator list

void TableScene::onMyAvatarBtn() {
  pluginHelper_->logFireBaseEvent("LeftAva_Hit");
  // The avatar works as a switch: a press with the card open closes it and brings back what it
  // covered. The start button and the result are hidden only if a card really opened, or nothing
  // would be there to show them again.
  if (childNamed(kMyProfile)) {
    detachAllNamed(kMyProfile);
    showStartAndResult(true);
    onCardClosed(/*byItsButton=*/true);
    return;
  }
  if (openMyCard()) showStartAndResult(false);
}

void TableScene::onOtherAvatarBtn() {
  // No seated name means no opponent and so no card to open.
  if (otherUserName_.empty()) return;
  pluginHelper_->logFireBaseEvent("RightAva_Hit");
  if (childNamed(kOpponentProfile)) {
    detachAllNamed(kOpponentProfile);
    showStartAndResult(true);
    onCardClosed(/*byItsButton=*/true);
    return;
  }
  if (openOpponentCard(/*isAutoShow=*/false)) showStartAndResult(false);
}

void TableScene::onAudienceBtn() {
  if (childNamed(kAudienceList)) {
    detachAllNamed(kAudienceList);
    return;
  }
  pluginHelper_->logFireBaseEvent(variant().getViewersEvent);
  // Viewers are requested at the moment the list opens. Names reach it through AddAnAudience,
  // which discards those that come while no list is open.
  pluginHelper_->getViewers(0);
  openAudienceList();
}

// The cards are opened here alone, so that both tables open them alike.
bool TableScene::openMyCard() {
  UserProfilePopUp* card = UserProfilePopUp::create();
  if (!card) return false;
  card->setDelegate(this);
  attachCard(*card, kMyProfile, /*isAutoShow=*/false);
  // During a game, from Starting to Aborted, the card offers no way to the next table.
  if (getIsGameStarted() && !getIsGameFinished()) card->hideNextBtn();
  return true;
}

bool TableScene::openOpponentCard(bool isAutoShow) {
  OtherProfilePopUp* card = OtherProfilePopUp::create();
  if (!card) return false;
  const engine::Sprite* avatar = uiLayer_->childNamed<engine::Sprite>(kOtherAvatar);
  card->setOtherUid(otherUid_);
  // The card receives a new sprite made from the same frame, because the one on the table already
  // has a parent. Without a picture it gets null.
  card->loadLayer(opponentUser_.get(), avatar ? engine::Sprite::create(avatar->frame()) : nullptr);
  card->setDelegate(this);
  // The automatic mode is set before the card is attached, so the card already knows it when it
  // enters the scene.
  if (isAutoShow) card->layerAutoShow();
  attachCard(*card, kOpponentProfile, isAutoShow);
  if (getIsGameStarted() && !getIsGameFinished()) card->hideNextBtn();
  return true;
}

// Puts a card above the boards in one of two ways. One shown automatically is ordered among the
// table's children; one opened by hand gets a global order, set before it is attached.
void TableScene::attachCard(engine::Node& card, const char* name, bool isAutoShow) {
  if (isAutoShow) {
    attachNamed(&card, name, kAboveBoardsZOrder);
  } else {
    card.setGlobalZOrder(kAboveBoardsZOrder);
    attachNamed(&card, name);
  }
}

void TableScene::openAudienceList() { AudiencePopUp::openOn(*this); }

void TableScene::syncOpponentCardAvatar(engine::Sprite& picture) {
  if (auto* card = childNamed<OtherProfilePopUp>(kOpponentProfile)) card->syncAvatar(&picture);
}

void TableScene::refreshMyCard(CardNews news) {
  auto* card = childNamed<UserProfilePopUp>(kMyProfile);
  if (!card) return;
  // The coin value is refreshed for every kind of news, and the card's video state changes only
  // for the two video events. With no card open nothing is lost, since the coins live outside it.
  card->updateCoinValue();
  if (news == CardNews::VideoClosed) card->onVideoAdClosed();
  if (news == CardNews::VideoReady) card->onVideoAdReady();
}

void TableScene::passToAudienceList(const std::string& uid, const std::string& name) {
  if (auto* list = childNamed<AudiencePopUp>(kAudienceList)) list->addAnAudience(uid, name);
}

bool TableScene::isOpponentCardAutoShown() const {
  // False both when no card is open and when the user opened it by hand, so code that closes
  // automatic cards can spare the user's own.
  const auto* card = childNamed<OtherProfilePopUp>(kOpponentProfile);
  return card && card->getIsAutoShow();
}
