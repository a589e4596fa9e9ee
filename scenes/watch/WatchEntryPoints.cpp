// The native methods through which the host reports to the room list and the spectator screens.
// Each converts its arguments and hands them to one handler of SpectatorEvents.

#include "bridge/EntryPoint.h"
#include "scenes/watch/SpectatorEvents.h"

// WATCH_EVENT(name, (arguments)) runs SpectatorEvents::name(arguments) in the entry point guard.
#define WATCH_EVENT(name, arguments) \
  guardEntryPoint(#name, [&] { SpectatorEvents::name arguments; })

// The guard's lambda captures env and the arguments by reference, and a jstring passed in is a JNI
// local reference that ends when the native method returns. The strings are therefore converted
// here, and the lambda must not be kept to run later.
HOST_ENTRY_POINT(void, addAuditRoom)
(JNIEnv* env, jclass, jstring roomId, jstring firstName, jstring secondName, jint firstNumber,
 jint secondNumber) {
  // The inner parentheses make the whole list one macro argument in spite of its commas; pasted
  // after the name, they become the call's own.
  WATCH_EVENT(addAuditRoom, (convertString(env, roomId), convertString(env, firstName),
                             convertString(env, secondName), firstNumber, secondNumber));
}

// Accepts the call and does nothing; without a definition, JNI would throw UnsatisfiedLinkError
// when the host called the method.
HOST_ENTRY_POINT(void, displayAuditRoom)(JNIEnv*, jclass) {}

// JNI matches parameters by position, so the two unnamed flags have to stay although their values
// are dropped: without the first, rightUid would be read from the wrong place.
HOST_ENTRY_POINT(void, displayAuditUsers)
(JNIEnv* env, jclass, jstring leftUid, jstring leftName, jstring leftPhoto, jint leftWins,
 jint leftLosses, jint leftRating, jboolean, jstring rightUid, jstring rightName,
 jstring rightPhoto, jint rightWins, jint rightLosses, jint rightRating, jint timeMode, jboolean) {
  guardEntryPoint("displayAuditUsers", [&] {
    // Each braced list fills one player in the order uid, name, photo, wins, losses, rating. The
    // last three are all jint, so swapping two of them would still compile.
    SpectatorEvents::displayAuditUsers(
        {convertString(env, leftUid), convertString(env, leftName), convertString(env, leftPhoto),
         leftWins, leftLosses, leftRating},
        {convertString(env, rightUid), convertString(env, rightName),
         convertString(env, rightPhoto), rightWins, rightLosses, rightRating},
        timeMode);
  });
}

HOST_ENTRY_POINT(void, onAuditMoveReceived)
(JNIEnv*, jclass, jint fromCol, jint fromRow, jint toCol, jint toRow, jint index, jboolean isSync) {
  // jboolean is an 8-bit integer; comparing it with 0 hands on a real bool, true for 1 and for any
  // other nonzero value.
  WATCH_EVENT(onAuditMoveReceived, (fromCol, fromRow, toCol, toRow, index, isSync != 0));
}

HOST_ENTRY_POINT(void, syncAuditMoveIdx)(JNIEnv*, jclass, jint playedMoves) {
  WATCH_EVENT(syncAuditMoveIdx, (playedMoves));
}

HOST_ENTRY_POINT(void, onAuditGameFinish)(JNIEnv*, jclass, jint result) {
  WATCH_EVENT(onAuditGameFinish, (result));
}

HOST_ENTRY_POINT(void, onAuditUserStart)(JNIEnv*, jclass, jint side) {
  WATCH_EVENT(onAuditUserStart, (side));
}

HOST_ENTRY_POINT(void, onAuditUserLeave)(JNIEnv*, jclass, jint side, jint creatorFlag) {
  WATCH_EVENT(onAuditUserLeave, (side, creatorFlag));
}

HOST_ENTRY_POINT(void, onAuditUserChat)(JNIEnv* env, jclass, jstring text, jint side) {
  WATCH_EVENT(onAuditUserChat, (convertString(env, text), side));
}

HOST_ENTRY_POINT(void, updateUserInfo)
(JNIEnv*, jclass, jint side, jint wins, jint losses, jint rating) {
  WATCH_EVENT(updateUserInfo, (side, wins, losses, rating));
}

// An event without arguments still needs the empty pair, which turns into the call's parentheses.
HOST_ENTRY_POINT(void, auditRoomEnded)(JNIEnv*, jclass) { WATCH_EVENT(auditRoomEnded, ()); }

HOST_ENTRY_POINT(void, leaveWatchRoomComplete)(JNIEnv*, jclass) {
  WATCH_EVENT(leaveWatchRoomComplete, ());
}

HOST_ENTRY_POINT(void, leaveWatchScene)(JNIEnv*, jclass) { WATCH_EVENT(leaveWatchScene, ()); }

HOST_ENTRY_POINT(void, nextAuditRoomReady)(JNIEnv* env, jclass, jstring roomId) {
  WATCH_EVENT(nextAuditRoomReady, (jstring2string(env, roomId)));
}

HOST_ENTRY_POINT(void, onChallengeReceived)(JNIEnv* env, jclass, jstring uid, jint gameType) {
  WATCH_EVENT(onChallengeReceived, (convertString(env, uid), gameType));
}

HOST_ENTRY_POINT(void, onChallengeRejected)(JNIEnv* env, jclass, jstring uid) {
  WATCH_EVENT(onChallengeRejected, (convertString(env, uid)));
}
