/*
 * Builds the menu in two stages and keeps its counters, language and video offers up to date. init
 * sets up the frame, the avatar and the buttons; the first onEnter adds the top bar, and later
 * ones refresh it, so methods that can run earlier test nameLabel_ or roseBar_. Taps on the areas
 * store the chosen mode in the user model and replace the scene. Rewards go into the model first
 * and are drawn afterwards. A flag set by the rose offer decides whether the next watched video
 * pays roses or coins.
 */
#include "scenes/lobby/MenuScene.h"

#include <iterator>
#include <string>

#include "bridge/PluginHelper.h"
#include "core/BuildSettings.h"
#include "core/Fonts.h"
#include "core/MyAvatar.h"
#include "core/UserModel.h"
#include "core/cuti.h"
#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "kit/Buttons.h"
#include "kit/CoinReward.h"
#include "kit/HardKeyLayer.h"
#include "kit/ScreenLook.h"
#include "popups/VideoOffers.h"
#include "scenes/lobby/SettingScene.h"
#include "scenes/lobby/ShoppingScene.h"
#include "scenes/lobby/ThemeLoadingScene.h"
#include "scenes/lobby/UserProfileScene.h"
#include "scenes/watch/HistoryScene.h"

namespace {

namespace actions = engine::actions;

// The six areas, in the order of the grid: two columns, three rows from the top of the frame.
enum Area { kChess, kBlindChess, kPrivateRoom, kWatch, kHistory, kRate };
// One area's title key, its place in the frame and the event logged on a tap. The place is
// measured from the frame's left edge and down from its top.
struct AreaButton {
  const char* titleKey;
  float x;
  float belowTop;
  const char* event;
};
// Indexed by Area, so the rows must keep the order of the enum: kWatch is 3 and picks the "Watch"
// row at 864.5, 700 below the top.
constexpr AreaButton kAreaButtons[] = {
    {"Chess", 401.5f, 300, "online_mode_select"},
    {"Blind Chess", 864.5f, 300, "blind_chess_menu"},
    {"Private Room", 401.5f, 700, "private_room_menu_scene"},
    {"Watch", 864.5f, 700, "watch_from_menu_scene"},
    {"History", 401.5f, 1100, "history_btn"},
    {"Rate", 864.5f, 1100, "rate_btn_in_menu"},
};

// In English the face-down title sits this much lower than the others of its row.
constexpr float kEnglishBlindTitleDrop = 30;
// In widths of the button just placed: 1.3 leaves a gap of 0.3 of a width before the next.
constexpr float kRoundButtonStep = 1.3f;
constexpr float kTitleFontSize = 65;
constexpr int kSocialSignInCoins = 30;
// High enough to keep the name in front of the bar it is written on, which is attached to the same
// layer without an order.
constexpr int kNameLabelOrder = 99999;
constexpr float kBarGap = 15;
constexpr float kIconGap = 10;
constexpr engine::Point kShadowOffset{2, -2};
// languageSet finds the face-down label by comparing its text with these two, so they must match
// the translated titles letter for letter.
constexpr char kVietnameseBlindTitle[] = "Cờ Úp";
constexpr char kEnglishBlindTitle[] = "Blind Chess";

// A picture as a child of the button, centred at a fraction of its size.
void decorate(engine::Button& button, const char* picture, engine::Point place, float scale = 1) {
  engine::Sprite* sprite = engine::Sprite::create(picture);
  if (!sprite) return;
  // The place is a fraction of the button's unscaled size: {0.5, 0.82} on a button of 400 by 300
  // gives (200, 246). A missing picture has already left the button plain.
  sprite->setPosition({place.x * button.size().width, place.y * button.size().height});
  sprite->setScale(scale);
  button.attach(sprite);
}

// A missing picture is logged and leaves a blank in its place.
engine::Sprite* pictureOrBlank(const std::string& picture) {
  // An empty name skips the file lookup and goes straight to the blank sprite.
  engine::Sprite* sprite = picture.empty() ? nullptr : engine::Sprite::create(picture);
  return sprite ? sprite : engine::Sprite::create(engine::SpriteFrame{});
}

engine::Label* createPlusMark() {
  engine::Label* plus = engine::Label::create("+", kPlainFont, 120);
  // Anchored at its right edge, so that it ends just inside the bar. It is hidden until a video
  // can be watched.
  plus->setAnchor({1, 0.5f});
  plus->setShadow(engine::kBlack, kShadowOffset);
  plus->setVisible(false);
  return plus;
}

}  // namespace

