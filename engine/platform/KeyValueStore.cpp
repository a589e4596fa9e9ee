/*
 * Keeps texts under keys in one SQLite table. Reads and writes both go through run(), which opens
 * the database on first use and then prepares, binds and steps a single statement. Opening also
 * checks the file; a damaged one is renamed aside and a fresh one tried once. After a failed open
 * no handle is kept, so the next call tries again.
 */
#include "engine/platform/KeyValueStore.h"

#include <filesystem>
#include <memory>
#include <string_view>
#include <system_error>
#include <utility>

#include <sqlite3.h>

#include "engine/platform/Log.h"

namespace engine {
namespace {

constexpr char kLogTag[] = "store";

constexpr char kSetUp[] =
    "PRAGMA synchronous = EXTRA;"
    "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value TEXT NOT NULL)";
// Reads every page once: damage inside the file shows at the open, not at some later write.
constexpr char kCheck[] = "PRAGMA quick_check(1)";

// Only these two results lead to the file being moved aside; a locked file or a full disk leaves
// it in place.
bool isDamaged(int result) { return result == SQLITE_CORRUPT || result == SQLITE_NOTADB; }

// SQLITE_OK when the check finds the database sound.
int check(sqlite3* database) {
  sqlite3_stmt* statement = nullptr;
  int result = sqlite3_prepare_v2(database, kCheck, -1, &statement, nullptr);
  // Finalizes on every return. sqlite3_close refuses while a statement is still open, so this has
  // to happen before database_ is reset.
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
  if (result == SQLITE_OK) result = sqlite3_step(statement);
  // A sound file gives one row reading "ok", a damaged one a row describing the problem. Any other
  // outcome is an error code and is passed on.
  if (result != SQLITE_ROW) return result;
  const auto* verdict = sqlite3_column_text(statement, 0);
  return verdict && std::string_view(reinterpret_cast<const char*>(verdict)) == "ok"
             ? SQLITE_OK
             : SQLITE_CORRUPT;
}

}  // namespace

KeyValueStore::KeyValueStore(std::string path)
    : path_(std::move(path)), database_(nullptr, sqlite3_close) {}

std::string KeyValueStore::get(const std::string& key) {
  // An absent key, a stored empty text and a failure all read as empty.
  return run("SELECT value FROM entries WHERE key = ?", {key}).value_or("");
}

bool KeyValueStore::set(const std::string& key, const std::string& value) {
  // A finished write gives an empty text rather than nothing, so has_value() means success.
  return run("REPLACE INTO entries VALUES (?, ?)", {key, value}).has_value();
}

bool KeyValueStore::open() {
  if (database_) return true;
  int result = openAndCheck();
  if (isDamaged(result) && keepDamagedFileAside()) result = openAndCheck();
  if (result == SQLITE_OK) return true;
  log(kLogTag, "cannot open " + path_ + ": " + sqlite3_errstr(result));
  // openAndCheck() leaves its handle here even when it fails; kept, it would pass for an open
  // store on the next call.
  database_.reset();
  return false;
}

int KeyValueStore::openAndCheck() {
  sqlite3* opened = nullptr;
  int result = sqlite3_open(path_.c_str(), &opened);
  // Taken over before the result is looked at, because SQLite usually hands out a handle that
  // needs closing even when opening fails.
  database_.reset(opened);
  if (result == SQLITE_OK) result = sqlite3_exec(opened, kSetUp, nullptr, nullptr, nullptr);
  if (result == SQLITE_OK) result = check(opened);
  return result;
}

bool KeyValueStore::keepDamagedFileAside() {
  // Closed first, so that SQLite no longer holds the file when it is renamed.
  database_.reset();
  std::error_code error;
  std::string backup;
  int number = 0;
  do {
    // If "_BACKUP_1" is taken, "_BACKUP_2" is tried, so an earlier backup is not overwritten.
    backup = path_ + "_BACKUP_" + std::to_string(++number);
  } while (std::filesystem::exists(backup, error));
  std::filesystem::rename(path_, backup, error);
  if (error) {
    log(kLogTag, "cannot keep the damaged " + path_ + " aside: " + error.message());
    return false;
  }
  // A journal left beside the damaged file belongs to it, not to the fresh store.
  const std::string journal = path_ + "-journal";
  if (std::filesystem::exists(journal, error)) {
    // SQLite finds a journal by the database's name, so it gets the backup's name and the two
    // still belong together.
    std::filesystem::rename(journal, backup + "-journal", error);
    if (error) log(kLogTag, "cannot keep " + journal + " aside: " + error.message());
  }
  log(kLogTag, path_ + " is no sound database; kept as " + backup + ", and the store starts empty");
  return true;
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
    // Parameters count from 1. SQLITE_STATIC makes SQLite use the bytes in place, which works
    // because the caller's strings outlive the statement.
    result = sqlite3_bind_text64(statement, ++parameter, value.data(), value.size(), SQLITE_STATIC,
                                 SQLITE_UTF8);
  }
  if (result == SQLITE_OK) result = sqlite3_step(statement);

  if (result == SQLITE_DONE) return "";
  if (result == SQLITE_ROW) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, 0));
    // Copied with its length, so zero bytes survive, and before the statement is finalized, which
    // frees the column's memory.
    return bytes ? std::string(bytes, sqlite3_column_bytes(statement, 0)) : "";
  }
  log(kLogTag, path_ + ": " + sqlite3_errstr(result));
  return std::nullopt;
}

}  // namespace engine
