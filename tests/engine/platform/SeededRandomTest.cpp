#include "engine/platform/SeededRandom.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

namespace {

std::vector<std::uint32_t> firstSeeds(std::uint32_t seed) {
  engine::SeededRandom random(seed);
  std::vector<std::uint32_t> seeds;
  for (int i = 0; i < 4; ++i) seeds.push_back(random.next());
  return seeds;
}

TEST(SeededRandom, RepeatsItsSeedsForTheSameSeedAndChangesThemWithIt) {
  const std::vector<std::uint32_t> first = firstSeeds(1);
  EXPECT_EQ(firstSeeds(1), first);
  EXPECT_NE(firstSeeds(2), first);
  // Each draw is new: a device that reseeded each time would shuffle every layout alike.
  EXPECT_NE(first[0], first[1]);
}

}  // namespace
