/*
 * Presses the back key after set numbers of frames and records the delegate's calls as a string,
 * "1" for a first press and "2" for a double one.
 */
#include "kit/HardKeyLayer.h"

#include "core/GameDelegate.h"
#include "tests/support/EngineTest.h"

namespace {

class BackKey : public EngineTest, public GameDelegate {
 protected:
  void onFirstKeyClick() override { reports_ += "1"; }
  void onDoubleKey() override { reports_ += "2"; }

  std::string reports_;
};

TEST_F(BackKey, SecondPressCountsForSixtyFrames) {
  // The window runs from the first press and later ones do not extend it: with {0, 40, 40} the
  // third press comes at frame 80 and is a first again. A press at exactly 60 reports nothing, but
  // the next one is a first.
  const struct {
    std::vector<int> framesBeforeEachPress;
    const char* reports;
  } cases[] = {{{45, 30}, "12"}, {{0, 59}, "12"},      {{0, 60}, "1"},      {{0, 60, 0}, "11"},
               {{0, 61}, "11"},  {{0, 10, 10}, "122"}, {{0, 40, 40}, "121"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.framesBeforeEachPress));
    reports_.clear();
    HardKeyLayer* layer = onStage(HardKeyLayer::create(this));
    for (const int frames : c.framesBeforeEachPress) {
      step(frames);
      // Key 7 is released before each press and must add nothing to the reports.
      engine::input().keyReleased(engine::Key{7});
      pressBack();
    }
    EXPECT_EQ(reports_, c.reports);
    // The layers share this delegate, so one left on stage would report the next case's presses
    // too.
    layer->detach();
  }
}

}  // namespace
