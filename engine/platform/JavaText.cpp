/*
 * Converts text by calling Java's own String methods with a named charset. Each public function
 * wraps its helper in a local frame, so the helper's references are released together. They differ
 * on failure: reading clears the exception and gives an empty text, while writing leaves it
 * pending for the caller.
 */
#include "engine/platform/JavaText.h"

namespace engine {
namespace {

// Enough for newString(), which makes four: the array, the charset name, the class and the new
// string.
constexpr jint kLocalReferences = 4;
constexpr char kCharset[] = "UTF-8";

// Both helpers leave their local references to the caller's frame.

jbyteArray utf8BytesOf(JNIEnv* env, jstring text) {
  const jmethodID getBytes =
      env->GetMethodID(env->GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
  // Each step runs only if the one before worked, since JNI forbids most calls while an exception
  // is pending.
  const jstring charset = getBytes ? env->NewStringUTF(kCharset) : nullptr;
  if (!charset) return nullptr;
  const jobject bytes = env->CallObjectMethod(text, getBytes, charset);
  return env->ExceptionCheck() ? nullptr : static_cast<jbyteArray>(bytes);
}

jobject newString(JNIEnv* env, const std::string& text) {
  const auto length = static_cast<jsize>(text.size());
  const jbyteArray bytes = env->NewByteArray(length);
  const jstring charset = bytes ? env->NewStringUTF(kCharset) : nullptr;
  if (!charset) return nullptr;
  env->SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
  // The charset name is itself a Java String, so it supplies the class.
  const jclass type = env->GetObjectClass(charset);
  const jmethodID constructor = env->GetMethodID(type, "<init>", "([BLjava/lang/String;)V");
  return constructor ? env->NewObject(type, constructor, bytes, charset) : nullptr;
}

}  // namespace

std::string textFromJava(JNIEnv* env, jstring text) {
  if (!text) return {};
  std::string result;
  if (env->PushLocalFrame(kLocalReferences) == JNI_OK) {
    if (const jbyteArray bytes = utf8BytesOf(env, text)) {
      const jsize length = env->GetArrayLength(bytes);
      result.resize(length);
      env->GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(result.data()));
    }
    env->PopLocalFrame(nullptr);
  }
  // Also covers a frame that could not be pushed, which leaves an exception too.
  env->ExceptionClear();
  return result;
}

jstring textToJava(JNIEnv* env, const std::string& text) {
  if (env->PushLocalFrame(kLocalReferences) != JNI_OK) return nullptr;
  // Popping frees the helper's references but carries the result over into the caller's frame.
  return static_cast<jstring>(env->PopLocalFrame(newString(env, text)));
}

}  // namespace engine
