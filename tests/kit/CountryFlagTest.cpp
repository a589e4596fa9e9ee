/*
 * Checks which country codes yield a flag, then how flags look and act on the game table and the
 * spectator screen. The picture comes from a sheet that must be loaded first. The fixture's
 * helpers open a screen, bring in a country code and return the flag's button, so that one set of
 * checks can run over the different places. Tapping the area inside a flag shows the country's
 * name beneath it and sends an event to the host.
 */
#include "kit/CountryFlag.h"

#include <functional>

#include "scenes/match/OnlineScene.h"
#include "scenes/match/TableEvents.h"
#include "tests/scenes/watch/SpectatorTest.h"
#include "tests/support/EngineTest.h"
#include "tests/support/NodeSearch.h"

namespace {

using CountryFlags = EngineTest;

TEST_F(CountryFlags, OnlyTwoLettersThatNameAFlagOfTheSheetGiveOne) {
  EXPECT_FALSE(countryFlag("VN")) << "the theme loading screen has not loaded the sheet yet";
  ASSERT_TRUE(engine::spriteFrames().addSheet("country.plist"));
  // Case does not matter, but the code must be two ASCII letters: the accented E followed by N is
  // three bytes, and ZZ has the right form without a picture in the sheet.
  const struct {
    const char* code;
    bool hasFlag;
  } cases[] = {{"VN", true},   {"vn", true},  {"Gb", true},         {"ZZ", false}, {"V", false},
               {"VNM", false}, {"V1", false}, {"\xC3\x89N", false}, {"", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(countryFlag(c.code).has_value(), c.hasFlag);
  }
  EXPECT_EQ(countryFlag("vn")->region.origin.x,
            engine::spriteFrames().find("vn.png")->region.origin.x);
}

// The flags of the game table and of the spectator screen, each as its screen shows it.
class ScreenFlags : public Spectating {
 protected:
  // No theme loading screen runs in these tests, so the sheet is loaded here.
  ScreenFlags() {
    UserModel::getInstance()->loadLanguage();
    EXPECT_TRUE(engine::spriteFrames().addSheet("country.plist"));
  }

  engine::Button* ownTableFlag() {
    // The code is set before the table is created, as no later event brings the user's own
    // country.
    UserModel::getInstance()->setCountryCode("VN");
    auto* table = show<OnlineScene>(OnlineScene::createScene("", false, false, false));
    return findFirst<engine::Button>(*table->getMyInfoFrame());
  }
  engine::Button* opponentTableFlag() {
    auto* table = show<OnlineScene>(OnlineScene::createScene("", false, false, false));
    // The room event introduces u2 as the opponent; the country that follows is matched by that
    // id.
    TableEvents::onRoomReady({true, "Ann", "Bob", "u2", "", 3, 4, 1400, false, MOVE_MODE_FULL});
    TableEvents::syncUserCountry("u2", "VN");
    return table->getOtherInfoFrame()->childNamed<engine::Button>(TableScene::kOpponentFlag);
  }
  engine::Button* watchedFlag(const char* uid) {
    WatchScene* screen = watch();
    seatPlayers();
    join(1);
    // The flags of both players share one name. Just one player's country is sent, so the flag
    // found by that name is the one asked for.
    TableEvents::syncUserCountry(uid, "VN");
    return dynamic_cast<engine::Button*>(findNamed(*screen, SpectatorScene::kCountryFlag));
  }
};

TEST_F(ScreenFlags, EachFlagStandsOnItsPanelAndNamesTheCountryUnderItOnTap) {
  const std::string country = UserModel::getInstance()->getCountryName("VN");
  ASSERT_FALSE(country.empty());
  // Left-hand flags have anchor x 0 at the panel's left edge and right-hand ones anchor x 1 at its
  // right edge, so both grow inwards. The name is empty for the user's own flag.
  const struct {
    const char* label;
    std::function<engine::Button*()> open;
    const char* name;
    engine::Point anchor;
    bool atRightEdge;
    const char* event;
  } cases[] = {
      {"own flag at the table",
       [this] { return ownTableFlag(); },
       "",
       {0, 1},
       false,
       "show_my_countryname"},
      {"opponent's flag at the table",
       [this] { return opponentTableFlag(); },
       "OPPONENT_COUNTRY_FLAG",
       {1, 1},
       true,
       "show_other_countryname"},
      {"left player's flag",
       [this] { return watchedFlag("uid-left"); },
       "OPPONENT_COUNTRY_FLAG",
       {0, 1},
       false,
       "show_other_countryname"},
      {"right player's flag",
       [this] { return watchedFlag("uid-right"); },
       "OPPONENT_COUNTRY_FLAG",
       {1, 1},
       true,
       "show_other_countryname"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    engine::Button* flag = c.open();
    ASSERT_NE(flag, nullptr);
    // Opening the screen may have made host calls of its own; they are dropped so that the last
    // check sees those of the tap alone.
    host().take();
    EXPECT_EQ(flag->name(), c.name);
    EXPECT_EQ(flag->anchor(), c.anchor);
    const float x = c.atRightEdge ? flag->parent()->size().width : 0;
    // The anchor is at the flag's top and y runs up, so the flag hangs 30 below the panel's lower
    // edge.
    EXPECT_THAT(flag->position(), IsAt(x, -30));
    EXPECT_FLOAT_EQ(flag->scale().x, 1.1f);
    EXPECT_EQ(flag->shownPicture()->region.origin, countryFlag("VN")->region.origin);

    // The touch area: 1.3 by 1.5 times the flag, on its centre.
    auto* area = findFirst<engine::Button>(*flag);
    ASSERT_NE(area, nullptr);
    EXPECT_THAT(area->position(), IsAt(0.5f * flag->size().width, 0.5f * flag->size().height));
    // Sizes are multiplied by scale because the area is stretched to fit, whatever its picture
    // measures.
    EXPECT_FLOAT_EQ(area->scale().x * area->size().width, 1.3f * flag->size().width);
    EXPECT_FLOAT_EQ(area->scale().y * area->size().height, 1.5f * flag->size().height);

    tap(*area);
    // The name is a child of the flag with tag 1, which is how later taps can be shown to reuse
    // it.
    auto* name = flag->childTagged<engine::Label>(1);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), country);
    EXPECT_EQ(name->fontSize(), 50);
    EXPECT_EQ(name->textColor(), (engine::Color{158, 88, 43, 255}));
    EXPECT_TRUE(name->effects().isBold);
    EXPECT_EQ(name->anchor(), (engine::Point{0.5f, 1}));
    // Hung by its top centre, the name starts 20 below the flag and is centred on it.
    EXPECT_THAT(name->position(), IsAt(0.5f * flag->size().width, -20));
    EXPECT_THAT(host().take(), ElementsAre("logWatchEvent(\"" + std::string(c.event) + "\", \"" +
                                           country + "\")"));
  }
}

TEST_F(ScreenFlags, ASecondTapShowsTheSameNameAgainForItsFullTime) {
  const struct {
    const char* label;
    std::function<engine::Button*()> open;
  } cases[] = {{"table", [this] { return opponentTableFlag(); }},
               {"spectator screen", [this] { return watchedFlag("uid-left"); }}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    engine::Button* flag = c.open();
    ASSERT_NE(flag, nullptr);
    auto* area = findFirst<engine::Button>(*flag);
    tap(*area);
    step(60);
    auto* name = flag->childTagged<engine::Label>(1);
    ASSERT_NE(name, nullptr);
    // An hour-glass for the second tap: the fade has to be under way, or its restart could not be
    // seen.
    EXPECT_LT(name->opacity(), 200);
    tap(*area);
    step();
    // The same pointer means that the tap revived the existing label.
    EXPECT_EQ(flag->childTagged<engine::Label>(1), name) << "no second label";
    EXPECT_GT(name->opacity(), 250);
    // Past the end of the first tap's fade the name still shows.
    step(120);
    // The restarted fade is still going about 121 frames after the second tap and is over by 151.
    EXPECT_GT(name->opacity(), 0);
    step(30);
    EXPECT_EQ(name->opacity(), 0);
    EXPECT_EQ(flag->childTagged<engine::Label>(1), name) << "the name stays for the next tap";
    host().take();
  }
}

TEST_F(ScreenFlags, ACodeThatNamesNoFlagShowsNone) {
  // The helper first gives the opponent a valid flag, so that there is one to take away.
  ASSERT_NE(opponentTableFlag(), nullptr);
  host().take();
  TableEvents::syncUserCountry("u2", "ZZ");
  auto* table = findMainLayer<OnlineScene>();
  EXPECT_EQ(table->getOtherInfoFrame()->childNamed(TableScene::kOpponentFlag), nullptr)
      << "the earlier country's flag goes too";
  // Removing the old flag is reported to the host; the unusable code brings no other call.
  EXPECT_THAT(host().take(), ElementsAre(R"(logEventWithFirebase("old_flag_removed"))"));

  WatchScene* screen = watch();
  seatPlayers();
  TableEvents::syncUserCountry("uid-left", "V1");
  EXPECT_EQ(findNamed(*screen, SpectatorScene::kCountryFlag), nullptr);
  // ZZ above has the form of a code and merely lacks a picture, whereas V1 fails on its form,
  // which the log must say.
  EXPECT_THAT(logLines(), Contains(HasSubstr("\"V1\" is not two letters")));
}

}  // namespace
