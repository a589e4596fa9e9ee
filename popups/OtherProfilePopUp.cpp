/*
 * Builds one player's card and then edits it in place. loadLayer() lays the pieces out in a fixed
 * order, the name placed from the picture and the button row from the name, and stops early when a
 * picture it needs is missing. The later calls find those pieces again through the retained
 * pointers or by tag and element name on the frame, and skip work whose piece is absent. Answers
 * about a profile come in through the two sync methods, which compare the uid with otherUid_; the
 * user's choices go out through close(), which tells the delegate and detaches the card.
 */
#include "popups/OtherProfilePopUp.h"

#include <memory>
#include <utility>

#include "bridge/PluginHelper.h"
#include "core/ChessUser.h"
#include "core/Fonts.h"
#include "core/MainLayer.h"
#include "core/UserModel.h"
#include "core/cuti.h"
#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "kit/Buttons.h"
#include "kit/HardKeyLayer.h"
#include "popups/CardCover.h"
#include "popups/ConfirmPopUp.h"
#include "popups/ProfileStats.h"
#include "scenes/match/TableScene.h"

namespace {

constexpr float kSpinnerScale = 0.35f;
constexpr float kSpinnerTurnSeconds = 4;
constexpr float kStatsFontSize = 70;
// Waited both before and after a step, so the dots change every half second.
constexpr float kDotSeconds = 0.25f;
constexpr int kMostDots = 3;

// Never ends by itself: a sprite that is to be reused as a still picture needs stopActions()
// first, as in syncAvatar().
engine::Action turningForever() {
  return engine::actions::forever(engine::actions::rotateBy(360, kSpinnerTurnSeconds));
}

engine::Label* blackLabel(const std::string& text, const char* font, float size) {
  engine::Label* label = engine::Label::create(text, font, size);
  label->setTextColor(engine::kBlack);
  return label;
}

}  // namespace

OtherProfilePopUp* OtherProfilePopUp::create() { return finishCreate(new OtherProfilePopUp); }

// Defined here because the header only forward-declares ChessUser, and deleting user_ needs the
// complete type.
OtherProfilePopUp::~OtherProfilePopUp() = default;

// The follow state is looked up by otherUid_ during the build, so a uid set afterwards would leave
// the tick wrong. If the frame picture cannot be made, the card has only its key layer and cover,
// and cardFrame_ stays null for the later calls to check.
void OtherProfilePopUp::loadLayer(ChessUser* user, engine::Sprite* avatar) {
  setUser(user);
  avatar_ = avatar;
  // Stands in for a null user, so the name and stats below need no checks; user_ itself stays
  // null.
  const ChessUser blank;
  const ChessUser& shown = user_ ? *user_ : blank;
  otherName_ = shown.getName();

  attach(HardKeyLayer::create(this));
  dimLayer_ = addCardCover(*this, visibleSize_);
  cardFrame_ = engine::Sprite::create("menu_frame_tall.png");
  if (!cardFrame_) return;
  cardFrame_->setPosition(visibleSize_.center());
  attachTagged(cardFrame_.get(), kFrameTag);
  // The name hangs from the picture's bounds and the row takes the name's x, so these three steps
  // cannot be swapped.
  if (!addAvatarAndFollow()) return;
  addNameAndStats(shown);
  if (!addButtonRow()) return;
  PluginHelper::getInstance()->showInlineBanner();
}

void OtherProfilePopUp::layerAutoShow() {
  if (dimLayer_) dimLayer_->detach();
  isAutoShow_ = true;
}

// Sets close and follow on either side of the name's centre, 100 apart: with the name at x 450,
// close ends at 400 and follow begins at 500. Follow takes its height from the close button, so
// without that button neither is moved.
void OtherProfilePopUp::hideNextBtn() {
  if (!cardFrame_ || !nameLabel_) return;
  ProfileButtonRow::hideStartAndNext(*cardFrame_);
  const float nameX = nameLabel_->position().x;
  engine::Node* closeButton = frameChildTagged(kCloseTag);
  if (!closeButton) return;
  closeButton->setAnchor({1, 0});
  closeButton->setPosition({nameX - 50, closeButton->position().y});
  if (engine::Node* follow = frameChildTagged(kFollowTag)) {
    follow->setAnchor({0, 0});
    follow->setPosition({nameX + 50, closeButton->position().y});
  }
}

