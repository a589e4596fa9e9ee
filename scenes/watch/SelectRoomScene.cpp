/*
 * Lists the rooms that can be watched and opens the one that is tapped. Entering the scene clears
 * the list and asks the plugin for a scan in the current watch mode; rooms are then added one call
 * at a time. The fifth row starts a countdown, whose end reloads the list until the automatic
 * reloads are used up. Time goes on counting below zero after that, which is how a tap recognises
 * stale rows. Switching the mode replaces the whole scene, and going home after watching a room
 * shows an ad first.
 */
#include "scenes/watch/SelectRoomScene.h"

#include "bridge/PluginHelper.h"
#include "core/Fonts.h"
#include "core/UserModel.h"
#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/scene/SceneStack.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ClipBox.h"
#include "kit/Buttons.h"
#include "kit/HardKeyLayer.h"
#include "kit/Pictures.h"
#include "kit/ScreenLook.h"
#include "kit/VariantTab.h"
#include "scenes/CannotJoinMessage.h"
#include "scenes/lobby/MenuScene.h"
#include "scenes/watch/BlindWatchScene.h"
#include "scenes/watch/WatchScene.h"

namespace {

namespace actions = engine::actions;

constexpr engine::Color kYellow{255, 255, 0};

}  // namespace

engine::Scene* SelectRoomScene::createScene() {
  engine::Scene* scene = createScreenScene(finishCreate(new SelectRoomScene));
  UserModel::getInstance()->setIsFollowingScene(false);
  return scene;
}

bool SelectRoomScene::init() {
  setFill(engine::kWhite);
  visibleSize_ = engine::director().visibleSize();
  buttonLayer_ = engine::Layer::create();
  attach(buttonLayer_.get());
  loadLayer();
  return true;
}

// The rows are loaded here and not in init, so coming back from a watched room also brings a new
// list.
void SelectRoomScene::onEnter() { reloadPage(); }

// Stops the countdown and pending actions, so no reload starts from a scene that is no longer
// shown.
void SelectRoomScene::onExit() {
  stopUpdatesAndTimers();
  stopActions();
}

void SelectRoomScene::loadLayer() {
  UserModel* model = UserModel::getInstance();
  if (!model->getAdRequested()) model->setAdRequested(true);
  attach(HardKeyLayer::create(this));
  addButtons();
  addListBackground();
  if (model->getIsTablet()) {
    // A tablet 2048 high gives 2048 / 2560 = 0.8. The rows are children of the background and
    // shrink with it.
    const float scale = visibleSize_.height / 2560;
    listBackground_->setScale(scale);
    buttonLayer_->setAnchor({0.5f, 1});
    buttonLayer_->setScale(scale);
  }
}

void SelectRoomScene::addButtons() {
  const float top = screenTop(visibleSize_.height);
  auto* home = engine::Button::create("home_btn.png");
  home->setZoomsWhenPressed(true);
  home->setAnchor({1, 1});
  home->setPosition({0.48f * visibleSize_.width, top});
  onRelease(*home, [this] { onHomeTapped(); });
  buttonLayer_->attach(home);

  auto* reload = engine::Button::create("replay_btn.png");
  reload->setAnchor({0, 1});
  reload->setPosition({0.52f * visibleSize_.width, top});
  reload->setScale(1.1f);
  onRelease(*reload, [this] {
    // A reload by hand gives the list its full number of automatic reloads again.
    reloadCount_ = 0;
    reloadPage();
  });
  buttonLayer_->attach(reload);
  // Gives both buttons the same shown width: a reload picture 100 wide is shown at 110, so a home
  // picture 220 wide gets scale 0.5. The check avoids dividing by a zero width.
  if (home->size().width > 0) home->setScale(reload->size().width * 1.1f / home->size().width);

  addTabs(top + 20);
}

void SelectRoomScene::addTabs(float top) {
  const VariantTab normal = VariantTab::add(*buttonLayer_, {0.22f * visibleSize_.width, top}, false,
                                            [this] { onTabTapped(WATCH_CHESS); });
  const VariantTab blind = VariantTab::add(*buttonLayer_, {0.78f * visibleSize_.width, top}, true,
                                           [this] { onTabTapped(WATCH_BLIND_CHESS); });
  // Any mode other than WATCH_CHESS marks the blind tab. The styles are set once, because a tap on
  // a tab builds a new scene.
  const bool isBlind = UserModel::getInstance()->getWatchMode() != WATCH_CHESS;
  engine::Label* active = isBlind ? blind.label : normal.label;
  engine::Label* other = isBlind ? normal.label : blind.label;
  active->setBold(true);
  active->setOutline(kYellow, 8);
  other->setShadow(engine::kBlack, {2, -2});
}

