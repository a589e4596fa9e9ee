/*
 * Forwards one host chat event to OnlinePopUp, under the shared guard.
 */
#include "bridge/EntryPoint.h"
#include "popups/OnlinePopUp.h"

HOST_ENTRY_POINT(void, onChatInvalid)(JNIEnv*, jclass) {
  guardEntryPoint("onChatInvalid", [] { OnlinePopUp::onChatInvalid(); });
}
