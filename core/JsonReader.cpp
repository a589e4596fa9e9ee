/*
 * Parses the text once in the constructor, then answers every look-up through find(), which hides
 * parse errors and missing members behind null. The typed readers check the member's type before
 * they read it, since RapidJSON's getters require a match.
 */
#include "core/JsonReader.h"

#include <algorithm>

namespace {

std::optional<std::string> textOf(const rapidjson::Value* value) {
  if (!value || !value->IsString()) return std::nullopt;
  // The explicit length keeps any zero characters inside the text.
  return std::string(value->GetString(), value->GetStringLength());
}

}  // namespace

JsonReader::JsonReader(const std::string& json) {
  // Iterative, so that a deeply nested answer from the network cannot overflow the stack.
  document_.Parse<rapidjson::kParseIterativeFlag>(json.data(), json.size());
}

bool JsonReader::flag(const char* name) const {
  const auto* value = find(name);
  return value && value->IsTrue();
}

int JsonReader::number(const char* name) const {
  const auto* value = find(name);
  // A fraction or a number beyond the range of int also reads as 0.
  return value && value->IsInt() ? value->GetInt() : 0;
}

int JsonReader::unsignedNumber(const char* name) const { return std::max(number(name), 0); }

std::string JsonReader::text(const char* name) const { return textOf(find(name)).value_or(""); }

bool JsonReader::hasList(const char* name) const {
  const auto* value = find(name);
  return value && value->IsArray();
}

std::vector<std::optional<std::string>> JsonReader::texts(const char* name) const {
  std::vector<std::optional<std::string>> elements;
  if (!hasList(name)) return elements;
  for (const auto& element : find(name)->GetArray()) elements.push_back(textOf(&element));
  return elements;
}

const rapidjson::Value* JsonReader::find(const char* name) const {
  // Must come before FindMember(), which may be called only on an object.
  if (document_.HasParseError() || !document_.IsObject()) return nullptr;
  const auto member = document_.FindMember(name);
  // The pointer leads into document_, so it is valid only as long as the reader.
  return member == document_.MemberEnd() ? nullptr : &member->value;
}
