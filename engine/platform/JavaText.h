#pragma once

#include <string>

#include <jni.h>

// Between Java strings and real UTF-8. JNI's own conversions speak a modified UTF-8 that would
// garble the emoji and zero bytes in names and chat, so both go through Java's charset instead.
namespace engine {

// Empty for a null reference.
std::string textFromJava(JNIEnv* env, jstring text);
// A new local reference; null, with an exception pending, when the VM is out of memory.
jstring textToJava(JNIEnv* env, const std::string& text);

}  // namespace engine
