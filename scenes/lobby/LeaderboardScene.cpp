/*
 * Shows one leaderboard at a time, for one of two game variants and one of two ranges. Both
 * choices live in UserModel; the tabs and range buttons store a new choice and replace the scene
 * with a fresh one that reads it. Each load sends one request, and its rows come back one by one
 * through addEntry, where the order of arrival makes the rank. rowCount_ and announcedTotal_ are
 * reset before the request goes out, because the first row fixes the total for the load.
 */
#include "scenes/lobby/LeaderboardScene.h"

#include <algorithm>
#include <functional>

#include "bridge/PluginHelper.h"
#include "core/Fonts.h"
#include "core/UserModel.h"
#include "engine/Engine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "kit/Buttons.h"
#include "kit/HardKeyLayer.h"
#include "kit/Pictures.h"
#include "kit/ScreenLook.h"
#include "kit/VariantTab.h"
#include "scenes/lobby/MenuScene.h"
#include "scenes/lobby/PlayerCard.h"

namespace {

constexpr float kRowScale = 2;
// Rows stand this many row heights apart.
constexpr float kRowStep = 1.125f * kRowScale;
constexpr float kTabletHeight = 2560;
constexpr float kOutlineWidth = 8;
constexpr engine::Point kShadowOffset{2, -2};
constexpr float kTopThreeStars[] = {1.25f, 1.0f, 0.75f};

// Pairs a request with the event logged for it, so that one table lookup picks both.
struct Request {
  void (PluginHelper::*send)();
  const char* event;
};
// By variant, then by range.
constexpr Request kRequests[2][2] = {
    {{&PluginHelper::getTopChessElo, "load_top_10_chess"},
     {&PluginHelper::getMyChessEloLeague, "load_my_chess_league"}},
    {{&PluginHelper::getTopBlindChessElo, "load_top_10_blindchess"},
     {&PluginHelper::getMyBlindEloLeague, "load_my_blindchess_league"}},
};

// A range other than the top 10 counts as the league; the request, the highlighted button and the
// stars all go by this.
bool isLeague() { return UserModel::getInstance()->getLdbRange() != RANGE_TOP_10; }

void markChosen(engine::Label& label, bool isChosen) {
  if (isChosen) {
    label.setBold(true);
    label.setOutline(VariantTab::kOutlineColor, kOutlineWidth);
  } else {
    label.setShadow(engine::kBlack, kShadowOffset);
  }
}

}  // namespace

engine::Scene* LeaderboardScene::createScene() {
  engine::Scene* scene = createScreenScene(finishCreate(new LeaderboardScene));
  UserModel::getInstance()->setIsFollowingScene(true);
  return scene;
}

bool LeaderboardScene::init() {
  setFill(engine::kWhite);
  visibleSize_ = engine::director().visibleSize();
  // Has to be there before loadLayer, which hangs the home and reload buttons and the tabs on it.
  buttonLayer_ = engine::Layer::create();
  attach(buttonLayer_.get());
  loadLayer();
  return true;
}

void LeaderboardScene::onEnter() { reloadPages(); }

void LeaderboardScene::loadLayer() {
  UserModel* model = UserModel::getInstance();
  if (!model->getAdRequested()) model->setAdRequested(true);
  attach(HardKeyLayer::create(this));

  listBackground_ = pictureOrBlank("setting_bg.png");
  listBackground_->setPosition(visibleSize_.center());
  attach(listBackground_.get());
  const engine::Size panel = listBackground_->size();

  engine::Label* title = engine::Label::create(model->getText("Daily Leaderboard"), kTitleFont, 80);
  title->setAnchor({0.5f, 1});
  title->setPosition({0.5f * panel.width, 0.92f * panel.height});
  listBackground_->attach(title);

  rowList_ = engine::ScrollView::create({panel.width, 0.62f * panel.height});
  rowList_->setBarHideDelay(0.1f);
  rowList_->setBounces(true);
  rowList_->resizeContent({panel.width, 3 * panel.height});
  rowList_->setAnchor({0.5f, 1});
  rowList_->setPosition({0.5f * panel.width, 0.75f * panel.height});
  listBackground_->attach(rowList_.get());

  addHomeAndReload();
  addRangeButtons();

  if (model->getIsTablet()) {
    // Panel and button layer shrink or grow by the same factor: at a height of 1280 it is 1280 /
    // 2560 = 0.5.
    const float scale = visibleSize_.height / kTabletHeight;
    listBackground_->setScale(scale);
    buttonLayer_->setAnchor({0.5f, 1});
    buttonLayer_->setScale(scale);
  }
}

void LeaderboardScene::reloadPages() {
  rowList_->content().detachChildren();
  rowCount_ = 0;
  engine::Sprite* spinner = createSpinner(0.45f);
  spinner->setPosition(visibleSize_.center());
  attachNamed(spinner, kLoadingSpinner);

  UserModel* model = UserModel::getInstance();
  announcedTotal_ = 0;
  // Blind chess in the league range gives kRequests[1][1]; chess in the top 10 gives
  // kRequests[0][0].
  const Request& request =
      kRequests[model->getLdbMode() == LEADERBOARD_BLIND_CHESS ? 1 : 0][isLeague() ? 1 : 0];
  PluginHelper* plugin = PluginHelper::getInstance();
  (plugin->*request.send)();
  plugin->logFireBaseEvent(request.event);
}

