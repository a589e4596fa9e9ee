/*
 * Checks the table of translated texts and country names that is loaded from a database file.
 * Loading copies the asset into the writable folder and then fills maps in memory, so the tests
 * vary the asset, the copy and the maps separately.
 */
#include "core/SQLiteHelper.h"

#include "core/UserModel.h"
#include "tests/support/EngineTest.h"

namespace {

using TextDatabase = EngineTest;

TEST_F(TextDatabase, VietnameseTextsAndCountriesComeWithTheLoad) {
  UserModel* model = UserModel::getInstance();
  // English returns the key itself and needs no load; Vietnamese is looked up and stays empty
  // until one.
  EXPECT_EQ(model->getText("History"), "History");
  model->setLanguage(LANGUAGE_VIETNAMESE);
  EXPECT_EQ(model->getText("History"), "");

  // This copy is not even a database, so the texts can be read only if the load replaces it with
  // the asset.
  engine::files().write(engine::files().writableFolder() + "tessary.db", "an older copy");
  model->loadLanguage();
  EXPECT_EQ(model->getText("History"), "Lịch Sử");
  EXPECT_EQ(model->getText("no such key"), "");
  for (const char* code : {"vn", "Vn", "VN"}) EXPECT_EQ(model->getCountryName(code), "Vietnam");
  for (const char* code : {"", "ZZ", "VNM"}) EXPECT_EQ(model->getCountryName(code), "");
}

// Only ASCII letters change case: "xYz" matches "XYZ", but "é" and "É" remain different codes.
TEST_F(TextDatabase, CountryCodeOfAnyLengthIsLookedUpInUpperCase) {
  SQLiteHelper* texts = SQLiteHelper::getInstance();
  texts->setCountryCodeAndName("XYZ", "Somewhere");
  texts->setCountryCodeAndName("1é", "Elsewhere");
  EXPECT_EQ(texts->getCountryName("xYz"), "Somewhere");
  EXPECT_EQ(texts->getCountryName("1é"), "Elsewhere");
  EXPECT_EQ(texts->getCountryName("1É"), "");
}

// Two keys share one text, and the first in key order wins, although "b" was inserted earlier. A
// text that no key has gives an empty string.
TEST_F(TextDatabase, ChangingBackToEnglishTakesTheFirstKeyWithThatText) {
  SQLiteHelper* texts = SQLiteHelper::getInstance();
  texts->insertToMap("b", "same");
  texts->insertToMap("a", "same");
  EXPECT_EQ(texts->changeLanguage("same", LANGUAGE_ENGLISH), "a");
  EXPECT_EQ(texts->changeLanguage("b", LANGUAGE_VIETNAMESE), "same");
  EXPECT_EQ(texts->changeLanguage("b", LANGUAGE_ENGLISH), "");
}

// No asset has this name, so the existing copy is opened and must keep its content.
TEST_F(TextDatabase, MissingAssetLeavesTheCopyOfAnEarlierRun) {
  const std::string copy = engine::files().writableFolder() + "earlier.db";
  ASSERT_TRUE(engine::files().write(copy, engine::files().read("tessary.db").value()));
  SQLiteHelper* texts = SQLiteHelper::getInstance();
  texts->openDatabase("earlier.db");
  texts->getLanguageData();
  EXPECT_EQ(texts->getText("History"), "Lịch Sử");
  EXPECT_EQ(engine::files().read(copy), engine::files().read("tessary.db"));
}

TEST_F(TextDatabase, MissingAssetLeavesTheLoadedTexts) {
  UserModel::getInstance()->loadLanguage();
  SQLiteHelper* texts = SQLiteHelper::getInstance();
  // With neither asset nor copy the query fails, and the texts loaded before must survive that.
  texts->openDatabase("missing.db");
  texts->getLanguageData();
  EXPECT_EQ(texts->getText("History"), "Lịch Sử");
  EXPECT_THAT(logLines(), Contains(HasSubstr("no such table")));
}

}  // namespace