engine::Scene* MenuScene::createScene() { return createScreenScene(finishCreate(new MenuScene)); }

void MenuScene::updateAvatar() {
  // Without a social login there is no picture, reward or name to take over.
  if (!model_->getSocialLogin()) return;
  if (const engine::Sprite* avatar = model_->getMyAvatar()) {
    // Only the frame is exchanged, so the sprite keeps its place and the profile button attached
    // to it.
    avatar_->setFrame(avatar->frame());
    // Paid once per account, not on every download of the picture.
    if (!model_->getSocialAvatarRewarded()) {
      // Set before the coins are paid, so that a further call finds the account already rewarded.
      model_->setSocialAvatarRewarded(true);
      onCoinRewarded(kSocialSignInCoins);
    }
  }
  showName("menu_updateavatar_null_user");
  if (model_->getUser()) signInButton_->setVisible(false);
}

void MenuScene::updateMyName() {
  // The label appears with the first onEnter; a name that arrives earlier is read from the model
  // when the bar is built.
  if (nameLabel_) showName("menu_updatemyname_null_user");
}

void MenuScene::languageSet(GAME_LANGUAGE language, bool quiet) {
  // The ring moves in each case. A quiet call stops there, which lets addFlags place the ring
  // before the area titles exist; so does a tap on the language already in use.
  const engine::Button& flag = language == LANGUAGE_VIETNAMESE ? *vietnameseFlag_ : *englishFlag_;
  languageRing_->setPosition(flag.position());
  if (quiet || language == model_->getLanguage()) return;

  model_->setLanguage(language);
  model_->commitSetting();
  for (const auto& label : relabelList_) {
    // Each title is translated from the text it shows now, so a label must hold a known menu title
    // to be found.
    label->setText(model_->changeMenuLanguage(label->text(), language));
    // Both heights are worked out from the stored base and not from the label's present place, so
    // repeated switches do not add up: a base of 200 gives 170 in English and 200 again in
    // Vietnamese.
    if (label->text() == kVietnameseBlindTitle) {
      label->setPosition({label->position().x, blindTitleBaseHeight_});
    } else if (label->text() == kEnglishBlindTitle) {
      label->setPosition({label->position().x, blindTitleBaseHeight_ - kEnglishBlindTitleDrop});
    }
  }
}

void MenuScene::onCoinRewarded(int amount) {
  // The coins are credited even before the top bar exists. The float needs roseBar_ for its place,
  // and the counts come last so that they show the new total.
  creditCoins(amount);
  if (!roseBar_) return;
  const RewardFloat shown = showCoinFloat(*this, rewardPoint(), amount, kBrown);
  if (shown.label) shown.label->setName(kRewardCoinLabel);
  showCounts();
}

void MenuScene::onRoseRewarded() {
  // Added and committed before anything is drawn, so the roses are kept even when there is no bar
  // to show them on. The event carries the new total, not the roses just won.
  model_->setRose(model_->getRose() + VideoOffers::kRosesPerVideo);
  model_->commitSetting();
  PluginHelper::getInstance()->logWatchEvent("rose_rewarded_menu",
                                             cuti::doubleToString(model_->getRose()));
  if (roseBar_) {
    showRewardFloat(*this, "rose.png", rewardPoint(), VideoOffers::kRosesPerVideo, kBrown);
    showCounts();
  }
  // The offer has been paid; the next video counts for coins unless the rose offer is opened
  // again.
  setIsGettingRose(false);
}