// Clears the stats and shows a spinner until a sync method brings the answer and removes it. A
// lookup yields one stats label at a time, hence the loop until none is left.
void OtherProfilePopUp::startLoading() {
  if (!cardFrame_ || !avatar_) return;
  while (engine::Node* stats = cardFrame_->childNamed(kStatsElement)) stats->detach();
  if (engine::Node* closeButton = frameChildTagged(kCloseTag)) {
    closeButton->setAnchor({0, 1});
    closeButton->setPosition({0.125f * frameSize().width, avatar_->boundsInParent().top()});
  }
  // Hidden until enableFollowing() shows it again.
  if (engine::Node* follow = frameChildTagged(kFollowTag)) follow->setVisible(false);

  engine::Sprite* spinner = engine::Sprite::create("player_thinking_3.png");
  if (!spinner) return;
  spinner->setPosition({avatar_->position().x, 0.5f * frameSize().height});
  spinner->setScale(kSpinnerScale);
  spinner->play(turningForever());
  cardFrame_->attachNamed(spinner, kLoadingSpinner);
}

// Makes the picture itself the spinner, until syncAvatar() gives it a real frame.
void OtherProfilePopUp::startAvatarLoading() {
  if (!avatar_ || !avatar_->setPicture("player_thinking_3.png")) return;
  // The build anchored the picture at its top edge; without this it would swing around that edge
  // instead of turning about its middle.
  avatar_->setAnchor(engine::kCenterAnchor);
  avatar_->play(turningForever());
  avatar_->setScale(kSpinnerScale);
}

// A sprite without a texture has nothing to show yet, so the spinner is left running.
void OtherProfilePopUp::syncAvatar(engine::Sprite* sprite) {
  if (!sprite || !sprite->frame().texture || !avatar_) return;
  // The turning has to stop before the rotation is reset, or the next frame would tilt the picture
  // again.
  avatar_->stopActions();
  avatar_->setRotation(0);
  avatar_->setScale(1);
  avatar_->setFrame(sprite->frame());
}

void OtherProfilePopUp::enableFollowing() {
  engine::Node* follow = frameChildTagged(kFollowTag);
  if (!follow) return;
  follow->setVisible(true);
  if (!avatar_) return;
  // Read before the anchor changes, because a new anchor shifts the box. A button whose bottom is
  // at 100 and height is 80 gets its centre at 140, so it keeps its height on the card while
  // moving under the picture.
  const engine::Rect bounds = follow->boundsInParent();
  follow->setAnchor(engine::kCenterAnchor);
  follow->setPosition({avatar_->position().x, bounds.origin.y + 0.5f * bounds.size.height});
}

// Shows the local user's own picture and name; whichever of them the model lacks leaves the card's
// current one.
void OtherProfilePopUp::updateAvatar() {
  const UserModel* model = UserModel::getInstance();
  if (avatar_ && model->getMyAvatar()) avatar_->setFrame(model->getMyAvatar()->frame());
  if (nameLabel_ && model->getUser()) nameLabel_->setText(model->getUser()->getName());
  // Nobody follows themselves.
  if (engine::Node* follow = frameChildTagged(kFollowTag)) follow->setVisible(false);
}

// Only adds stats, so the old ones should already have been cleared by startLoading().
void OtherProfilePopUp::syncShortInfo(const std::string& uid, const std::string& name, int elo,
                                      int wins, int losses) {
  if (uid != otherUid_) {
    engine::log("popups", "syncShortInfo: the answer is for another player; ignored");
    return;
  }
  if (!cardFrame_ || !nameLabel_) return;
  cardFrame_->detachAllNamed(kLoadingSpinner);
  nameLabel_->setText(name);
  for (engine::Label* label :
       ProfileStats::add(*cardFrame_, *nameLabel_, elo, wins, losses).labels()) {
    // The name lets startLoading() find and remove these labels later.
    label->setName(kStatsElement);
  }
}