void SelectRoomScene::addListBackground() {
  listBackground_ = pictureOrBlank("setting_bg.png");
  listBackground_->setPosition({0.5f * visibleSize_.width, 0.5f * visibleSize_.height});
  attach(listBackground_.get());
  listSize_ = listBackground_->size();
}

void SelectRoomScene::reloadPage() {
  // A challenge room is being opened: the list stays as it is.
  if (UserModel::getInstance()->getIsChallengeMatch()) return;
  // The countdown must not run on while the list is empty; addRoom starts it again at the fifth
  // row.
  stopUpdates();
  roomAdded_ = 0;
  listBackground_->detachChildren();
  timeLeft_ = kCountdownSeconds;
  // Emptying the background detaches the label, but this field would still hold it, and addRoom
  // starts a countdown only when the field is null.
  countdownLabel_ = nullptr;
  addSpinner();
  switch (UserModel::getInstance()->getWatchMode()) {
    case WATCH_CHESS:
      PluginHelper::getInstance()->scanAuditRooms();
      break;
    case WATCH_BLIND_CHESS:
      PluginHelper::getInstance()->scanBlindAuditRooms();
      break;
  }
}

void SelectRoomScene::addSpinner() {
  engine::Sprite* spinner = createSpinner(0.5f);
  spinner->setPosition({0.5f * visibleSize_.width, 0.5f * visibleSize_.height});
  attachNamed(spinner, kRoomLoading);
}

// Adds one row, numbered by arrival. Calls beyond kMaxRooms are ignored until reloadPage sets the
// count back to zero.
void SelectRoomScene::addRoom(const std::string& roomId, const std::string& firstName,
                              const std::string& secondName, int firstNumber, int secondNumber) {
  if (roomAdded_ >= kMaxRooms) return;
  const int row = roomAdded_++;
  const WATCH_MODE mode = UserModel::getInstance()->getWatchMode();

  engine::Sprite* picture =
      pictureOrBlank(mode == WATCH_CHESS ? "tuong_do_1.png" : "blind_do_1.png");
  const float h = picture->size().height;
  auto* button = engine::Button::create("chat_frame.png");
  button->setZoomsWhenPressed(true);
  button->setSwallowsTouches(true);
  // Rows lie two picture heights apart, downwards from 84.7% of the list. In a list 1000 high with
  // pictures 80 high, the centres are at 847, 687 and 527.
  button->setPosition({listSize_.width / 2, 0.847f * listSize_.height - 2 * row * h});
  button->setScale(2);
  button->setPressZoom(0.02f);
  // The room id and the mode are copied into the handler, since the id's reference need not
  // outlive this call.
  onRelease(*button, [this, roomId, mode] { onRoomTapped(roomId, mode); });
  listBackground_->attach(button);
  picture->setPosition(button->position());
  listBackground_->attach(picture);

  // The first room ends the loading state. Repeated reloads without a room in between each add a
  // spinner, so they are removed together by name.
  if (roomAdded_ == 1) {
    detachAllNamed(kRoomLoading);
  }
  const engine::Size buttonSize = button->size();
  if (roomAdded_ <= 5) {
    auto* number = engine::Label::create(std::to_string(roomAdded_), kPlainFont, 50);
    number->setAnchor({0.5f, 1});
    // The button is shown at scale 2, so its unscaled height equals half of its shown height. 1.02
    // times that puts the number just under the lower edge.
    number->setPosition({listSize_.width / 2, button->position().y - 1.02f * buttonSize.height});
    listBackground_->attach(number);
  }
  addRoomNames(picture->position(), buttonSize, picture->size().width, h, firstName, secondName,
               firstNumber, secondNumber);
  // With fewer than five rooms no countdown starts, and the list stays until it is reloaded some
  // other way.
  if (roomAdded_ == 5 && !countdownLabel_) startCountdown();
}

void SelectRoomScene::addRoomNames(engine::Point picture, engine::Size button, float pictureWidth,
                                   float pictureHeight, const std::string& firstName,
                                   const std::string& secondName, int firstNumber,
                                   int secondNumber) {
  const engine::Size panelSize{0.8f * button.width, button.height};
  // The button is shown at twice its width. For a button 400 wide and a picture 100 wide the
  // offset is 225 and the panel 320, so a panel covers 65 to 385 from the centre: clear of the
  // picture, which ends at 50, and inside the button, which ends at 400.
  const float offset = button.width / 2 + pictureWidth / 4;
  const struct {
    float x;
    const std::string& name;
    int number;
  } panels[] = {{picture.x - offset, firstName, firstNumber},
                {picture.x + offset, secondName, secondNumber}};
  for (const auto& panel : panels) {
    auto* box = engine::ClipBox::create(panelSize);
    box->setAnchor({0.5f, 1});
    box->setPosition({panel.x, picture.y + 0.55f * pictureHeight});
    listBackground_->attach(box);
    auto* name = engine::Label::create(panel.name, kPlainFont, 65);
    // A long name starts at the panel's left edge, and the panel cuts off the rest.
    if (name->size().width > panelSize.width) {
      name->setAnchor({0, 1});
      name->setPosition({0, panelSize.height});
    } else {
      name->setAnchor({0.5f, 1});
      name->setPosition({panelSize.width / 2, panelSize.height});
    }
    box->attach(name);

    auto* number = engine::Label::create(std::to_string(panel.number), kPlainFont, 58);
    number->setAnchor({0.5f, 0});
    number->setPosition({panel.x, picture.y - 0.55f * pictureHeight});
    listBackground_->attach(number);
  }
}

