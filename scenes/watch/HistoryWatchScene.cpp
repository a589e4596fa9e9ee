/*
 * Opens a stored normal game as a replay: it supplies the event names and the record removal that
 * the shared replay asks for, and leaves the playing to that base.
 */
#include "scenes/watch/HistoryWatchScene.h"

#include "core/UserDataController.h"

namespace {

constexpr HistoryWatchScene::Variant normalReplay() {
  HistoryWatchScene::Variant replay;
  replay.watchedToEndEvent = "watch_historygame_til_end";
  replay.removedWhileWatchingEvent = "remove_history_in_watching";
  return replay;
}

constexpr HistoryWatchScene::Variant kNormalReplay = normalReplay();

}  // namespace

engine::Scene* HistoryWatchScene::createScene(int recordIndex, const std::string& moves,
                                              PIECE_COLOR color, const std::string& opponentName,
                                              GAME_RESULT result, const std::string&) {
  auto* replay = finishCreate(new HistoryWatchScene);
  engine::Scene* scene = createScreenScene(replay);
  // start fills the fields and builds the screen, so it needs a replay whose creation succeeded
  // and is skipped on null.
  if (replay) replay->start(recordIndex, moves, color, opponentName, result);
  return scene;
}

const HistoryWatchScene::Variant& HistoryWatchScene::variant() const { return kNormalReplay; }

void HistoryWatchScene::removeRecord(int index) {
  UserDataController::getInstance()->removeGameRecord(index);
}
