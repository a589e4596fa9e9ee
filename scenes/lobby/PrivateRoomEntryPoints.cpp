/*
 * Converts the Java string inside the guard and hands the text to PrivateRoomEvents.
 */
#include "bridge/EntryPoint.h"
#include "scenes/lobby/PrivateRoomEvents.h"

HOST_ENTRY_POINT(void, onPrivateRoomResult)(JNIEnv* env, jclass, jstring text) {
  guardEntryPoint("onPrivateRoomResult",
                  [&] { PrivateRoomEvents::onPrivateRoomResult(jstring2string(env, text)); });
}
