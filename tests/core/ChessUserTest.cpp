/*
 * Checks that copying a user takes name and photo address but not the rating, and that resetting
 * the source afterwards leaves the copy unchanged.
 */
#include "core/ChessUser.h"

#include <gtest/gtest.h>

namespace {

TEST(PlayerRecord, CopyTakesTheIdentityButNotTheResults) {
  ChessUser other, copy;
  other.setName("Ann");
  other.setPhotoUrl("https://photos/ann");
  other.setElo(1500);
  copy.copyOtherUser(other);
  other.reset();

  EXPECT_EQ(copy.getName() + copy.getPhotoUrl(), "Annhttps://photos/ann");
  EXPECT_EQ(copy.getElo(), 0);
  EXPECT_EQ(other.getName() + other.getPhotoUrl(), "");
  EXPECT_EQ(other.getElo(), 0);
}

}  // namespace
