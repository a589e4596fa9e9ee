#include "bridge/EntryPoint.h"
#include "bridge/SignInAnswer.h"

HOST_ENTRY_POINT(void, onCheckUIDSuccess)
(JNIEnv* env, jclass, jstring name, jstring photoUrl, jstring userId, jint wins, jint losses,
 jint elo, jint languageFlag) {
  guardEntryPoint("onCheckUIDSuccess", [&] {
    SignInAnswer{jstring2string(env, name),
                 jstring2string(env, photoUrl),
                 jstring2string(env, userId),
                 wins,
                 losses,
                 elo,
                 languageFlag}
        .post();
  });
}
