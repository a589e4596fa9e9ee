/*
 * Drives the user model through its singleton and checks what callers can observe: translated menu
 * texts, emoji file names, the follow list, sign-in state and the avatar callback. The tests share
 * one reference to the model, and changes made by one call feed the next, so the order of lines
 * inside a test matters. Saving is observed through the SAVE_DATA entry of the store, and screen
 * refreshes through the texts found in a shown scene.
 */
#include "core/UserModel.h"

#include "scenes/lobby/MenuScene.h"
#include "scenes/lobby/UserProfileScene.h"
#include "tests/support/EngineTest.h"

namespace {

class UserState : public EngineTest {
 protected:
  // Members are initialised after the base class, so the EngineTest part of the fixture exists
  // before the model is first asked for.
  UserModel& model_ = *UserModel::getInstance();
};

TEST_F(UserState, MenuTextsNeedNoDatabaseAndTranslateBothWays) {
  EXPECT_EQ(model_.getMenuText("Anything"), "Anything");
  // Before this call a key is returned as it stands, known or not; afterwards an unknown key
  // yields an empty text.
  model_.setLanguage(LANGUAGE_VIETNAMESE);
  EXPECT_EQ(model_.getMenuText("History"), "Lịch Sử");
  EXPECT_EQ(model_.getMenuText("Anything"), "");
  EXPECT_EQ(model_.changeMenuLanguage("Blind Chess", LANGUAGE_VIETNAMESE), "Cờ Úp");
  EXPECT_EQ(model_.changeMenuLanguage("Cờ Úp", LANGUAGE_ENGLISH), "Blind Chess");
  EXPECT_EQ(model_.changeMenuLanguage("Chess", LANGUAGE_ENGLISH), "");
}

// Missed keys join the table with an empty text, so the empty text then has English keys.
TEST_F(UserState, MissedMenuKeysJoinTheTableEmpty) {
  EXPECT_EQ(model_.changeMenuLanguage("", LANGUAGE_ENGLISH), "");
  // An English lookup must not add its key: the next line still finds no English key for the empty
  // text.
  model_.getMenuText("Zebra");
  EXPECT_EQ(model_.changeMenuLanguage("", LANGUAGE_ENGLISH), "");
  model_.setLanguage(LANGUAGE_VIETNAMESE);
  EXPECT_EQ(model_.getMenuText("Zebra"), "");
  EXPECT_EQ(model_.changeMenuLanguage("", LANGUAGE_ENGLISH), "Zebra");
  // A missed translation adds its key just as a missed getMenuText does, and the reverse lookup
  // now answers Apple instead of Zebra.
  EXPECT_EQ(model_.changeMenuLanguage("Apple", LANGUAGE_VIETNAMESE), "");
  EXPECT_EQ(model_.changeMenuLanguage("", LANGUAGE_ENGLISH), "Apple");
}

TEST_F(UserState, OnlyShippedEmojiPicturesAreEmojiMessages) {
  // The range runs over both ends, and the expected value comes from the file system, so the test
  // follows the pictures that are present.
  for (int number = 0; number <= 11; ++number) {
    const std::string name = "emoji_" + std::to_string(number) + ".png";
    EXPECT_EQ(model_.isEmojiMsg(name), engine::files().exists(name)) << name;
  }
  // One leading space is accepted; two, or a trailing one, are not.
  EXPECT_TRUE(model_.isEmojiMsg(" emoji_10.png"));
  for (const char* text : {"  emoji_1.png", "emoji_01.png", "emoji_/../rose.png",
                           "/tmp/emoji_1.png", "emoji_1.png ", ".png emoji_", ""}) {
    EXPECT_FALSE(model_.isEmojiMsg(text)) << text;
  }
}

TEST_F(UserState, FollowListKeepsIdsAndNamesAligned) {
  // Two characters are too few for an id, while three pass, even with an empty name.
  EXPECT_FALSE(model_.addFollowing("ab", "short"));
  EXPECT_TRUE(model_.addFollowing("aaa", ""));
  EXPECT_FALSE(model_.addFollowing("aaa", "again"));
  model_.addFollowing("bbb", "Bob");
  model_.addFollowing("ccc", "Cy");
  EXPECT_TRUE(model_.removeFollowing("bbb"));
  EXPECT_FALSE(model_.removeFollowing("bbb"));
  // The friend is found by the old name, not by id.
  model_.updateFriendName("Cy", "Cyril");

  EXPECT_THAT(model_.getFollowing(), ElementsAre("aaa", "ccc"));
  EXPECT_THAT(model_.getFriendNames(), ElementsAre("", "Cyril"));
}

TEST_F(UserState, CheckingAFollowedPlayerSavesOnlyARename) {
  model_.addFollowing("aaa", "Ann");
  EXPECT_FALSE(model_.checkFollowing("zzz", "Zed"));
  // An empty name counts as no news: the player is still reported as followed, but the stored name
  // stays and nothing is saved.
  EXPECT_TRUE(model_.checkFollowing("aaa", ""));
  EXPECT_TRUE(model_.checkFollowing("aaa", "Ann"));
  EXPECT_EQ(engine::store().get("SAVE_DATA"), "");
  EXPECT_TRUE(model_.checkFollowing("aaa", "Anna"));
  EXPECT_THAT(engine::store().get("SAVE_DATA"), HasSubstr(R"("NAME_FOLLOWING_KEY":["Anna"])"));
}

TEST_F(UserState, FaceDownSignInNeedsARatingAboveOneHundred) {
  // The limit is exclusive: 100 is not signed in, 101 is.
  model_.getBlindUser()->setElo(100);
  EXPECT_FALSE(model_.isBlindSignedIn());
  model_.getBlindUser()->setElo(101);
  EXPECT_TRUE(model_.isBlindSignedIn());
}

TEST_F(UserState, ArrivingAvatarRefreshesTheScreenThatShowsIt) {
  const auto arrive = [&] { model_.onSpriteDownloaded(engine::Sprite::create("rose.png")); };
  arrive();
  step();
  EXPECT_TRUE(model_.getHasAvatar());
  EXPECT_FALSE(model_.getAvaDownloading());
  EXPECT_EQ(model_.getMyAvatar()->frame().texture->name, "rose.png");

  const auto* menu = show(MenuScene::createScene());
  // Each name is set after its scene was created, so it can only reach the screen through the
  // refresh that the arriving avatar causes.
  model_.getUser()->setName("Ann");
  arrive();
  EXPECT_EQ(model_.getCoin(), 8) << "only a social sign-in is rewarded";
  model_.setSocialLogin(true);
  arrive();
  // The 8 coins of a fresh install plus 30 for the avatar make 38.
  EXPECT_EQ(model_.getCoin(), 38);
  EXPECT_THAT(textsIn(*menu), Contains("Ann"));

  const auto* profile = show(UserProfileScene::createScene());
  model_.getUser()->setName("Anna");
  arrive();
  EXPECT_THAT(textsIn(*profile), Contains("Anna"));
}

}  // namespace