void MenuScene::onAppEnterForeground() {
  const int pending = getRewardedCoin();
  if (pending <= 0) return;
  // Cleared before paying, so that coming to the foreground again does not pay the same video
  // twice.
  setRewardedCoin(0);
  // Only a watched video's reward turns into roses, and only after the rose offer.
  if (getIsGettingRose()) {
    // The pending amount only shows that a video was watched: the roses are kRosesPerVideo,
    // whatever the number of coins reported.
    onRoseRewarded();
  } else {
    onCoinRewarded(pending);
  }
}

void MenuScene::onVideoAdReady() {
  // Needs the marks, bars and spinner of addRewardBars, which calls this last if a video is
  // already loaded.
  coinPlus_->setVisible(true);
  coinBar_->setTouchable(true);
  spinner_->setVisible(false);
  // Set when the coin bar was tapped with no video at hand; the offer the user asked for opens
  // now.
  if (getAutoShowCoinPopUp()) showCoinPopUp();
  rosePlus_->setVisible(true);
  roseBar_->setTouchable(true);
}

void MenuScene::onVideoAdClosed() {
  // Undoes onVideoAdReady: both bars stop taking taps and the spinner shows until the next video
  // is ready.
  coinPlus_->setVisible(false);
  coinBar_->setTouchable(false);
  spinner_->setVisible(true);
  rosePlus_->setVisible(false);
  roseBar_->setTouchable(false);
}

void MenuScene::showCoinPopUp() {
  // Both flags are cleared before the offer opens: the next ready video must not open it by
  // itself, and this one's reward must count as coins.
  setAutoShowCoinPopUp(false);
  setIsGettingRose(false);
  VideoOffers::addCoinOffer(*this, this, model_->getVideoRewardAmount());
}

void MenuScene::showRosePopUp() {
  PluginHelper::getInstance()->logFireBaseEvent("show_rose_popup_menu");
  // Has to be set by the time the app returns from the video, when onAppEnterForeground chooses
  // between roses and coins.
  setIsGettingRose(true);
  VideoOffers::addRoseOffer(*this, this);
}

void MenuScene::onDoubleKey() { engine::director().endApplication(); }

// The answers of the coin and rose offers; a rose offer closed without a video leaves no roses
// owed.
void MenuScene::onPopUpClose(POPUP_TYPE, POPUP_BUTTON_TYPE button) {
  switch (button) {
    case BUTTON_WATCH_VIDEO:
      // A false result withdraws the claim to roses, so that a later coin reward is not turned
      // into them.
      if (!VideoOffers::watchOrWait(*this)) setIsGettingRose(false);
      break;
    case BUTTON_NO:
      setIsGettingRose(false);
      break;
    default:
      break;
  }
}

bool MenuScene::init() {
  setFill(engine::kWhite);
  model_ = UserModel::getInstance();
  // Coming back to the menu ends any private room or waiting game, so the model's marks of them
  // are reset before an area can be chosen.
  model_->setIsPrivate(false);
  model_->setPrivateIdx(0);
  visibleSize_ = size();
  // Copied from the model into the scene's own flag, which grantDailyCoins tests once the top bar
  // is being built.
  setIsDailyGift(model_->getIsDailyGift());
  model_->setIsGameSceneWaiting(false);
  model_->applySetting();

  topLayer_ = engine::Layer::create();
  attach(topLayer_.get());
  // The frame and the avatar must exist before loadLongLayer, which places them and hangs the
  // buttons on them. A null avatar is replaced, because the code below uses avatar_ without a
  // test.
  frame_ = pictureOrBlank("menu_frame_tall.png");
  avatar_ = createMyAvatar();
  if (!avatar_) avatar_ = pictureOrBlank("");
  loadLongLayer();
  return true;
}

void MenuScene::onEnter() {
  // The name label doubles as the mark that the bar is built. Coming back from a pushed screen
  // such as the profile enters again and must not add a second bar.
  if (nameLabel_) {
    refreshTopBar();
  } else {
    addTopBar();
  }
}

