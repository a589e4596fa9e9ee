/*
 * Runs a host call as a static Java method and turns its result into a HostValue. The part of the
 * signature after the parenthesis selects the JNI call to use. send() owns the local frame and has
 * the last word on failure: invoke() merely stops early, and the pending exception tells send()
 * that the result is void.
 */
#include "engine/platform/JniTransport.h"

#include <string>
#include <vector>

#include "engine/platform/JavaText.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

// The result types that a HostValue can carry back.
enum class ResultType { Void, Int, Text, Other };

ResultType resultTypeOf(const std::string& signature) {
  const std::string::size_type close = signature.find(')');
  // "(I)V" gives "V"; a signature without a closing parenthesis ends up as Other.
  const std::string result = close == std::string::npos ? "" : signature.substr(close + 1);
  if (result == "V") return ResultType::Void;
  if (result == "I") return ResultType::Int;
  if (result == "Ljava/lang/String;") return ResultType::Text;
  return ResultType::Other;
}

jvalue toJava(JNIEnv* env, const HostValue& value) {
  jvalue java{};
  if (const auto* number = std::get_if<int>(&value)) java.i = *number;
  if (const auto* real = std::get_if<float>(&value)) java.f = *real;
  if (const auto* flag = std::get_if<bool>(&value)) java.z = *flag;
  // The new reference belongs to the frame that send() pushed, so nothing here releases it.
  if (const auto* text = std::get_if<std::string>(&value)) java.l = textToJava(env, *text);
  return java;
}

// Stops at the first step that raises an exception and leaves it pending.
HostValue invoke(JNIEnv* env, const HostCall& call, ResultType resultType) {
  const jclass type = env->FindClass(call.classPath.c_str());
  if (!type) return {};
  const jmethodID method =
      env->GetStaticMethodID(type, call.method.c_str(), call.signature.c_str());
  if (!method) return {};

  std::vector<jvalue> arguments;
  for (const HostValue& argument : call.arguments) {
    arguments.push_back(toJava(env, argument));
    // Creating a string can run out of memory, and the method must not be called with that
    // exception pending.
    if (env->ExceptionCheck()) return {};
  }

  switch (resultType) {
    case ResultType::Void:
      env->CallStaticVoidMethodA(type, method, arguments.data());
      return {};
    case ResultType::Int:
      // If the method threw, this number means nothing; send() sees the exception and drops it.
      return int{env->CallStaticIntMethodA(type, method, arguments.data())};
    case ResultType::Text: {
      const jobject text = env->CallStaticObjectMethodA(type, method, arguments.data());
      // Must come before textFromJava(), which clears exceptions and would make a throwing method
      // look like one that returned an empty text.
      if (env->ExceptionCheck()) return {};
      return textFromJava(env, static_cast<jstring>(text));
    }
    case ResultType::Other:
      break;
  }
  return {};
}

}  // namespace

std::optional<HostValue> JniTransport::send(const HostCall& call) {
  const ResultType resultType = resultTypeOf(call.signature);
  // Refused before the call, because the JNI function used has to match the method's return type.
  if (resultType == ResultType::Other) {
    log("host", call.method + ": no host call gives back " + call.signature + "; not called");
    return std::nullopt;
  }
  JNIEnv* env = nullptr;
  // Fails on a thread that is not attached to the VM.
  if (vm_.GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return std::nullopt;

  HostValue result;
  // Room for the arguments, the class and the result.
  if (env->PushLocalFrame(static_cast<jint>(call.arguments.size()) + 2) == JNI_OK) {
    result = invoke(env, call, resultType);
    env->PopLocalFrame(nullptr);
  }
  // A void method that worked gives an optional holding the empty alternative, which callers can
  // tell from no result. The check also catches a frame that could not be pushed.
  if (!env->ExceptionCheck()) return result;
  env->ExceptionClear();
  return std::nullopt;
}

}  // namespace engine
