#pragma once

#include <exception>
#include <string>
#include <type_traits>

#include <jni.h>

#include "engine/Engine.h"
#include "engine/platform/JavaText.h"

// What every native entry point shares. The files named *EntryPoints.cpp define them and are built
// into the shared library alone.

// Opens the definition of a static native method of the host activity.
#define HOST_ENTRY_POINT(Result, name) \
  extern "C" JNIEXPORT Result JNICALL HOST_SYMBOL(HOST_SYMBOL_PREFIX, name)
#define HOST_SYMBOL(prefix, name) HOST_SYMBOL_JOINED(prefix, name)
#define HOST_SYMBOL_JOINED(prefix, name) prefix##name

inline std::string jstring2string(JNIEnv* env, jstring text) {
  return engine::textFromJava(env, text);
}
// The same converter under the name the spectating entry points know it by.
inline std::string convertString(JNIEnv* env, jstring text) { return jstring2string(env, text); }

// Runs an entry point's body. When it throws, or the engine is not in the state it needs, the call
// is logged and gives the neutral value: nothing may unwind into the Java VM.
template <class Body>
auto guardEntryPoint(const char* name, Body body, bool needsStartedEngine = true) {
  using Result = std::invoke_result_t<Body>;
  try {
    if (engine::isStarted() == needsStartedEngine) return body();
    engine::log("bridge", std::string(name) + ": the engine is " +
                              (needsStartedEngine ? "not" : "already") + " started; call dropped");
  } catch (const std::exception& error) {
    engine::log("bridge", std::string(name) + ": " + error.what());
  }
  return Result();
}
