#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;

namespace engine {

// Texts by key that outlive the process. Each write is one SQLite transaction: it is on disk when
// the call returns, and a crash in the middle leaves the old value. A file that is no sound
// database when the store opens it is kept aside, under the first free name of "<file>_BACKUP_1",
// "<file>_BACKUP_2" and so on, and the store starts empty.
class KeyValueStore {
 public:
  explicit KeyValueStore(std::string path);

  // Empty when the key is missing.
  std::string get(const std::string& key);
  // False, with a log line, when the value could not be stored.
  bool set(const std::string& key, const std::string& value);

 private:
  bool open();
  // An SQLite result: SQLITE_CORRUPT or SQLITE_NOTADB when the file is damaged.
  int openAndCheck();
  // False, logged, when the damaged file could not be moved.
  bool keepDamagedFileAside();
  // The first column of the first row ("" without a row), or nothing on failure.
  std::optional<std::string> run(const char* sql, std::initializer_list<std::string_view> values);

  std::string path_;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};

}  // namespace engine
