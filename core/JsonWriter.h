#pragma once

#include <string>
#include <vector>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

// Writes one compact JSON object, its members in the order added.
class JsonWriter {
 public:
  JsonWriter();

  void flag(const char* name, bool value);
  void number(const char* name, int value);
  void text(const char* name, const std::string& value);
  void texts(const char* name, const std::vector<std::string>& values);

  std::string finish();

 private:
  void write(const std::string& value);

  rapidjson::StringBuffer buffer_;
  rapidjson::Writer<rapidjson::StringBuffer> writer_{buffer_};
};
