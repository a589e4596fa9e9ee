/*
 * Runs the screen of a watched room. Moves from the host pass through the queue to the board that
 * a subclass supplies; the board answers through onPlayerMoved, which pops the queue and hands the
 * clocks over. Once per frame, update sends out the move that is due and ticks the thinking side's
 * clocks. Matches follow one another on the same screen, from auditUserStart through replayGame to
 * auditGameFinish. The ways out share the flags isLeaving_, isStopSent_ and isNextRoom_, which
 * keep a second tap or a late report from leaving twice.
 */
#include "scenes/watch/SpectatorScene.h"

#include "board/BoardPicture.h"
#include "bridge/PluginHelper.h"
#include "bridge/ShortMoveCode.h"
#include "core/Fonts.h"
#include "core/GameModes.h"
#include "core/GameResult.h"
#include "core/SpriteDownloader.h"
#include "core/UserModel.h"
#include "core/cuti.h"
#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Device.h"
#include "engine/scene/SceneStack.h"
#include "kit/BoardNotice.h"
#include "kit/Buttons.h"
#include "kit/ChatLine.h"
#include "kit/CountryFlag.h"
#include "kit/EmojiFlight.h"
#include "kit/GestureLayer.h"
#include "kit/HardKeyLayer.h"
#include "kit/Pictures.h"
#include "kit/PlayerPanel.h"
#include "kit/ScreenLook.h"
#include "popups/AudiencePopUp.h"
#include "popups/ConfirmPopUp.h"
#include "popups/GameFinishPopUp.h"
#include "popups/OnlinePopUp.h"
#include "popups/OtherProfilePopUp.h"
#include "scenes/lobby/ThemeLoadingScene.h"
#include "scenes/match/BlindChessScene.h"
#include "scenes/match/OnlineScene.h"
#include "scenes/match/TimeControl.h"
#include "scenes/watch/SelectRoomScene.h"

namespace {

namespace actions = engine::actions;

constexpr engine::Color kBackground{235, 234, 212};
constexpr engine::Color kClockColor{79, 93, 115};
constexpr float kSpinnerScale = 0.35f;
constexpr int kSpinnerZ = 3;
constexpr int kCoverZ = kAboveBoardsZOrder;
constexpr float kTopmost = 999999;
// Read afresh at each use, because a displayAuditUsers report can change the stored mode while the
// screen runs.
int timeMode() { return UserModel::getInstance()->getTimeMode(); }
// The text of a full move clock. A watched room is a public table, which always gives one.
std::string perMoveText() { return *TimeControl::ofTable(/*isPrivate=*/false).perMoveLabel(); }
PluginHelper& plugin() { return *PluginHelper::getInstance(); }

// Sets the fields by name instead of by position. Being constexpr, the result can be a constant
// with static storage, so the reference that variant() returns stays valid.
constexpr SpectatorScene::Variant normalGame() {
  SpectatorScene::Variant game;
  game.correctMoveEvent = "correct_watchmove";
  game.viewersEvent = "get_chess_viewers_watchscene";
  game.showNameEvent = "show_name_watchscene";
  game.hideNameEvent = "hide_name_watchscene";
  game.playAfterLeaveEvent = "play_chess_fromwatch";
  game.playAfterLeaveMode = MODE_CHESS;
  game.leftScoreText = "15";
  game.rightScoreText = "19";
  game.rightScoreBadge = "red_sign.png";
  // With false, displayUserInfo writes a rating only into an empty info label, so a game clock
  // already shown there is kept.
  game.showsRatingsOnly = false;
  game.takesPackedMoves = true;
  // With false, the players' chat lines follow this screen's own switch and the spectators' lines
  // follow the user model's; true exchanges the two.
  game.swapsChatSwitches = false;
  game.drawsChatOnTop = false;
  game.ringsForChallenge = true;
  game.hasTabletScoreRow = false;
  game.nextRoomCoverZ = kCoverZ;
  return game;
}

constexpr SpectatorScene::Variant kNormalGame = normalGame();

}  // namespace

const SpectatorScene::Variant& SpectatorScene::variant() const { return kNormalGame; }

SpectatorScene::SpectatorScene() {
  setChatEnabled(true);
  UserModel::getInstance()->setIsGameSceneWaiting(true);
  // This fills the clocks' numbers only. The labels that show them do not exist before init.
  setTime();
}

SpectatorScene::~SpectatorScene() {
  // The downloader is shared and outlives the screen, so it must not keep a pointer to it. The
  // comparison leaves alone a delegate that another screen has set since.
  SpriteDownloader* downloader = SpriteDownloader::getInstance();
  if (downloader->getDelegate() == this) downloader->setDelegate(nullptr);
}

bool SpectatorScene::init() {
  setGradient(kBackground, kBackground);
  visibleSize_ = engine::director().visibleSize();
  // The users, the theme index and the panel layer must exist before loadLayer: the panels take
  // the users, addBoard picks the skin by the index, and the buttons and labels hang in the layer.
  leftUser_ = std::make_unique<ChessUser>();
  rightUser_ = std::make_unique<ChessUser>();
  boardIdx_ = UserModel::getInstance()->getBoardType();
  panelLayer_ = engine::Layer::create();
  attach(panelLayer_.get());
  loadLayer();
  engine::device().keepScreenOn(true);
  return true;
}

// The screen

void SpectatorScene::loadLayer() {
  // The order of the steps below matters. The eye button is placed from the menu button, and the
  // clocks are placed from the avatar buttons that addPlayerPanels makes.
  attach(HardKeyLayer::create(this));
  auto* swipes = GestureLayer::create();
  swipes->setDelegate(this);
  attach(swipes);
  addBoard();

  const float top = screenTop(visibleSize_.height);
  menuButton_ = engine::Button::create("puzzle_select_btn.png");
  menuButton_->setAnchor({0.5f, 1});
  menuButton_->setPosition({0.5f * visibleSize_.width, top});
  menuButton_->setZoomsWhenPressed(true);
  menuButton_->setSwallowsTouches(true);
  onRelease(*menuButton_, [this] { toggleMenu(true); });
  panelLayer_->attach(menuButton_.get());

  addPlayerPanels();
  addClocksAndAudience();
  addLoadingSpinner(kSpinnerScale);
}