// The frame

void MenuScene::loadLongLayer() {
  relabelList_.clear();
  attach(HardKeyLayer::create(this));
  frame_->setPosition({0.5f * visibleSize_.width, 0.45f * visibleSize_.height});
  attach(frame_.get());
  // The free-rewards button takes its height from the English flag, so addFlags has to run before
  // it.
  addAvatar();
  addFlags();
  addRoundButtons();
  addAreaButtons();
  addFreeRewardsButton();

  if (model_->getIsTablet()) {
    const float h = visibleSize_.height;
    // On a tablet of 1536 by 2048 the frame gets 2048 / 2304, about 0.89. The ratio of 1.33 is
    // below 1.6, so the round buttons also get 0.85 within the frame, about 0.76 in all.
    frame_->setScale(h / 2304);
    if (h / visibleSize_.width <= 1.6f) {
      for (const auto& button : roundButtons_) button->setScale(0.85f);
    }
  }
}

void MenuScene::addAvatar() {
  // Anchored at the top-left corner, which the name bar and the sign-in button below are measured
  // from.
  avatar_->setAnchor({0, 1});
  avatar_->setPosition({0.025f * visibleSize_.width, engine::director().safeArea().top()});
  topLayer_->attach(avatar_.get());
  const engine::Size avatar = avatar_->size();

  engine::Button* profile = engine::Button::create("empty_btn.png");
  profile->setPosition(avatar.center());
  // Stretches the button to the avatar's width: 180 over 120 gives 1.5. As a child of the avatar
  // it moves and scales with it.
  profile->setScale(avatar.width / profile->size().width);
  onRelease(*profile, [] {
    PluginHelper::getInstance()->logFireBaseEvent("fullprofile_shortbtn");
    engine::scenes().push(UserProfileScene::createScene());
  });
  avatar_->attach(profile);

  signInButton_ = engine::Button::create("facebook_login.png");
  // The offset runs from the avatar's top-left corner: an avatar of 200 by 200 at (27, 1880) puts
  // the button at (267, 1660), to the right and below.
  signInButton_->setPosition(avatar_->position() +
                             engine::Point{1.2f * avatar.width, -1.1f * avatar.height});
  signInButton_->setScale(0.7f);
  signInButton_->setVisible(false);
  onRelease(*signInButton_, [] {
    PluginHelper::getInstance()->logFireBaseEvent("facebook_menu");
    PluginHelper::getInstance()->facebookLogin();
  });
  topLayer_->attach(signInButton_.get());
}

void MenuScene::addFlags() {
  const engine::Size frame = frame_->size();
  // Behind the flags, so that the one in use shows inside the ring.
  languageRing_ = pictureOrBlank("new_game_frame.png");
  languageRing_->setScale(0.75f);
  frame_->attach(languageRing_.get());

  englishFlag_ = engine::Button::create("uk_circle.png");
  const engine::Size flag = englishFlag_->size();
  // Half a flag is added so that the margins count from its edge: a flag of 100 by 100 on a frame
  // of 1000 by 1500 is placed at (150, 95).
  englishFlag_->setPosition(
      {0.1f * frame.width + 0.5f * flag.width, 0.03f * frame.height + 0.5f * flag.height});
  onRelease(*englishFlag_, [this] {
    PluginHelper::getInstance()->logFireBaseEvent("UK_menu");
    languageSet(LANGUAGE_ENGLISH, false);
  });
  frame_->attach(englishFlag_.get());

  vietnameseFlag_ = engine::Button::create("vn_circle.png");
  vietnameseFlag_->setPosition(englishFlag_->position() + engine::Point{1.25f * flag.width, 0});
  onRelease(*vietnameseFlag_, [this] {
    PluginHelper::getInstance()->logFireBaseEvent("Vietnam_menu");
    languageSet(LANGUAGE_VIETNAMESE, false);
  });
  frame_->attach(vietnameseFlag_.get());

  // The ring has no place until now. The call comes last because it reads the position of one of
  // the two flags.
  languageSet(model_->getLanguage(), true);
}

