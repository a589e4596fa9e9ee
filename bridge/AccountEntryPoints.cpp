/*
 * Receives the host activity's account and sign-in calls and hands them to the static handlers of
 * the popup, lobby, match and bridge code. Apart from the empty social sign-in one, the bodies run
 * inside guardEntryPoint, so a call that comes before the engine has started is logged and
 * dropped. Java strings are converted inside the guarded body, so a std::exception thrown by the
 * conversion is caught as well.
 */
#include "bridge/AccountEvents.h"
#include "bridge/EntryPoint.h"
#include "bridge/SignInAnswer.h"
#include "popups/ChangeNamePopUp.h"
#include "scenes/lobby/AccountScreenEvents.h"
#include "scenes/match/TableEvents.h"

HOST_ENTRY_POINT(void, onCheckUIDSuccess)
(JNIEnv* env, jclass, jstring name, jstring photoUrl, jstring userId, jint wins, jint losses,
 jint elo, jint languageFlag) {
  // Capturing by reference is enough here, because guardEntryPoint runs the body before it
  // returns. What has to outlive the call is copied by post().
  guardEntryPoint("onCheckUIDSuccess", [&] {
    // The values go in by position, and three of them are strings, so a swap would still compile.
    // The name comes first and the user id third, while updateUserAccount gets the id first.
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

HOST_ENTRY_POINT(void, loadUseId)(JNIEnv*, jclass) {
  guardEntryPoint("loadUseId", [] { AccountEvents::loadUseId(); });
}

HOST_ENTRY_POINT(void, updateUserAccount)
(JNIEnv* env, jclass, jstring userId, jstring name, jstring photoUrl, jint wins, jint losses,
 jint elo) {
  guardEntryPoint("updateUserAccount", [&] {
    TableEvents::updateUserAccount(jstring2string(env, userId), jstring2string(env, name),
                                   jstring2string(env, photoUrl), wins, losses, elo);
  });
}

HOST_ENTRY_POINT(void, syncMyProfile)
(JNIEnv*, jclass, jint isBlind, jint elo, jint wins, jint losses) {
  // The rating comes before the wins and losses here; the other calls that carry a record put it
  // last.
  guardEntryPoint("syncMyProfile",
                  [&] { AccountEvents::syncMyProfile(isBlind, elo, wins, losses); });
}

// The host reports its social sign-in here too; the answer that matters is updateUserAccount.
HOST_ENTRY_POINT(void, onFacebookSignIn)(JNIEnv*, jclass) {}

HOST_ENTRY_POINT(void, onLoginRequestRcv)(JNIEnv* env, jclass, jstring device) {
  guardEntryPoint("onLoginRequestRcv",
                  [&] { AccountScreenEvents::onLoginRequestRcv(jstring2string(env, device)); });
}

HOST_ENTRY_POINT(void, onLoginRequestAnswerRcv)(JNIEnv* env, jclass, jint approved, jstring uid) {
  guardEntryPoint("onLoginRequestAnswerRcv", [&] {
    AccountScreenEvents::onLoginRequestAnswerRcv(approved, jstring2string(env, uid));
  });
}

HOST_ENTRY_POINT(void, onUserIDNotFound)(JNIEnv*, jclass) {
  guardEntryPoint("onUserIDNotFound", [] { AccountScreenEvents::onUserIDNotFound(); });
}

HOST_ENTRY_POINT(void, onNewDeviceInfoSent)(JNIEnv*, jclass) {
  guardEntryPoint("onNewDeviceInfoSent", [] { AccountScreenEvents::onNewDeviceInfoSent(); });
}

HOST_ENTRY_POINT(void, didApprovedLoginRequest)(JNIEnv*, jclass) {
  guardEntryPoint("didApprovedLoginRequest",
                  [] { AccountScreenEvents::didApprovedLoginRequest(); });
}

HOST_ENTRY_POINT(void, onAccountDeleted)(JNIEnv*, jclass) {
  guardEntryPoint("onAccountDeleted", [] { AccountScreenEvents::onAccountDeleted(); });
}
