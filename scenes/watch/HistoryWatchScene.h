#pragma once

#include <string>

#include "board/WatchBoard.h"
#include "core/BoardTypes.h"
#include "engine/scene/Scene.h"
#include "scenes/watch/ReplayScene.h"

// The replay of a stored normal game (see ReplayScene).
class HistoryWatchScene : public ReplayScene<WatchBoard> {
 public:
  // The date is not shown.
  static engine::Scene* createScene(int recordIndex, const std::string& moves, PIECE_COLOR color,
                                    const std::string& opponentName, GAME_RESULT result,
                                    const std::string& date);

 protected:
  HistoryWatchScene() = default;
  const Variant& variant() const override;
  void removeRecord(int index) override;
};