void SpectatorScene::addPlayerPanels() {
  addPlayerPanel(true);
  addPlayerPanel(false);
}

void SpectatorScene::addPlayerPanel(bool isLeft) {
  // The badges hang under their info frames' inner corners, hidden until a score comes.
  PlayerPanelLook look;
  look.isLeft = isLeft;
  look.badgePicture = isLeft ? "red_sign.png" : variant().rightScoreBadge;
  look.badgeAnchor = {isLeft ? 1.0f : 0.0f, 1};
  look.badgePlace = {isLeft ? 1.0f : 0.0f, -0.1f};
  look.isBadgeShown = false;
  look.isRatingOverBadge = !isLeft;
  // Tag 0 says that the info label holds a rating. Once a packed move brings a game time,
  // onPlayerMove sets kGameClockTag instead; update and replayGame read the tag to tell the two
  // uses apart.
  look.ratingTag = 0;
  const PlayerPanel panel = attachPlayerPanel(
      *panelLayer_, visibleSize_, isLeft ? *leftUser_ : *rightUser_,
      isLeft ? variant().leftScoreText : variant().rightScoreText, look,
      [this, isLeft] { onAvatarTapped(isLeft); }, [this, isLeft] { onNameTapped(isLeft); });
  (isLeft ? leftAvatarButton_ : rightAvatarButton_) = panel.avatar;
  (isLeft ? leftNameFrame_ : rightNameFrame_) = panel.nameFrame;
  (isLeft ? leftNameLabel_ : rightNameLabel_) = panel.nameLabel;
  (isLeft ? leftInfoFrame_ : rightInfoFrame_) = panel.infoFrame;
  (isLeft ? leftInfoLabel_ : rightInfoLabel_) = panel.ratingLabel;
  (isLeft ? leftScoreBadge_ : rightScoreBadge_) = panel.scoreBadge;
  (isLeft ? leftScoreLabel_ : rightScoreLabel_) = panel.scoreLabel;
  // One width serves both name boxes in displayUserInfo, so only the left panel's is kept.
  if (isLeft) wNameFr_ = panel.nameWidth;

  engine::Retained<engine::Sprite>& colorMark = isLeft ? redColorMark_ : greenColorMark_;
  colorMark = pictureOrBlank(isLeft ? "tuong_do_1.png" : "tuong_xanh_1.png");
  colorMark->setScale(0.7f);
  colorMark->setAnchor({0, 0.5f});
  const engine::Sprite& infoFrame = *panel.infoFrame;
  const float infoX = infoFrame.position().x;
  const float infoWidth = infoFrame.size().width;
  // Both marks are anchored at their left edge, so the right one is also moved by its own scaled
  // width. With an info frame 200 wide at x 1000 and a mark 50 wide, the mark starts at 1000 - 220
  // - 35 = 745 and ends at 780, clear of the frame by a tenth of its width.
  colorMark->setPosition({isLeft ? infoX + 1.1f * infoWidth
                                 : infoX - 1.1f * infoWidth - 0.7f * colorMark->size().width,
                          infoFrame.position().y - 0.5f * infoFrame.size().height});
  panelLayer_->attach(colorMark.get());
}

void SpectatorScene::addClocksAndAudience() {
  const std::string text = perMoveText();
  leftMoveTimeLabel_ = engine::Label::create(text, kTitleFont, 60);
  rightMoveTimeLabel_ = engine::Label::create(text, kTitleFont, 60);
  // The side factor points from the avatar's outer edge towards the middle of the screen. For a
  // right avatar at x 1080 that is 200 wide, the clock is centred at 1080 - 100 = 980, under the
  // middle of the picture.
  const struct {
    engine::Label* label;
    engine::Button* avatar;
    float side;
  } clocks[] = {{leftMoveTimeLabel_.get(), leftAvatarButton_.get(), 1},
                {rightMoveTimeLabel_.get(), rightAvatarButton_.get(), -1}};
  for (const auto& clock : clocks) {
    clock.label->align(engine::Label::Horizontal::Center);
    clock.label->setTextColor(kClockColor);
    clock.label->setAnchor({0.5f, 1});
    const engine::Size avatar = clock.avatar->size();
    clock.label->setPosition({clock.avatar->position().x + clock.side * 0.5f * avatar.width,
                              clock.avatar->position().y - 0.525f * avatar.height});
    panelLayer_->attach(clock.label);
  }

  eyeButton_ = engine::Button::create("eye_wood_1.png");
  eyeButton_->setScale(0.9f);
  eyeButton_->setAnchor({0.5f, 1});
  eyeButton_->setPosition(
      {0.5f * visibleSize_.width, menuButton_->position().y - 1.25f * menuButton_->size().height});
  const bool hasScoreRow = showsTabletScoreRow();
  // The dash of the score row takes the very spot given to the eye above, so with that row the eye
  // moves over to the left info frame.
  if (hasScoreRow) {
    eyeButton_->setPosition({leftInfoFrame_->position().x + 0.7f * leftInfoFrame_->size().width,
                             eyeButton_->position().y});
  }
  panelLayer_->attach(eyeButton_.get());
  auto* eyeArea = engine::Button::create("empty_btn.png");
  // The touch area is a separate button stretched over the eye: an eye 100 wide and a picture 50
  // wide give 0.9 * 100 / 50 = 1.8. The test keeps a picture of zero size from causing a division
  // by zero.
  if (eyeArea->size().width > 0 && eyeArea->size().height > 0) {
    eyeArea->setScale(0.9f * eyeButton_->size().width / eyeArea->size().width,
                      0.9f * eyeButton_->size().height / eyeArea->size().height);
  }
  eyeArea->setAnchor({0.5f, 1});
  eyeArea->setPosition(eyeButton_->position());
  eyeArea->setZoomsWhenPressed(true);
  eyeArea->setSwallowsTouches(false);
  onRelease(*eyeArea, [this] { onEyeBtn(); });
  panelLayer_->attach(eyeArea);

  audienceLabel_ = engine::Label::create("", kPlainFont, 70);
  audienceLabel_->setBold(true);
  audienceLabel_->setTextColor(kBrown);
  audienceLabel_->setAnchor({0, 0.5f});
  const engine::Size eye = eyeButton_->size();
  audienceLabel_->setPosition({eyeButton_->position().x + 0.54f * eye.width,
                               eyeButton_->position().y - 0.45f * eye.height});
  panelLayer_->attach(audienceLabel_.get());
  if (hasScoreRow) addTabletScoreRow();
}