void MenuScene::addRoundButtons() {
  const engine::Size frame = frame_->size();
  // Shared by the hidden first button and the visible friend list button.
  const auto openFollowing = [this] {
    PluginHelper::getInstance()->logFireBaseEvent("friend_btn_menuscene");
    openTheme(MODE_FOLLOWING);
  };
  const struct {
    const char* picture;
    std::function<void()> action;
  } buttons[] = {
      // The first is hidden under the quit button, which takes its place.
      {"friend_list_btn.png", openFollowing},
      {"quit_btn.png",
       [] {
         PluginHelper::getInstance()->logFireBaseEvent("exit_btn_menuscene");
         engine::director().endApplication();
       }},
      {"setting_circle_btn.png",
       [] {
         PluginHelper::getInstance()->logFireBaseEvent("settingBtn_from_menu_scene");
         engine::scenes().replace(SettingScene::createScene());
       }},
      {"friend_list_btn.png", openFollowing},
      {"leaderboard_btn.png",
       [this] {
         PluginHelper::getInstance()->logFireBaseEvent("open_leaderboard");
         openTheme(MODE_LEADERBOARD);
       }},
  };
  engine::Point place{0.1f * frame.width, 0.965f * frame.height};
  for (const auto& row : buttons) {
    engine::Button* button = engine::Button::create(row.picture);
    button->setAnchor({0, 0});
    button->setPosition(place);
    onRelease(*button, row.action);
    frame_->attach(button);
    roundButtons_.push_back(button);
    // The first button does not move the place on, so the second lands on top of it. With buttons
    // 100 wide and a start at 100, the five stand at 100, 100, 230, 360 and 490.
    if (roundButtons_.size() > 1) place.x += kRoundButtonStep * button->size().width;
  }
  roundButtons_.front()->setVisible(false);
}

void MenuScene::addAreaButtons() {
  const float H = frame_->size().height;
  for (int area = 0; area < static_cast<int>(std::size(kAreaButtons)); ++area) {
    const AreaButton& row = kAreaButtons[area];
    engine::Button* button = engine::Button::create("button_frame_1.png");
    // The table counts down from the top while y grows upwards: on a frame 1400 high the rows lie
    // at 1100, 700 and 300.
    button->setPosition({row.x, H - row.belowTop});
    onRelease(*button, [this, area] { onAreaButton(area); });
    frame_->attach(button);

    // History takes its title from the general texts, the other areas from the menu texts.
    const std::string title =
        area == kHistory ? model_->getText(row.titleKey) : model_->getMenuText(row.titleKey);
    engine::Label& label = setButtonTitle(*button, {title, kTitleFont, kTitleFontSize});
    if (area == kChess || area == kBlindChess || area == kWatch) {
      label.setLineGap(0.1f * label.lineGap());
    }
    if (area == kBlindChess) {
      // Taken before the English drop, because languageSet works out both heights from it.
      blindTitleBaseHeight_ = label.position().y;
      if (model_->getLanguage() == LANGUAGE_ENGLISH) {
        label.setPosition({label.position().x, blindTitleBaseHeight_ - kEnglishBlindTitleDrop});
      }
    }
    // A title left out of this list would keep its old language after a tap on a flag.
    relabelList_.push_back(&label);
    decorateAreaButton(area, *button);
  }
}

// The way to the free-rewards screen, level with the language flags under the Rate button, where
// the frame holds nothing else.
void MenuScene::addFreeRewardsButton() {
  engine::Button* rewards = engine::Button::create("free_rewards_btn.png");
  rewards->setPosition({kAreaButtons[kRate].x, englishFlag_->position().y});
  // Pushed, not replaced, so that the menu stays beneath and is refreshed when that screen closes.
  onRelease(*rewards, [] { engine::scenes().push(ShoppingScene::createScene()); });
  frame_->attach(rewards);
}

