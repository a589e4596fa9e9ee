/*
 * Receives the Java host's calls about followed players, their rooms and player records. The
 * functions turn Java strings into C++ ones and pass the values to the FollowingEvents function of
 * the same name; no state is kept here.
 */
#include "bridge/EntryPoint.h"
#include "scenes/lobby/FollowingEvents.h"

HOST_ENTRY_POINT(void, onFollowingUserGot)(JNIEnv* env, jclass, jstring uid, jstring name) {
  // The string conversions run inside the guarded call, together with the handler.
  guardEntryPoint("onFollowingUserGot", [&] {
    FollowingEvents::onFollowingUserGot(jstring2string(env, uid), jstring2string(env, name));
  });
}

HOST_ENTRY_POINT(void, onFollowRoomFound)
(JNIEnv* env, jclass, jint row, jstring roomId, jint isBlind, jint timeMode, jstring seat) {
  // The numbers go on as they came; the time mode is checked in FollowingEvents, before it becomes
  // an enum.
  guardEntryPoint("onFollowRoomFound", [&] {
    FollowingEvents::onFollowRoomFound(row, jstring2string(env, roomId), isBlind, timeMode,
                                       jstring2string(env, seat));
  });
}

HOST_ENTRY_POINT(void, onFailToJoinFollowingRoom)(JNIEnv*, jclass) {
  guardEntryPoint("onFailToJoinFollowingRoom",
                  [] { FollowingEvents::onFailToJoinFollowingRoom(); });
}

HOST_ENTRY_POINT(void, syncFullUserInfo)
(JNIEnv* env, jclass, jstring uid, jstring name, jstring photoUrl, jint elo, jint wins, jint losses,
 jint blindElo, jint blindWins, jint blindLosses, jboolean flag) {
  guardEntryPoint("syncFullUserInfo", [&] {
    // A jboolean is an 8-bit integer in JNI, so it is compared with JNI_TRUE to get a C++ bool.
    FollowingEvents::syncFullUserInfo(jstring2string(env, uid), jstring2string(env, name),
                                      jstring2string(env, photoUrl), elo, wins, losses, blindElo,
                                      blindWins, blindLosses, flag == JNI_TRUE);
  });
}