bool SpectatorScene::showsTabletScoreRow() const {
  return variant().hasTabletScoreRow && UserModel::getInstance()->getIsTablet();
}

void SpectatorScene::addTabletScoreRow() {
  // The labels leave their badges, which stay hidden: the score reads left, dash, right.
  auto* dash = engine::Label::create("-", kPlainFont, 75);
  dash->setTextColor(kBrown);
  dash->setAnchor({0.5f, 0.5f});
  dash->setPosition(
      {0.5f * visibleSize_.width, menuButton_->position().y - 1.25f * menuButton_->size().height});
  panelLayer_->attach(dash);
  const struct {
    engine::Retained<engine::Label>& label;
    const char* text;
  } scores[] = {{leftScoreLabel_, variant().leftScoreText},
                {rightScoreLabel_, variant().rightScoreText}};
  for (const auto& score : scores) {
    // The old label hangs under its badge, so it is detached before the field is overwritten. The
    // label is a reference to the screen's field, and addScore therefore writes into the new one.
    score.label->detach();
    score.label = engine::Label::createInSystemFont(score.text, "Arial", 70);
    score.label->setBold(true);
    score.label->setTextColor(kBrown);
    panelLayer_->attach(score.label.get());
  }
  leftScoreLabel_->setAnchor({1, 0.5f});
  leftScoreLabel_->setPosition(
      {dash->position().x - 0.8f * dash->size().width, dash->position().y});
  rightScoreLabel_->setAnchor({0, 0.5f});
  // Mirrors the left label about the middle of the screen. At a width of 1000 with a dash 20 wide,
  // the left score ends at 500 - 16 = 484 and the right one starts at 516.
  rightScoreLabel_->setPosition(
      {visibleSize_.width - leftScoreLabel_->position().x, leftScoreLabel_->position().y});
}

void SpectatorScene::addLoadingSpinner(float scale) {
  engine::Sprite* spinner = createSpinner(scale);
  spinner->setPosition(visibleSize_.center());
  attachNamed(spinner, kLoadingSpinner, kSpinnerZ);
}

void SpectatorScene::scaleBoardPicture(engine::Sprite& picture) const {
  // Sets the theme's scale outright before the tablet factor is applied, so repeated calls for one
  // picture, on entering or after a new match, do not multiply up.
  picture.setScale(BoardPicture::themeScale(boardIdx_));
  if (!UserModel::getInstance()->getIsTablet()) return;
  // Only the squarer tablets shrink the board. A screen of 1536 by 2048 has the ratio 1.33, so its
  // board is multiplied by 2048 / 2304, about 0.89, while a ratio above 1.6 keeps the theme's
  // scale.
  if (visibleSize_.height / visibleSize_.width <= 1.6f) {
    picture.setScale(picture.scale().x * visibleSize_.height / 2304);
  }
  // The panels shrink about the middle of their top edge, by 2048 / 2560 = 0.8 at a height of
  // 2048, so they stay at the top of the screen.
  panelLayer_->setAnchor({0.5f, 1});
  panelLayer_->setScale(visibleSize_.height / 2560);
}

// By now init has built the board, the users and the panels that the host's reports about the room
// are written into.
void SpectatorScene::onEnter() { plugin().auditRoomAtIndex(watchIdx_); }

// The pop timer's handler holds a reference to the screen, so a timer left running would keep the
// screen alive after it was left.
void SpectatorScene::onExit() { stopUpdatesAndTimers(); }

// Players

void SpectatorScene::displayUserInfo() {
  const struct {
    engine::Label* name;
    engine::Label* info;
    const ChessUser* user;
  } panels[] = {{leftNameLabel_.get(), leftInfoLabel_.get(), leftUser_.get()},
                {rightNameLabel_.get(), rightInfoLabel_.get(), rightUser_.get()}};
  for (const auto& panel : panels) {
    panel.name->setText(panel.user->getName());
    // Outside the ratings-only variant, an info label with text is left as it is, since it may be
    // showing a running game clock.
    if (variant().showsRatingsOnly || panel.info->text().empty()) {
      panel.info->setText(cuti::doubleToString(panel.user->getElo()));
    }
    // A long name starts at the box's left edge; the box cuts off the rest.
    if (panel.name->size().width > wNameFr_) {
      panel.name->setAnchor({0, 0.5f});
      panel.name->setPosition({0, panel.name->position().y});
    }
  }
}

void SpectatorScene::userInfoChanged(int side, int wins, int losses, int rating) {
  // One rule for every report that names a side: 0 is the right panel, any other the left.
  const bool isLeft = side != 0;
  ChessUser& user = isLeft ? *leftUser_ : *rightUser_;
  user.setWin(wins);
  user.setLoose(losses);
  user.setElo(rating);
  infoLabel(isLeft).setText(cuti::doubleToString(rating));
}

void SpectatorScene::addScore(float left, float right) {
  const struct {
    float score;
    engine::Sprite* badge;
    engine::Label* label;
  } sides[] = {{left, leftScoreBadge_.get(), leftScoreLabel_.get()},
               {right, rightScoreBadge_.get(), rightScoreLabel_.get()}};
  const bool hasScoreRow = showsTabletScoreRow();
  for (const auto& side : sides) {
    // A score of -0.5 or less leaves that side as it was, so a caller can pass -1 to change one
    // side only. A score of 0 is shown.
    if (side.score <= -0.5f) continue;
    if (!hasScoreRow) side.badge->setVisible(true);
    const std::string text = cuti::doubleToString(side.score);
    side.label->setText(text);
    // Longer texts shrink to fit: two characters keep the full size, three, as in 1.5, go to 0.9,
    // and four or more to 0.7.
    side.label->setScale(text.size() <= 2 ? 1.0f : text.size() == 3 ? 0.9f : 0.7f);
  }
}

