#pragma once

#include <optional>
#include <string>
#include <vector>

#include <rapidjson/document.h>

// The members of one JSON object. A text that is no JSON object has no members, and a member that
// is missing or of another type reads as false, 0 or empty.
class JsonReader {
 public:
  explicit JsonReader(const std::string& json);

  bool flag(const char* name) const;
  int number(const char* name) const;
  int unsignedNumber(const char* name) const;
  std::string text(const char* name) const;

  bool hasList(const char* name) const;
  // An element that is not a text keeps its place, as nothing.
  std::vector<std::optional<std::string>> texts(const char* name) const;

 private:
  const rapidjson::Value* find(const char* name) const;

  rapidjson::Document document_;
};
