#pragma once

#include <string>
#include <type_traits>

#include "tests/scenes/match/BlindTableTest.h"
#include "tests/scenes/match/TableTest.h"

// The fixtures of the normal and the face-down table, for typed tests that take the same steps on
// both; the instances are named "Normal" and "FaceDown".
using TwinTables = testing::Types<TableTest, BlindTableTest>;

struct TwinTableNames {
  template <class Fixture>
  static std::string GetName(int) {
    return std::is_same_v<Fixture, TableTest> ? "Normal" : "FaceDown";
  }
};