void SpectatorScene::onNameTapped(bool isLeft) {
  engine::Label* label = isLeft ? leftNameLabel_.get() : rightNameLabel_.get();
  const std::string name = (isLeft ? leftUser_ : rightUser_)->getName();
  if (!label || name.empty()) return;
  // The label's own text is the switch: three stars mean that the name is hidden. There is no
  // separate flag, so a later displayUserInfo shows the name again.
  if (label->text() == "***") {
    label->setText(name);
    plugin().logFireBaseEvent(variant().showNameEvent);
  } else {
    label->setText("***");
    plugin().logFireBaseEvent(variant().hideNameEvent);
  }
}

void SpectatorScene::onAvatarTapped(bool isLeft) {
  plugin().logFireBaseEvent(isLeft ? "LeftAva_Hit" : "rightAva_Hit");
  // A tap while a profile card is open closes that card, whichever player it shows, and opens no
  // other.
  if (engine::Node* open = childNamed(OtherProfilePopUp::kNodeName)) {
    open->detach();
    return;
  }
  OtherProfilePopUp* card = OtherProfilePopUp::create();
  if (!card) return;
  card->setOtherUid(isLeft ? leftUid_ : rightUid_);
  engine::Sprite* picture = nullptr;
  if (auto* avatar = panelLayer_->childNamed<engine::Sprite>(isLeft ? kLeftAvatar : kRightAvatar)) {
    // The card gets a new sprite made from the same frame, because the avatar's own sprite stays
    // in the panel. Without a downloaded avatar the card is given null.
    picture = engine::Sprite::create(avatar->frame());
  }
  card->loadLayer(isLeft ? leftUser_.get() : rightUser_.get(), picture);
  card->hideNextBtn();
  attachNamed(card, OtherProfilePopUp::kNodeName);
}

void SpectatorScene::onSpriteDownloaded(engine::Sprite* sprite) {
  if (!sprite) return;
  panelLayer_->attach(sprite, 2);
  // The task number tells whose picture has arrived: 0 is the left player's, which then starts the
  // download for the right one, 1 is the right player's, and 2 belongs to a challenge card.
  switch (downloadTask_) {
    case 0:
      sprite->setAnchor({0, 0.5f});
      sprite->setPosition({0, leftAvatarButton_->position().y});
      sprite->setName(kLeftAvatar);
      // The button turns transparent but stays in place, so it goes on taking the taps that open
      // the profile. When the player leaves, userLeave makes it opaque again.
      leftAvatarButton_->setOpacity(0);
      if (rightUser_->getPhotoUrl().size() >= 11) {
        downloadTask_ = 1;
        SpriteDownloader::getInstance()->setDelegate(this);
        SpriteDownloader::getInstance()->loadImage(rightUser_->getPhotoUrl() +
                                                   "?height=200&width=200");
      }
      break;
    case 1:
      sprite->setAnchor({1, 0.5f});
      sprite->setPosition({visibleSize_.width, rightAvatarButton_->position().y});
      sprite->setName(kRightAvatar);
      rightAvatarButton_->setOpacity(0);
      break;
    case 2:
      if (auto* card = childNamed<OtherProfilePopUp>(OtherProfilePopUp::kNodeName)) {
        card->syncAvatar(sprite);
      }
      break;
    default:
      break;
  }
}

// Moves and clocks

void SpectatorScene::onPlayerMove(int index, int code, bool isSync) {
  if (!variant().takesPackedMoves) {
    engine::log("watch", "onPlayerMove: a packed move on a screen of five-int moves; move " +
                             cuti::doubleToString(index) + " dropped");
    return;
  }
  const ShortMoveCode move = ShortMoveCode::decode(code);
  // The move carries its receiver's game clock; the receiver is the side that moves next, and
  // which panel that is follows the colour (by the index) and the match together.
  const bool isRedMove = index % 2 != 0;
  // Red makes the odd moves and sits on the left in even matches. In match 0, move 1 is red's, so
  // true == false makes the right side the receiver; in match 1 the colours have changed places
  // and move 1 gives true == true, the left side.
  const bool isLeftReceiver = isRedMove == (boardMatchIdx() % 2 != 0);
  if (isLeftReceiver) {
    clocks_.setLeftTotalTime(move.seconds);
  } else {
    clocks_.setRightTotalTime(move.seconds);
  }
  engine::Label& label = infoLabel(isLeftReceiver);
  showTime(label, move.seconds);
  // From now on update also runs this side's game clock and writes it into the label, replacing
  // the rating.
  label.setTag(kGameClockTag);
  onPlayerMove(move.fromCol, move.fromRow, move.toCol, move.toRow, index, isSync);
}

void SpectatorScene::onPlayerMove(int fromCol, int fromRow, int toCol, int toRow, int index,
                                  bool isSync) {
  // The board counts catch-up moves, not their indices: one it cannot belong to would take the
  // place of a real one, and the move of that index would never be shown.
  if (isSync && (index < 1 || index > downloadMoveIdx_)) {
    engine::log("watch", "onPlayerMove: catch-up move " + cuti::doubleToString(index) +
                             " outside the " + cuti::doubleToString(downloadMoveIdx_) +
                             " moves announced; dropped");
    return;
  }
  const PendingMove move{index, fromCol, fromRow, toCol, toRow};
  // When add returns false, the queue has kept the move, and update hands it to the board once its
  // turn has come.
  if (queue_.add(move, isSync)) handleLiteMove(fromCol, fromRow, toCol, toRow, index, isSync);
}

void SpectatorScene::handleLiteMove(int fromCol, int fromRow, int toCol, int toRow, int index,
                                    bool isSync) {
  sendToBoard({index, fromCol, fromRow, toCol, toRow}, isSync);
  if (index == 1) {
    // Several spinners can hang under this name, since loading, the end of a match and the wait
    // for a next room add one apiece. The loop removes them until none is found.
    while (engine::Node* spinner = childNamed(kLoadingSpinner)) {
      spinner->stopActions();
      spinner->detach();
    }
    // The room is now running, so auditNext accepts a new request and going to the background
    // sends a stop again.
    isNextRoom_ = false;
  }
}

