/*
 * Replays a stored game from the history list to its result, the way a user would: it opens the
 * list, taps a row and runs frames until the finish popup appears. The two public replays choose
 * the history mode and cast the screen to the class they expect.
 */
#include "tests/support/StoredGameReplay.h"

#include <gtest/gtest.h>

#include "core/MainLayer.h"
#include "core/UserModel.h"
#include "engine/Engine.h"
#include "engine/scene/SceneStack.h"
#include "popups/GameFinishPopUp.h"
#include "scenes/watch/BlindHistoryWatchScene.h"
#include "scenes/watch/HistoryScene.h"
#include "scenes/watch/HistoryWatchScene.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60;
// Eight minutes of replay, far more than the longest stored game needs at the pause set below.
constexpr int kMaxFrames = 8 * 60 * 60;

void runFrame() { engine::runFrame(kFrameSeconds); }

}  // namespace

engine::Node* StoredGameReplay::openRow(HISTORY_MODE mode, int row) {
  // Mode and speed are set before the list scene is created, so that the scene can read them from
  // the start.
  UserModel::getInstance()->setHistoryMode(mode);
  UserModel::getInstance()->setReviewSpeed(0.25f);
  engine::scenes().replace(HistoryScene::createScene());
  runFrame();
  auto* list = findMainLayer<HistoryScene>();
  engine::TableCell* cell = list ? list->tableView()->cellAt(row) : nullptr;
  if (!cell) {
    ADD_FAILURE() << "no row " << row << " in the history list";
    return nullptr;
  }
  const engine::Point centre = cell->toWorld(cell->size().center());
  engine::input().fingerDown(centre);
  engine::input().fingerUp(centre);
  runFrame();
  engine::Node* replay = runningScreen();
  // Stops early when another screen takes over. The running screen is compared before the pointer
  // is used, so a replay that has been left is not searched. The limit is 28,800 frames, or 480 s
  // at 60 a second.
  for (int frame = 0; frame < kMaxFrames && replay == runningScreen(); ++frame) {
    if (replay->childNamed(GameFinishPopUp::kNodeName)) return replay;
    runFrame();
  }
  ADD_FAILURE() << "the replay of row " << row << " showed no result";
  return nullptr;
}

HistoryWatchScene* StoredGameReplay::replayGame(int row) {
  // Null when openRow failed, and also when the row opened a screen of another class.
  return dynamic_cast<HistoryWatchScene*>(openRow(HISTORY_CHESS, row));
}

BlindHistoryWatchScene* StoredGameReplay::replayFaceDownGame(int row) {
  return dynamic_cast<BlindHistoryWatchScene*>(openRow(HISTORY_BLIND_CHESS, row));
}
