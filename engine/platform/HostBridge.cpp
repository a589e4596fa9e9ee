/*
 * Derives a JNI signature from the values of a call and passes both to the transport. The public
 * methods differ in the neutral value they give send(): its type names the Java result type, and
 * its value replaces a failed result. Having no transport counts as a failed call.
 */
#include "engine/platform/HostBridge.h"

#include <iterator>
#include <utility>

#include "engine/platform/Log.h"

namespace engine {
namespace {

const char* typeCode(const HostValue& value) {
  // In the order of HostValue's alternatives, because index() picks the entry. The assertion below
  // catches a missing code, not a swapped one.
  static constexpr const char* kCodes[] = {"V", "I", "F", "Z", "Ljava/lang/String;"};
  static_assert(std::size(kCodes) == std::variant_size_v<HostValue>);
  return kCodes[value.index()];
}

}  // namespace

HostBridge::HostBridge(std::shared_ptr<HostTransport> transport)
    : transport_(std::move(transport)) {}

void HostBridge::call(const std::string& classPath, const std::string& method,
                      Arguments arguments) {
  send(classPath, method, std::move(arguments), std::monostate());
}

int HostBridge::askInt(const std::string& classPath, const std::string& method,
                       Arguments arguments) {
  // The get cannot throw: send() gives back only the alternative that the neutral value holds.
  return std::get<int>(send(classPath, method, std::move(arguments), 0));
}

std::string HostBridge::askText(const std::string& classPath, const std::string& method,
                                Arguments arguments) {
  return std::get<std::string>(send(classPath, method, std::move(arguments), std::string()));
}

HostValue HostBridge::send(const std::string& classPath, const std::string& method,
                           Arguments arguments, HostValue neutral) {
  std::string signature = "(";
  for (const HostValue& argument : arguments) signature += typeCode(argument);
  // An int argument with a text result gives "(I)Ljava/lang/String;".
  signature += std::string(")") + typeCode(neutral);

  const HostCall hostCall{classPath, method, signature, std::move(arguments)};
  const auto result = transport_ ? transport_->send(hostCall) : std::nullopt;
  if (!result) log("host", classPath + "." + method + signature + " is missing or failed");
  return result && result->index() == neutral.index() ? *result : neutral;
}

}  // namespace engine
