/*
 * Opens the menu on the test engine and checks what a player sees and what a tap sets off: calls
 * to the host, changes in UserModel, the next scene and the stored settings. Nodes are found by
 * picture file or title, so a picture used more than once is told apart by its order in the tree.
 * Rewards arrive in two ways: daily coins are added at once while a menu runs, but a video's
 * reward is held until the app returns to the foreground. UserModel outlives a menu, so opening
 * another within a test shows what carries over.
 */
#include "scenes/lobby/MenuScene.h"

#include <functional>
#include <limits>
#include <memory>

#include "app/GameApplication.h"
#include "bridge/PluginHelper.h"
#include "core/BuildSettings.h"
#include "core/DateUtils.h"
#include "core/UserDataController.h"
#include "core/UserModel.h"
#include "engine/render/Renderer.h"
#include "popups/VideoOffers.h"
#include "scenes/RewardedVideoEvents.h"
#include "scenes/lobby/LoadingScene.h"
#include "scenes/lobby/MenuEvents.h"
#include "scenes/lobby/SettingScene.h"
#include "scenes/lobby/ShoppingScene.h"
#include "scenes/lobby/ThemeLoadingScene.h"
#include "scenes/lobby/UserProfileScene.h"
#include "scenes/watch/HistoryScene.h"
#include "tests/support/EngineTest.h"
#include "tests/support/NodeDescription.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/PopUpButtons.h"

namespace {

// The helpers are public because the button table reaches them through a const Menu&, and a test
// class derived from Menu could not use protected members that way.
class Menu : public EngineTest {
 public:
  // Builds a new menu on each call and points menu_ at it, so nodes fetched before must be looked
  // up again. The host calls made while opening are dropped.
  MenuScene* open() {
    menu_ = show<MenuScene>(MenuScene::createScene());
    host().take();
    return menu_;
  }
  // The index counts the nodes with this picture in the order nodesShowing lists them. Returns
  // null when there are fewer, hidden ones included in the count.
  engine::Node* showing(const std::string& picture, std::size_t index = 0) const {
    const auto nodes = nodesShowing(*menu_, picture);
    return index < nodes.size() ? nodes[index] : nullptr;
  }
  engine::Button* area(const std::string& title) const { return findButton(*menu_, title); }
  // The three bars share one picture: index 0 is the name bar, 1 the coins and 2 the roses. A new
  // order of the bars in the scene would mix up these helpers.
  engine::Button* coinBar() const {
    return dynamic_cast<engine::Button*>(showing("input_bar.png", 1));
  }
  engine::Button* roseBar() const {
    return dynamic_cast<engine::Button*>(showing("input_bar.png", 2));
  }
  // Returns one "+" for each visible mark, so a failed check prints how many were found.
  std::vector<std::string> visiblePlusMarks() const {
    std::vector<std::string> marks;
    for (const auto* label : nodesBelow<engine::Label>(*menu_)) {
      if (label->text() == "+" && label->isVisible()) marks.push_back("+");
    }
    return marks;
  }
  static int coins() { return UserModel::getInstance()->getCoin(); }

