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

}  // namespace
}  // namespace engine