// Rows carry no rank of their own: the first to arrive is rank 1, so the host has to send them in
// order. The first also takes the spinner away and sizes the content for the total, where a
// negative total counts as zero.
void LeaderboardScene::addEntry(const std::string& uid, const std::string& name, int elo,
                                int total) {
  if (!isWithinAnnouncedTotal(total)) return;
  engine::Button* row = engine::Button::create("chat_frame.png");
  const engine::Size rowSize = row->size();
  const int index = rowCount_++;
  const float listWidth = listBackground_->size().width;
  if (index == 0) {
    detachAllNamed(kLoadingSpinner);
    rowList_->resizeContent(
        {listWidth, rowSize.height * kRowStep * static_cast<float>(std::max(total, 0))});
  }

  const float innerHeight = rowList_->content().size().height;
  row->setZoomsWhenPressed(true);
  row->setSwallowsTouches(true);
  row->setAnchor({0.5f, 1});
  // With a row height of 100 and a total of 10 the content is 2250 high, and the third row, index
  // 2, has its top at 2250 - 450 = 1800.
  row->setPosition({0.54f * listWidth, innerHeight - kRowStep * rowSize.height * index});
  row->setTag(index);
  row->setScale(kRowScale);
  row->setPressZoom(0.02f);
  onRelease(*row, [this, uid, name, index] { openProfile(uid, name, index + 1); });
  rowList_->content().attach(row);

  engine::Sprite* badge = pictureOrBlank("new_game_frame.png");
  // The row's position is its top edge and the row is drawn at twice its height, so one unscaled
  // height further down is its middle: 1800 - 100 = 1700. Badge and rank hang on the content,
  // outside the row's scale.
  badge->setPosition({0.185f * listWidth, row->position().y - rowSize.height});
  badge->setScale(0.4f);
  rowList_->content().attach(badge);
  engine::Label* rank = engine::Label::create(std::to_string(index + 1), kPlainFont, 60);
  rank->setBold(true);
  rank->setPosition(badge->position());
  rowList_->content().attach(rank);

  engine::Label* nameLabel = engine::Label::create(name, kPlainFont, 35);
  nameLabel->setAnchor({0, 1});
  nameLabel->setPosition({0.02f * rowSize.width, rowSize.height});
  nameLabel->setBox({0.6f * rowSize.width, rowSize.height});
  nameLabel->align(engine::Label::Horizontal::Left, engine::Label::Vertical::Middle);
  row->attach(nameLabel);

  engine::Label* eloLabel = engine::Label::create(std::to_string(elo), kPlainFont, 35);
  eloLabel->setAnchor({1, 0.5f});
  eloLabel->setPosition({0.95f * rowSize.width, 0.5f * rowSize.height});
  row->attach(eloLabel);

  addStar(*row, index + 1, uid);
}

// Without an open card the profile is dropped; the avatar callbacks below do the same.
void LeaderboardScene::syncFullUserInfo(const std::string& uid, const std::string& name, int elo,
                                        int wins, int losses, int blindElo, int blindWins,
                                        int blindLosses) {
  if (auto* card = shownPlayerCard(*this)) {
    card->syncFullInfo(uid, name, elo, wins, losses, blindElo, blindWins, blindLosses);
  }
}

void LeaderboardScene::startAvatarLoading() {
  if (auto* card = shownPlayerCard(*this)) {
    card->startAvatarLoading();
  }
}

void LeaderboardScene::onSpriteDownloaded(engine::Sprite* sprite) {
  if (auto* card = shownPlayerCard(*this)) {
    card->syncAvatar(sprite);
  }
}

void LeaderboardScene::onFirstKeyClick() { engine::scenes().replace(MenuScene::createScene()); }

void LeaderboardScene::addHomeAndReload() {
  const float homeY = screenTop(visibleSize_.height);
  engine::Button* home = engine::Button::create("home_btn.png");
  home->setZoomsWhenPressed(true);
  home->setAnchor({1, 1});
  home->setPosition({0.48f * visibleSize_.width, homeY});
  home->setScale(0.5f);
  onRelease(*home, [] {
    PluginHelper::getInstance()->logFireBaseEvent("back_from_leaderboard");
    engine::scenes().replace(MenuScene::createScene());
  });
  buttonLayer_->attach(home);

  engine::Button* reload = engine::Button::create("replay_btn.png");
  reload->setZoomsWhenPressed(true);
  reload->setAnchor({0, 1});
  reload->setPosition({0.52f * visibleSize_.width, homeY});
  reload->setScale(1.1f);
  onRelease(*reload, [this] {
    PluginHelper::getInstance()->logFireBaseEvent("reload_leaderboard");
    reloadPages();
  });
  buttonLayer_->attach(reload);
  home->setScale(reload->size().width * 1.1f / home->size().width);
  addVariantTabs(homeY);
}

