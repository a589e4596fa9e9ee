// The native methods through which the host reports to the game tables. Each converts its
// arguments and hands them to one handler of TableEvents.

#include "bridge/EntryPoint.h"
#include "scenes/match/TableEvents.h"

// TABLE_EVENT(name, (arguments)) runs TableEvents::name(arguments) in the entry point guard.
#define TABLE_EVENT(name, arguments) guardEntryPoint(#name, [&] { TableEvents::name arguments; })

// An event without arguments still needs its empty parentheses: the macro puts them right after
// the handler's name to form the call.
HOST_ENTRY_POINT(void, onRoomCreated)(JNIEnv*, jclass) { TABLE_EVENT(onRoomCreated, ()); }

// The last two parameters are unused but must keep their places, because JNI passes arguments by
// position.
HOST_ENTRY_POINT(void, onRoomReady)
(JNIEnv* env, jclass, jboolean movesFirst, jstring myName, jstring otherName, jstring otherUid,
 jstring photoUrl, jint wins, jint losses, jint elo, jboolean flag, jint moveMode, jint, jboolean) {
  guardEntryPoint("onRoomReady", [&] {
    // The braces fill one record by position. Wins, losses and elo are neighbouring integers, so
    // the compiler would not notice if two of them were swapped.
    TableEvents::onRoomReady({movesFirst != 0, jstring2string(env, myName),
                              jstring2string(env, otherName), jstring2string(env, otherUid),
                              jstring2string(env, photoUrl), wins, losses, elo, flag != 0,
                              moveMode});
  });
}

HOST_ENTRY_POINT(void, onUserStart)
(JNIEnv*, jclass, jboolean isMe, jboolean bothStarted, jboolean movesFirst) {
  // A jboolean is an unsigned 8-bit integer; the comparison turns any nonzero value into true.
  TABLE_EVENT(onUserStart, (isMe != 0, bothStarted != 0, movesFirst != 0));
}

HOST_ENTRY_POINT(void, onOpponentLeaveRoom)(JNIEnv*, jclass) {
  TABLE_EVENT(onOpponentLeaveRoom, ());
}

HOST_ENTRY_POINT(void, onRoomDeleted)(JNIEnv*, jclass) { TABLE_EVENT(onRoomDeleted, ()); }

HOST_ENTRY_POINT(void, onLeaveRoomComplete)(JNIEnv*, jclass) {
  TABLE_EVENT(onLeaveRoomComplete, ());
}

HOST_ENTRY_POINT(void, onUserWin)(JNIEnv*, jclass, jint result) {
  // The result goes on as the host's plain number; LiveTable::onUserWin reads 1 as a win, 0 as a
  // draw and anything else as a loss.
  TABLE_EVENT(onUserWin, (result));
}

HOST_ENTRY_POINT(void, onNoMove)(JNIEnv*, jclass) { TABLE_EVENT(onNoMove, ()); }

// Elo comes first for each side here, while onRoomReady takes wins and losses before it.
HOST_ENTRY_POINT(void, showElo)
(JNIEnv*, jclass, jint myElo, jint myWins, jint myLosses, jint otherElo, jint otherWins,
 jint otherLosses) {
  TABLE_EVENT(showElo, (myElo, myWins, myLosses, otherElo, otherWins, otherLosses));
}

HOST_ENTRY_POINT(void, onDrawRequest)(JNIEnv*, jclass) { TABLE_EVENT(onDrawRequest, ()); }

HOST_ENTRY_POINT(void, onDrawRefuse)(JNIEnv*, jclass) { TABLE_EVENT(onDrawRefuse, ()); }

HOST_ENTRY_POINT(void, onUserWaveBack)(JNIEnv* env, jclass, jstring text) {
  // A jstring is a local reference that ends with this native call, so the handler gets a
  // converted string. The conversion sits in the macro's lambda and therefore runs inside the
  // guard.
  TABLE_EVENT(onUserWaveBack, (jstring2string(env, text)));
}

HOST_ENTRY_POINT(void, updateScore)(JNIEnv*, jclass, jfloat mine, jfloat opponent) {
  TABLE_EVENT(updateScore, (mine, opponent));
}

