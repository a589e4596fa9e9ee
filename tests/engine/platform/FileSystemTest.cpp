/*
 * Checks that reading tells an empty file, which gives an empty string, from a missing one, which
 * gives no value and a log line.
 */
#include "engine/platform/FileSystem.h"

#include "tests/support/engine/HeadlessEngineTest.h"

namespace engine {
namespace {

using Files = HeadlessEngineTest;

TEST_F(Files, MissingFileIsNothingWhileAnEmptyOneIsNoBytes) {
  const std::string empty = files().writableFolder() + "empty";
  ASSERT_TRUE(files().write(empty, ""));
  EXPECT_EQ(files().read(empty), std::optional<std::string>(""));
  EXPECT_THAT(logLines(), IsEmpty());

  EXPECT_EQ(files().read(files().writableFolder() + "missing"), std::nullopt);
  // A folder exists but cannot be read as a file, so it is answered and logged like a missing one.
  EXPECT_EQ(files().read(files().writableFolder()), std::nullopt);
  EXPECT_THAT(logLines(), ElementsAre(HasSubstr("missing"), HasSubstr("missing file")));
}

}  // namespace
}  // namespace engine
