/*
 * Builds an SQLite file by running SQL scripts, then answers a query from it. create() comes first
 * and succeeds at most once; the connection then stays open until destruction.
 */
#include "tools/assets/TextDatabase.h"

#include <sqlite3.h>

namespace assets {

TextDatabase::~TextDatabase() { sqlite3_close(connection_); }

bool TextDatabase::create(const std::string& path) {
  if (connection_) return fail("there is only one database");
  // A failed open normally still yields a handle, which supplies the message and is closed by the
  // destructor.
  return sqlite3_open(path.c_str(), &connection_) == SQLITE_OK ||
         fail(path + ": " + sqlite3_errmsg(connection_));
}

bool TextDatabase::runScript(const std::string& sqlPath) {
  const auto sql = readFile(sqlPath);
  if (!sql) return false;
  // Stops at the first failing statement; earlier ones are not undone unless the script uses a
  // transaction.
  return sqlite3_exec(connection_, sql->c_str(), nullptr, nullptr, nullptr) == SQLITE_OK ||
         fail(sqlPath + ": " + sqlite3_errmsg(connection_));
}

std::optional<Words> TextDatabase::countryCodes() const {
  const auto collect = [](void* codes, int, char** values, char**) {
    static_cast<Words*>(codes)->push_back(values[0]);
    // Zero asks SQLite for the next row; another value would abort the query.
    return 0;
  };
  Words codes;
  if (!connection_ ||
      sqlite3_exec(connection_, "SELECT code FROM COUNTRY_CODE ORDER BY code", collect, &codes,
                   nullptr) != SQLITE_OK ||
      codes.empty()) {
    fail("no database with countries has been built yet");
    return std::nullopt;
  }
  return codes;
}

}  // namespace assets
