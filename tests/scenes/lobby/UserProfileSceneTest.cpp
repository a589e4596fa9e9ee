/*
 * Tests the profile screen from its request for the full user info, through the answer that fills
 * its two columns, to its buttons for renaming, copying the id, changing device and deleting the
 * account. The fixture stores an id and a name in the shared user model before it builds the
 * screen, and an accepted answer writes both back. Until an answer is accepted the loading spinner
 * stays and no columns exist. Most checks walk the node tree by text, picture or name, and the
 * host's recorded calls show what left the app.
 */
#include "scenes/lobby/UserProfileScene.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/UserModel.h"
#include "kit/ScreenLook.h"
#include "popups/ChangeNamePopUp.h"
#include "popups/ConfirmPopUp.h"
#include "scenes/lobby/DeleteAccountScene.h"
#include "scenes/lobby/LoginScene.h"
#include "tests/support/EngineTest.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/PopUpButtons.h"

namespace {

using testing::IsSupersetOf;
using testing::Not;

class ProfileScreen : public EngineTest {
 protected:
  // Puts the id and the name in the model first, because createScene() is given neither. An empty
  // id makes the user a new one, for whom the screen accepts an answer it would otherwise refuse.
  UserProfileScene* open(const std::string& uid, const std::string& name) {
    model_.setUserID(uid);
    model_.getUser()->setName(name);
    return show<UserProfileScene>(UserProfileScene::createScene());
  }
  // The spinner is found by its node name, so it counts as loading for as long as the node exists,
  // visible or not.
  static bool isLoading(const engine::Node& screen) {
    return findNamed(screen, UserProfileScene::kLoadingSpinner) != nullptr;
  }
  // The screen must have a pen: the search result is dereferenced without a check.
  static engine::Button& pen(const engine::Node& screen) { return *findButton(screen, "pen.png"); }
  // Compares whole lists, so a second "+50" or coin stacked on the pen fails as surely as a
  // missing one.
  static bool showsCoinHint(const engine::Node& screen) {
    return textsIn(pen(screen)) == std::vector<std::string>{"+50"} &&
           picturesIn(pen(screen)) == std::vector<std::string>{"Coin_1.png"};
  }
  // Searches depth first and returns the first match, or null. The root itself is not tested, only
  // what lies below it, and a sprite without a texture is passed over before its name is read.
  static const engine::Sprite* spriteShowing(const engine::Node& root, const std::string& file) {
    for (const auto& child : root.children()) {
      const auto* sprite = dynamic_cast<const engine::Sprite*>(child.get());
      if (sprite && sprite->frame().texture && sprite->frame().texture->name == file) return sprite;
      if (const engine::Sprite* below = spriteShowing(*child, file)) return below;
    }
    return nullptr;
  }

  // Refers to the one shared model, so what a test sets here is what the screen reads.
  UserModel& model_ = *UserModel::getInstance();
};

TEST_F(ProfileScreen, AsksOnceAndFillsBothColumnsFromTheAnswer) {
  UserProfileScene* screen = open("u-1234", "Ann");
  EXPECT_THAT(host().take(), ElementsAre("getMyFullUserInfo()"));
  EXPECT_TRUE(isLoading(*screen));
  // The captions must not appear with empty numbers while the answer is still out.
  EXPECT_THAT(textsIn(*screen), Not(Contains("Elo:")));

  // After the id and the name come rating, wins and losses, first for the normal game (1510, 12,
  // 7) and then for the face-down one (1333, 4, 9).
  screen->syncFullUserInfo("u-1234", "Ann", 1510, 12, 7, 1333, 4, 9);
  EXPECT_FALSE(isLoading(*screen));
  EXPECT_THAT(textsIn(*screen),
              IsSupersetOf({"Ann", "Elo:", "1510", "Win:", "12", "Lose:", "7", "1333", "4", "9"}));
  EXPECT_THAT(picturesIn(*screen), IsSupersetOf({"tuong_do_small.png", "tuong_xanh_small.png",
                                                 "blind_chess_sign.png", "blind_green_sign.png"}));

  // A later answer rewrites the numbers rather than stacking more columns.
  screen->syncFullUserInfo("u-1234", "Ann", 1520, 13, 7, 1333, 4, 9);
  const auto texts = textsIn(*screen);
  // One caption per column makes two. Had the second answer added new columns there would be four.
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "Elo:"), 2);
  EXPECT_THAT(texts, Contains("1520"));
  EXPECT_THAT(texts, Not(Contains("1510")));
  // Neither answer may set off another request to the host.
  EXPECT_THAT(host().take(), IsEmpty());
}

