/*
 * Checks what the table shows and how it answers taps and host events: the layout on phones and
 * tablets, the names, flags, ratings and cards, and the private room number. Further tests check
 * which scene a host event reaches or opens. Most of them open a table, seat an opponent where one
 * is needed, empty the record of host calls, and then compare nodes and calls after an action.
 * Changes of scene and deferred rebuilds take effect in later frames, so they are read only after
 * step().
 */
#include "scenes/lobby/ThemeLoadingScene.h"
#include "scenes/match/BlindChessScene.h"
#include "tests/scenes/match/TableTest.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/PopUpButtons.h"

namespace {

// Repeats the table's own reference lines, so positions can be stated relative to the screen
// instead of in fixed numbers.
class TableScreen : public TableTest {
 protected:
  engine::Size visible() const { return engine::director().visibleSize(); }
  // The controls hang from the top of the safe area, but never higher than 97% of the screen: with
  // a height of 2000 and no inset that is 1940.
  float top() const {
    return std::min(engine::director().safeArea().top(), 0.97f * visible().height);
  }
};

// Opens a table with nobody seated, so it is searching: the spinner and the next-table button
// show, while the eye and the spectators stay hidden.
TEST_F(TableScreen, PlacesTheControlsAndStartsSearching) {
  openTable();
  const engine::Button& menu = *table_->getMenuButton();
  const float menuHeight = menu.size().height;
  // Heights are given in menu button heights below the top line. The next-table button and the eye
  // share one place, so only one of them may be visible at a time.
  const struct {
    const char* label;
    const engine::Node* node;
    engine::Point position;
  } cases[] = {
      {"menu", &menu, {0.5f * visible().width, top()}},
      {"spectators",
       table_->getAudienceIcon(),
       {0.5f * visible().width, top() - 1.25f * menuHeight}},
      {"next table",
       table_->getNextTableButton(),
       {0.5f * visible().width, top() - 1.35f * menuHeight}},
      {"eye", table_->getEyeButton(), {0.5f * visible().width, top() - 1.35f * menuHeight}},
      {"spinner", table_->getThinkingSpinner(), {0.5f * visible().width, 0.5f * visible().height}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_THAT(c.node->position(), IsAt(c.position.x, c.position.y));
  }
  // The two avatars sit on the left and right edges of the screen.
  EXPECT_EQ(table_->getMyAvatarButton()->position().x, 0);
  EXPECT_EQ(table_->getOtherAvatarButton()->position().x, visible().width);
  EXPECT_EQ(table_->getThinkingSpinner()->scale().x, 0.35f);
  EXPECT_TRUE(table_->getThinkingSpinner()->isVisible());
  EXPECT_TRUE(table_->getNextTableButton()->isVisible());
  EXPECT_FALSE(table_->getEyeButton()->isVisible());
  EXPECT_FALSE(table_->getAudienceIcon()->isVisible());
  EXPECT_EQ(table_->getMyStartMark()->opacity(), 0);
  // The clock text is minutes and seconds without padding, so 60 seconds a move reads "1:0".
  EXPECT_EQ(table_->getMyMoveLabel()->text(), "1:0");
  // The board keeps theme 1's scale on the phone.
  EXPECT_FLOAT_EQ(table_->getBoard()->getSprite()->scale().x, 1.0762f);
  // Only a tablet scales the layer; here it keeps its full size.
  EXPECT_EQ(table_->getUiLayer()->scale().x, 1);
}

// The layer shrinks with the shown height, measured against 2560: a height of 2304 gives 0.9. The
// board follows the height only on the wide screen, measured against 2304: a height of 2160 gives
// 0.9375 of theme 4's 1.0667. On the tall one it keeps the theme's scale.
TEST_F(TableScreen, OnATabletTheLayerIsScaledAndAWideScreenShrinksTheBoard) {
  UserModel* model = UserModel::getInstance();
  const struct {
    const char* label;
    engine::Size pixels;
    bool shrinksBoard;
  } cases[] = {{"tall tablet", {1440, 2448}, false}, {"wide tablet", {1440, 2160}, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Starts again at the new screen size. The settings come after it, on an instance fetched
    // anew, and before the table opens, because the layout depends on them.
    restart(c.pixels);
    UserModel::getInstance()->setIsTablet(true);
    UserModel::getInstance()->setBoardType(4);
    openTable();
    const engine::Size shown = visible();
    EXPECT_FLOAT_EQ(table_->getUiLayer()->scale().x, shown.height / 2560);
    const float board = 1.0667f * (c.shrinksBoard ? shown.height / 2304 : 1);
    EXPECT_FLOAT_EQ(table_->getBoard()->getSprite()->scale().x, board);
    // Theme 4 on a tablet raises the next-table button by 25.
    const float menuHeight = table_->getMenuButton()->size().height;
    EXPECT_FLOAT_EQ(table_->getNextTableButton()->position().y, top() - 1.35f * menuHeight + 25);
  }
  (void)model;
}

// The same label goes from long to short and back, so fitName must set both anchor and position
// every time and can't rely on what the last name left.
TEST_F(TableScreen, NamesTooWideForThePanelShowFromTheirStartAndOthersAreCentred) {
  openTable();
  engine::Label& name = *table_->getOtherNameLabel();
  const float clip = table_->getWNameFr();
  const struct {
    const char* label;
    const char* name;
    bool fromLeft;
  } cases[] = {{"long", "Nguyễn Thị Phương Thảo Hoàng Anh", true},
               {"short", "Lê Văn", false},
               {"long again", "Trương Nguyễn Bảo Ngọc Quỳnh Như", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    name.setText(c.name);
    TableScene::fitName(name, clip);
    // Makes sure the sample really falls on the side it stands for; with another font a "long"
    // name could fit and the checks below would prove nothing.
    ASSERT_EQ(name.size().width > clip, c.fromLeft);
    // A wide name is anchored at its left end and placed at 0, so its start stays readable and the
    // rest is clipped. A short one is anchored in its middle at half the panel: 100 in a panel of
    // 200.
    EXPECT_THAT(name.anchor(), IsAt(c.fromLeft ? 0.0f : 0.5f, 0.5f));
    EXPECT_EQ(name.position().x, c.fromLeft ? 0 : 0.5f * clip);
  }
}

// The number comes from the private index in the user model. An index of 100 shows no label and
// 101 does, and showing it sets the index back to 0.
TEST_F(TableScreen, ThePrivateRoomNumberShowsOnceWithACopyButton) {
  UserModel* model = UserModel::getInstance();
  model->setPrivateIdx(100);
  openTable("", true);
  EXPECT_FALSE(table_->childNamed(TableScene::kPrivateRoomLabel));

  model->setPrivateIdx(101);
  // Scaling the board is also the step that puts up the waiting number.
  table_->scaleBoard();
  EXPECT_EQ(model->getPrivateIdx(), 0);
  EXPECT_THAT(textsIn(*table_), Contains(model->getText("Room ID: ") + "101"));
  // A private table has no next table to offer.
  EXPECT_FALSE(table_->getNextTableButton()->isVisible());
  host().take();
  ASSERT_TRUE(pressButton(*table_, "short_button.png"));
  // The number is the room's key and stays out of the analytics.
  EXPECT_THAT(host().take(), ElementsAre(R"(copyToClipboard("room_id", "101"))",
                                         R"(logWatchEvent("room_id_copied", ""))"));
  const size_t shown = textsIn(*table_).size();
  // The index is 0 by now, so a second call must add no further label.
  table_->scaleBoard();
  EXPECT_EQ(textsIn(*table_).size(), shown);

  // The opponent's arrival takes the number away.
  seatOpponent();
  EXPECT_FALSE(table_->childNamed(TableScene::kPrivateRoomLabel));
}

TEST_F(TableScreen, TheOpponentsFlagIsReplacedAndItsNameShownOnTap) {
  // The theme loading screen has loaded the sheet before any table opens.
  ASSERT_TRUE(engine::spriteFrames().addSheet("country.plist"));
  openTable();
  seatOpponent();
  host().take();
  // An update for a user who isn't seated here must not put a flag on the opponent.
  TableEvents::syncUserCountry("someone else", "VN");
  EXPECT_FALSE(table_->getOtherInfoFrame()->childNamed(TableScene::kOpponentFlag));
  TableEvents::syncUserCountry("u2", "VN");
  // The second country arrives while the first flag is up. The old flag has to go before the new
  // one is added, which is what the single log entry below reports.
  TableEvents::syncUserCountry("u2", "US");
  int flags = 0;
  // Counts the children by name, because a lookup by name alone could not reveal a second flag
  // left underneath.
  for (const auto& child : table_->getOtherInfoFrame()->children()) {
    flags += child->name() == TableScene::kOpponentFlag;
  }
  EXPECT_EQ(flags, 1);
  EXPECT_THAT(host().take(), ElementsAre(R"(logEventWithFirebase("old_flag_removed"))"));
}

TEST_F(TableScreen, TheRightNameFrameHidesAndShowsTheName) {
  openTable();
  // Seated with the flag, so no profile card lies over the name frame and takes the tap.
  seatOpponent(true, "u2", /*flag=*/true);
  step();
  host().take();
  // The tap goes to the frame that holds the label. The point is taken once and serves for all
  // three taps.
  const engine::Point frame = centerOf(*table_->getOtherNameLabel()->parent());
  tap(frame);
  EXPECT_EQ(table_->getOtherNameLabel()->text(), "***");
  tap(frame);
  EXPECT_EQ(table_->getOtherNameLabel()->text(), "Bob");
  EXPECT_THAT(host().take(), ElementsAre(R"(logEventWithFirebase("hide_name_chess"))",
                                         R"(logEventWithFirebase("show_name_chess"))"));
  // A rebuilt label keeps the hidden name hidden.
  tap(frame);
  table_->scheduleDeferredNameLabelRebuild();
  // The rebuild is deferred, so the new label exists only some frames later.
  step(30);
  EXPECT_EQ(table_->getOtherNameLabel()->text(), "***");
}

// The user's own rating is shown and stored in the model at once, while the opponent's is dropped
// as long as the seat is empty. The event has to come again after the seating.
TEST_F(TableScreen, RatingsOfTheOpponentNeedASeatedOpponent) {
  openTable();
  TableEvents::showElo(1500, 1, 2, 1600, 3, 4);
  EXPECT_EQ(table_->getMyTotalLabel()->text(), "1500");
  EXPECT_EQ(table_->getOtherTotalLabel()->text(), "");
  EXPECT_EQ(UserModel::getInstance()->getUser()->getElo(), 1500);
  seatOpponent();
  step();
  TableEvents::showElo(1500, 1, 2, 1600, 3, 4);
  EXPECT_EQ(table_->getOtherTotalLabel()->text(), "1600");
}

// Both kinds of table receive the same host events. Move events must pass the face-down table by
// without a host call, while the audience count is taken by it as well.
TEST_F(TableScreen, TheNormalGamesMoveEventsReachOnlyTheNormalTable) {
  show<BlindChessScene>(BlindChessScene::createScene("", false, false, false));
  host().take();
  // The shared table events reach the face-down table too; these belong to the normal game.
  TableEvents::onShortMoveReceived(0, 1, false);
  TableEvents::onMoveReceived(0, 3, 0, 4, 1, false);
  TableEvents::onShortMoveExist(0, 1);
  TableEvents::onMoveExist(0, 3, 0, 4, 1);
  TableEvents::onWriteMoveFail();
  EXPECT_THAT(host().take(), IsEmpty());
  TableEvents::updateAudienceNumber(4);
  EXPECT_EQ(UserModel::getInstance()->getAudienceCount(), 4);

  // The second argument picks the kind of table: 0 opens the normal one and 1 the face-down one.
  // In both cases the scene is there only after the next frame.
  TableEvents::onChallengeRoomIdReceived("r7", 0);
  step();
  ASSERT_TRUE(findMainLayer<OnlineScene>());
  EXPECT_TRUE(findMainLayer<OnlineScene>()->getIsJoinChallengeRoom());
  EXPECT_THAT(host().take(), Contains(R"(joinChallengeRoom("r7"))"));
  EXPECT_EQ(UserModel::getInstance()->getTimeMode(), TIME_15_MIN);
  TableEvents::onChallengeRoomIdReceived("r8", 1);
  step();
  EXPECT_TRUE(findMainLayer<BlindChessScene>());
  EXPECT_EQ(UserModel::getInstance()->getGameMode(), MODE_BLIND_CHESS);
}

TEST_F(TableScreen, TheHostOpensTheGameThroughTheThemeLoadingUnlessANormalTableRuns) {
  UserModel* model = UserModel::getInstance();
  // Called before any scene has been shown, which the table must survive without opening one.
  TableEvents::openGameScene();
  step();
  EXPECT_FALSE(engine::scenes().running()) << "nothing runs yet, so nothing is replaced";

  // The rows hold functions and not scenes, so each scene is created only when its turn comes and
  // after the model has been reset.
  const struct {
    const char* label;
    engine::Scene* (*open)();
    bool opens;
  } cases[] = {
      {"menu", [] { return MenuScene::createScene(); }, true},
      {"face-down table", [] { return BlindChessScene::createScene("", false, false, false); },
       true},
      {"screen without a main layer", [] { return engine::Scene::create(); }, true},
      {"normal table", [] { return OnlineScene::createScene("", false, false, false); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Cleared for every row, so a true value afterwards can come only from openGameScene().
    model->setOnlinePlaying(false);
    engine::Scene* before = c.open();
    show(before);
    TableEvents::openGameScene();
    step();
    EXPECT_EQ(model->getOnlinePlaying(), c.opens);
    ThemeLoadingScene* loading = findMainLayer<ThemeLoadingScene>();
    // The pointer is null exactly where a normal table runs, and the branch below relies on that.
    ASSERT_EQ(loading != nullptr, c.opens);
    if (loading) {
      EXPECT_EQ(loading->getTargetRoom(), "");
    } else {
      // The very same scene must still be running, not merely another normal table.
      EXPECT_EQ(engine::scenes().running(), before);
    }
  }
  // The menu replaces whatever runs.
  TableEvents::openMenuScene();
  step();
  EXPECT_TRUE(menuRuns());
}

TEST_F(TableScreen, TheAccountUpdateRenamesTheUserAtTheTable) {
  openTable();
  TableEvents::updateUserAccount("uid9", "Annie", "abc", 7, 8, 1234);
  // The name label is read after a frame has passed.
  step();
  EXPECT_EQ(table_->getMyNameLabel()->text(), "Annie");
  EXPECT_EQ(UserModel::getInstance()->getUserID(), "uid9");
  EXPECT_TRUE(UserModel::getInstance()->getSocialLogin());
}

// An open card hides the start button, and closing it has to bring the button back, whether by a
// second tap on the avatar or by the card's own report.
TEST_F(TableScreen, TheAvatarsOpenAndCloseTheCardsAndStepTheStartButtonBack) {
  openTable();
  seatOpponent(true, "u2", /*flag=*/true);
  step();
  host().take();
  tap(*table_->getMyAvatarButton());
  EXPECT_TRUE(table_->childNamed(TableScene::kMyProfile));
  EXPECT_FALSE(table_->childNamed(TableScene::kStartButton)->isVisible());
  tap(*table_->getMyAvatarButton());
  EXPECT_FALSE(table_->childNamed(TableScene::kMyProfile));
  EXPECT_TRUE(table_->childNamed(TableScene::kStartButton)->isVisible());

  tap(*table_->getOtherAvatarButton());
  EXPECT_TRUE(table_->childNamed(TableScene::kOpponentProfile));
  // A closing card reports to the table, which shows the start button again.
  table_->detachAllNamed(TableScene::kOpponentProfile);
  table_->onPopUpClose(POPUP_TYPE_PROFILE, BUTTON_NONE);
  EXPECT_TRUE(table_->childNamed(TableScene::kStartButton)->isVisible());
  EXPECT_THAT(host().take(), testing::IsSupersetOf({R"(logEventWithFirebase("LeftAva_Hit"))",
                                                    R"(logEventWithFirebase("RightAva_Hit"))"}));

  // The opponent's downloaded picture covers the avatar button and joins the top panel.
  engine::Sprite* picture = engine::Sprite::create("human_icon.png");
  // The picture is added to the scaled layer, and the button beneath it is only made transparent,
  // not removed. When the opponent leaves, the picture goes and the button gets its full opacity
  // back.
  table_->onSpriteDownloaded(picture);
  EXPECT_EQ(table_->getUiLayer()->childNamed(TableScene::kOtherAvatar), picture);
  EXPECT_EQ(table_->getOtherAvatarButton()->opacity(), 0);
  EXPECT_EQ(table_->getControlNodes().back().get(), picture);
  TableEvents::onOpponentLeaveRoom();
  EXPECT_FALSE(table_->getUiLayer()->childNamed(TableScene::kOtherAvatar));
  EXPECT_EQ(table_->getOtherAvatarButton()->opacity(), 255);
}

TEST_F(TableScreen, OnATabletTheAvatarsOfTheScaledPanelOpenTheCardsDuringAGame) {
  // This screen makes the layer smaller than full size, so a tap hits an avatar only if the
  // layer's scale is taken into account.
  restart({1536, 2048});
  UserModel::getInstance()->setIsTablet(true);
  openTable();
  seatOpponent();
  startGame();
  passSplash();
  // Without a scaled layer the taps below would pass for the wrong reason.
  ASSERT_LT(table_->getUiLayer()->scale().x, 1);
  tap(*table_->getMyAvatarButton());
  EXPECT_TRUE(table_->childNamed(TableScene::kMyProfile));
  // Closes the user's own card before the opponent's is opened.
  tap(*table_->getMyAvatarButton());
  tap(*table_->getOtherAvatarButton());
  EXPECT_TRUE(table_->childNamed(TableScene::kOpponentProfile));
}

TEST_F(TableScreen, TheRendererListenerLivesWhileTheTableIsOnTheScreen) {
  openTable();
  seatOpponent(true, "u2", /*flag=*/true);
  step();
  // A marker text: only a rebuild of the label brings "Bob" back.
  table_->getOtherNameLabel()->setText("stale");
  engine::events().announce(engine::kRendererRecreatedEvent);
  step(2);
  EXPECT_EQ(table_->getOtherNameLabel()->text(), "Bob");

  // Keeps the table alive after the menu has replaced it, so its label can still be read.
  const engine::Retained<OnlineScene> left(table_);
  show(MenuScene::createScene());
  step();
  left->getOtherNameLabel()->setText("stale");
  engine::events().announce(engine::kRendererRecreatedEvent);
  // Waits far longer than the two frames that sufficed above, so a late rebuild would show too.
  step(30);
  EXPECT_EQ(left->getOtherNameLabel()->text(), "stale");
}

}  // namespace