void MenuScene::decorateAreaButton(int area, engine::Button& button) {
  constexpr float kTop = 0.82f;
  switch (area) {
    case kChess:
      decorate(button, "tuong_do_menu.png", {0.36f, kTop});
      decorate(button, "tuong_xanh_menu.png", {0.64f, kTop});
      break;
    case kBlindChess:
      decorate(button, "blind_do_menu.png", {0.36f, kTop});
      decorate(button, "blind_xanh_menu.png", {0.64f, kTop});
      break;
    case kPrivateRoom: {
      // Higher than the others': in English the title takes two lines.
      constexpr float kAboveTwoLines = 0.875f;
      decorate(button, "tuong_do_menu.png", {0.25f, kAboveTwoLines}, 0.8f);
      decorate(button, "friend.png", {0.5f, kAboveTwoLines}, 0.3f);
      decorate(button, "blind_do_menu.png", {0.75f, kAboveTwoLines}, 0.8f);
      break;
    }
    case kWatch:
      decorate(button, "watch_tv.png", {0.5f, kTop});
      break;
    case kHistory:
      decorate(button, "game_record.png", {0.5f, kTop});
      break;
    case kRate:
      // Offsets in star widths from the middle, leaving an eighth of a star between neighbours.
      // With stars 60 wide on a button 400 wide they stand at 65, 132.5, 200, 267.5 and 335. A
      // missing picture ends the loop and leaves the button without stars.
      for (const float k : {-2.25f, -1.125f, 0.0f, 1.125f, 2.25f}) {
        engine::Sprite* star = engine::Sprite::create("win_star.png");
        if (!star) break;
        star->setPosition(
            {0.5f * button.size().width + k * star->size().width, 0.775f * button.size().height});
        button.attach(star);
      }
      break;
  }
}

void MenuScene::onAreaButton(int area) {
  PluginHelper* plugin = PluginHelper::getInstance();
  const char* event = kAreaButtons[area].event;
  // The model is set up before the scene is replaced, which is the last step of each case that
  // leaves the menu. Rate opens the store page in the browser and stays here.
  switch (area) {
    case kChess:
      plugin->logFireBaseEvent(event);
      model_->setGameMode(MODE_CHESS);
      model_->setTimeMode(TIME_15_MIN);
      openTheme(MODE_CHESS);
      break;
    case kBlindChess:
      model_->setGameMode(MODE_BLIND_CHESS);
      model_->setTimeMode(TIME_15_MIN);
      plugin->logFireBaseEvent(event);
      openTheme(MODE_BLIND_CHESS);
      break;
    case kPrivateRoom:
      plugin->logFireBaseEvent(event);
      openTheme(MODE_PRIVATE_ROOM);
      break;
    case kWatch:
      // Clears the mark of a challenge match, so that watching starts as ordinary watching.
      model_->setIsChallengeMatch(false);
      plugin->logFireBaseEvent(event);
      openTheme(MODE_WATCH);
      break;
    case kHistory:
      plugin->logFireBaseEvent(event);
      engine::scenes().replace(HistoryScene::createScene());
      break;
    case kRate:
      plugin->logFireBaseEvent(event);
      engine::device().openInBrowser(buildSettings::kStorePageAddress);
      break;
  }
}

void MenuScene::openTheme(GAME_MODE mode) {
  // The mode reaches the next screen through the model alone, so it must be stored before that
  // scene is created.
  model_->setGameMode(mode);
  engine::scenes().replace(ThemeLoadingScene::createScene(""));
}

// The top bar

