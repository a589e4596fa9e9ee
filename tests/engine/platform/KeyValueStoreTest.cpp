#include "engine/platform/KeyValueStore.h"

#include <filesystem>

#include "tests/support/engine/HeadlessEngineTest.h"

namespace engine {
namespace {

using Store = HeadlessEngineTest;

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

}  // namespace
}  // namespace engine
