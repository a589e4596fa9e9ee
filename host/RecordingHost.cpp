/*
 * Logs each host call and looks up its answer by method name. send() appends to calls_, and take()
 * empties that list and renders it as text.
 */
#include "host/RecordingHost.h"

#include <sstream>

namespace {

std::string describeValue(const engine::HostValue& value) {
  std::ostringstream text;
  // A variant holds one alternative at a time, so at most one line writes: a float 1.5 gives 1.5f,
  // and a true flag gives true, not 1.
  if (const auto* number = std::get_if<int>(&value)) text << *number;
  if (const auto* real = std::get_if<float>(&value)) text << *real << 'f';
  if (const auto* flag = std::get_if<bool>(&value)) text << std::boolalpha << *flag;
  if (const auto* string = std::get_if<std::string>(&value)) text << '"' << *string << '"';
  return text.str();
}

}  // namespace

void RecordingHost::answer(const std::string& method, std::optional<engine::HostValue> result) {
  // A later answer for the same method replaces the earlier one.
  answers_[method] = std::move(result);
}

std::vector<std::string> RecordingHost::take() {
  std::vector<std::string> texts;
  for (const engine::HostCall& call : takeCalls()) texts.push_back(describe(call));
  return texts;
}

std::string RecordingHost::describe(const engine::HostCall& call) {
  std::string arguments;
  for (const engine::HostValue& argument : call.arguments) {
    arguments += (arguments.empty() ? "" : ", ") + describeValue(argument);
  }
  return call.method + "(" + arguments + ")";
}

std::optional<engine::HostValue> RecordingHost::send(const engine::HostCall& call) {
  calls_.push_back(call);
  const auto scripted = answers_.find(call.method);
  // A method without a script gets a default value, which still differs from a scripted nothing.
  return scripted == answers_.end() ? engine::HostValue() : scripted->second;
}
