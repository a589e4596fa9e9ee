// The native methods through which the host reports to the room list and the spectator screens.
// Each converts its arguments and hands them to one handler of SpectatorEvents.

#include "bridge/EntryPoint.h"
#include "scenes/watch/SpectatorEvents.h"

HOST_ENTRY_POINT(void, addAuditRoom)
(JNIEnv* env, jclass, jstring roomId, jstring firstName, jstring secondName, jint firstNumber,
 jint secondNumber) {
  guardEntryPoint("addAuditRoom", [&] {
    SpectatorEvents::addAuditRoom(convertString(env, roomId), convertString(env, firstName),
                                  convertString(env, secondName), firstNumber, secondNumber);
  });
}

HOST_ENTRY_POINT(void, displayAuditRoom)(JNIEnv*, jclass) {}
