#pragma once

#include <optional>
#include <string>

#include "tools/assets/Values.h"

struct sqlite3;

namespace assets {

// The database of Vietnamese texts and country names. It stays open once built, because the flag
// sheet takes its countries from it.
class TextDatabase {
 public:
  TextDatabase() = default;
  ~TextDatabase();
  TextDatabase(const TextDatabase&) = delete;
  TextDatabase& operator=(const TextDatabase&) = delete;

  bool create(const std::string& path);
  bool runScript(const std::string& sqlPath);

  // Upper case, in alphabetical order.
  std::optional<Words> countryCodes() const;

 private:
  sqlite3* connection_ = nullptr;
};

}  // namespace assets
