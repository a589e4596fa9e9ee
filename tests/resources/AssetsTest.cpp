#include "board/BoardGeometry.h"
#include "core/SQLiteHelper.h"
#include "core/UserModel.h"
#include "engine/widgets/Label.h"
#include "tests/support/EngineTest.h"

namespace {

using Assets = EngineTest;

TEST_F(Assets, EveryThemeHasItsPiecesAndABoardThatFitsItsGeometry) {
  for (int theme = 1; theme <= kThemeCount; ++theme) {
    const std::string suffix = std::to_string(theme) + ".png";
    SCOPED_TRACE(suffix);
    const auto board = engine::textures().load("chess_board_" + suffix);
    ASSERT_TRUE(board);
    EXPECT_EQ(board->image.width, 1440);
    EXPECT_GT(board->image.height, gridYTable[theme][0] + 60);

    for (const std::string word :
         {"xe_", "phao_", "ma_", "tuong_", "xi_", "bo_", "tot_", "blind_", "empty_"}) {
      for (const char* color : {"do_", "xanh_"}) {
        const auto piece = engine::textures().load(word + color + suffix);
        ASSERT_TRUE(piece) << word << color;
        EXPECT_LE(piece->image.width, gridXTable[theme][1] - gridXTable[theme][0]);
      }
    }
  }
}

TEST_F(Assets, EveryCountryHasAFlagAndEveryFlagACountry) {
  UserModel::getInstance()->loadLanguage();
  ASSERT_TRUE(engine::spriteFrames().addSheet("country.plist"));
  int countries = 0;
  for (std::string code = "aa"; code[0] <= 'z'; ++code[0]) {
    for (code[1] = 'a'; code[1] <= 'z'; ++code[1]) {
      const bool isCountry = !SQLiteHelper::getInstance()->getCountryName(code).empty();
      EXPECT_EQ(engine::spriteFrames().find(code + ".png") != nullptr, isCountry) << code;
      countries += isCountry;
    }
  }
  EXPECT_GE(countries, 249);
}

TEST_F(Assets, EveryFontMeasuresText) {
  for (const std::string font : {"arial", "UTM_Rockwell", "Vbutlong", "OpenSans-Regular"}) {
    EXPECT_GT(engine::Label::create("Cờ", "fonts/" + font + ".ttf", 50)->size().width, 40) << font;
  }
}

}  // namespace
