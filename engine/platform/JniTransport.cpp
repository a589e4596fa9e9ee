#include "engine/platform/JniTransport.h"

#include <string>
#include <vector>

#include "engine/platform/JavaText.h"

namespace engine {
namespace {

jvalue toJava(JNIEnv* env, const HostValue& value) {
  jvalue java{};
  if (const auto* number = std::get_if<int>(&value)) java.i = *number;
  if (const auto* real = std::get_if<float>(&value)) java.f = *real;
  if (const auto* flag = std::get_if<bool>(&value)) java.z = *flag;
  if (const auto* text = std::get_if<std::string>(&value)) java.l = textToJava(env, *text);
  return java;
}

// Stops at the first step that raises an exception and leaves it pending.
HostValue invoke(JNIEnv* env, const HostCall& call) {
  const jclass type = env->FindClass(call.classPath.c_str());
  if (!type) return {};
  const jmethodID method =
      env->GetStaticMethodID(type, call.method.c_str(), call.signature.c_str());
  if (!method) return {};

  std::vector<jvalue> arguments;
  for (const HostValue& argument : call.arguments) {
    arguments.push_back(toJava(env, argument));
    if (env->ExceptionCheck()) return {};
  }

  switch (call.signature.back()) {
    case 'V':
      env->CallStaticVoidMethodA(type, method, arguments.data());
      return {};
    case 'I':
      return int{env->CallStaticIntMethodA(type, method, arguments.data())};
    default:
      const jobject text = env->CallStaticObjectMethodA(type, method, arguments.data());
      if (env->ExceptionCheck()) return {};
      return textFromJava(env, static_cast<jstring>(text));
  }
}

}  // namespace

std::optional<HostValue> JniTransport::send(const HostCall& call) {
  JNIEnv* env = nullptr;
  if (vm_.GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return std::nullopt;

  HostValue result;
  // Room for the arguments, the class and the result.
  if (env->PushLocalFrame(static_cast<jint>(call.arguments.size()) + 2) == JNI_OK) {
    result = invoke(env, call);
    env->PopLocalFrame(nullptr);
  }
  if (!env->ExceptionCheck()) return result;
  env->ExceptionClear();
  return std::nullopt;
}

}  // namespace engine
