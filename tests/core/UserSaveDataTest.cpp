/*
 * Checks how settings travel between the model and the SAVE_DATA document in the store. A test
 * either commits the model and compares the JSON written, or plants a document, restarts the
 * engine and reads the fields of the model that loads it. Fresh install, missing keys, unreadable
 * values and values out of range are kept apart because they lead to different results.
 */
#include "core/UserSaveData.h"

#include "core/UserModel.h"
#include "tests/support/EngineTest.h"

namespace {

class Settings : public EngineTest {
 protected:
  // The document has to be in the store before the restart, because the new model reads it from
  // there. Use the returned reference rather than one obtained before the call.
  UserModel& launchWith(const std::string& document) {
    engine::store().set("SAVE_DATA", document);
    restart();
    return *UserModel::getInstance();
  }
};

TEST_F(Settings, FreshInstallHasItsDefaultsAndWritesNothingUntilTheFirstCommit) {
  UserModel* model = UserModel::getInstance();
  EXPECT_TRUE(model->getJustInstall());
  EXPECT_TRUE(model->getIsDailyGift());
  EXPECT_EQ(engine::store().get("SAVE_DATA"), "");

  model->commitSetting();
  // The whole text is compared, so key order and spacing count too. The date parts are stored as
  // strings and hold the test clock's day, 5 March 2024.
  EXPECT_EQ(
      engine::store().get("SAVE_DATA"),
      R"({"isSoundFx":true,"isMusic":false,"isVabrate":true,"skin":1,"COIN_KEY":8,)"
      R"("SHOW_COUNT_KEY":0,"LANGUAGE_KEY":0,"USER_ID":"","APP_CHECK_KEY":true,)"
      R"("DRAG_DROP_KEY":false,"CHANGE_NAME_REWARD_KEY":false,"SOCIAL_AVATAR_REWARD_KEY":false,)"
      R"("COUNTRY_CODE_KEY":"",)"
      R"("SOCIAL_LOGIN_KEY":false,"CHAT_KEY":true,"lastDay":"5","lastMonth":"3",)"
      R"("lastYear":"2024","FOLLOWING_KEY":[],"NAME_FOLLOWING_KEY":[]})");
}

TEST_F(Settings, EveryStoredFieldSurvivesARestart) {
  // The values differ from the fresh-install ones wherever a flag, number or text could hide a
  // field that is not loaded. Keys stand in the order that write uses, so the final comparison can
  // be exact, escaped quotes included.
  const std::string document =
      R"({"isSoundFx":false,"isMusic":true,"isVabrate":false,"skin":8,"COIN_KEY":-3,)"
      R"("SHOW_COUNT_KEY":2,"LANGUAGE_KEY":1,"USER_ID":"u\"1","APP_CHECK_KEY":false,)"
      R"("DRAG_DROP_KEY":true,"CHANGE_NAME_REWARD_KEY":true,"SOCIAL_AVATAR_REWARD_KEY":true,)"
      R"("COUNTRY_CODE_KEY":"VN",)"
      R"("SOCIAL_LOGIN_KEY":true,"CHAT_KEY":false,"lastDay":"5","lastMonth":"3",)"
      R"("lastYear":"2024","FOLLOWING_KEY":["uid1"],"NAME_FOLLOWING_KEY":["Nguyễn \"K\""]})";
  UserModel& model = launchWith(document);
  EXPECT_FALSE(model.getJustInstall());
  EXPECT_EQ(model.getCoin(), -3);
  EXPECT_THAT(model.getFriendNames(), ElementsAre("Nguyễn \"K\""));
  EXPECT_EQ(UserSaveData::write(model), document);
}

TEST_F(Settings, AbsentKeyTakesItsDefaultButAnUnreadableOneReadsAsNothing) {
  // An empty object and a root that is no object both count as having no keys, which gives 5
  // coins, not the 8 of a fresh install. A value of the wrong type gives 0 or false. The last
  // document breaks off at "tr", so even its well-formed 9 coins read as 0.
  const struct {
    const char* document;
    int coins;
    bool areFlagsOn;
  } cases[] = {
      {"{}", 5, true},
      {"[1]", 5, true},
      {R"({"COIN_KEY":"9","DRAG_DROP_KEY":1,"CHAT_KEY":null,"APP_CHECK_KEY":"true"})", 0, false},
      {R"({"COIN_KEY":9,"DRAG_DROP_KEY":true,"CHAT_KEY":true,"APP_CHECK_KEY":tr)", 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.document);
    const UserModel& model = launchWith(c.document);
    EXPECT_EQ(model.getCoin(), c.coins);
    EXPECT_EQ(model.getIsDrag(), c.areFlagsOn);
    EXPECT_EQ(model.getIsChatEnabled(), c.areFlagsOn);
    EXPECT_EQ(model.getIsAppCheck(), c.areFlagsOn);
    // No document here has the sound key, and its default on loading is off, although a fresh
    // install starts with sound on.
    EXPECT_FALSE(model.getIsSoundFx());
    EXPECT_TRUE(model.getIsDailyGift());
  }
}

