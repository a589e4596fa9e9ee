#include "engine/platform/KeyValueStore.h"

#include <filesystem>
#include <string>

#include "tests/support/engine/HeadlessEngineTest.h"

namespace engine {
namespace {

using Store = HeadlessEngineTest;

const std::string kLong(1000, 'v');

TEST_F(Store, ValueIsOnDiskWhenSetReturnsAndSurvivesAReopen) {
  const std::string awkward("it's \0 \xFF Cờ", 13);
  const std::string path = files().writableFolder() + "store";
  KeyValueStore open(path);
  ASSERT_TRUE(open.set("key'; --", "old"));
  ASSERT_TRUE(open.set("key'; --", awkward));
  ASSERT_TRUE(open.set("empty", ""));

  // A copy taken while the store is open is what a crash would leave behind.
  std::filesystem::copy_file(path, path + "-after-crash");
  KeyValueStore reopened(path + "-after-crash");
  EXPECT_EQ(reopened.get("key'; --"), awkward);
  EXPECT_EQ(reopened.get("missing"), "");
}

TEST_F(Store, FailedWriteIsReported) {
  KeyValueStore nowhere(files().writableFolder() + "no/folder");
  EXPECT_FALSE(nowhere.set("key", "value"));
  EXPECT_THAT(logLines(), Contains(HasSubstr("cannot open")));
}

// A file that a crash tore or something else overwrote must not cost every later launch its
// saves: the store starts afresh beside a copy of what it found.
TEST_F(Store, DamagedFileIsKeptAsideAndTheNextLaunchesSaveAndLoadAgain) {
  const std::string path = files().writableFolder() + "store";
  {
    KeyValueStore full(path);
    for (int i = 0; i < 100; ++i) ASSERT_TRUE(full.set("key " + std::to_string(i), kLong));
  }
  const std::string intact = *files().read(path);
  const struct {
    const char* label;
    std::string bytes;
  } cases[] = {
      {"torn", intact.substr(0, intact.size() / 2)},
      {"overwritten", std::string(4096, 'x')},
      {"header lost", std::string(100, '\0') + intact.substr(100)},
  };
  int backups = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    ASSERT_TRUE(files().write(path, c.bytes));
    {
      KeyValueStore launch(path);
      EXPECT_EQ(launch.get("key 1"), "");
      EXPECT_TRUE(launch.set("coins", "8"));
    }
    const std::string backup = path + "_BACKUP_" + std::to_string(++backups);
    EXPECT_TRUE(files().read(backup) == c.bytes) << "the damaged file is kept as it was";
    EXPECT_THAT(logLines(), Contains(HasSubstr("kept as " + backup)));
    {
      KeyValueStore next(path);
      EXPECT_EQ(next.get("coins"), "8");
      EXPECT_TRUE(next.set("coins", "20"));
    }
    EXPECT_EQ(KeyValueStore(path).get("coins"), "20");
  }
}

}  // namespace
}  // namespace engine
