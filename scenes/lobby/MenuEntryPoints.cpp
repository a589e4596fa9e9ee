/*
 * Each host call that carries values hands them on unchanged to the MenuEvents method of the same
 * name, inside guardEntryPoint, which is given that name too; a new entry point should keep the
 * three names alike.
 */
#include "bridge/EntryPoint.h"
#include "scenes/lobby/MenuEvents.h"

HOST_ENTRY_POINT(void, syncDailyCoinValue)(JNIEnv*, jclass, jint coins, jint roses) {
  guardEntryPoint("syncDailyCoinValue", [&] { MenuEvents::syncDailyCoinValue(coins, roses); });
}

// The host still sends this; nothing reads it any more.
HOST_ENTRY_POINT(void, syncDragDrop)(JNIEnv*, jclass) {}

HOST_ENTRY_POINT(void, syncCallback)(JNIEnv*, jclass, jint value) {
  guardEntryPoint("syncCallback", [&] { MenuEvents::syncCallback(value); });
}

HOST_ENTRY_POINT(void, syncInlineAd)(JNIEnv*, jclass, jint value) {
  guardEntryPoint("syncInlineAd", [&] { MenuEvents::syncInlineAd(value); });
}

HOST_ENTRY_POINT(void, onVideoReady)(JNIEnv*, jclass, jint amount) {
  guardEntryPoint("onVideoReady", [&] { MenuEvents::onVideoReady(amount); });
}