// The move stays packed in one integer at this point; OnlineScene::onOtherMoves decodes it,
// together with the remaining seconds it carries.
HOST_ENTRY_POINT(void, onShortMoveReceived)
(JNIEnv*, jclass, jint code, jint index, jboolean isSync) {
  TABLE_EVENT(onShortMoveReceived, (code, index, isSync != 0));
}

// This form carries no clock. Columns come before rows, and the index follows the four
// coordinates.
HOST_ENTRY_POINT(void, onMoveReceived)
(JNIEnv*, jclass, jint fromCol, jint fromRow, jint toCol, jint toRow, jint index, jboolean isSync) {
  TABLE_EVENT(onMoveReceived, (fromCol, fromRow, toCol, toRow, index, isSync != 0));
}

HOST_ENTRY_POINT(void, onShortMoveExist)(JNIEnv*, jclass, jint code, jint index) {
  TABLE_EVENT(onShortMoveExist, (code, index));
}

HOST_ENTRY_POINT(void, onMoveExist)
(JNIEnv*, jclass, jint fromCol, jint fromRow, jint toCol, jint toRow, jint index) {
  TABLE_EVENT(onMoveExist, (fromCol, fromRow, toCol, toRow, index));
}

HOST_ENTRY_POINT(void, syncLastMoveIdx)(JNIEnv*, jclass, jint lastIndex) {
  TABLE_EVENT(syncLastMoveIdx, (lastIndex));
}

HOST_ENTRY_POINT(void, onTimeSynced)(JNIEnv*, jclass, jfloat seconds) {
  TABLE_EVENT(onTimeSynced, (seconds));
}

// Neither this answer nor onWriteMoveFail names a ply. The table matches answers to the plies it
// sent by order, oldest first, so the host has to report them in the order of the writes.
HOST_ENTRY_POINT(void, onWriteMoveComplete)(JNIEnv*, jclass) {
  TABLE_EVENT(onWriteMoveComplete, ());
}

HOST_ENTRY_POINT(void, onWriteMoveFail)(JNIEnv*, jclass) { TABLE_EVENT(onWriteMoveFail, ()); }

HOST_ENTRY_POINT(void, onSlowConnection)(JNIEnv*, jclass) { TABLE_EVENT(onSlowConnection, ()); }

HOST_ENTRY_POINT(void, onReconnect)(JNIEnv*, jclass) { TABLE_EVENT(onReconnect, ()); }

HOST_ENTRY_POINT(void, onOtherChat)(JNIEnv* env, jclass, jstring text) {
  TABLE_EVENT(onOtherChat, (jstring2string(env, text)));
}

HOST_ENTRY_POINT(void, onAudienceChat)(JNIEnv* env, jclass, jstring name, jstring text) {
  TABLE_EVENT(onAudienceChat, (jstring2string(env, name), jstring2string(env, text)));
}

// The uid comes before the name; both are strings, so a swapped pair would still compile.
HOST_ENTRY_POINT(void, addAnAudience)(JNIEnv* env, jclass, jstring uid, jstring name) {
  TABLE_EVENT(addAnAudience, (jstring2string(env, uid), jstring2string(env, name)));
}

HOST_ENTRY_POINT(void, updateAudienceNumber)(JNIEnv*, jclass, jint count) {
  TABLE_EVENT(updateAudienceNumber, (count));
}

HOST_ENTRY_POINT(void, syncUserCountry)(JNIEnv* env, jclass, jstring uid, jstring code) {
  TABLE_EVENT(syncUserCountry, (jstring2string(env, uid), jstring2string(env, code)));
}

HOST_ENTRY_POINT(void, onChallengeRoomIdReceived)
(JNIEnv* env, jclass, jstring roomId, jint gameType) {
  TABLE_EVENT(onChallengeRoomIdReceived, (jstring2string(env, roomId), gameType));
}

// The macro's name serves both as the handler called and as the guard's label, while the entry
// point's own name is written separately. A rename must cover both, and the host's native
// declaration too.
HOST_ENTRY_POINT(void, openGameScene)(JNIEnv*, jclass) { TABLE_EVENT(openGameScene, ()); }

HOST_ENTRY_POINT(void, openMenuScene)(JNIEnv*, jclass) { TABLE_EVENT(openMenuScene, ()); }

HOST_ENTRY_POINT(void, readyToExit)(JNIEnv*, jclass) { TABLE_EVENT(readyToExit, ()); }