TEST_F(Settings, ThemeThatDoesNotExistLoadsAsTheFirst) {
  // Themes run from 1 to 8, so 0 and 9 lie just outside. 4294967295 does not fit a signed 32-bit
  // integer, and the last two are a string and a fraction.
  for (const std::string skin : {"0", "9", "-2", "4294967295", "\"3\"", "2.5"}) {
    EXPECT_EQ(launchWith("{\"skin\":" + skin + "}").getBoardType(), 1) << skin;
  }
}

TEST_F(Settings, LanguageOutsideTheTwoLoadsAsEnglishAndANegativeShowCountAsZero) {
  const struct {
    const char* document;
    GAME_LANGUAGE language;
    int showCount;
  } cases[] = {
      {R"({"LANGUAGE_KEY":1,"SHOW_COUNT_KEY":3})", LANGUAGE_VIETNAMESE, 3},
      {R"({"LANGUAGE_KEY":0,"SHOW_COUNT_KEY":0})", LANGUAGE_ENGLISH, 0},
      {R"({"LANGUAGE_KEY":2,"SHOW_COUNT_KEY":-1})", LANGUAGE_ENGLISH, 0},
      {R"({"LANGUAGE_KEY":9,"SHOW_COUNT_KEY":-2147483648})", LANGUAGE_ENGLISH, 0},
      {R"({"LANGUAGE_KEY":-1})", LANGUAGE_ENGLISH, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.document);
    UserModel& model = launchWith(c.document);
    EXPECT_EQ(model.getLanguage(), c.language);
    EXPECT_EQ(model.getShowCount(), c.showCount);
    model.commitSetting();
    // The corrected language is what gets saved: a stored 9 is written back as 0. The comma in the
    // pattern ensures that the whole number is matched.
    EXPECT_THAT(engine::store().get("SAVE_DATA"),
                HasSubstr("\"LANGUAGE_KEY\":" + std::to_string(c.language) + ","));
  }
}

TEST_F(Settings, DailyGiftIsDueOnEveryDayButThatOfTheLastWrite) {
  UserModel* model = UserModel::getInstance();
  model->commitSetting();
  EXPECT_FALSE(model->checkIsDailyGift());
  // Each date differs from the saved 5 March 2024 in one part only, so all three parts must be
  // compared; an earlier day also counts as another day. The first std::tuple fixes the element
  // type for the bare braces after it.
  for (const auto& [day, month, year] : {std::tuple(4, 3, 2024), {5, 4, 2024}, {5, 3, 2025}}) {
    clock().setDate(day, month, year);
    EXPECT_TRUE(model->checkIsDailyGift());
  }
}

// Every id stands twice; a duplicate test that walks the list took seconds for this.
TEST_F(Settings, LongStoredFollowListLoadsWithoutItsRepeats) {
  constexpr int kPairs = 40000;
  std::string ids;
  std::string names;
  for (int pair = 0; pair < kPairs; ++pair) {
    // The remainder makes the ids run from id0 to id19999 and then start over, so 40000 pairs hold
    // 20000 different ids.
    const std::string id = "\"id" + std::to_string(pair % (kPairs / 2)) + "\"";
    ids += (pair ? "," : "") + id;
    names += (pair ? "," : "") + std::string("\"n\"");
  }
  UserModel& model =
      launchWith(R"({"FOLLOWING_KEY":[)" + ids + R"(],"NAME_FOLLOWING_KEY":[)" + names + "]}");
  EXPECT_EQ(model.getFollowingCount(), kPairs / 2);
  // The duplicate check must know the loaded ids, and removing one must make it forget that id, or
  // the last call would be refused.
  EXPECT_FALSE(model.addFollowing("id7", "again"));
  EXPECT_TRUE(model.removeFollowing("id7"));
  EXPECT_TRUE(model.addFollowing("id7", "again"));
}

TEST_F(Settings, BadFollowPairsAreDroppedWholeAndAReloadAddsNothing) {
  // Ids and names pair up by position. "no" is too short, 7 is no string, the second "first" is a
  // repeat and "nameless" has no name, so B, C and D go with their ids and E stays with "third".
  UserModel& model = launchWith(R"({"FOLLOWING_KEY":["first","no",7,"first","third","nameless"],)"
                                R"("NAME_FOLLOWING_KEY":["A","B","C","D","E"]})");
  // Loading again into the filled model must not append the same players a second time.
  model.loadSetting();
  EXPECT_THAT(model.getFollowing(), ElementsAre("first", "third"));
  EXPECT_THAT(model.getFriendNames(), ElementsAre("A", "E"));
  EXPECT_EQ(launchWith(R"({"FOLLOWING_KEY":["first"]})").getFollowingCount(), 0);
}

}  // namespace