void MenuScene::addTopBar() {
  const engine::Size avatar = avatar_->size();
  engine::Button* nameBar = engine::Button::create("input_bar.png");
  nameBar->setAnchor({0, 0.5f});
  nameBar->setPosition(avatar_->position() +
                       engine::Point{1.2f * avatar.width, -0.5f * avatar.height});
  nameBar->setPressZoom(0);
  onRelease(*nameBar, [] {
    PluginHelper::getInstance()->logFireBaseEvent("fullprofile_longbtn");
    engine::scenes().push(UserProfileScene::createScene());
  });
  topLayer_->attach(nameBar);

  const ChessUser* user = model_->getUser();
  // Without a user the label starts empty, and updateMyName or updateAvatar fills it later.
  nameLabel_ = engine::Label::create(user ? user->getName() : "", kPlainFont, 70);
  const float barWidth = nameBar->size().width;
  // The bar grows only for a long name. With a bar 500 wide, a name of 250 is under 300 and keeps
  // the scale of 0.6; a name of 400 gives 400 * 1.1 / 500 = 0.88, which leaves a margin of a
  // tenth.
  if (nameLabel_->size().width < 0.6f * barWidth) {
    nameBar->setScale(0.6f);
  } else {
    nameBar->setScale(nameLabel_->size().width * 1.1f / barWidth, 0.6f);
  }
  // Read after scaling, so that the name is centred on the bar as drawn. The bar is anchored at
  // its left edge, so its own x is not its middle.
  const engine::Rect bar = nameBar->boundsInParent();
  nameLabel_->setPosition({bar.origin.x + 0.5f * bar.size.width, nameBar->position().y});
  topLayer_->attach(nameLabel_.get(), kNameLabelOrder);

  addRewardBars(nameBar->position());
  // Done once all is in place: the whole layer shrinks about its top centre, to 0.8 on a screen
  // 2048 high.
  if (model_->getIsTablet()) {
    topLayer_->setAnchor({0.5f, 1});
    topLayer_->setScale(visibleSize_.height / 2560);
  }
}

void MenuScene::addRewardBars(engine::Point nameBarPosition) {
  const float barX = 0.98f * visibleSize_.width;
  const auto addBar = [&](float y, void (MenuScene::*onTap)()) {
    engine::Button* bar = engine::Button::create("input_bar.png");
    bar->setAnchor({1, 0.5f});
    bar->setPosition({barX, y});
    bar->setScale(0.4f, 0.6f);
    // Taps are refused until onVideoAdReady, when there is a video to offer.
    bar->setTouchable(false);
    onRelease(*bar, [this, onTap] { (this->*onTap)(); });
    topLayer_->attach(bar);
    return bar;
  };
  const auto addCount = [&](const engine::Button& bar, const char* icon,
                            engine::Retained<engine::Label>& label,
                            engine::Retained<engine::Sprite>& sprite) {
    label = engine::Label::create("", kPlainFont, 80);
    label->setAnchor({0, 0.5f});
    // The 0.4 repeats the bar's horizontal scale and must change with it. A bar 500 wide whose
    // right edge is at 1058 starts at 858, and the number at 873.
    label->setPosition({bar.position().x - 0.4f * bar.size().width + kBarGap, bar.position().y});
    topLayer_->attach(label.get());
    sprite = pictureOrBlank(icon);
    sprite->setAnchor({0, 0.5f});
    topLayer_->attach(sprite.get());
  };

  coinBar_ = addBar(nameBarPosition.y, &MenuScene::onCoinBar);
  addCount(*coinBar_, "Coin_1.png", coinLb_, coin_);
  // Three quarters of the unscaled height lower, while the bars are drawn at 0.6 of it: for a
  // height of 100 they are 60 high with 15 between them.
  roseBar_ =
      addBar(coinBar_->position().y - 0.75f * coinBar_->size().height, &MenuScene::onRoseBar);
  addCount(*roseBar_, "rose.png", roseLb_, rose_);
  showCounts();

  rosePlus_ = createPlusMark();
  rosePlus_->setPosition(roseBar_->position() - engine::Point{kBarGap, 0});
  topLayer_->attach(rosePlus_.get());
  // Needs both bars, counts and icons, since paying the coins draws the float below the rose bar
  // and refreshes the numbers.
  grantDailyCoins();
  coinPlus_ = createPlusMark();
  coinPlus_->setPosition(coinBar_->position() - engine::Point{kBarGap, 0});
  topLayer_->attach(coinPlus_.get());

  spinner_ = pictureOrBlank("player_thinking_3.png");
  spinner_->setScale(0.23f);
  // Moved left by half its scaled width, so that it ends at the right edge of the coin bar. One
  // turn takes 3.6 s.
  spinner_->setPosition({barX - 0.5f * 0.23f * spinner_->size().width, nameBarPosition.y});
  spinner_->play(actions::forever(actions::rotateBy(360, 3.6f)));
  topLayer_->attach(spinner_.get());

  // Last, because it switches the plus marks, the bars and the spinner, which must all exist by
  // then.
  if (PluginHelper::getInstance()->isVideoLoaded() != 0) onVideoAdReady();
}

