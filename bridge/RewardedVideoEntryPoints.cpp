/*
 * Hands the host's reward and ad-closed calls to RewardedVideoEvents; a call before the engine has
 * started is dropped.
 */
#include "bridge/EntryPoint.h"
#include "scenes/RewardedVideoEvents.h"

HOST_ENTRY_POINT(void, onAdmobRewarded)(JNIEnv*, jclass, jint amount) {
  guardEntryPoint("onAdmobRewarded", [&] { RewardedVideoEvents::onAdmobRewarded(amount); });
}

HOST_ENTRY_POINT(void, onVideoAdClosed)(JNIEnv*, jclass) {
  guardEntryPoint("onVideoAdClosed", [] { RewardedVideoEvents::onVideoAdClosed(); });
}
