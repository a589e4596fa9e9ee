/*
 * Checks the shipped pictures, flags and fonts against the tables and code that depend on them.
 * The loops build file names from theme numbers, piece words, colours and country codes, so one
 * missing file fails with its name in the message. One test compares pixels, to keep two pictures
 * that appear side by side from looking alike.
 */
#include <algorithm>
#include <cstdint>

#include "board/BoardGeometry.h"
#include "core/SQLiteHelper.h"
#include "core/UserModel.h"
#include "engine/widgets/Label.h"
#include "tests/support/EngineTest.h"

namespace {

using Assets = EngineTest;

// How much of their white signs two pictures share, laid over each other at one size.
float sharedSign(const engine::Image& one, const engine::Image& other) {
  constexpr int kGrid = 40;
  const auto isOpaque = [](const engine::Image& image, int x, int y) {
    // Integer scaling picks one pixel for each cell and stays inside the picture: at a width of
    // 100, cell 39 gives 3900 / 40 = 97.
    const int column = x * image.width / kGrid;
    const int row = y * image.height / kGrid;
    const std::uint8_t* pixel = &image.pixels[(row * image.width + column) * 4];
    // The darkest colour channel has to exceed 200, so only near-white pixels count; a bright but
    // saturated colour does not.
    return pixel[3] > 128 && std::min({pixel[0], pixel[1], pixel[2]}) > 200;
  };
  int both = 0;
  int either = 0;
  for (int y = 0; y < kGrid; ++y) {
    for (int x = 0; x < kGrid; ++x) {
      both += isOpaque(one, x, y) && isOpaque(other, x, y);
      either += isOpaque(one, x, y) || isOpaque(other, x, y);
    }
  }
  // Shared cells over cells used by either: 100 shared out of 400 gives 0.25. Two pictures with no
  // white at all count as identical, so a blank pair fails the spinner test instead of passing it.
  return either == 0 ? 1 : static_cast<float>(both) / either;
}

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
        // A piece may be no wider than the distance between the first two grid columns, or
        // neighbours would overlap.
        EXPECT_LE(piece->image.width, gridXTable[theme][1] - gridXTable[theme][0]);
      }
    }
  }
}

TEST_F(Assets, EveryCountryHasAFlagAndEveryFlagACountry) {
  UserModel::getInstance()->loadLanguage();
  ASSERT_TRUE(engine::spriteFrames().addSheet("country.plist"));
  int countries = 0;
  // Walks all 26 x 26 = 676 codes in place; the inner loop resets the second letter for each first
  // letter.
  for (std::string code = "aa"; code[0] <= 'z'; ++code[0]) {
    for (code[1] = 'a'; code[1] <= 'z'; ++code[1]) {
      const bool isCountry = !SQLiteHelper::getInstance()->getCountryName(code).empty();
      EXPECT_EQ(engine::spriteFrames().find(code + ".png") != nullptr, isCountry) << code;
      countries += isCountry;
    }
  }
  // With no names and no flags the comparison above would hold for every code, so the number of
  // countries is checked as well.
  EXPECT_GE(countries, 249);
}

TEST_F(Assets, TheWaitingSpinnerDoesNotCarryTheSignOfTheButtonsBesideIt) {
  // The next-table and reload buttons, and the spinners shown while they wait.
  const auto button = engine::textures().load("replay_btn.png");
  const auto spinner = engine::textures().load("player_thinking_3.png");
  ASSERT_TRUE(button && spinner);
  EXPECT_LT(sharedSign(button->image, spinner->image), 0.2f);
}

TEST_F(Assets, EveryFontMeasuresText) {
  for (const std::string font : {"arial", "UTM_Rockwell", "Vbutlong", "OpenSans-Regular"}) {
    EXPECT_GT(engine::Label::create("Cờ", "fonts/" + font + ".ttf", 50)->size().width, 40) << font;
  }
}

}  // namespace
