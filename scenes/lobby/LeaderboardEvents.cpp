/*
 * Passes a row on to the leaderboard screen that findMainLayer finds, and drops it when there is
 * none.
 */
#include "scenes/lobby/LeaderboardEvents.h"

#include "core/MainLayer.h"
#include "scenes/lobby/LeaderboardScene.h"

void LeaderboardEvents::addLeaderboardEntry(const std::string& uid, const std::string& name,
                                            int elo, int total) {
  if (auto* leaderboard = findMainLayer<LeaderboardScene>()) {
    leaderboard->addEntry(uid, name, elo, total);
  }
}