// Besides filling the card, this sets the four icon members that addChallengeBtns() needs before
// it can place anything.
void OtherProfilePopUp::syncFullInfo(const std::string& uid, const std::string& name, int elo,
                                     int wins, int losses, int blindElo, int blindWins,
                                     int blindLosses) {
  if (uid != otherUid_) {
    engine::log("popups", "syncFullInfo: the answer is for another player; ignored");
    return;
  }
  if (!cardFrame_ || !nameLabel_) return;
  cardFrame_->detachAllNamed(kLoadingSpinner);
  // Names are not unique: rename this player alone, when followed (which also saves).
  if (name != nameLabel_->text()) UserModel::getInstance()->checkFollowing(uid, name);
  // Comes after the comparison, which needs the old text, and before the columns, which hang from
  // the label's bottom edge: a longer name may wrap onto more lines.
  nameLabel_->setText(name);
  addStatsColumn({0.19f, "tuong_do_small.png", "tuong_xanh_small.png", 1.7f}, elo, wins, losses,
                 chessRedIcon_, chessGreenIcon_);
  addStatsColumn({0.55f, "blind_chess_sign.png", "blind_green_sign.png", 1.8108696f}, blindElo,
                 blindWins, blindLosses, blindRedIcon_, blindGreenIcon_);
}

void OtherProfilePopUp::addChallengeBtns() {
  // Only spectators challenge each other; a card that never got its columns has nothing to
  // place the buttons by.
  if (findMainLayer<TableScene>()) return;
  if (!chessRedIcon_ || !chessGreenIcon_ || !blindRedIcon_ || !blindGreenIcon_) return;
  const struct {
    engine::Sprite* red;
    engine::Sprite* green;
    int gameType;
  } columns[] = {{chessRedIcon_.get(), chessGreenIcon_.get(), kNormalGame},
                 {blindRedIcon_.get(), blindGreenIcon_.get(), kBlindGame}};
  // Both columns start at the same height under the name, so one icon's y serves both buttons.
  const float rowY = chessGreenIcon_->position().y;
  for (const auto& column : columns) {
    for (engine::Sprite* icon : {column.red, column.green}) {
      icon->setPosition(icon->position() - engine::Point{20, 0});
    }
    engine::Button* send = engine::Button::create("start_circle_btn.png");
    send->setScale(0.8f);
    send->setAnchor({0, 1});
    // Measured after the shift: a green icon at x 300 has moved to 280, so the button starts at
    // 380. Both are anchored at the top left, which lines up their tops.
    send->setPosition({column.green->position().x + 100, rowY});
    // The type is captured by value because the table is gone once this method returns.
    onRelease(*send, [this, type = column.gameType] { sendChallenge(type); });
    cardFrame_->attachNamed(send, kSendChallengeElement);
  }
  // Shares the buttons' name, so removeChallengeBtns() takes the title away with them.
  addTitleBar(UserModel::getInstance()->getText("You can challenge this player"),
              kSendChallengeElement);
}

void OtherProfilePopUp::removeChallengeBtns() {
  if (cardFrame_) cardFrame_->detachAllNamed(kSendChallengeElement);
}

void OtherProfilePopUp::addReplyWaitingTitle() {
  waitingText_ = UserModel::getInstance()->getText("Challenge sent, waiting for reply");
  // Built with all three dots so that the bar is sized for the longest text it will hold.
  engine::Label* label = addTitleBar(waitingText_ + "...", kChallengeTitle);
  if (!label) return;
  // The text keeps its place while the dots come and go.
  const engine::Rect bar = cardFrame_->childNamed(kChallengeTitle)->boundsInParent();
  label->setAnchor({0, 0.5f});
  label->setPosition({bar.origin.x, label->position().y});
  // Matches the text just shown; the first step therefore wraps to no dots.
  waitingDots_ = kMostDots;

  namespace actions = engine::actions;
  // Runs on the card, not on the label, so it goes on until the card's actions are stopped. The
  // callback has its own hold on the label, which keeps a step valid even after the title is
  // detached.
  play(actions::forever(actions::sequence(
      {actions::wait(kDotSeconds),
       actions::call([self = engine::Retained(this), held = engine::Retained(label)] {
         self->stepWaitingDots(*held);
       }),
       actions::wait(kDotSeconds)})));
}

// The waiting title goes first, since every title bar stands in the same place.
void OtherProfilePopUp::addRejectTitle() {
  stopActions();
  if (cardFrame_) cardFrame_->detachAllNamed(kChallengeTitle);
  addTitleBar(UserModel::getInstance()->getText("The player rejected your challenge!"));
}

void OtherProfilePopUp::addChallengeTitle(int) {
  addTitleBar(UserModel::getInstance()->getText("You got a challenge from this player!"));
}