void MenuScene::refreshTopBar() {
  // The counts may have changed on the screen just left. The picture and the name are taken again
  // only for a social login.
  showCounts();
  if (!model_->getSocialLogin()) return;
  if (const engine::Sprite* avatar = model_->getMyAvatar()) avatar_->setFrame(avatar->frame());
  if (const ChessUser* user = model_->getUser()) nameLabel_->setText(user->getName());
}

void MenuScene::showName(const char* eventWithoutUser) {
  // The caller names the event, so that the log tells which update came without a user.
  const ChessUser* user = model_->getUser();
  if (!user) {
    PluginHelper::getInstance()->logFireBaseEvent(eventWithoutUser);
  } else if (nameLabel_) {
    nameLabel_->setText(user->getName());
  }
}

// Rewards

void MenuScene::grantDailyCoins() {
  // The loading screen's -1 and a gift of 0 both stop here and leave the flags set; coins that the
  // host sends later go straight to onCoinRewarded.
  if (!getIsDailyGift() || model_->getDailyCoin() < 1) return;
  // Both the scene's flag and the model's are cleared before paying, so that neither this menu nor
  // the next one grants the gift again.
  setIsDailyGift(false);
  model_->setIsDailyGift(false);
  onCoinRewarded(model_->getDailyCoin());
}

void MenuScene::onCoinBar() {
  if (PluginHelper::getInstance()->isVideoLoaded() != 0) {
    showCoinPopUp();
    return;
  }
  // Remembers the tap, so that onVideoAdReady opens the offer by itself. Until then the bar is
  // closed and the spinner shows that a video is on its way.
  setAutoShowCoinPopUp(true);
  PluginHelper::getInstance()->prepareVideoAd();
  coinPlus_->setVisible(false);
  coinBar_->setTouchable(false);
  spinner_->setVisible(true);
}

void MenuScene::onRoseBar() {
  if (PluginHelper::getInstance()->isVideoLoaded() != 0) {
    showRosePopUp();
    return;
  }
  // Unlike the coin bar, this remembers nothing: once the video is ready the bar opens again and
  // has to be tapped once more.
  PluginHelper::getInstance()->prepareVideoAd();
  rosePlus_->setVisible(false);
  roseBar_->setTouchable(false);
}

engine::Point MenuScene::rewardPoint() const {
  // Just below the rose bar near the right edge, at x 972 on a screen 1080 wide. It must not be
  // called before roseBar_ exists.
  return {0.9f * visibleSize_.width, roseBar_->position().y - 110};
}

// Each icon stands right after its number, which may have grown.
void MenuScene::showCounts() {
  // Before the top bar is built there is nothing to write to. Once coinLb_ is set, the rose label
  // and both icons must exist too, so addRewardBars calls this only after both counts are added.
  if (!coinLb_) return;
  coinLb_->setText(cuti::doubleToString(model_->getCoin()));
  coin_->setPosition(coinLb_->position() + engine::Point{coinLb_->size().width + kIconGap, 0});
  roseLb_->setText(cuti::doubleToString(model_->getRose()));
  rose_->setPosition(roseLb_->position() + engine::Point{roseLb_->size().width + kIconGap, 0});
}
