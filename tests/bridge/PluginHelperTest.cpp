/*
 * Checks the calls that the helper sends to its host, the answers it passes back, and the rules
 * that hold some calls back. A recording host keeps the calls until a test takes them, and a clock
 * moved by hand drives the video limit. The helper and the user model are singletons, so the tests
 * set the state they depend on through them.
 */
#include "bridge/PluginHelper.h"

#include "core/BuildSettings.h"
#include "core/UserModel.h"
#include "tests/support/EngineTest.h"
#include "tests/support/HostCallTable.h"

namespace {

using std::chrono::minutes;

class HostCalls : public EngineTest {
 protected:
  // Opens a window with a request, and reports the rewards three minutes into it.
  void watchVideos(int rewards) {
    EXPECT_EQ(helper_.showRewardedVideoAd(), -1);
    clock().advance(minutes(3));
    helper_.setVideoAdIndex(rewards);
    // Drops the calls made while setting up, so that a test sees just those of its own requests.
    host().take();
  }
  float requestVideoAfter(int minutesLater) {
    clock().advance(minutes(minutesLater));
    return helper_.showRewardedVideoAd();
  }

  PluginHelper& helper_ = *PluginHelper::getInstance();
  UserModel& model_ = *UserModel::getInstance();
};

TEST_F(HostCalls, EveryMethodReachesTheHostWithItsNameArgumentsAndSignature) {
  // Inline banner calls are held back without this switch.
  model_.setIsInlineAd(1);
  for (const HostCallCase& c : hostCallTable()) {
    SCOPED_TRACE(c.received);
    c.call(helper_);
    // One method may send several calls, as a video request logs its coin bucket first, so the
    // last one is compared.
    const auto calls = host().takeCalls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().classPath, buildSettings::kHostClassPath);
    EXPECT_EQ(RecordingHost::describe(calls.back()), c.received);
    EXPECT_EQ(calls.back().signature, c.signature);
  }
}

TEST_F(HostCalls, AnswersComeBackAndAMissingMethodGivesNothing) {
  host().answer("isVideoLoaded", 1);
  host().answer("getClipboard", std::string("123456"));
  EXPECT_EQ(helper_.isVideoLoaded(), 1);
  EXPECT_EQ(helper_.getClipboard(), "123456");

  // An empty optional stands for a method the host lacks; the helper then answers 0 and logs the
  // name with its signature.
  host().answer("isVideoLoaded", std::nullopt);
  EXPECT_EQ(helper_.isVideoLoaded(), 0);
  EXPECT_THAT(logLines(), ElementsAre(HasSubstr("isVideoLoaded()I")));
}

// The first call spends the rose and logs that 0 remain; the second finds none and reaches the
// host.
TEST_F(HostCalls, RoseIsSpentInPlaceOfAnInterstitial) {
  model_.setRose(1);
  helper_.showAdmobInterstitial();
  helper_.showAdmobInterstitial();
  EXPECT_EQ(model_.getRose(), 0);
  EXPECT_THAT(host().take(),
              ElementsAre(R"(logWatchEvent("rose_used_remain", "0"))", "showAdmobInterstitial()"));
}

TEST_F(HostCalls, InlineBannersWaitForTheHostsSwitchAndResultsCarryThePrivateFlag) {
  helper_.showInlineBanner();
  helper_.hideInlineBanner();
  model_.setIsPrivate(true);
  helper_.gameFinish(-1);
  helper_.blindGameFinish(0);
  EXPECT_THAT(host().take(), ElementsAre("gameFinish(-1, 1)", "blindGameFinish(0, 1)"));
}

// The window opens at minute 0. The refusal at minute 4 starts a wait of 5, minute 6 leaves 3, and
// minute 9 allows the video and resets the count, so the second round starts afresh.
TEST_F(HostCalls, FullVideoWindowMakesTheUserWaitFiveMinutesFromTheFirstRefusal) {
  for (const int rewards : {10, 11}) {
    SCOPED_TRACE(rewards);
    watchVideos(rewards);
    EXPECT_EQ(requestVideoAfter(1), 5);
    EXPECT_EQ(requestVideoAfter(2), 3);
    EXPECT_THAT(host().take(), testing::Each(R"(logEventWithFirebase("video_limited"))"));
    EXPECT_EQ(requestVideoAfter(3), -1);
    EXPECT_EQ(helper_.getVideoAdIndex(), 0);
  }
}

// The first refusal comes at minute 9, so the wait runs to minute 14 and 1 is left at minute 13,
// although a first request at minute 10 would have passed.
TEST_F(HostCalls, VideoWaitMayOutlastTheWindow) {
  watchVideos(10);
  EXPECT_EQ(requestVideoAfter(6), 5);
  EXPECT_EQ(requestVideoAfter(4), 1);
}

TEST_F(HostCalls, VideosAreNotLimitedBelowTenRewardsOrAfterTheWindow) {
  watchVideos(9);
  for (int request = 0; request < 12; ++request) EXPECT_EQ(requestVideoAfter(0), -1);
  helper_.setVideoAdIndex(10);
  EXPECT_EQ(requestVideoAfter(7), -1);
}

// Coins are rounded down to a multiple of 5 and held between 0 and 30, so 29 gives 25 and 120
// gives 30.
TEST_F(HostCalls, VideoRequestLogsTheCoinBucket) {
  const std::pair<int, std::string> cases[] = {{0, "0"},   {7, "5"},    {29, "25"},
                                               {30, "30"}, {120, "30"}, {-3, "0"}};
  for (const auto& [coins, bucket] : cases) {
    model_.setCoin(coins);
    helper_.showRewardedVideoAd();
    EXPECT_THAT(host().take(),
                ElementsAre("logEventWithFirebase(\"video_morethan_" + bucket + "\")",
                            "showRewardedVideoAd()"));
  }
}

}  // namespace