void SelectRoomScene::startCountdown() {
  countdownLabel_ = engine::Label::create(countdownText(), kPlainFont, 70);
  countdownLabel_->setAnchor({0.5f, 1});
  countdownLabel_->setPosition({0.5f * listSize_.width, 0.06f * listSize_.height});
  countdownLabel_->setTextColor(kBrown);
  countdownLabel_->setBold(true);
  listBackground_->attach(countdownLabel_.get());
  startUpdates();
}

// The cast cuts off the fraction, so 9.9 seconds read "9s".
std::string SelectRoomScene::countdownText() const {
  return std::to_string(static_cast<int>(timeLeft_)) + "s";
}

// Below one second the list reloads while automatic reloads remain. Once they are used up, the
// label runs down to "0s" and stays there, while timeLeft_ goes on falling for onRoomTapped to
// compare.
void SelectRoomScene::update(float seconds) {
  timeLeft_ -= seconds;
  if (timeLeft_ < 1 && reloadCount_ < kMaxAutomaticReloads) {
    PluginHelper::getInstance()->logWatchEvent("watch_page_timeout", std::to_string(reloadCount_));
    ++reloadCount_;
    reloadPage();
  } else if (timeLeft_ >= 0 && countdownLabel_) {
    countdownLabel_->setText(countdownText());
  }
}

void SelectRoomScene::onRoomTapped(const std::string& roomId, WATCH_MODE mode) {
  reloadCount_ = 0;
  PluginHelper* plugin = PluginHelper::getInstance();
  // More than a second countdown has run since the last reload: the rows are stale.
  if (timeLeft_ < -kCountdownSeconds) {
    plugin->logFireBaseEvent("touch_watchroom_timeout");
    reloadPage();
    return;
  }
  // Without this the countdown could reload the list while the room is opening.
  stopUpdates();
  // Leaving for the menu shows an ad once this count is above zero.
  ++watchCount_;
  switch (mode) {
    case WATCH_BLIND_CHESS:
      plugin->logFireBaseEvent("watch_blind_match");
      engine::scenes().push(BlindWatchScene::createScene(roomId));
      break;
    case WATCH_CHESS:
      plugin->logFireBaseEvent("watch_chess_match");
      engine::scenes().push(WatchScene::createScene(roomId));
      break;
  }
}

void SelectRoomScene::onTabTapped(WATCH_MODE mode) {
  // The mode must be set before createScene, because the new scene picks its active tab and its
  // scan from it.
  UserModel::getInstance()->setWatchMode(mode);
  engine::scenes().replace(createScene());
}

// Goes straight to the menu if no room was opened. Otherwise the list gives way to a loading text
// for one second, then the ad is requested and the menu replaces this scene.
void SelectRoomScene::onHomeTapped() {
  if (watchCount_ == 0) {
    engine::scenes().replace(MenuScene::createScene());
    return;
  }
  // A countdown ending during the wait would reload the list behind the loading text.
  stopUpdates();
  listBackground_->detachChildren();
  addSpinner();
  auto* loading =
      engine::Label::create(UserModel::getInstance()->getText("Loading Ad..."), kPlainFont, 100);
  loading->setAnchor({0.5f, 1});
  loading->setPosition({0.5f * visibleSize_.width, 0.5f * visibleSize_.height - 250});
  attach(loading);
  play(actions::sequence({actions::wait(1), actions::call([] {
                            PluginHelper::getInstance()->showAdmobInterstitial();
                            engine::scenes().replace(MenuScene::createScene());
                          })}));
}

// The key skips the loading text and the wait: the ad is requested and the menu follows at once.
void SelectRoomScene::onFirstKeyClick() {
  if (watchCount_ >= 1) PluginHelper::getInstance()->showAdmobInterstitial();
  engine::scenes().replace(MenuScene::createScene());
}

void SelectRoomScene::onFailToJoin() { showCannotJoinMessage(*this, kTopZOrder); }
