#include "bridge/EntryPoint.h"
#include "bridge/SignInAnswer.h"
#include "popups/ChangeNamePopUp.h"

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

HOST_ENTRY_POINT(void, onNameRequestSubmitted)(JNIEnv*, jclass, jint ok) {
  guardEntryPoint("onNameRequestSubmitted", [&] { ChangeNamePopUp::onNameRequestSubmitted(ok); });
}