// The challenge is recorded before the frame is checked, so onDoubleKey() can reject it even on a
// card that has no frame. The close button is removed to leave Play and Back as the answers.
void OtherProfilePopUp::addChallengeConfirm(const std::string& uid, int gameType) {
  challengerID_ = uid;
  challengGameType_ = gameType;
  isChallengeReceived_ = true;
  if (!cardFrame_) return;
  while (engine::Node* closeButton = frameChildTagged(kCloseTag)) closeButton->detach();

  const UserModel* model = UserModel::getInstance();
  const engine::Size frame = frameSize();
  // Play is anchored by its right edge and Back by its left: on a frame 1000 wide, Play ends at
  // 400 and Back begins at 500.
  const struct {
    const char* title;
    engine::Point anchor;
    float x;
    int tag;
    POPUP_BUTTON_TYPE report;
  } answers[] = {{"Play", {1, 0}, 0.4f, kStartTag, BUTTON_CHALLENGE_ACCEPT},
                 {"Back", {0, 0}, 0.5f, kNextTag, BUTTON_CHALLENGE_REJECT}};
  for (const auto& answer : answers) {
    engine::Button* button = engine::Button::create("new_game_frame.png");
    button->setAnchor(answer.anchor);
    button->setPosition({answer.x * frame.width, 0.28f * frame.height});
    setButtonTitle(*button, {model->getText(answer.title), kTitleFont, 62, engine::kBlack});
    onRelease(*button, [this, report = answer.report] { answerChallenge(report); });
    cardFrame_->attachTagged(button, answer.tag);
  }

  // Any type other than kNormalGame gets the blind pictures.
  const bool isNormal = gameType == kNormalGame;
  engine::Sprite* red = engine::Sprite::create(isNormal ? "tuong_do_1.png" : "blind_do_1.png");
  engine::Sprite* green =
      engine::Sprite::create(isNormal ? "tuong_xanh_1.png" : "blind_xanh_1.png");
  // The answer buttons are already in place, so missing icons do not keep the user from answering.
  if (!red || !green || !avatar_) return;
  const engine::Rect avatar = avatar_->boundsInParent();
  const float middle = avatar.origin.y + 0.5f * avatar.size.height;
  red->setAnchor({0, 0.5f});
  red->setPosition({0.14f * frame.width, middle});
  cardFrame_->attach(red);
  green->setAnchor({0, 0.5f});
  // Uses the red icon's right edge, so that icon must be placed first.
  green->setPosition({red->boundsInParent().right() + 25, middle});
  cardFrame_->attach(green);
}

// Null clears the record. Each call deletes the previous copy, so a pointer from getUser() must
// not be kept across it; the new copy is made first, which makes passing getUser() itself valid.
void OtherProfilePopUp::setUser(ChessUser* value) {
  user_ = value ? std::make_unique<ChessUser>(*value) : nullptr;
}

void OtherProfilePopUp::onDoubleKey() {
  // The challenger of a received challenge would wait for an answer that never comes.
  if (isChallengeReceived_) answerChallenge(BUTTON_CHALLENGE_REJECT);
  // Uses no member, because answering has detached the card and may have released the last hold on
  // it.
  engine::director().endApplication();
}

bool OtherProfilePopUp::init() {
  visibleSize_ = engine::director().visibleSize();
  return true;
}

// Fails only when there is neither a given picture nor a placeholder.
bool OtherProfilePopUp::addAvatarAndFollow() {
  if (!avatar_) avatar_ = engine::Sprite::create("human_icon.png");
  engine::Button* follow = engine::Button::create("add_friend_btn.png");
  if (!avatar_) return false;
  const engine::Size frame = frameSize();
  avatar_->setAnchor({0.5f, 1});
  avatar_->setPosition({0.45f * frame.width, 0.92f * frame.height});
  cardFrame_->attach(avatar_.get());

  const engine::Rect avatar = avatar_->boundsInParent();
  follow->setAnchor({0, 0.5f});
  // Leaves a quarter of the picture's width between the two: a picture 200 wide centred at 450
  // ends at 550, and the button starts at 600.
  follow->setPosition({avatar_->position().x + 0.75f * avatar.size.width,
                       avatar.origin.y + 0.5f * avatar.size.height});
  onRelease(*follow, [this] { onFollow(); });
  cardFrame_->attachTagged(follow, kFollowTag);
  // addFollowedTick() finds the button by its tag, so the button must be attached by now.
  if (UserModel::getInstance()->checkFollowing(otherUid_, otherName_)) addFollowedTick();
  return true;
}

