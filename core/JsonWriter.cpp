/*
 * Streams members straight into the buffer: the constructor opens the object and finish() closes
 * it. Call finish() once, after the last member, because the text is complete only then.
 */
#include "core/JsonWriter.h"

JsonWriter::JsonWriter() { writer_.StartObject(); }

void JsonWriter::flag(const char* name, bool value) {
  writer_.Key(name);
  writer_.Bool(value);
}

void JsonWriter::number(const char* name, int value) {
  writer_.Key(name);
  writer_.Int(value);
}

void JsonWriter::text(const char* name, const std::string& value) {
  writer_.Key(name);
  write(value);
}

void JsonWriter::texts(const char* name, const std::vector<std::string>& values) {
  writer_.Key(name);
  writer_.StartArray();
  for (const std::string& value : values) write(value);
  writer_.EndArray();
}

std::string JsonWriter::finish() {
  writer_.EndObject();
  return {buffer_.GetString(), buffer_.GetSize()};
}

void JsonWriter::write(const std::string& value) {
  // Passing the size keeps zero characters inside the text, which JSON writes as escapes.
  writer_.String(value.data(), static_cast<rapidjson::SizeType>(value.size()));
}
