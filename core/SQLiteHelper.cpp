#include "core/SQLiteHelper.h"

#include <sqlite3.h>

#include "core/CountryCode.h"
#include "engine/Engine.h"

namespace {

constexpr char kLogTag[] = "texts";

int addRow(void* table, int columnCount, char** columns, char**) {
  if (columnCount >= 2 && columns[0] && columns[1]) {
    (*static_cast<TextTable*>(table))[columns[0]] = columns[1];
  }
  return SQLITE_OK;
}

}  // namespace

SQLiteHelper::~SQLiteHelper() { closeDatabase(); }

void SQLiteHelper::openDatabase(const std::string& name) {
  closeDatabase();
  const std::string path = engine::files().writableFolder() + name;
  // Without the asset, or when the copy fails, the copy of an earlier run serves.
  if (const auto database = engine::files().read(name)) engine::files().write(path, *database);
  if (const int result = sqlite3_open(path.c_str(), &database_); result != SQLITE_OK) {
    engine::log(kLogTag, "cannot open " + path + ": " + sqlite3_errstr(result));
    closeDatabase();
  }
}

void SQLiteHelper::getLanguageData() {
  readTable("SELECT * from language", languageTexts_);
  getCountryData();
}

void SQLiteHelper::getCountryData() {
  readTable("SELECT * from COUNTRY_CODE", countryNames_);
  closeDatabase();
}

void SQLiteHelper::closeDatabase() { sqlite3_close(std::exchange(database_, nullptr)); }

void SQLiteHelper::insertToMap(const std::string& key, const std::string& text) {
  languageTexts_[key] = text;
}

void SQLiteHelper::setCountryCodeAndName(const std::string& code, const std::string& name) {
  countryNames_[code] = name;
}

std::string SQLiteHelper::getText(const std::string& key) const {
  return lookUp(languageTexts_, key);
}

std::string SQLiteHelper::changeLanguage(const std::string& text, GAME_LANGUAGE language) const {
  return translate(languageTexts_, text, language);
}

std::string SQLiteHelper::getCountryName(const std::string& code) const {
  return lookUp(countryNames_, upperCaseCountryCode(code));
}

void SQLiteHelper::readTable(const std::string& query, TextTable& table) {
  if (!database_) return;
  if (sqlite3_exec(database_, query.c_str(), addRow, &table, nullptr) != SQLITE_OK) {
    engine::log(kLogTag, query + ": " + sqlite3_errmsg(database_));
  }
}