void SpectatorScene::syncAuditMoveIdx(int playedMoves) {
  downloadMoveIdx_ = playedMoves;
  setBoardDownloadIdx(playedMoves);
  // With no moves played there is nothing to catch up on, so the board may sound from its first
  // move.
  if (playedMoves == 0) setBoardSound(true);
  // An even count, 0 included, means that red is to move, and red sits on the left on a board of
  // match 0.
  clocks_.setIsLeftThinking(playedMoves % 2 == 0);
  startUpdates();
}

void SpectatorScene::setTime() { clocks_.reset(timeMode()); }

void SpectatorScene::update(float seconds) {
  const int waiting = queue_.waitingCount();
  if (const auto move = queue_.takeNext()) {
    // One waiting move is the ordinary case, because live moves normally pass through the queue.
    // With two or more, the event records the index of the due move and the number held, for
    // instance 7 and 3.
    if (waiting >= 2) {
      plugin().logWatchEvent(variant().correctMoveEvent, cuti::doubleToString(move->index) + "_" +
                                                             cuti::doubleToString(waiting));
    }
    handleLiteMove(move->fromCol, move->fromRow, move->toCol, move->toRow, move->index, false);
  }
  // Read once before the tick and used for both labels, so that a time is written on the side it
  // was taken from.
  const bool isLeft = clocks_.getIsLeftThinking();
  const SpectatorClocks::Frame frame =
      clocks_.tick(seconds, infoLabel(isLeft).tag() == kGameClockTag);
  // A clock without a value in this frame keeps its last text, so a move clock that ran out stops
  // where it was last shown.
  if (frame.moveTime)
    showTime(isLeft ? *leftMoveTimeLabel_ : *rightMoveTimeLabel_, *frame.moveTime);
  if (frame.gameTime) showTime(infoLabel(isLeft), *frame.gameTime);
}

void SpectatorScene::showTime(engine::Label& label, float seconds) {
  label.setText(cuti::timeToString(seconds));
}

void SpectatorScene::onPlayerMoved(bool leftMoved) {
  // The queue gives out nothing until it is popped, so delaying the pop puts a rest between two
  // moves on the board. The handler retains the screen, which therefore still exists when the
  // timer fires.
  startTimer(kPopMoveTimer, kRestAfterMove,
             [self = engine::Retained<SpectatorScene>(this)] { self->queue_.pop(); });
  clocks_.handOver(leftMoved, timeMode());
  (leftMoved ? leftMoveTimeLabel_ : rightMoveTimeLabel_)->setText(perMoveText());
}

void SpectatorScene::onPlayerMoved(bool leftMoved, bool) {
  // This overload pops at once, so the next waiting move can go out in the next frame without a
  // rest.
  queue_.pop();
  clocks_.handOver(leftMoved, timeMode());
  (leftMoved ? leftMoveTimeLabel_ : rightMoveTimeLabel_)->setText(perMoveText());
}

// The match cycle

void SpectatorScene::auditUserStart(int side) {
  // Starts are ignored while a match is running, and for good once a player has left, so no next
  // match can begin without both players.
  if (gamePlaying_ || userLeft_) return;
  const bool isLeft = side != 0;
  (isLeft ? leftStarted_ : rightStarted_) = true;
  engine::Label& clock = isLeft ? *leftMoveTimeLabel_ : *rightMoveTimeLabel_;
  engine::Sprite* mark = pictureOrBlank("start_fight.png");
  mark->setAnchor({0.5f, 1});
  mark->setPosition({0.5f * clock.size().width, -0.1f * clock.size().height});
  mark->setScale(0.5f);
  clock.attachNamed(mark, isLeft ? kUserFight : kOpponentFight);
  // The second side's start begins the next match directly. A repeated start from one side only
  // adds another mark to its clock, and replayGame removes those by name.
  if (leftStarted_ && rightStarted_) replayGame();
}

void SpectatorScene::replayGame() {
  if (gamePlaying_) return;
  gamePlaying_ = true;
  // Only the turn is set back, without clearing the queue, so moves of the new match that came
  // before this point are still waiting. Those of the old match went in onGameFinished.
  queue_.setNewMoveIdx(1);
  engine::audio().play("Stinger11.mp3");

  // Read before replaceBoard, which drops the old board and gives the new one the following index.
  const int finishedMatch = boardMatchIdx();
  replaceBoard();
  // The players change colours with each match. After match 0 the left side is green in match 1
  // and waits, as 0 % 2 != 0 is false; after match 1 the left side is red again and thinks first.
  clocks_.setIsLeftThinking(finishedMatch % 2 != 0);

  for (const char* name : {GameFinishPopUp::kNodeName, OnlinePopUp::kName,
                           OtherProfilePopUp::kNodeName, AudiencePopUp::kNodeName}) {
    // Challenge cards share the profile card's name, so an open challenge is closed here too.
    detachAllNamed(name);
  }
  onNewMatch();
  engine::Sprite* start = pictureOrBlank("start_fight.png");
  start->setPosition(visibleSize_.center());
  start->setOpacity(0);
  start->setScale(0.6f);
  attach(start, kCoverZ);
  // The sign is visible for 1.5 seconds in all and then removes itself.
  start->play(actions::sequence(
      {actions::fadeIn(0.5f), actions::wait(0.5f), actions::fadeOut(0.5f), actions::detach()}));
  leftMoveTimeLabel_->detachAllNamed(kUserFight);
  rightMoveTimeLabel_->detachAllNamed(kOpponentFight);

  // The clocks are refilled before the labels are written, since the game times below are read
  // back from them. A label with tag 0 shows a rating and is left alone.
  setTime();
  const std::string text = perMoveText();
  leftMoveTimeLabel_->setText(text);
  rightMoveTimeLabel_->setText(text);
  if (leftInfoLabel_->tag() != 0) showTime(*leftInfoLabel_, clocks_.getLeftTotalTime());
  if (rightInfoLabel_->tag() != 0) showTime(*rightInfoLabel_, clocks_.getRightTotalTime());
  startUpdates();

  // The new board was made with red at the bottom, so a view the user had turned must be turned
  // again.
  if (isRedGreenSwap_) turnNewBoard();
  // The panels stay with their players while the colours change over, so it is the two colour
  // marks that trade places. Both positions are read before either mark starts to move.
  const engine::Point red = redColorMark_->position();
  const engine::Point green = greenColorMark_->position();
  redColorMark_->play(actions::moveTo(green, 1));
  greenColorMark_->play(actions::moveTo(red, 1));
}

