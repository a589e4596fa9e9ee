#include "engine/platform/KeyValueStore.h"

#include <utility>

#include <sqlite3.h>

#include "engine/platform/Log.h"

namespace engine {
namespace {

constexpr char kLogTag[] = "store";

constexpr char kSetUp[] =
    "PRAGMA synchronous = EXTRA;"
    "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value TEXT NOT NULL)";

}  // namespace

KeyValueStore::KeyValueStore(std::string path)
    : path_(std::move(path)), database_(nullptr, sqlite3_close) {}

std::string KeyValueStore::get(const std::string& key) {
  return run("SELECT value FROM entries WHERE key = ?", {key}).value_or("");
}

bool KeyValueStore::set(const std::string& key, const std::string& value) {
  return run("REPLACE INTO entries VALUES (?, ?)", {key, value}).has_value();
}

bool KeyValueStore::open() {
  if (database_) return true;
  sqlite3* opened = nullptr;
  int result = sqlite3_open(path_.c_str(), &opened);
  database_.reset(opened);
  if (result == SQLITE_OK) result = sqlite3_exec(opened, kSetUp, nullptr, nullptr, nullptr);
  if (result == SQLITE_OK) return true;
  log(kLogTag, "cannot open " + path_ + ": " + sqlite3_errstr(result));
  database_.reset();
  return false;
}

std::optional<std::string> KeyValueStore::run(const char* sql,
                                              std::initializer_list<std::string_view> values) {
  if (!open()) return std::nullopt;
  sqlite3_stmt* statement = nullptr;
  int result = sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr);
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

  int parameter = 0;
  for (const std::string_view value : values) {
    if (result != SQLITE_OK) break;
    result = sqlite3_bind_text64(statement, ++parameter, value.data(), value.size(), SQLITE_STATIC,
                                 SQLITE_UTF8);
  }
  if (result == SQLITE_OK) result = sqlite3_step(statement);

  if (result == SQLITE_DONE) return "";
  if (result == SQLITE_ROW) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, 0));
    return bytes ? std::string(bytes, sqlite3_column_bytes(statement, 0)) : "";
  }
  log(kLogTag, path_ + ": " + sqlite3_errstr(result));
  return std::nullopt;
}

}  // namespace engine
