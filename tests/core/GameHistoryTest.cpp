/*
 * Checks how finished games are kept as comma-separated lines in two stored lists, one for normal
 * and one for face-down games. Saving builds a line and appends it to its list; parsing turns a
 * line back into a record. The tests cover the limit on the list, repeated records, removal from
 * either end, damaged stores and incomplete lines. They often read the store directly, because its
 * text must stay readable after a restart.
 */
#include "core/GameHistoryRecord.h"
#include "core/UserDataController.h"
#include "core/UserModel.h"
#include "tests/support/EngineTest.h"

namespace {

// Stored as "72421022": each position is written with its second number first, so {2, 7} becomes
// 72.
const MoveList kOpening = {{Position{2, 7}, Position{2, 4}}, {Position{0, 1}, Position{2, 2}}};

class GameHistory : public EngineTest {
 protected:
  static UserDataController& data() { return *UserDataController::getInstance(); }
  static void save(const std::string& opponent) {
    data().saveGameHistory(kOpening, RESULT_WIN, opponent, RED);
  }
  // Joins the names from oldest to newest, which lets one short string show both the content and
  // the order of the list.
  static std::string opponents() {
    std::string names;
    for (const auto& line : data().getGameHistory()) {
      names += GameHistoryRecord::parse(line, HISTORY_CHESS).opponentName;
    }
    return names;
  }
};

TEST_F(GameHistory, EachVariantHasItsOwnListThatSurvivesARestart) {
  save("Ann");
  UserModel::getInstance()->setGameMode(MODE_BLIND_CHESS);
  data().saveBlindGameHistory(kOpening, "001122445566666", "666665544221100", RESULT_LOSS, "Bob",
                              GREEN);
  restart();
  // The fields are result, date, mode, colour, opponent and moves; a face-down record adds the red
  // and the green layout.
  EXPECT_EQ(engine::store().get("HISTORY_DATA"),
            R"({"GAME_HISTORY_KEY":["1,5/3/2024,2,1,Ann,72421022"]})");
  EXPECT_EQ(engine::store().get("BLIND_HISTORY_DATA"),
            R"({"BLIND_GAME_HISTORY_KEY":[)"
            R"("2,5/3/2024,5,0,Bob,72421022,001122445566666,666665544221100"]})");

  data().removeBlindGameRecord(0);
  EXPECT_THAT(data().getBlindGameHistory(), IsEmpty());
  EXPECT_EQ(opponents(), "Ann");
}

// A save is skipped when it equals the newest record. The third A follows B and is kept, and the
// last one differs by its date.
TEST_F(GameHistory, OnlyARepeatOfTheNewestRecordIsSkipped) {
  for (const char* name : {"A", "A", "B", "A"}) save(name);
  EXPECT_EQ(opponents(), "ABA");
  clock().setDate(6, 3, 2024);
  save("A");
  EXPECT_EQ(opponents(), "ABAA");
}

TEST_F(GameHistory, FullListDropsItsOldestRecord) {
  // The list gets 998 strings and the number 17, which is not read as a record. Saving A therefore
  // reaches the limit of 999 without loss, and B pushes out "0".
  std::string lines = R"("0")";
  for (int i = 1; i < 998; ++i) lines += ",\"" + std::to_string(i) + "\"";
  engine::store().set("HISTORY_DATA", R"({"GAME_HISTORY_KEY":[)" + lines + ",17]}");
  save("A");
  EXPECT_EQ(data().getGameHistory().front(), "0");
  save("B");
  const auto history = data().getGameHistory();
  EXPECT_EQ(history.size(), 999u);
  EXPECT_EQ(history.front(), "1");
  EXPECT_THAT(history.back(), HasSubstr(",B,"));
}

// A store written elsewhere may hold more than a full list.
TEST_F(GameHistory, OverfullListKeepsOnlyItsNewestRecords) {
  std::string lines = R"("0")";
  for (int i = 1; i < 1005; ++i) lines += ",\"" + std::to_string(i) + "\"";
  engine::store().set("HISTORY_DATA", R"({"GAME_HISTORY_KEY":[)" + lines + "]}");
  save("A");
  const auto history = data().getGameHistory();
  EXPECT_EQ(history.size(), 999u);
  // 1005 records and the new one make 1006, so the oldest 7, "0" to "6", are dropped.
  EXPECT_EQ(history.front(), "7");
  EXPECT_EQ(history.at(997), "1004");
  EXPECT_THAT(history.back(), HasSubstr(",A,"));
}

TEST_F(GameHistory, RemovalCountsFromTheNewestAndPopTakesTheOldest) {
  data().popHistoryRecord();
  // Popping from an empty list writes nothing to the store.
  EXPECT_EQ(engine::store().get("HISTORY_DATA"), "");
  for (const char* name : {"A", "B", "C", "D"}) save(name);
  // Index 0 is the newest record. Of A to D, index 1 is C, while -1 and 4 are out of range and
  // change nothing.
  for (const int index : {-1, 4, 1}) data().removeGameRecord(index);
  EXPECT_EQ(opponents(), "ABD");
  data().popHistoryRecord();
  EXPECT_EQ(opponents(), "BD");
}

TEST_F(GameHistory, TheNewestRecordIsTakenBackOnlyByItsOwnLine) {
  save("A");
  const std::string line = data().saveGameHistory(kOpening, RESULT_LOSS, "B", RED);
  EXPECT_EQ(line, data().getGameHistory().back());
  // The line of an older record removes nothing, because just the newest one is compared.
  // Repeating the call with a line already taken back also leaves the list alone.
  data().removeNewestGameRecord(data().getGameHistory().front());
  EXPECT_EQ(opponents(), "AB");
  data().removeNewestGameRecord(line);
  EXPECT_EQ(opponents(), "A");
  data().removeNewestGameRecord(line);
  EXPECT_EQ(opponents(), "A");
}

TEST_F(GameHistory, UnreadableTextIsKeptBeforeItIsWrittenOver) {
  // The first text is cut off in the middle, and the second is valid JSON with a number where the
  // list should be.
  const std::string damaged[] = {R"({"GAME_HISTORY_KEY":["1,5/3)", R"({"GAME_HISTORY_KEY":3})"};
  for (const std::string& text : damaged) {
    engine::store().set("HISTORY_DATA", text);
    EXPECT_THAT(data().getGameHistory(), IsEmpty());
    save("A");
    EXPECT_EQ(opponents(), "A");
  }
  // The store is readable again by now, so this removal and save must not add a third backup.
  data().removeGameRecord(0);
  save("B");
  EXPECT_EQ(engine::store().get("HISTORY_DATA_BACKUP_1"), damaged[0]);
  EXPECT_EQ(engine::store().get("HISTORY_DATA_BACKUP_2"), damaged[1]);
  EXPECT_EQ(engine::store().get("HISTORY_DATA_BACKUP_3"), "");
}

// The name is written without escaping, so a reader has to take the fields before it from the
// front and those after it from the back. The list tells how many follow: one for normal games,
// three for face-down ones.
TEST_F(GameHistory, NameWithCommasSurvivesInBothVariants) {
  for (const std::string name : {"Ann", "", ",", "Lee, 1,2,", ",5,0"}) {
    SCOPED_TRACE(name);
    UserModel::getInstance()->setGameMode(MODE_CHESS);
    save(name);
    const auto normal = GameHistoryRecord::parse(data().getGameHistory().back(), HISTORY_CHESS);
    EXPECT_EQ(normal.opponentName, name);
    EXPECT_EQ(normal.moves, "72421022");

    UserModel::getInstance()->setGameMode(MODE_BLIND_CHESS);
    data().saveBlindGameHistory(kOpening, "red", "green", RESULT_LOSS, name, GREEN);
    const std::string line = data().getBlindGameHistory().back();
    const auto blind = GameHistoryRecord::parse(line, HISTORY_BLIND_CHESS);
    EXPECT_EQ(blind.opponentName, name);
    EXPECT_EQ(blind.layouts.value().red, "red");
    EXPECT_EQ(blind.toLine(), line);
  }
}

TEST(GameHistoryLine, ShortLineIsReadAsFarAsItGoes) {
  // Missing numbers read as 0 and missing texts as empty. A single layout is taken as the second,
  // the green one, so it is written back after an empty red field.
  const struct {
    const char* line;
    HISTORY_MODE list;
    const char* read;
  } cases[] = {{"", HISTORY_CHESS, "0,,0,0,,"},
               {"1,,2,0,Bob,7062", HISTORY_CHESS, "1,,2,0,Bob,7062"},
               {"2,d,5,1,Bob,7062,r", HISTORY_BLIND_CHESS, "2,d,5,1,Bob,7062,,r"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(GameHistoryRecord::parse(c.line, c.list).toLine(), c.read);
  }
}

// The list decides, since a record takes the user model's mode when it is stored.
TEST(GameHistoryLine, FaceDownListReadsLayoutsWhateverTheModeField) {
  const auto record =
      GameHistoryRecord::parse("1,5/3/2024,2,1,Bob,7062,red,green", HISTORY_BLIND_CHESS);
  EXPECT_EQ(record.opponentName, "Bob");
  EXPECT_EQ(record.moves, "7062");
  ASSERT_TRUE(record.layouts);
  EXPECT_EQ(record.layouts->green, "green");

  const auto normal = GameHistoryRecord::parse("1,5/3/2024,5,1,Bob,7062", HISTORY_CHESS);
  EXPECT_EQ(normal.opponentName, "Bob");
  EXPECT_FALSE(normal.layouts);
}

class GameHistoryFields : public EngineTest {};

// Every digit is a result: the list shows the unknown ones as a win and the replay as a loss.
TEST_F(GameHistoryFields, UnknownValueReadsAsZeroWithALogLine) {
  // The three fields differ: a result is kept if it is a digit, modes 3 and 4 become 0 while 9
  // stays, and colour 2 becomes 0. Two bad fields in one line share one log entry.
  const struct {
    const char* line;
    const char* read;
    const char* logged;
  } cases[] = {
      {"2,d,9,0,Bob,70", "2,d,9,0,Bob,70", nullptr},
      {"3,d,2,1,Bob,70", "3,d,2,1,Bob,70", nullptr},
      {"9,d,2,1,Bob,70", "9,d,2,1,Bob,70", nullptr},
      {"x,d,2,1,Bob,70", "0,d,2,1,Bob,70", "result 'x'"},
      {"1,d,3,1,Bob,70", "1,d,0,1,Bob,70", "game mode '3'"},
      {"1,d,4,2,Bob,70", "1,d,0,0,Bob,70", "game mode '4', colour '2'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const std::size_t linesBefore = logLines().size();
    EXPECT_EQ(GameHistoryRecord::parse(c.line, HISTORY_CHESS).toLine(), c.read);
    if (c.logged) {
      ASSERT_EQ(logLines().size(), linesBefore + 1);
      EXPECT_THAT(logLines().back(), HasSubstr(c.logged));
    } else {
      EXPECT_EQ(logLines().size(), linesBefore);
    }
  }
}

}  // namespace
