/*
 * Converts the Java strings of one leaderboard row and hands the row to LeaderboardEvents, all
 * inside guardEntryPoint.
 */
#include "bridge/EntryPoint.h"
#include "scenes/lobby/LeaderboardEvents.h"

HOST_ENTRY_POINT(void, addLeaderboardEntry)
(JNIEnv* env, jclass, jstring uid, jstring name, jint elo, jint total) {
  guardEntryPoint("addLeaderboardEntry", [&] {
    LeaderboardEvents::addLeaderboardEntry(jstring2string(env, uid), jstring2string(env, name), elo,
                                           total);
  });
}