void OtherProfilePopUp::addNameAndStats(const ChessUser& user) {
  const engine::Rect avatar = avatar_->boundsInParent();
  nameLabel_ = blackLabel(user.getName(), kTitleFont, kStatsFontSize);
  nameLabel_->align(engine::Label::Horizontal::Center);
  nameLabel_->wrapAt(0.65f * frameSize().width);
  nameLabel_->setAnchor({0.5f, 1});
  // Leaves a tenth of the picture's height as a gap: with its top at 900 and a height of 200, the
  // picture ends at 700 and the name starts at 680.
  nameLabel_->setPosition({avatar_->position().x, avatar.top() - 1.1f * avatar.size.height});
  cardFrame_->attach(nameLabel_.get());
  const ProfileStats stats =
      ProfileStats::add(*cardFrame_, *nameLabel_, user.getElo(), user.getWin(), user.getLoose());
  for (engine::Label* label : stats.labels()) label->setName(kStatsElement);
}

// Every button of the row ends in close() with its own report. A false result makes loadLayer()
// skip the banner.
bool OtherProfilePopUp::addButtonRow() {
  return ProfileButtonRow::add(*cardFrame_, {nameLabel_->position().x, 0.3f * frameSize().height},
                               0, [this](POPUP_BUTTON_TYPE report) { close(report); });
}

// Hands the icons back through the two references, so they remain reachable after the build. If
// either picture is missing the column is left out, and addChallengeBtns() then declines to add
// its buttons.
void OtherProfilePopUp::addStatsColumn(const StatsColumn& column, int elo, int wins, int losses,
                                       engine::Retained<engine::Sprite>& redIcon,
                                       engine::Retained<engine::Sprite>& greenIcon) {
  redIcon = engine::Sprite::create(column.redIcon);
  greenIcon = engine::Sprite::create(column.greenIcon);
  if (!redIcon || !greenIcon) return;
  const float left = column.left * frameSize().width;
  const float iconsTop = nameLabel_->boundsInParent().origin.y - 20;
  for (engine::Sprite* icon : {redIcon.get(), greenIcon.get()}) {
    icon->setScale(column.iconScale);
    icon->setAnchor({0, 1});
    cardFrame_->attach(icon);
  }
  redIcon->setPosition({left, iconsTop});
  // Scale, anchor and the red icon's position are already set, so the red icon's right edge is
  // final here.
  greenIcon->setPosition({redIcon->boundsInParent().right(), iconsTop});

  const UserModel* model = UserModel::getInstance();
  const struct {
    std::string caption;
    int count;
  } rows[] = {
      {"Elo:", elo}, {model->getText("Win") + ":", wins}, {model->getText("Lose") + ":", losses}};
  // With the icons' bottom at 420 the first row starts at 400; a caption 70 high then puts the
  // next rows at 323 and 246.
  float top = redIcon->boundsInParent().origin.y - 20;
  for (const auto& row : rows) {
    engine::Label* caption = blackLabel(row.caption, kTitleFont, kStatsFontSize);
    caption->setAnchor({0, 1});
    caption->setPosition({left, top});
    cardFrame_->attach(caption);
    engine::Label* count = blackLabel(cuti::doubleToString(row.count), kTitleFont, kStatsFontSize);
    count->setAnchor({0, 1});
    count->setPosition({caption->boundsInParent().right() + 15, top});
    cardFrame_->attach(count);
    top -= 1.1f * caption->size().height;
  }
}

// Does nothing for a player who is already followed. With 29 followed the 30th is accepted; with
// 30 the limit notice appears instead. The tick is added only after the model took the player and
// the settings were committed.
void OtherProfilePopUp::onFollow() {
  UserModel* model = UserModel::getInstance();
  if (model->checkFollowing(otherUid_, "")) return;
  if (model->getFollowingCount() >= kMaxFollowing) {
    PluginHelper::getInstance()->logFireBaseEvent("follow_maximum");
    showFollowLimit();
    return;
  }
  if (!model->addFollowing(otherUid_, otherName_)) return;
  model->commitSetting();
  addFollowedTick();
}