void SpectatorScene::auditGameFinish(int result) {
  addLoadingSpinner(kSpinnerScale);
  // The match is closed half a second later. The call retains the screen until then, and
  // onGameFinished removes the spinner added above.
  play(actions::sequence(
      {actions::wait(0.5f),
       actions::call([self = engine::Retained(this), result] { self->onGameFinished(result); })}));
}

void SpectatorScene::onGameFinished(int result) {
  const int match = boardMatchIdx();
  queue_.clear();
  gamePlaying_ = false;
  while (engine::Node* spinner = childNamed(kLoadingSpinner)) {
    spinner->stopActions();
    spinner->detach();
  }
  engine::audio().play("event7.mp3");
  stopUpdates();
  // A pop still pending from the last move would push the cleared queue from move 1 to move 2, and
  // the next match's first move would then count as past its turn.
  stopTimer(kPopMoveTimer);
  onMatchOver();

  // The left player is green in odd matches, the same rule by which onPlayerMove picks the
  // receiver: match 0 passes false and match 1 passes true.
  const char* text = colourResultText(redResultOf(result, /*isLeftGreen=*/match % 2 != 0));
  if (GameFinishPopUp* popup = GameFinishPopUp::create()) {
    popup->setPopUpDelegate(this);
    attachNamed(popup, GameFinishPopUp::kNodeName);
    popup->addAuditRoomInfo(text);
  }
  // Cleared at the end of the match, so both players must report again, and their starts count
  // while the finish window is still open.
  leftStarted_ = rightStarted_ = false;
}

void SpectatorScene::userLeave(int side, int creatorFlag) {
  // From here on auditUserStart ignores the start of another match.
  userLeft_ = true;
  UserModel::getInstance()->setTargetPosition(creatorFlag != 0 ? "createPlayer" : "joinPlayer");
  const bool isLeft = side != 0;
  (isLeft ? leftNameLabel_ : rightNameLabel_)->setText("");
  infoLabel(isLeft).setText("");
  // With the downloaded picture gone, the button's own picture shows again; it no longer answers
  // taps, so the profile of the player who left cannot be opened from the panel.
  panelLayer_->detachAllNamed(isLeft ? kLeftAvatar : kRightAvatar);
  engine::Button& avatar = isLeft ? *leftAvatarButton_ : *rightAvatarButton_;
  avatar.setOpacity(255);
  avatar.setTouchable(false);
  avatar.setZoomsWhenPressed(false);
  if (engine::Button* flag = (isLeft ? leftFlagButton_ : rightFlagButton_).get()) {
    flag->setVisible(false);
  }
  showBoardBubble(UserModel::getInstance()->getText("A player has left"));
  stopUpdates();
}

void SpectatorScene::showBoardBubble(const std::string& text) {
  engine::Sprite* board = boardPicture();
  // The bubble hangs on the board's picture. Where the theme has none, the text is dropped.
  if (!board) return;
  BoardNoticeLook look;
  look.globalZOrder = kTopmost;
  attachBoardNotice(*board, text, look);
}

void SpectatorScene::roomEnded() {
  if (ConfirmPopUp* message = ConfirmPopUp::create()) {
    message->setYesType(CONFIRM_INFO);
    message->addMessage(UserModel::getInstance()->getText("This match already finished"), "",
                        0.7f * visibleSize_.width);
    message->setPopUpDelegate(this);
    attach(message);
  }
  while (engine::Node* spinner = childNamed(kLoadingSpinner)) {
    spinner->stopActions();
    spinner->detach();
  }
}

// Leaving

void SpectatorScene::stopAuditingOnce() {
  // Ways out can follow one another, as when the app goes to the background and then returns to
  // the list. The flag lets one request through, and exitApp clears it to ask again.
  if (isStopSent_) return;
  isStopSent_ = true;
  plugin().stopAuditingRoom();
}

bool SpectatorScene::startLeaving() {
  // The first caller gets true and must then change the scene. Later callers get false, so two
  // quick taps cannot pop two scenes; nothing in these methods sets the flag back.
  if (isLeaving_) return false;
  isLeaving_ = true;
  return true;
}

void SpectatorScene::auditNext() {
  if (isNextRoom_ || isLeaving_) return;
  // Set before the stop goes out, because leaveRoomFinish, which the host calls when the stop is
  // done, reads this flag to decide whether to ask for the next room.
  isNextRoom_ = true;
  stopAuditingOnce();
  auto* cover = engine::Button::create("empty_btn.png");
  if (cover->size().width > 0 && cover->size().height > 0) {
    cover->setScale(visibleSize_.width / cover->size().width,
                    visibleSize_.height / cover->size().height);
  }
  cover->setPosition(visibleSize_.center());
  cover->setZoomsWhenPressed(true);
  // The cover fills the screen and swallows touches with an empty handler, so taps do not reach
  // the buttons beneath it while the next room is awaited.
  cover->setSwallowsTouches(true);
  cover->setHandler([](engine::Button::Phase, const engine::Touch&) {});
  attach(cover, variant().nextRoomCoverZ);
  attach(engine::ColorLayer::create({0, 0, 0, 63}));
  addLoadingSpinner(kSpinnerScale);
}

void SpectatorScene::leaveRoomFinish() {
  // Exit is tested first, so it wins when the user asked for the next room and then to quit. With
  // neither flag set, the report needs no action.
  if (isExitApp_) {
    engine::director().endApplication();
  } else if (isNextRoom_) {
    plugin().auditNextRoom();
  }
}

void SpectatorScene::exitApp() {
  if (isLeaving_) return;
  addLoadingSpinner(0.5f);
  // Only noted here: the application ends in leaveRoomFinish, after the host has confirmed the
  // stop.
  isExitApp_ = true;
  // The user asks again: the request goes out again.
  isStopSent_ = false;
  stopAuditingOnce();
}

