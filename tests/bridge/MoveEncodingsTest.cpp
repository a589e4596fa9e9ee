/*
 * Pins down how a move is packed into one integer and read back, for a bit-packed form that also
 * carries a time and a decimal form that does not. Encoded values are compared as raw numbers, so
 * a change of layout shows up even if both directions change together.
 */
#include <array>
#include <cmath>

#include <gtest/gtest.h>

#include "bridge/DigitMoveCode.h"
#include "bridge/FiveIntMove.h"
#include "bridge/ShortMoveCode.h"

namespace {

using Squares = std::array<int, 4>;

Squares squaresOf(const WireMove& move) {
  return {move.fromCol, move.fromRow, move.toCol, move.toRow};
}

// Each square number takes one hex digit from the top, so 4,0,4,1 gives 0x4041. Below it are whole
// minutes times 1024 plus thousandths: 4.25 gives 4 * 1024 + 250.
TEST(ShortMoves, PackIntoTheAgreedBits) {
  EXPECT_EQ(ShortMoveCode::encode({4, 0, 4, 1}, 8), 0x40410000 + 8 * 1024);
  EXPECT_EQ(ShortMoveCode::encode({0, 0, 0, 0}, 4.25f), 4 * 1024 + 250);
  EXPECT_EQ(ShortMoveCode::encode({0, 0, 0, 0}, 4.9996f), 4 * 1024 + 1000);
  EXPECT_LT(ShortMoveCode::encode({8, 0, 0, 0}, 0), 0);
}

// The time must stay within 16 bits: 64 minutes would be 65536, while 63 minutes and 1000
// thousandths make 65512 and still mean 3840 seconds.
TEST(ShortMoves, NoTimeSpillsIntoTheMove) {
  const std::pair<float, float> minutesAndSeconds[] = {{4.25f, 255},  {4.9996f, 300},   {60, 3600},
                                                       {-0.01f, 0},   {-1, 0},          {64, 3840},
                                                       {1e12f, 3840}, {INFINITY, 3840}, {NAN, 0}};
  for (const auto& [minutes, seconds] : minutesAndSeconds) {
    SCOPED_TRACE(minutes);
    const auto move = ShortMoveCode::decode(ShortMoveCode::encode({8, 9, 7, 6}, minutes));
    EXPECT_EQ(squaresOf(move), (Squares{8, 9, 7, 6}));
    EXPECT_EQ(move.seconds, seconds);
  }
}

TEST(DigitMoves, DecodeWithoutTheirLeadingZeros) {
  EXPECT_EQ(squaresOf(DigitMoveCode::decode(4041)), (Squares{4, 0, 4, 1}));
  EXPECT_EQ(squaresOf(DigitMoveCode::decode(304)), (Squares{0, 3, 0, 4}));
  EXPECT_EQ(squaresOf(DigitMoveCode::decode(34)), (Squares{0, 0, 3, 4}));
}

TEST(MoveDecoding, TellsSquaresOffTheBoard) {
  EXPECT_TRUE(DigitMoveCode::decode(8989).isOnBoard());
  for (const int code : {9000, 90, 10000, -1, -4041}) {
    EXPECT_FALSE(DigitMoveCode::decode(code).isOnBoard()) << code;
  }
  EXPECT_TRUE(ShortMoveCode::decode(static_cast<int>(0x8989FFFF)).isOnBoard());
  for (const unsigned code : {0x90000000u, 0x0A000000u, 0x00900000u, 0x000A0000u}) {
    EXPECT_FALSE(ShortMoveCode::decode(static_cast<int>(code)).isOnBoard()) << code;
  }
  EXPECT_FALSE((FiveIntMove{{0, 0, 0, -1}, 1}.isOnBoard()));
}

}  // namespace
