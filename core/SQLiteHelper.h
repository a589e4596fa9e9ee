#pragma once

#include <string>
#include <utility>

#include "core/GameModes.h"
#include "core/Singleton.h"
#include "core/TextTable.h"

struct sqlite3;

// The Vietnamese texts and the country names. A load reads them from the asset database into
// memory and closes it again; until then, and for an unknown key, every lookup is empty.
class SQLiteHelper : public Singleton<SQLiteHelper> {
 public:
  static constexpr char kTextDatabase[] = "tessary.db";

  virtual ~SQLiteHelper();

  virtual int getCount() const { return count_; }
  virtual void setCount(int value) { count_ = value; }
  virtual std::string getVnText() const { return vnText_; }
  virtual void setVnText(std::string value) { vnText_ = std::move(value); }

  // Loading. SQLite cannot open a packed asset, so it is copied to the writable folder each time.
  void openDatabase(const std::string& name);
  // Reads both tables, then closes the database.
  void getLanguageData();
  // Reads the countries only, then closes the database.
  void getCountryData();
  void closeDatabase();
  void insertToMap(const std::string& key, const std::string& text);
  void setCountryCodeAndName(const std::string& code, const std::string& name);

  // Lookups
  std::string getText(const std::string& key) const;
  std::string changeLanguage(const std::string& text, GAME_LANGUAGE language) const;
  // The code may be in any letter case.
  std::string getCountryName(const std::string& code) const;

 private:
  friend class Singleton<SQLiteHelper>;
  SQLiteHelper() = default;

  void readTable(const std::string& query, TextTable& table);

  int count_ = 0;
  std::string vnText_;
  sqlite3* database_ = nullptr;
  TextTable languageTexts_;
  TextTable countryNames_;
};