// The tick is a child of the button, so it moves and hides with it. Its position is in the
// button's own coordinates: it begins at the right edge, halfway up.
void OtherProfilePopUp::addFollowedTick() {
  auto* follow = cardFrame_ ? cardFrame_->childTagged<engine::Button>(kFollowTag) : nullptr;
  engine::Sprite* tick = engine::Sprite::create("ok_btn_small.png");
  if (!follow || !tick) return;
  tick->setScale(0.75f);
  tick->setAnchor({0, 0.5f});
  tick->setPosition({follow->size().width, 0.5f * follow->size().height});
  follow->attach(tick);
}

void OtherProfilePopUp::showFollowLimit() {
  const std::string limit = cuti::doubleToString(kMaxFollowing);
  const std::string message = UserModel::getInstance()->getLanguage() == LANGUAGE_ENGLISH
                                  ? "You've followed\n to the max " + limit + " players!"
                                  : "Bạn đã theo dõi đủ\n tối đa " + limit + " người!";
  ConfirmPopUp* dialog = ConfirmPopUp::create();
  if (!dialog) return;
  dialog->setYesType(CONFIRM_INFO);
  dialog->addMessage(message, "", -1);
  // As a child of the card, the notice leaves the screen with it.
  attach(dialog);
}

// The shared exit of the button row and of both challenge answers; without a delegate the card
// just leaves.
void OtherProfilePopUp::close(POPUP_BUTTON_TYPE button) {
  // The receiver may drop its hold on the card while it is told.
  const engine::Retained<OtherProfilePopUp> self(this);
  if (delegate_) delegate_->onPopUpClose(POPUP_TYPE_PROFILE, button);
  detach();
}

void OtherProfilePopUp::sendChallenge(int gameType) {
  PluginHelper* plugin = PluginHelper::getInstance();
  plugin->logFireBaseEvent(gameType == kNormalGame ? "sendChallenge_chessgame"
                                                   : "sendChallenge_blindgame");
  plugin->sendChallenge(otherUid_, gameType);
  // The buttons' title bar must make way for the waiting title, and with the buttons gone the same
  // challenge cannot be sent twice in a row.
  removeChallengeBtns();
  addReplyWaitingTitle();
}

// The model is filled before closing, so the delegate can already read the challenger and the game
// while it is being told.
void OtherProfilePopUp::answerChallenge(POPUP_BUTTON_TYPE button) {
  UserModel* model = UserModel::getInstance();
  model->setChallengerID(challengerID_);
  model->setChallengGameType(challengGameType_);
  close(button);
}

// Returns null when the frame or the bar's picture is missing, and then adds nothing.
engine::Label* OtherProfilePopUp::addTitleBar(const std::string& text, const std::string& name) {
  engine::Sprite* bar = cardFrame_ ? engine::Sprite::create("input_bar.png") : nullptr;
  if (!bar) return nullptr;
  engine::Label* label = engine::Label::create(text, kPlainFont, 75);
  label->setTextColor(engine::kWhite);
  // Stretches the bar to 20 more than the text: text 380 wide on a picture 200 wide gives a scale
  // of 2.
  bar->setScale((label->size().width + 20) / bar->size().width, 0.65f);
  bar->setAnchor({0.5f, 0});
  bar->setPosition({0.45f * frameSize().width, 0.99f * frameSize().height});
  // boundsInParent() includes the bar's scale, which size() does not, so this is the middle of the
  // bar as drawn.
  label->setPosition(
      {bar->position().x, bar->position().y + 0.5f * bar->boundsInParent().size.height});
  cardFrame_->attachNamed(bar, name);
  // A sibling of the bar rather than its child, or the bar's uneven scale would distort the text.
  // Attached second, it is drawn on top.
  cardFrame_->attachNamed(label, name);
  return label;
}

// Cycles through 3, 0, 1, 2 and back to 3 dots, rebuilding the text from its dotless form each
// time.
void OtherProfilePopUp::stepWaitingDots(engine::Label& label) {
  waitingDots_ = waitingDots_ >= kMostDots ? 0 : waitingDots_ + 1;
  label.setText(waitingText_ + std::string(static_cast<std::size_t>(waitingDots_), '.'));
}

// Gives null without a frame, so callers need to test only the result.
engine::Node* OtherProfilePopUp::frameChildTagged(int tag) const {
  return cardFrame_ ? cardFrame_->childTagged(tag) : nullptr;
}

engine::Size OtherProfilePopUp::frameSize() const {
  return cardFrame_ ? cardFrame_->size() : engine::Size{};
}