  // Lets a test send the app to the background and back along the real path, instead of calling
  // the menu directly.
  GameApplication application_;
  MenuScene* menu_ = nullptr;
};

// Also serves as a plain function: runs<SettingScene> goes straight into a table as its
// std::function<bool()>.
template <class Screen>
bool runs() {
  return findMainLayer<Screen>() != nullptr;
}

// The comparisons are strict, so rectangles that share just an edge do not overlap: 0 to 10 and 10
// to 20 stand clear of each other.
bool overlaps(const engine::Rect& a, const engine::Rect& b) {
  return a.origin.x < b.right() && b.origin.x < a.right() && a.origin.y < b.top() &&
         b.origin.y < a.top();
}

TEST_F(Menu, EachButtonLogsItsEventAndTakesItsRoute) {
  UserModel* model = UserModel::getInstance();
  // The button is looked up after open(), in the menu just built. "calls" is the full list of host
  // calls in order, so an extra call fails too. "isDone" is asked one step after the tap, which
  // gives a scene change its frame.
  const struct {
    const char* label;
    std::function<engine::Node*(const Menu&)> button;
    std::vector<std::string> calls;
    std::function<bool()> isDone;
  } cases[] = {
      {"avatar",
       [](const Menu& m) { return m.showing("empty_btn.png"); },
       {R"(logEventWithFirebase("fullprofile_shortbtn"))", "getMyFullUserInfo()"},
       runs<UserProfileScene>},
      {"name bar",
       [](const Menu& m) { return m.showing("input_bar.png"); },
       {R"(logEventWithFirebase("fullprofile_longbtn"))", "getMyFullUserInfo()"},
       runs<UserProfileScene>},
      {"sign-in, once shown",
       [](const Menu& m) {
         // The row shows the button itself before the tap, whatever state the menu gave it.
         engine::Node* button = m.showing("facebook_login.png");
         button->setVisible(true);
         return button;
       },
       {R"(logEventWithFirebase("facebook_menu"))", "facebookLogin()"},
       runs<MenuScene>},
      {"English flag",
       [](const Menu& m) { return m.showing("uk_circle.png"); },
       {R"(logEventWithFirebase("UK_menu"))"},
       [model] { return model->getLanguage() == LANGUAGE_ENGLISH; }},
      {"Vietnamese flag",
       [](const Menu& m) { return m.showing("vn_circle.png"); },
       {R"(logEventWithFirebase("Vietnam_menu"))"},
       [model] { return model->getLanguage() == LANGUAGE_VIETNAMESE; }},
      {"normal game",
       [](const Menu& m) { return m.area("Chess"); },
       {R"(logEventWithFirebase("online_mode_select"))"},
       [model] {
         return runs<ThemeLoadingScene>() && model->getGameMode() == MODE_CHESS &&
                model->getTimeMode() == TIME_15_MIN;
       }},
      {"face-down game",
       [](const Menu& m) { return m.area("Blind Chess"); },
       {R"(logEventWithFirebase("blind_chess_menu"))"},
       [model] {
         return runs<ThemeLoadingScene>() && model->getGameMode() == MODE_BLIND_CHESS &&
                model->getTimeMode() == TIME_15_MIN;
       }},
      {"private rooms",
       [](const Menu& m) { return m.area("Private Room"); },
       {R"(logEventWithFirebase("private_room_menu_scene"))"},
       [model] { return runs<ThemeLoadingScene>() && model->getGameMode() == MODE_PRIVATE_ROOM; }},
      {"watching",
       [model](const Menu& m) {
         // Set beforehand so that the row can see the tap clear it.
         model->setIsChallengeMatch(true);
         return m.area("Watch");
       },
       {R"(logEventWithFirebase("watch_from_menu_scene"))"},
       [model] {
         return runs<ThemeLoadingScene>() && model->getGameMode() == MODE_WATCH &&
                !model->getIsChallengeMatch();
       }},
      {"history",
       [](const Menu& m) { return m.area("History"); },
       {R"(logEventWithFirebase("history_btn"))"},
       runs<HistoryScene>},
      {"rate",
       [](const Menu& m) { return m.area("Rate"); },
       {R"(logEventWithFirebase("rate_btn_in_menu"))"},
       [] {
         return engine::device().openedAddresses() ==
                std::vector<std::string>{buildSettings::kStorePageAddress};
       }},
      {"settings",
       [](const Menu& m) { return m.showing("setting_circle_btn.png"); },
       {R"(logEventWithFirebase("settingBtn_from_menu_scene"))"},
       runs<SettingScene>},
      {"following list",
       [](const Menu& m) { return m.showing("friend_list_btn.png", 1); },
       {R"(logEventWithFirebase("friend_btn_menuscene"))"},
       [model] { return runs<ThemeLoadingScene>() && model->getGameMode() == MODE_FOLLOWING; }},
      {"leaderboard",
       [](const Menu& m) { return m.showing("leaderboard_btn.png"); },
       {R"(logEventWithFirebase("open_leaderboard"))"},
       [model] { return runs<ThemeLoadingScene>() && model->getGameMode() == MODE_LEADERBOARD; }},
      // Last: no frame runs once the app has ended.
      {"quit",
       [](const Menu& m) { return m.showing("quit_btn.png"); },
       {R"(logEventWithFirebase("exit_btn_menuscene"))"},
       [] { return engine::director().hasEnded(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // A tap on the flag in use changes nothing, so the English row has to start in Vietnamese. The
    // other rows start in English, since they find their buttons by English titles.
    model->setLanguage(c.label == std::string("English flag") ? LANGUAGE_VIETNAMESE
                                                              : LANGUAGE_ENGLISH);
    open();
    engine::Node* button = c.button(*this);
    ASSERT_NE(button, nullptr);
    tap(*button);
    EXPECT_EQ(host().take(), c.calls);
    step();
    EXPECT_TRUE(c.isDone());
  }
}

TEST_F(Menu, QuitButtonStandsOnTheHiddenFollowingButtonAtTheStartOfTheRow) {
  open();
  const auto position = [this](const char* picture, std::size_t index = 0) {
    return showing(picture, index)->position();
  };
  const engine::Size frame = showing("menu_frame_tall.png")->size();
  // The row advances by 1.3 button widths. With buttons 100 wide, quit, settings, following and
  // leaderboard stand 0, 130, 260 and 390 to the right of the first place.
  const float step = 1.3f * showing("quit_btn.png")->size().width;
  // Two buttons carry the following picture: the first is hidden under the quit button, the second
  // is the one in use.
  EXPECT_FALSE(showing("friend_list_btn.png", 0)->isVisible());
  EXPECT_THAT(position("friend_list_btn.png", 0), IsAt(0.1f * frame.width, 0.965f * frame.height));
  EXPECT_THAT(position("quit_btn.png"), IsAt(0.1f * frame.width, 0.965f * frame.height));
  EXPECT_THAT(position("setting_circle_btn.png"),
              IsAt(0.1f * frame.width + step, 0.965f * frame.height));
  EXPECT_THAT(position("friend_list_btn.png", 1),
              IsAt(0.1f * frame.width + 2 * step, 0.965f * frame.height));
  EXPECT_THAT(position("leaderboard_btn.png"),
              IsAt(0.1f * frame.width + 3 * step, 0.965f * frame.height));
  EXPECT_THAT(area("Rate")->position(), IsAt(864.5f, frame.height - 1100));
}

// The six plates stand in two columns and three rows, with the frame showing between them.
TEST_F(Menu, AreaButtonsDrawAsATwoByThreeGrid) {
  open();
  const engine::Image picture = engine::renderer().drawRunningScene();
  const engine::Color plate{154, 101, 50};
  const engine::Color frame{243, 226, 184};
  const auto middle = [](const engine::Rect& r) { return r.origin + r.size.center(); };
  std::vector<engine::Rect> plates;
  // Listed row by row, left before right; the index arithmetic below depends on this order.
  for (const char* title : {"Chess", "Blind Chess", "Private Room", "Watch", "History", "Rate"}) {
    plates.push_back(area(title)->boundsInWorld());
  }
  for (std::size_t i = 0; i < plates.size(); ++i) {
    SCOPED_TRACE(i);
    const engine::Rect& r = plates[i];
    // Left of the title and below the decorations, away from the anti-aliased rim.
    const engine::Point inside =
        r.origin + engine::Point{0.08f * r.size.width, 0.3f * r.size.height};
    EXPECT_EQ(engine::colorAt(picture, inside), plate);
    // Each plate is compared with the first of its column and of its row: plate 3 with plate 1 (3
    // % 2) for x, and with plate 2 (3 - 1) for y.
    EXPECT_FLOAT_EQ(middle(r).x, middle(plates[i % 2]).x) << "its column";
    EXPECT_FLOAT_EQ(middle(r).y, middle(plates[i - i % 2]).y) << "its row";
  }
  const engine::Point betweenColumns{(plates[0].right() + plates[1].origin.x) / 2,
                                     middle(plates[0]).y};
  // y grows upwards, so the gap between the first two rows runs from the top of plate 2 to the
  // lower edge of plate 0.
  const engine::Point betweenRows{middle(plates[0]).x, (plates[2].top() + plates[0].origin.y) / 2};
  EXPECT_EQ(engine::colorAt(picture, betweenColumns), frame);
  EXPECT_EQ(engine::colorAt(picture, betweenRows), frame);
  EXPECT_GT(middle(plates[0]).y, middle(plates[2]).y);
  EXPECT_GT(middle(plates[2]).y, middle(plates[4]).y);
  EXPECT_LT(middle(plates[0]).x, middle(plates[1]).x);
}

TEST_F(Menu, AreaDecorationsStandClearOfTheTitlesInBothLanguages) {
  UserModel* model = UserModel::getInstance();
  model->loadLanguage();
  for (const GAME_LANGUAGE language : {LANGUAGE_ENGLISH, LANGUAGE_VIETNAMESE}) {
    model->setLanguage(language);
    open();
    for (auto* node : nodesShowing(*menu_, "button_frame_1.png")) {
      auto* child = dynamic_cast<engine::Button*>(node);
      ASSERT_NE(child, nullptr);
      const engine::Label& title = child->title();
      SCOPED_TRACE(title.text());
      for (const auto* decoration : nodesBelow<engine::Sprite>(*child)) {
        // Bounds in the parent can be compared just between nodes with the same parent. A sprite
        // deeper down has other coordinates than the title, so it is left out.
        if (decoration->parent() != child) continue;
        EXPECT_FALSE(overlaps(decoration->boundsInParent(), title.boundsInParent()))
            << decoration->boundsInParent().origin.y << " " << title.boundsInParent().top();
      }
    }
  }
}

TEST_F(Menu, ThePrivateRoomButtonCarriesAFriendAndTwoGeneralsInsideItsPlate) {
  open();
  engine::Label* title = labelReading(*menu_, "Private Room");
  ASSERT_NE(title, nullptr);
  const engine::Node& plate = *title->parent();
  const struct {
    const char* picture;
    float scale;
  } decorations[] = {
      {"tuong_do_menu.png", 0.8f}, {"friend.png", 0.3f}, {"blind_do_menu.png", 0.8f}};
  for (const auto& d : decorations) {
    SCOPED_TRACE(d.picture);
    const std::vector<engine::Node*> shown = nodesShowing(plate, d.picture);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_FLOAT_EQ(shown[0]->scale().x, d.scale);
    // Measured in the plate's own coordinates, where 0 and the plate's size are its edges. The
    // bounds take the scale into account, so a larger scale can push a picture out.
    const engine::Rect bounds = shown[0]->boundsInParent();
    EXPECT_GE(bounds.origin.x, 0);
    EXPECT_GE(bounds.origin.y, 0);
    EXPECT_LE(bounds.right(), plate.size().width);
    EXPECT_LE(bounds.top(), plate.size().height);
  }
}

TEST_F(Menu, LanguageSwitchRelabelsExactlyTheSixTitlesAndBack) {
  UserModel* model = UserModel::getInstance();
  model->loadLanguage();
  open();
  // The texts in tree order, kept as the base for the expected list and for the way back.
  const auto english = textsIn(*menu_);
  const float englishBlindY = area("Blind Chess")->title().position().y;
  // The face-down game's title stands 30 lower than its neighbour's in English. The switch to
  // Vietnamese has to lift it by the same 30, and the switch back has to lower it again.
  EXPECT_FLOAT_EQ(englishBlindY, area("Chess")->title().position().y - 30);

  tap(*showing("vn_circle.png"));
  EXPECT_EQ(model->getLanguage(), LANGUAGE_VIETNAMESE);
  // The choice must be in the store straight after the tap, without waiting for another save.
  EXPECT_THAT(engine::store().get("SAVE_DATA"), HasSubstr(R"("LANGUAGE_KEY":1)"));
  auto expected = english;
  const std::pair<const char*, const char*> titles[] = {
      {"Chess", "Cờ Tướng"}, {"Blind Chess", "Cờ Úp"}, {"Private Room", "Bàn Riêng"},
      {"Watch", "Xem Cờ"},   {"History", "Lịch Sử"},   {"Rate", "Đánh Giá"}};
  // Swaps the listed titles and leaves the rest as it was, so a label that changes without being a
  // title, or a title that does not change, makes the lists differ.
  for (auto& text : expected) {
    for (const auto& [from, to] : titles) {
      if (text == from) text = to;
    }
  }
  EXPECT_EQ(textsIn(*menu_), expected);
  EXPECT_FLOAT_EQ(findButton(*menu_, "Cờ Úp")->title().position().y, englishBlindY + 30);
  // The marking frame moves to the flag in use.
  EXPECT_THAT(showing("new_game_frame.png")->position(),
              IsAt(showing("vn_circle.png")->position().x, showing("vn_circle.png")->position().y));

  host().take();
  tap(*showing("vn_circle.png"));
  EXPECT_THAT(host().take(), ElementsAre(R"(logEventWithFirebase("Vietnam_menu"))"));
  EXPECT_EQ(textsIn(*menu_), expected) << "the flag in use changes nothing";

  tap(*showing("uk_circle.png"));
  EXPECT_EQ(textsIn(*menu_), english);
  EXPECT_FLOAT_EQ(area("Blind Chess")->title().position().y, englishBlindY);
}

TEST_F(Menu, FreeRewardsButtonPushesTheScreenWhoseBackReturnsToTheSameMenu) {
  open();
  ASSERT_NE(showing("free_rewards_btn.png"), nullptr);
  tap(*showing("free_rewards_btn.png"));
  step();
  auto* rewards = findMainLayer<ShoppingScene>();
  ASSERT_NE(rewards, nullptr);
  EXPECT_EQ(engine::scenes().depth(), 2u);
  // Stands in for a watched video, which earns two roses while the menu lies covered underneath.
  rewards->onRoseRewarded();
  host().take();

  ASSERT_TRUE(pressButton(*rewards, "ok_circle_btn.png"));
  step();
  // The same pointer shows that the menu was kept and not built again, so its rose count has to be
  // refreshed on the return.
  EXPECT_EQ(findMainLayer<MenuScene>(), menu_);
  EXPECT_EQ(engine::scenes().depth(), 1u);
  EXPECT_TRUE(labelReading(*menu_, "2")) << "the roses earned there";
  EXPECT_THAT(host().take(), IsEmpty());
}

// Level with the language flags, under the Rate button.
TEST_F(Menu, FreeRewardsButtonStandsClearOfEverythingElseOnAPhoneAndATablet) {
  const struct {
    const char* label;
    engine::Size screen;
    bool isTablet;
  } cases[] = {{"phone", {1080, 2340}, false}, {"tablet", {1536, 2048}, true}};
  // isVisible() tells a node's own flag alone, so a node counts as shown when everything above it
  // is visible too.
  const auto isShown = [](const engine::Node& node) {
    for (const engine::Node* at = &node; at; at = at->parent()) {
      if (!at->isVisible()) return false;
    }
    return true;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    restart(c.screen);
    // Set before open(), so that the menu is laid out with it.
    UserModel::getInstance()->setIsTablet(c.isTablet);
    open();
    const engine::Node* button = showing("free_rewards_btn.png");
    ASSERT_NE(button, nullptr);
    const engine::Rect bounds = button->boundsInWorld();
    const engine::Size visible = engine::director().visibleSize();
    EXPECT_GE(bounds.origin.x, 0);
    EXPECT_GE(bounds.origin.y, 0);
    EXPECT_LE(bounds.right(), visible.width);
    EXPECT_LE(bounds.top(), visible.height);
    const engine::Rect frame = showing("menu_frame_tall.png")->boundsInWorld();
    // Two opposite corners are enough to place an upright rectangle inside the frame.
    EXPECT_TRUE(frame.contains(bounds.origin) && frame.contains({bounds.right(), bounds.top()}));
    for (const engine::Node* other : nodesBelow(*menu_)) {
      const bool isPicture = dynamic_cast<const engine::Sprite*>(other) ||
                             dynamic_cast<const engine::Button*>(other) ||
                             dynamic_cast<const engine::Label*>(other);
      // Leaves out what may overlap by design: plain containers, the button itself, the nodes it
      // hangs in, such as the frame, and whatever is hidden.
      if (!isPicture || other == button || button->isWithin(*other) || !isShown(*other)) continue;
      const engine::Rect theirs = other->boundsInWorld();
      // A label without text has no size, but overlaps() would still report one that lies inside
      // the button, because its point passes all four comparisons.
      if (theirs.size.width <= 0 || theirs.size.height <= 0) continue;
      EXPECT_FALSE(overlaps(bounds, theirs)) << describeNode(*other);
    }
  }
}

TEST_F(Menu, AvatarIsTheDownloadedOneElseTheStoredFileElseThePlaceholder) {
  UserModel* model = UserModel::getInstance();
  // The sprite is found through the empty button laid on it: the button's parent is the avatar.
  const auto avatarPicture = [this] {
    return dynamic_cast<engine::Sprite*>(showing("empty_btn.png")->parent())->frame().texture->name;
  };
  open();
  EXPECT_EQ(avatarPicture(), "human_icon.png");

  // Real picture data is written, so the file can be loaded; it differs from the placeholder, so
  // the check can tell the two apart.
  engine::files().write(UserDataController::avatarPath(),
                        engine::files().read("tuong_do_menu.png").value_or(""));
  open();
  EXPECT_EQ(avatarPicture(), UserDataController::avatarPath());

  // The stored file from the step before is still there, so this also proves that the downloaded
  // picture comes first.
  model->setMyAvatar(engine::Sprite::create("friend.png"));
  model->setHasAvatar(true);
  open();
  EXPECT_EQ(avatarPicture(), "friend.png");
}

TEST_F(Menu, BarsWaitForAVideoAndOfferItOnceReady) {
  open();
  EXPECT_FALSE(coinBar()->isTouchable());
  EXPECT_FALSE(roseBar()->isTouchable());
  EXPECT_THAT(visiblePlusMarks(), IsEmpty());
  EXPECT_TRUE(showing("player_thinking_3.png")->isVisible());

  // The answer is changed before a new menu is built, which then starts with both bars switched
  // on.
  host().answer("isVideoLoaded", 1);
  open();
  EXPECT_TRUE(coinBar()->isTouchable());
  EXPECT_TRUE(roseBar()->isTouchable());
  EXPECT_THAT(visiblePlusMarks(), ElementsAre("+", "+"));
  EXPECT_FALSE(showing("player_thinking_3.png")->isVisible());
  tap(*coinBar());
  EXPECT_TRUE(labelReading(*menu_, "Watch a video to get\n3 coins"));
  ASSERT_TRUE(pressButton(*menu_, "left_wood_btn.png"));

  // The video went meanwhile: the bar asks for one and opens the offer when it comes.
  host().answer("isVideoLoaded", 0);
  host().take();
  // A tap asks the host afresh instead of relying on what was known when the menu opened. With no
  // video there, it requests one and shows the waiting picture.
  tap(*coinBar());
  EXPECT_THAT(host().take(), ElementsAre("isVideoLoaded()", "prepareVideoAd()"));
  // Just the tapped bar is locked while it waits; the other can still be pressed.
  EXPECT_FALSE(coinBar()->isTouchable());
  EXPECT_TRUE(roseBar()->isTouchable());
  EXPECT_TRUE(showing("player_thinking_3.png")->isVisible());
  // The number that comes with the ready video is the one the offer names, 5 here instead of the 3
  // before.
  MenuEvents::onVideoReady(5);
  EXPECT_TRUE(labelReading(*menu_, "Watch a video to get\n5 coins"));
  EXPECT_TRUE(coinBar()->isTouchable());

  // The video has been used up, so both bars wait again and lose their marks.
  RewardedVideoEvents::onVideoAdClosed();
  EXPECT_FALSE(coinBar()->isTouchable());
  EXPECT_FALSE(roseBar()->isTouchable());
  EXPECT_THAT(visiblePlusMarks(), IsEmpty());
}

TEST_F(Menu, CoinVideoIsCreditedOnceOnTheReturnToTheForeground) {
  host().answer("isVideoLoaded", 1);
  open();
  const int before = coins();
  // The reward is noted but not added yet: the balance must stay as it is until the app is back in
  // front.
  RewardedVideoEvents::onAdmobRewarded(3);
  EXPECT_EQ(coins(), before);
  application_.onBackground();
  application_.onForeground();
  EXPECT_EQ(coins(), before + 3);
  EXPECT_THAT(engine::store().get("SAVE_DATA"),
              HasSubstr("\"COIN_KEY\":" + std::to_string(before + 3)));
  EXPECT_TRUE(labelReading(*menu_, std::to_string(before + 3)));
  EXPECT_TRUE(menu_->childNamed("REWARD_COIN_LB"));
  // The first return has used up the noted reward, so another return must add nothing.
  application_.onForeground();
  EXPECT_EQ(coins(), before + 3);
  // 2.5 s are 150 steps at 60 a second; one more lets the finished label be removed.
  step(151);
  EXPECT_FALSE(menu_->childNamed("REWARD_COIN_LB")) << "gone after its 2.5 s fade";
}

TEST_F(Menu, RoseVideoGivesTwoRosesWhateverTheAmount) {
  UserModel* model = UserModel::getInstance();
  host().answer("isVideoLoaded", 1);
  open();
  const int before = coins();
  tap(*roseBar());
  EXPECT_TRUE(labelReading(*menu_, "Watch a video to get\n2 roses to remove ad"));
  ASSERT_TRUE(pressButton(*menu_, "video_ad_btn.png"));
  EXPECT_THAT(host().take(), Contains("showRewardedVideoAd()"));
  // The amount of 7 is not used: a video started from the rose bar pays two roses and no coins.
  RewardedVideoEvents::onAdmobRewarded(7);
  menu_->onAppEnterForeground();
  EXPECT_EQ(model->getRose(), 2);
  EXPECT_EQ(coins(), before);
  EXPECT_THAT(host().take(), Contains(R"(logWatchEvent("rose_rewarded_menu", "2"))"));
  // A second return finds nothing owed, neither roses nor coins.
  menu_->onAppEnterForeground();
  EXPECT_EQ(model->getRose(), 2);
  EXPECT_EQ(coins(), before);

  // Other coins that arrive meanwhile stay coins.
  tap(*roseBar());
  // The rose offer is open at this point, yet a daily reward must not be taken for the rose
  // video's.
  MenuEvents::syncDailyCoinValue(4, 0);
  EXPECT_EQ(coins(), before + 4);
  EXPECT_EQ(model->getRose(), 2);
  // And an offer closed without a video owes no roses.
  ASSERT_TRUE(pressButton(*menu_, "left_wood_btn.png"));
  // Closing the offer ended the wait for roses, so these 3 are paid as coins: 4 from the daily
  // reward and 3 now make before + 7.
  RewardedVideoEvents::onAdmobRewarded(3);
  menu_->onAppEnterForeground();
  EXPECT_EQ(coins(), before + 7);
  EXPECT_EQ(model->getRose(), 2);
}

// Only a video asked for leaves roses owed once the rose offer closes.
TEST_F(Menu, TheRoseOffersAnswersLeaveRosesOwedOnlyForAVideoAskedFor) {
  const struct {
    const char* label;
    const char* button;
    bool isLimited;
    bool isRoseOwed;
  } cases[] = {{"video", "video_ad_btn.png", false, true},
               {"video over the limit", "video_ad_btn.png", true, false},
               {"closed", "left_wood_btn.png", false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    host().answer("isVideoLoaded", 1);
    open();
    PluginHelper* plugin = PluginHelper::getInstance();
    // Index 10 with a first video just now is over the limit, index 0 is not. The helper is shared
    // between the rows, so each row sets its values anew.
    plugin->setVideoAdIndex(c.isLimited ? 10 : 0);
    plugin->setFirstVideoTime(std::chrono::milliseconds(DateUtils::getTimeInMs()));
    plugin->setWaitTime(-0.1f);
    tap(*roseBar());
    // The tap on the bar alone marks roses as awaited; the answer to the offer decides whether the
    // mark stays.
    ASSERT_TRUE(menu_->getIsGettingRose());
    ASSERT_TRUE(pressButton(*menu_, c.button));
    EXPECT_EQ(menu_->getIsGettingRose(), c.isRoseOwed);
  }
}

TEST_F(Menu, WaitMessageCutsMinutesAndSeconds) {
  // The part after the point becomes seconds and is cut, not rounded: 4.99 is 4 minutes and 0.99 *
  // 60 = 59.4, shown as 59 seconds.
  const struct {
    float minutes;
    GAME_LANGUAGE language;
    const char* text;
  } cases[] = {
      {2.5f, LANGUAGE_ENGLISH, "Please watch after \n 2 min, 30 sec!"},
      {4.99f, LANGUAGE_ENGLISH, "Please watch after \n 4 min, 59 sec!"},
      {5, LANGUAGE_VIETNAMESE, "Bạn vui lòng xem tiếp \n sau 5 phút, 0 giây!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(VideoOffers::waitMessage(c.minutes, c.language), c.text);
  }
}

TEST_F(Menu, VideoLimitShowsTheWaitInsteadOfAVideo) {
  PluginHelper* plugin = PluginHelper::getInstance();
  host().answer("isVideoLoaded", 1);
  open();
  plugin->setVideoAdIndex(10);
  plugin->setFirstVideoTime(std::chrono::milliseconds(DateUtils::getTimeInMs()));
  plugin->setWaitTime(-0.1f);
  tap(*coinBar());
  // The offer opens even over the limit. The limit is applied when the video is asked for, and the
  // full five minutes are left because the first video was just now.
  ASSERT_TRUE(pressButton(*menu_, "video_ad_btn.png"));
  EXPECT_THAT(host().take(), testing::Not(Contains("showRewardedVideoAd()")));
  EXPECT_TRUE(labelReading(*menu_, "Please watch after \n 5 min, 0 sec!"));
}

TEST_F(Menu, DailyCoinsComeOnceOnTheFirstMenuAndAtOnceWhileItRuns) {
  UserModel* model = UserModel::getInstance();
  model->setIsDailyGift(true);
  // With the loading screen running there is no menu to take the coins, so they wait for the first
  // one. The roses are added at once.
  show(LoadingScene::createScene());
  MenuEvents::syncDailyCoinValue(4, 3);
  EXPECT_EQ(model->getRose(), 3) << "a fresh install counts the roses";
  const int before = coins();
  open();
  EXPECT_EQ(coins(), before + 4);
  EXPECT_FALSE(model->getIsDailyGift());
  // A second menu in the same run must not find the coins still waiting.
  open();
  EXPECT_EQ(coins(), before + 4) << "not twice in a run";

  MenuEvents::syncDailyCoinValue(2, 0);
  EXPECT_EQ(coins(), before + 6);
  EXPECT_TRUE(labelReading(*menu_, std::to_string(before + 6)));

  // With no screen to show them, they are saved all the same.
  show(engine::Scene::create());
  // One more after 4 and 2 makes before + 7. The store is read directly, since no menu is there to
  // show the count.
  MenuEvents::syncDailyCoinValue(1, 0);
  EXPECT_THAT(engine::store().get("SAVE_DATA"),
              HasSubstr("\"COIN_KEY\":" + std::to_string(before + 7)));
}

TEST_F(Menu, RewardsTheBalanceCannotHoldAreRefused) {
  open();
  UserModel* model = UserModel::getInstance();
  // Leaves room for exactly 5 coins: 6 would overflow and are refused whole, 5 land on the largest
  // int. The order of the rows matters, as the last one fills the balance.
  model->setCoin(std::numeric_limits<int>::max() - 5);
  const struct {
    const char* label;
    int coins, roses;
    bool isCredited;
  } cases[] = {
      {"negative coins", -1, 0, false},
      {"one coin over the most", 6, 0, false},
      {"up to the most", 5, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const int before = coins();
    MenuEvents::syncDailyCoinValue(c.coins, c.roses);
    EXPECT_EQ(coins(), c.isCredited ? before + c.coins : before);
  }
  // The balance is full by now, so even one coin must be refused; the addition would overflow.
  RewardedVideoEvents::onAdmobRewarded(1);
  menu_->onAppEnterForeground();
  EXPECT_EQ(coins(), std::numeric_limits<int>::max()) << "a video's coins too";
}

// The coins and a fresh install's roses are two rewards: one that cannot be added leaves the other.
TEST_F(Menu, ADailyAnswerRefusesOnlyTheRewardThatCannotBeAdded) {
  UserModel* model = UserModel::getInstance();
  // The roses of a daily answer count on a fresh install, so the flag is needed for the rose
  // columns to mean anything.
  model->setJustInstall(true);
  open();
  const struct {
    const char* label;
    int coins, roses;
    bool areCoinsCredited, areRosesCredited;
  } cases[] = {
      {"negative roses", 4, -1, true, false},
      {"roses past the most", 4, std::numeric_limits<int>::max(), true, false},
      {"negative coins", -1, 3, false, true},
      {"both", 2, 1, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Starting from 1 rose makes the largest int overflow when added. The coins are not reset, so
    // each row reads its own starting balance.
    model->setRose(1);
    const int before = coins();
    const std::size_t logged = logLines().size();
    MenuEvents::syncDailyCoinValue(c.coins, c.roses);
    EXPECT_EQ(coins(), c.areCoinsCredited ? before + c.coins : before);
    EXPECT_EQ(model->getRose(), c.areRosesCredited ? 1 + c.roses : 1);
    // A refused reward leaves one line in the log, and an answer credited in full leaves none.
    EXPECT_EQ(logLines().size(), logged + (c.areCoinsCredited && c.areRosesCredited ? 0 : 1));
  }
}

TEST_F(Menu, SocialAvatarPaysOncePerAccount) {
  UserModel* model = UserModel::getInstance();
  model->setSocialLogin(true);
  open();
  const int before = coins();
  model->onSpriteDownloaded(engine::Sprite::create("friend.png"));
  EXPECT_EQ(coins(), before + 30);
  EXPECT_FALSE(showing("facebook_login.png")->isVisible());
  // The same avatar arriving again must not pay a second time.
  model->onSpriteDownloaded(engine::Sprite::create("friend.png"));
  EXPECT_EQ(coins(), before + 30);
  // That the reward was paid has to survive a new start. The model is asked for again here instead
  // of using the pointer from before the restart.
  restart();
  UserModel::getInstance()->setSocialLogin(true);
  open();
  UserModel::getInstance()->onSpriteDownloaded(engine::Sprite::create("friend.png"));
  EXPECT_EQ(coins(), before + 30);
}

TEST_F(Menu, ReturnFromTheProfileRefreshesTheCountsWithoutRebuilding) {
  open();
  const auto labels = nodesBelow<engine::Label>(*menu_).size();
  engine::scenes().push(UserProfileScene::createScene());
  step();
  // Changed while the menu lies covered, so the new count can appear only through a refresh on the
  // return.
  UserModel::getInstance()->setCoin(77);
  engine::scenes().pop();
  step();
  EXPECT_TRUE(labelReading(*menu_, "77"));
  // An equal number of labels shows that the counts were rewritten in place and nothing was added
  // on top.
  EXPECT_EQ(nodesBelow<engine::Label>(*menu_).size(), labels);
}

TEST_F(Menu, TabletScalesTheFrameAndTheTopBarAndOnASquarishScreenTheRoundButtons) {
  // Width over height decides about the round buttons: 1536 by 2560 is 0.6 and keeps them at full
  // size, while 1536 by 2048 is 0.75 and shrinks them to 0.85.
  const struct {
    engine::Size screen;
    float roundScale;
  } cases[] = {{{1536, 2560}, 1}, {{1536, 2048}, 0.85f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen.width / c.screen.height);
    restart(c.screen);
    UserModel::getInstance()->setIsTablet(true);
    open();
    // Both factors follow the visible height: at 2560 the top layer would stay at 1 and the frame
    // would grow to about 1.11.
    const float h = engine::director().visibleSize().height;
    EXPECT_FLOAT_EQ(showing("menu_frame_tall.png")->scale().x, h / 2304);
    EXPECT_FLOAT_EQ(showing("quit_btn.png")->scale().x, c.roundScale);
    EXPECT_FLOAT_EQ(showing("input_bar.png")->parent()->scale().x, h / 2560) << "the top layer";
  }
}

TEST_F(Menu, OnlyADoubleBackPressEndsTheApp) {
  open();
  pressBack();
  // A frame runs between the presses, so the first one has to be remembered beyond its own frame.
  step();
  EXPECT_FALSE(engine::director().hasEnded());
  pressBack();
  EXPECT_TRUE(engine::director().hasEnded());
}

}  // namespace
