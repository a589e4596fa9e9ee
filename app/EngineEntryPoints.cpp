// The native methods through which the host activity starts the engine and drives it. The thread
// that calls them is the engine thread.

#include <cxxabi.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

#include "app/GameApplication.h"
#include "bridge/EntryPoint.h"
#include "core/MainLayer.h"
#include "core/cuti.h"
#include "engine/Engine.h"
#include "engine/platform/JniTransport.h"
#include "engine/platform/OfflineRoute.h"
#include "engine/platform/SeededRandom.h"

namespace {

// The class of the running screen; empty while none runs.
std::string runningScreenName() {
  const engine::Node* layer = runningScreen();
  if (!layer) return "";
  const std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(typeid(*layer).name(), nullptr, nullptr, nullptr), std::free);
  return name ? name.get() : "";
}

// Starts the engine on a screen of the given pixels and launches the application; false when it
// cannot.
bool startEngine(JNIEnv* env, jstring assetRoot, jstring writableFolder, jint width, jint height,
                 jboolean isOnline, std::shared_ptr<engine::RandomDevice> random) {
  JavaVM* vm = nullptr;
  if (width <= 0 || height <= 0 || env->GetJavaVM(&vm) != JNI_OK) {
    engine::log("bridge", "engineStart: no screen or no Java VM; not started");
    return false;
  }
  engine::EngineSetup setup;
  setup.screenPixels = {static_cast<float>(width), static_cast<float>(height)};
  setup.assetRoot = jstring2string(env, assetRoot);
  setup.writableFolder = jstring2string(env, writableFolder);
  setup.host = std::make_shared<engine::JniTransport>(*vm);
  if (!isOnline) setup.httpRoute = std::make_shared<engine::OfflineRoute>();
  if (random) setup.random = std::move(random);
  engine::start(std::move(setup));
  return engine::launch(GameApplication::createForProcess());
}

}  // namespace

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM*, void*) { return JNI_VERSION_1_6; }

HOST_ENTRY_POINT(jboolean, engineStart)
(JNIEnv* env, jclass, jstring assetRoot, jstring writableFolder, jint width, jint height,
 jboolean isOnline) {
  return guardEntryPoint(
      "engineStart",
      [&] { return startEngine(env, assetRoot, writableFolder, width, height, isOnline, nullptr); },
      /*needsStartedEngine=*/false);
}

// The same, with the random device's seeds drawn from the given seed: the same seed gives the
// same face-down layouts.
HOST_ENTRY_POINT(jboolean, engineStartSeeded)
(JNIEnv* env, jclass, jstring assetRoot, jstring writableFolder, jint width, jint height,
 jboolean isOnline, jint seed) {
  return guardEntryPoint(
      "engineStartSeeded",
      [&] {
        return startEngine(
            env, assetRoot, writableFolder, width, height, isOnline,
            std::make_shared<engine::SeededRandom>(static_cast<std::uint32_t>(seed)));
      },
      /*needsStartedEngine=*/false);
}

// False once the application has ended.
HOST_ENTRY_POINT(jboolean, engineRunFrame)(JNIEnv*, jclass, jfloat seconds) {
  return guardEntryPoint("engineRunFrame", [&] {
    engine::runFrame(seconds);
    return !engine::director().hasEnded();
  });
}

HOST_ENTRY_POINT(void, engineEnterBackground)(JNIEnv*, jclass) {
  guardEntryPoint("engineEnterBackground", [] { GameApplication::current()->onBackground(); });
}

HOST_ENTRY_POINT(void, engineEnterForeground)(JNIEnv*, jclass) {
  guardEntryPoint("engineEnterForeground", [] { GameApplication::current()->onForeground(); });
}

HOST_ENTRY_POINT(jstring, engineScreenName)(JNIEnv* env, jclass) {
  return guardEntryPoint("engineScreenName",
                         [&] { return engine::textToJava(env, runningScreenName()); });
}

// A finger on the screen, in pixels from its top-left corner: phase 0 puts it down, 1 moves it, 2
// lifts it and 3 cancels it.
HOST_ENTRY_POINT(void, engineTouch)(JNIEnv*, jclass, jint phase, jfloat x, jfloat y) {
  guardEntryPoint("engineTouch", [&] {
    const engine::Director& director = engine::director();
    const engine::Point point{x / director.pixelsPerUnit(),
                              director.visibleSize().height - y / director.pixelsPerUnit()};
    engine::InputRouter& input = engine::input();
    switch (phase) {
      case 0:
        input.fingerDown(point);
        break;
      case 1:
        input.fingerMoved(point);
        break;
      case 2:
        input.fingerUp(point);
        break;
      case 3:
        input.fingerCancelled();
        break;
      default:
        engine::log("bridge", "engineTouch: no touch phase " + cuti::doubleToString(phase) +
                                  "; touch dropped");
    }
  });
}

// Saves a picture of the running screen as a PNG file; false when it cannot be written.
HOST_ENTRY_POINT(jboolean, engineScreenshot)(JNIEnv* env, jclass, jstring path) {
  return guardEntryPoint("engineScreenshot",
                         [&] { return engine::screenshot(jstring2string(env, path)); });
}

HOST_ENTRY_POINT(void, engineStop)(JNIEnv*, jclass) { guardEntryPoint("engineStop", engine::stop); }