void LeaderboardScene::addVariantTabs(float homeY) {
  const struct {
    float x;
    LEADERBOARD_MODE mode;
    const char* event;
  } tabs[] = {
      {0.22f, LEADERBOARD_CHESS, "load_chess_leaderboard"},
      {0.78f, LEADERBOARD_BLIND_CHESS, "load_blind_chess_leaderboard"},
  };
  const LEADERBOARD_MODE current = UserModel::getInstance()->getLdbMode();
  for (const auto& tab : tabs) {
    // The mode is stored before createScene, since the new scene reads it to pick its request and
    // its highlighted tab.
    const VariantTab added =
        VariantTab::add(*buttonLayer_, {tab.x * visibleSize_.width, homeY + 20},
                        tab.mode == LEADERBOARD_BLIND_CHESS, [mode = tab.mode, event = tab.event] {
                          PluginHelper::getInstance()->logFireBaseEvent(event);
                          UserModel::getInstance()->setLdbMode(mode);
                          engine::scenes().replace(LeaderboardScene::createScene());
                        });
    markChosen(*added.label, tab.mode == current);
  }
}

void LeaderboardScene::addRangeButtons() {
  const engine::Size panel = listBackground_->size();
  const struct {
    float anchorX;
    float x;
    LEADERBOARD_RANGE range;
    std::string text;
  } ranges[] = {
      {1, 0.4f, RANGE_TOP_10, "Top 10"},
      {0, 0.6f, RANGE_MY_LEAGUE, UserModel::getInstance()->getText("Me")},
  };
  const bool isLeagueShown = isLeague();
  for (const auto& range : ranges) {
    engine::Button* button = engine::Button::create("short_button.png");
    // The left button hangs by its right edge and the right one by its left edge, which keeps 0.4
    // to 0.6 of the panel's width free between them.
    button->setAnchor({range.anchorX, 0.5f});
    button->setPosition({range.x * panel.width, 0.81f * panel.height});
    button->setScale(1, 1.5f);
    onRelease(*button, [value = range.range] {
      UserModel::getInstance()->setLdbRange(value);
      engine::scenes().replace(LeaderboardScene::createScene());
    });
    listBackground_->attach(button);

    // Moves from the anchored edge to the button's middle. In a panel 1000 wide with buttons 200
    // wide, the left one gives 400 - 100 = 300 and the right one 600 + 100 = 700. The label hangs
    // on the panel, so the button's 1.5 stretch does not reach it.
    const float centerX = button->position().x + (0.5f - range.anchorX) * button->size().width;
    engine::Label* label = engine::Label::create(range.text, kPlainFont, 70);
    label->setTextColor(kBrown);
    label->setPosition({centerX, button->position().y});
    // True when the button and the shown range are both the league or both the top 10.
    const bool isChosen = (range.range == RANGE_MY_LEAGUE) == isLeagueShown;
    markChosen(*label, isChosen);
    if (!isChosen) label->setTextColor(engine::kWhite);
    listBackground_->attach(label);
  }
}

// In the league range the star marks the user's own row, in the top 10 ranks 1 to 3. Ranks start
// at 1, and the check against 3 keeps rank - 1 inside the array: rank 2 reads index 1, a scale of
// 1.0.
void LeaderboardScene::addStar(engine::Node& row, int rank, const std::string& uid) {
  float scale = 0;
  if (isLeague()) {
    if (uid != UserModel::getInstance()->getUserID()) return;
    scale = 1;
  } else {
    if (rank > 3) return;
    scale = kTopThreeStars[rank - 1];
  }
  engine::Sprite* star = pictureOrBlank("win_star.png");
  star->setPosition({0.7f * row.size().width, 0.5f * row.size().height});
  star->setScale(scale);
  row.attach(star);
}

// A tap while a card is open does nothing. The rank goes only into the logged event, and
// enableFollowing is left out for the user's own row.
void LeaderboardScene::openProfile(const std::string& uid, const std::string& name, int rank) {
  if (shownPlayerCard(*this)) return;
  PluginHelper* plugin = PluginHelper::getInstance();
  plugin->logWatchEvent("get_leaderboard_player_info", std::to_string(rank));
  plugin->getFullUserInfo(uid);
  OtherProfilePopUp* card = openPlayerCard(*this, uid, name);
  if (!card) return;
  card->setOtherName(name);
  if (uid != UserModel::getInstance()->getUserID()) card->enableFollowing();
}

// The first row of a load is let in whatever its total, and that total then holds; totals of later
// rows are ignored. With 3 announced, rows 1 to 3 pass and a fourth is logged and dropped.
bool LeaderboardScene::isWithinAnnouncedTotal(int total) {
  if (rowCount_ == 0) {
    announcedTotal_ = total;
    return true;
  }
  if (rowCount_ >= announcedTotal_) {
    engine::log("lobby", "addLeaderboardEntry: a row past the announced " +
                             std::to_string(announcedTotal_) + "; dropped");
    return false;
  }
  return true;
}