void SpectatorScene::leaveToPrevious() {
  if (!startLeaving()) return;
  stopAuditingOnce();
  engine::scenes().pop();
}

void SpectatorScene::onAppEnterBackground() {
  // While the next room is awaited no stop is sent from here; move 1 clears the flag.
  if (!isNextRoom_) stopAuditingOnce();
}

void SpectatorScene::onAppEnterForeground() {
  // With the popup open, startLeaving is not called at all, so the leaving flag stays free for
  // whatever the user then chooses.
  if (childNamed(kUserLeavePopup) || !startLeaving()) return;
  // The background step sends no stop before move 1 is shown; leaving must still send one, or
  // the host keeps the user among the room's spectators.
  stopAuditingOnce();
  // Back to the list under the screen, which reloads itself; only a screen with nothing under it
  // makes a new list.
  if (engine::scenes().depth() > 1) {
    engine::scenes().pop();
  } else {
    engine::scenes().replace(SelectRoomScene::createScene());
  }
}

void SpectatorScene::onFirstKeyClick() { toggleMenu(false); }

void SpectatorScene::toggleMenu(bool withChatConfig) {
  OnlinePopUp::toggle(*this, this, withChatConfig ? this : nullptr, GAME_TYPE_WATCH);
}

void SpectatorScene::onGestureSwipe(GESTURE_DIRECTION direction) {
  switch (direction) {
    case GESTURE_UP:
      // Not while the next room is awaited: the host's answer to the stop must still find this
      // screen, which then asks for that room.
      if (!isNextRoom_) leaveToPrevious();
      break;
    case GESTURE_DOWN:
      swapRedGreen();
      break;
    case GESTURE_LEFT:
    case GESTURE_RIGHT:
      auditNext();
      break;
    case GESTURE_TAP:
      break;
  }
}

void SpectatorScene::onPopUpClose(POPUP_TYPE, POPUP_BUTTON_TYPE button) {
  switch (button) {
    case BUTTON_HOME:
      leaveToPrevious();
      break;
    case BUTTON_EXIT:
      auditNext();
      break;
    case BUTTON_OK:
      if (startLeaving()) engine::scenes().pop();
      break;
    case BUTTON_SWAP_SIDES:
      swapRedGreen();
      break;
    case BUTTON_PLAY_AFTER_LEAVE:
      playAfterLeave();
      break;
    case BUTTON_CHALLENGE_ACCEPT:
      // False means that another way out has already begun, so a second accept does not open a
      // second table.
      if (!leaveForTable()) break;
      // The table stores its games under the user model's game mode, still that of the area the
      // user watched from; a game stored under it could never be replayed. The room list goes
      // too: the table leaves to the menu, not back to it.
      if (UserModel::getInstance()->getChallengGameType() != 0) {
        plugin().logFireBaseEvent("blindchess_accept_challenge");
        UserModel::getInstance()->setGameMode(MODE_BLIND_CHESS);
        engine::scenes().replaceAll(BlindChessScene::createScene("", false, true, false));
      } else {
        plugin().logFireBaseEvent("chess_accept_challenge");
        UserModel::getInstance()->setGameMode(MODE_CHESS);
        engine::scenes().replaceAll(OnlineScene::createScene("", false, true, false));
      }
      break;
    case BUTTON_CHALLENGE_REJECT:
      plugin().logFireBaseEvent("reject_challenge");
      plugin().rejectChallenge(UserModel::getInstance()->getChallengerID());
      break;
    default:
      break;
  }
}

bool SpectatorScene::leaveForTable() {
  // The scene itself is not changed here. A caller that gets true must put the table in its place,
  // since the screen cannot be left a second time.
  if (!startLeaving()) return false;
  stopAuditingOnce();
  return true;
}

void SpectatorScene::playAfterLeave() {
  if (!startLeaving()) return;
  plugin().logFireBaseEvent(variant().playAfterLeaveEvent);
  UserModel::getInstance()->setGameMode(variant().playAfterLeaveMode);
  // The whole stack is replaced, so the room list under this screen goes as well.
  engine::scenes().replaceAll(ThemeLoadingScene::createScene(watchIdx_));
}

// Chat, spectators, flags and challenges

void SpectatorScene::updateUserCountry(const std::string& uid, const std::string& code) {
  const bool isRight = uid == rightUid_;
  // A report about a user who is in neither panel is ignored.
  if (!isRight && uid != leftUid_) return;
  engine::Button* flag =
      createCountryFlagButton(code, "show_other_countryname", /*wrapsOnTablets=*/false);
  if (!flag) return;
  flag->setName(kCountryFlag);
  // The flag hangs 30 units below the info frame, flush with that frame's outer edge. The button
  // is also kept in a field so that userLeave can hide it.
  if (isRight) {
    flag->setAnchor({1, 1});
    flag->setPosition({rightInfoFrame_->size().width, -30});
    rightInfoFrame_->attach(flag);
    rightFlagButton_ = flag;
  } else {
    flag->setAnchor({0, 1});
    flag->setPosition({0, -30});
    leftInfoFrame_->attach(flag);
    leftFlagButton_ = flag;
  }
}

void SpectatorScene::putChatLine(const std::string& text, engine::Point anchor,
                                 engine::Point position, float shortestWait) {
  if (UserModel::getInstance()->getIsTablet()) position.y += 25;
  // Lines from players and spectators share the one chatLabel_ and differ in place, anchor and
  // shortest wait.
  showChatLine(
      chatLabel_, *panelLayer_, text, anchor, position, visibleSize_.width,
      {kTopZOrder, kTopZOrder - 1, kChatFrame, chatLift(variant().drawsChatOnTop), shortestWait});
}

