// The native methods through which the host reports the face-down game. Each converts its
// arguments and hands them to one handler of BlindTableEvents.

#include "bridge/EntryPoint.h"
#include "scenes/match/BlindTableEvents.h"

// BLIND_EVENT(name, (arguments)) runs BlindTableEvents::name(arguments) in the entry point guard.
#define BLIND_EVENT(name, arguments) \
  guardEntryPoint(#name, [&] { BlindTableEvents::name arguments; })

HOST_ENTRY_POINT(void, onBlindPosReceived)
(JNIEnv*, jclass, jint fromCol, jint fromRow, jint toCol, jint toRow, jint index, jboolean sync) {
  BLIND_EVENT(onBlindPosReceived, (fromCol, fromRow, toCol, toRow, index, sync != 0));
}

HOST_ENTRY_POINT(void, onBlindMoveReceived)
(JNIEnv*, jclass, jint code, jint index, jboolean sync) {
  BLIND_EVENT(onBlindMoveReceived, (code, index, sync != 0));
}

HOST_ENTRY_POINT(void, onBlindMoveExist)(JNIEnv*, jclass, jint code, jint index) {
  BLIND_EVENT(onBlindMoveExist, (code, index));
}

HOST_ENTRY_POINT(void, onPieceOpened)(JNIEnv*, jclass, jint type) {
  BLIND_EVENT(onPieceOpened, (type));
}

HOST_ENTRY_POINT(void, updateOpponentValues)
(JNIEnv* env, jclass, jstring layout, jint movesFirst) {
  BLIND_EVENT(updateOpponentValues, (jstring2string(env, layout), movesFirst));
}

HOST_ENTRY_POINT(void, updatePlayerMaps)
(JNIEnv* env, jclass, jstring first, jstring second, jint movesFirst) {
  BLIND_EVENT(updatePlayerMaps,
              (jstring2string(env, first), jstring2string(env, second), movesFirst));
}

HOST_ENTRY_POINT(void, updateBlindUserInfo)(JNIEnv*, jclass, jint wins, jint losses, jint elo) {
  BLIND_EVENT(updateBlindUserInfo, (wins, losses, elo));
}

HOST_ENTRY_POINT(void, updateOpponentMapOnly)(JNIEnv* env, jclass, jstring layout) {
  BLIND_EVENT(updateOpponentMapOnly, (jstring2string(env, layout)));
}
