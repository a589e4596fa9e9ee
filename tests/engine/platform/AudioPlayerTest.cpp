/*
 * Checks the ids that the audio player hands out and the record it keeps of calls. Playing the
 * same file twice gives two ids, so each sound can be stopped by itself; a missing file gives
 * kNoSound and a log line.
 */
#include "engine/platform/AudioPlayer.h"

#include "tests/support/engine/HeadlessEngineTest.h"

namespace engine {
namespace {

using Audio = HeadlessEngineTest;

TEST_F(Audio, EachSoundGetsItsOwnIdAndAMissingOneIsLogged) {
  const int first = audio().play("door_bell.mp3");
  EXPECT_NE(first, AudioPlayer::kNoSound);
  EXPECT_NE(audio().play("door_bell.mp3"), first);
  EXPECT_THAT(logLines(), IsEmpty());

  EXPECT_EQ(audio().play("missing.mp3"), AudioPlayer::kNoSound);
  EXPECT_THAT(logLines(), ElementsAre(HasSubstr("missing.mp3")));
}

// A long session makes calls without end; a test reads only the latest.
TEST_F(Audio, KeepsTheLatestCallsAndCountsThemAll) {
  // Five calls more than the record holds push out sounds 1 to 5, so the oldest one left is 6,
  // while the count still includes those dropped.
  const int total = static_cast<int>(AudioPlayer::kRecentCalls) + 5;
  for (int sound = 1; sound <= total; ++sound) audio().stop(sound);
  EXPECT_EQ(audio().calls().size(), AudioPlayer::kRecentCalls);
  EXPECT_EQ(audio().calls().front().sound, 6);
  EXPECT_EQ(audio().calls().back().sound, total);
  EXPECT_EQ(audio().callCount(), static_cast<std::size_t>(total));
}

}  // namespace
}  // namespace engine