void SpectatorScene::showChatMsg(const std::string& text, bool isLeft) {
  const bool isShown =
      variant().swapsChatSwitches ? UserModel::getInstance()->getIsChatEnabled() : getChatEnabled();
  if (!isShown) return;
  // An emoji message is itself the name of the picture to fly, so it never goes to the chat line.
  if (UserModel::getInstance()->isEmojiMsg(text)) {
    showChatEmoji(text, isLeft);
    return;
  }
  engine::Label& clock = isLeft ? *leftMoveTimeLabel_ : *rightMoveTimeLabel_;
  // The clock is anchored at its top, so this lies a fifth of its height below its lower edge: a
  // clock at y 1500 that is 60 high puts the line at 1500 - 72 = 1428. Sideways, a margin of one
  // hundredth of the width is kept.
  const float y = clock.position().y - 1.2f * clock.size().height;
  const engine::Point anchor = isLeft ? engine::Point{0, 1} : engine::Point{1, 1};
  const float x = (isLeft ? 0.01f : 0.99f) * visibleSize_.width;
  putChatLine(text, anchor, {x, y}, 2);
}

void SpectatorScene::flyEmoji(const std::string& picture, engine::Node& parent,
                              engine::Point position) {
  showEmojiFlight(picture, parent, position, visibleSize_.height,
                  {UserModel::getInstance()->getIsTablet() ? 20.0f : 0.0f, kTopZOrder,
                   chatLift(variant().drawsChatOnTop)});
}

void SpectatorScene::showChatEmoji(const std::string& picture, bool isLeft) {
  engine::Sprite& frame = isLeft ? *leftInfoFrame_ : *rightInfoFrame_;
  // The position is in the info frame's own coordinates, where a negative y lies below its lower
  // edge.
  flyEmoji(picture, frame, {0.5f * frame.size().width, -0.1f * frame.size().height});
}

void SpectatorScene::showAudienceChatMsg(const std::string& name, const std::string& text) {
  // The same two switches as in showChatMsg, taken the other way round, so players and spectators
  // can be muted separately.
  const bool isShown =
      variant().swapsChatSwitches ? getChatEnabled() : UserModel::getInstance()->getIsChatEnabled();
  if (!isShown) return;
  if (UserModel::getInstance()->isEmojiMsg(text)) {
    showAudienceChatEmoji(text);
    return;
  }
  const float y = rightMoveTimeLabel_->position().y - 1.2f * rightMoveTimeLabel_->size().height;
  const std::string line = name + ": " + text;
  putChatLine(line, {0.5f, 1}, {0.5f * visibleSize_.width, y}, 3);
}

void SpectatorScene::showAudienceChatEmoji(const std::string& picture) {
  flyEmoji(picture, *panelLayer_,
           {0.5f * visibleSize_.width,
            rightInfoFrame_->position().y - 1.1f * rightInfoFrame_->size().height});
}

void SpectatorScene::onEyeBtn() {
  // The eye works as a toggle. With the list closed, AddAnAudience finds no receiver and drops the
  // names it is given.
  if (engine::Node* list = childNamed(AudiencePopUp::kNodeName)) {
    list->detach();
    return;
  }
  plugin().logFireBaseEvent(variant().viewersEvent);
  plugin().getViewers(1);
  AudiencePopUp::openOn(*this);
}

void SpectatorScene::AddAnAudience(const std::string& uid, const std::string& name) {
  if (auto* list = childNamed<AudiencePopUp>(AudiencePopUp::kNodeName)) {
    list->addAnAudience(uid, name);
  }
}

void SpectatorScene::updateAudienceCount(int count) {
  audienceLabel_->setText(cuti::doubleToString(count));
}

void SpectatorScene::onChallengeReceived(const std::string& uid, int gameType) {
  if (variant().ringsForChallenge) engine::audio().play("door_bell.mp3");
  // A closing popup reports only a type and a button, so the id is stored here for the reject
  // branch of onPopUpClose to read back.
  UserModel::getInstance()->setChallengerID(uid);
  OtherProfilePopUp* card = OtherProfilePopUp::create();
  if (!card) return;
  card->setOtherUid(uid);
  // The card opens with an empty user and no picture. The details asked for below come later
  // through syncFullUserInfo.
  ChessUser unknown;
  card->loadLayer(&unknown, nullptr);
  card->hideNextBtn();
  card->startLoading();
  card->addChallengeTitle(gameType);
  attachNamed(card, OtherProfilePopUp::kNodeName, kCoverZ);
  card->addChallengeConfirm(uid, gameType);
  card->setDelegate(this);
  // The answer with the user's details carries no game type, so the type is remembered to choose
  // between the two sets of ratings. Task 2 sends the next downloaded picture to the card.
  challengeGameType_ = gameType;
  downloadTask_ = 2;
  plugin().getFullUserInfo(uid);
  challengeCards_.emplace_back(card);
}

OtherProfilePopUp* SpectatorScene::newestOpenChallengeCard() const {
  // The list retains its cards, so a card that has already closed can still be asked for its
  // parent.
  if (challengeCards_.empty()) return nullptr;
  OtherProfilePopUp* newest = challengeCards_.back().get();
  // A card that closed itself has left the screen. Other cards of its name (a player's, an
  // earlier challenge's) may be open beside it, so the first child of that name need not be it.
  return newest->parent() == static_cast<const engine::Node*>(this) ? newest : nullptr;
}

void SpectatorScene::syncFullUserInfo(const std::string& uid, const std::string& name,
                                      const std::string&, int elo, int wins, int losses,
                                      int blindElo, int blindWins, int blindLosses) {
  OtherProfilePopUp* card = newestOpenChallengeCard();
  if (!card) return;
  // Type 1 shows the blind chess figures and type 0 the ordinary ones; with another type the card
  // stays as it is.
  if (challengeGameType_ == 1) {
    card->syncShortInfo(uid, name, blindElo, blindWins, blindLosses);
  } else if (challengeGameType_ == 0) {
    card->syncShortInfo(uid, name, elo, wins, losses);
  }
}

void SpectatorScene::onChallengeRejected(const std::string&) {
  // The card to mark is looked up inside the spectator list, not on the screen, where cards for
  // received challenges hang. Without it the rejection appears as a bubble on the board.
  if (engine::Node* list = childNamed(AudiencePopUp::kNodeName)) {
    if (auto* card = list->childNamed<OtherProfilePopUp>(OtherProfilePopUp::kNodeName)) {
      card->addRejectTitle();
      return;
    }
  }
  showChallengeRejectedMsg();
}

void SpectatorScene::showChallengeRejectedMsg() {
  showBoardBubble(UserModel::getInstance()->getText("The player rejected your challenge!"));
}