TEST_F(ProfileScreen, PlacesTheColumnsAndButtonsOnTheFrame) {
  UserProfileScene* screen = open("u-1234", "Ann");
  screen->syncFullUserInfo("u-1234", "Ann", 1510, 12, 7, 1333, 4, 9);
  // The pen's parent is the frame, and all positions below are in that frame's coordinates.
  const engine::Node& frame = *pen(*screen).parent();
  const float w = frame.size().width;
  const float h = frame.size().height;
  const auto* deleteButton = findButton(frame, "Delete Account");
  const engine::Label* name = nullptr;
  std::vector<float> eloRows;
  for (const auto& child : frame.children()) {
    const auto* label = dynamic_cast<const engine::Label*>(child.get());
    if (label && label->text() == "Ann") name = label;
    if (label && label->text() == "Elo:") eloRows.push_back(label->position().y);
  }
  ASSERT_NE(name, nullptr);
  // The icons' top lies 1.1 name heights below the name's position: a name at y = 500 that is 40
  // high puts it at 456.
  const float iconsTop = name->position().y - 1.1f * name->size().height;
  // Places are fractions of the frame, so a frame 1000 wide has its columns at x = 190 and x =
  // 550. The copy button stands above the delete button: with a frame 800 high and a delete button
  // 80 high its y is 64 + 60 + 12 = 136.
  const struct {
    const char* label;
    const engine::Node* node;
    engine::Point anchor;
    engine::Point position;
  } cases[] = {
      {"normal column", spriteShowing(frame, "tuong_do_small.png"), {0, 1}, {0.19f * w, iconsTop}},
      {"face-down column",
       spriteShowing(frame, "blind_chess_sign.png"),
       {0, 1},
       {0.55f * w, iconsTop}},
      {"delete", deleteButton, {0, 0}, {0.12f * w, 0.08f * h}},
      {"copy id",
       findButton(frame, "Copy User ID"),
       {0, 0},
       {0.12f * w, 0.08f * h + 0.75f * deleteButton->size().height + 12}},
      {"device change", findButton(frame, "Login/ Change Devices"), {0, 0}, {0.12f * w, 0.97f * h}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    ASSERT_NE(c.node, nullptr);
    EXPECT_EQ(c.node->anchor(), c.anchor);
    EXPECT_THAT(c.node->position(), IsAt(c.position.x, c.position.y));
  }
  // Both columns' captions start level, whatever the height of their icons.
  ASSERT_EQ(eloRows.size(), 2u);
  EXPECT_FLOAT_EQ(eloRows[0], eloRows[1]);
}

TEST_F(ProfileScreen, TakesOnlyAnAnswerAboutTheUser) {
  // A stored id accepts only an answer with that same id, and an empty one does not count as a
  // match. With no stored id the answer is taken whatever it carries, and its id becomes the
  // user's.
  const struct {
    const char* label;
    const char* storedId;
    const char* answerId;
    bool isTaken;
    const char* idAfter;
  } cases[] = {
      {"the user's", "u-1234", "u-1234", true, "u-1234"},
      {"another player's", "u-1234", "u-9999", false, "u-1234"},
      {"without an id, for a known user", "u-1234", "", false, "u-1234"},
      {"the first id of a new user", "", "u-5678", true, "u-5678"},
      {"without an id, for a new user", "", "", true, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    UserProfileScene* screen = open(c.storedId, "Ann");
    // The answer's name differs from the stored one, so the name in the model tells whether the
    // answer was taken.
    screen->syncFullUserInfo(c.answerId, "Bob", 1500, 1, 2, 1400, 3, 4);
    EXPECT_EQ(model_.getUserID(), c.idAfter);
    EXPECT_EQ(model_.getUser()->getName(), c.isTaken ? "Bob" : "Ann");
    // A refused answer must leave the spinner running, as the user's own may still come.
    EXPECT_EQ(isLoading(*screen), !c.isTaken);
    const auto texts = textsIn(*screen);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Bob"), c.isTaken ? 1 : 0);
  }
}

TEST_F(ProfileScreen, ANewUserTakesOnlyTheFirstAnswerAsItsOwn) {
  UserProfileScene* screen = open("", "");
  // Taking this answer stores u-5678, which turns the next one, for u-9999, into another player's.
  // Without that step a stray answer could replace the new user's identity.
  screen->syncFullUserInfo("u-5678", "User5678", 1500, 0, 0, 1500, 0, 0);
  screen->syncFullUserInfo("u-9999", "Eve", 1900, 50, 1, 1900, 50, 1);
  EXPECT_EQ(model_.getUserID(), "u-5678");
  EXPECT_EQ(model_.getUser()->getName(), "User5678");
  EXPECT_THAT(textsIn(*screen), Not(Contains("1900")));
}

TEST_F(ProfileScreen, ThePenStandsBesideTheNameUpToNineBytes) {
  // The limit counts UTF-8 bytes, not letters. "Trần Đức" has eight characters, but ầ and ứ take
  // three bytes each and Đ takes two, which makes 13 and moves the pen to the avatar.
  const struct {
    const char* label;
    const char* name;
    bool isBesideTheAvatar;
  } cases[] = {
      {"nine bytes", "Anna Bell", false},
      {"ten bytes", "Anna Bella", true},
      {"eight characters in thirteen bytes", "Trần Đức", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    UserProfileScene* screen = open("u-1234", c.name);
    const engine::Button& button = pen(*screen);
    const engine::Node& frame = *button.parent();
    const engine::Sprite* avatar = spriteShowing(frame, "human_icon.png");
    ASSERT_NE(avatar, nullptr);
    if (c.isBesideTheAvatar) {
      EXPECT_EQ(button.anchor(), (engine::Point{0, 0.5f}));
      // The avatar hangs from its top left corner, so this is the middle of its right edge: an
      // avatar of 120 by 120 at (100, 400) puts the pen at (220, 340).
      EXPECT_THAT(button.position(), IsAt(avatar->position().x + avatar->size().width,
                                          avatar->position().y - 0.5f * avatar->size().height));
    } else {
      EXPECT_EQ(button.anchor(), (engine::Point{1, 0.5f}));
      // With the anchor at its right edge, the pen ends at 70 percent of the frame's width and
      // grows to the left.
      EXPECT_FLOAT_EQ(button.position().x, 0.7f * frame.size().width);
    }
  }
}

TEST_F(ProfileScreen, TheCoinHintShowsForTheDefaultNameUntilTheRewardIsPaid) {
  // The default name is "User" and the last four characters of the id, so abc12345 gives User2345.
  // The id u12 has only three characters, so Useru12 does not count as a default name.
  const struct {
    const char* label;
    const char* uid;
    const char* name;
    bool isRewarded;
    bool showsHint;
  } cases[] = {
      {"default name", "abc12345", "User2345", false, true},
      {"reward already paid", "abc12345", "User2345", true, false},
      {"a chosen name", "abc12345", "Ann", false, false},
      {"an id too short for a default name", "u12", "Useru12", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    model_.setChangeNameRewarded(c.isRewarded);
    // Opened without a name, so the hint has to be decided from the name that comes with the
    // answer.
    UserProfileScene* screen = open(c.uid, "");
    screen->syncFullUserInfo(c.uid, c.name, 1500, 0, 0, 1500, 0, 0);
    EXPECT_EQ(showsCoinHint(*screen), c.showsHint);
  }
}

TEST_F(ProfileScreen, PayingTheNameChangeRemovesTheHintForGood) {
  model_.setChangeNameRewarded(false);
  UserProfileScene* screen = open("abc12345", "User2345");
  screen->syncFullUserInfo("abc12345", "User2345", 1500, 0, 0, 1500, 0, 0);
  ASSERT_TRUE(showsCoinHint(*screen));

  ASSERT_TRUE(pressButton(*screen, "pen.png"));
  // The panel is looked up in the running scene, not under the profile screen, because it is a
  // direct child of the scene.
  auto* panel = engine::scenes().running()->childNamed<ChangeNamePopUp>(ChangeNamePopUp::kNodeName);
  ASSERT_NE(panel, nullptr);
  typeInto(*findFirst<engine::EditBox>(*panel), "Nam");
  ASSERT_TRUE(pressButton(*panel, "ok_circle_btn.png"));
  // Reports the request as submitted. The hint has to leave the open screen at once, without
  // waiting for another profile answer.
  ChangeNamePopUp::onNameRequestSubmitted(1);
  EXPECT_TRUE(pen(*screen).children().empty());

  // The old default name arrives again and would earn the hint by itself, so the recorded payment
  // is what must keep it away.
  screen->syncFullUserInfo("abc12345", "User2345", 1500, 0, 0, 1500, 0, 0);
  EXPECT_TRUE(pen(*screen).children().empty());
}

TEST_F(ProfileScreen, CopiesAUserIdOnlyWhenThereIsOne) {
  open("u-1234", "Ann");
  // Drops the profile request made on opening, so that only the press is judged.
  host().take();
  ASSERT_TRUE(pressButton(*runningScreen(), "Copy User ID"));
  EXPECT_THAT(host().take(), ElementsAre(R"(copyToClipboard("user_id", "u-1234"))",
                                         R"(logEventWithFirebase("copy_user_id_profile"))"));

  open("", "Ann");
  host().take();
  ASSERT_TRUE(pressButton(*runningScreen(), "Copy User ID"));
  // Without an id neither the clipboard nor the event log is touched.
  EXPECT_THAT(host().take(), IsEmpty());
}

TEST_F(ProfileScreen, DeletionNeedsThreeYesesAndNoBringsBackTwoButtons) {
  UserProfileScene* screen = open("u-1234", "Ann");
  // The buttons are looked up before the question opens, and the same nodes are checked while
  // hidden and after they return.
  engine::Button& deleteButton = *findButton(*screen, "Delete Account");
  engine::Button& copyButton = *findButton(*screen, "Copy User ID");
  engine::Button& socialButton = *findButton(*screen, "facebook_login.png");

  ASSERT_TRUE(pressButton(*screen, "Delete Account"));
  const auto* question = findFirst<ConfirmPopUp>(*screen);
  ASSERT_NE(question, nullptr);
  // The question has to lie over everything else on the screen, so that its buttons get the taps.
  EXPECT_EQ(question->zOrder(), kTopZOrder);
  EXPECT_THAT(textsIn(*question),
              Contains("Deleted account cannot be recovered. Press \"Yes\" 3 times to delete"));
  EXPECT_FALSE(deleteButton.isVisible());
  EXPECT_FALSE(copyButton.isVisible());
  ASSERT_TRUE(pressButton(*question, "No"));
  EXPECT_TRUE(deleteButton.isVisible());
  EXPECT_TRUE(copyButton.isVisible());
  // "No" restores the delete and the copy button only; showing every hidden button again would
  // bring this one up as well.
  EXPECT_FALSE(socialButton.isVisible());

  ASSERT_TRUE(pressButton(*screen, "Delete Account"));
  // The check at the top of each round covers zero, one and two answers. The question is searched
  // for anew each time, so the loop holds no pointer to one that an answer may have removed.
  for (int tap = 0; tap < 3; ++tap) {
    EXPECT_EQ(findMainLayer<DeleteAccountScene>(), nullptr) << "before Yes number " << tap + 1;
    ASSERT_TRUE(pressButton(*findFirst<ConfirmPopUp>(*screen), "Yes"));
    step();
  }
  EXPECT_NE(findMainLayer<DeleteAccountScene>(), nullptr);
}

TEST_F(ProfileScreen, TextsFollowTheLanguage) {
  const struct {
    GAME_LANGUAGE language;
    const char* deleteTitle;
    const char* deviceTitle;
    const char* questionTitle;
  } cases[] = {
      {LANGUAGE_ENGLISH, "Delete Account", "Login/ Change Devices", "Delete Account"},
      {LANGUAGE_VIETNAMESE, "Xoá Tài Khoản", "Đăng Nhập/ Đổi Thiết Bị", "Xoá Tài Khoản"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.deleteTitle);
    model_.setLanguage(c.language);
    UserProfileScene* screen = open("u-1234", "Ann");
    // Buttons are found by their text, so finding one is the check of its translation.
    EXPECT_NE(findButton(*screen, c.deviceTitle), nullptr);
    EXPECT_NE(findButton(*screen, "Copy User ID"), nullptr) << "in both languages";
    ASSERT_TRUE(pressButton(*screen, c.deleteTitle));
    EXPECT_THAT(textsIn(*findFirst<ConfirmPopUp>(*screen)), Contains(c.questionTitle));
  }
}

TEST_F(ProfileScreen, AnAvatarBeforeTheProfileRefreshesTheNameAndHidesThePen) {
  UserProfileScene* screen = open("u-1234", "Ann");
  // The name changes only in the model here, after the screen was built. The screen learns of it
  // through the downloaded picture, before any profile answer has arrived.
  model_.getUser()->setName("Ann Le");
  model_.onSpriteDownloaded(engine::Sprite::create("crane_1.png"));
  EXPECT_THAT(textsIn(*screen), Contains("Ann Le"));
  EXPECT_FALSE(pen(*screen).isVisible());
  EXPECT_NE(spriteShowing(*screen, "crane_1.png"), nullptr);
}

TEST_F(ProfileScreen, OpensTheDeviceChangeAndGoesBackToWhatLiesUnder) {
  show(engine::Scene::create());
  // Kept only for its address, to prove at the end that the same scene is running again and not a
  // new one of the same kind.
  const engine::Scene* under = engine::scenes().running();
  model_.setUserID("u-1234");
  // Pushed rather than shown, because the close button needs a scene underneath to go back to.
  engine::scenes().push(UserProfileScene::createScene());
  step();
  host().take();

  ASSERT_TRUE(pressButton(*runningScreen(), "Login/ Change Devices"));
  step();
  EXPECT_NE(findMainLayer<LoginScene>(), nullptr);
  EXPECT_THAT(host().take(), ElementsAre(R"(logEventWithFirebase("open_change_device_scene"))"));

  // Ends the login screen so that the profile runs again and its own close button can be pressed.
  engine::scenes().pop();
  step();
  ASSERT_TRUE(pressButton(*runningScreen(), "ok_circle_btn.png"));
  step();
  EXPECT_EQ(engine::scenes().running(), under);
}

TEST_F(ProfileScreen, OnlyADoubleBackPressEndsTheApp) {
  open("u-1234", "Ann");
  pressBack();
  EXPECT_FALSE(engine::director().hasEnded());
  pressBack();
  EXPECT_TRUE(engine::director().hasEnded());
}

}  // namespace
