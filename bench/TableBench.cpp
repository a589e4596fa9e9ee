#include <chrono>

#include <benchmark/benchmark.h>

#include "core/UserModel.h"
#include "engine/Engine.h"
#include "host/HeadlessSession.h"
#include "scenes/match/OnlineScene.h"
#include "scenes/match/TableEvents.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60;
constexpr double kFrameBudgetSeconds = 1.0 / 60;

// Times one frame of a running game at a public table: both clocks and their labels, the actions
// on screen (the spinner, the glass, the marks) and the frame's own work. The share of a 60 Hz
// frame is reported as "percent_of_frame"; a game that is not running is refused.
void TableFrameDuringAGame(benchmark::State& state) {
  const HeadlessSession session;
  UserModel::getInstance()->setCoin(10);
  engine::scenes().replace(OnlineScene::createScene("", false, false, false));
  engine::runFrame(kFrameSeconds);
  TableEvents::onRoomReady({true, "Ann", "Bob", "u2", "", 1, 2, 1400, true, MOVE_MODE_FULL});
  TableEvents::onUserStart(true, false, true);
  TableEvents::onUserStart(false, true, true);
  for (int frame = 0; frame < 120; ++frame) engine::runFrame(kFrameSeconds);
  OnlineScene* table = findMainLayer<OnlineScene>();
  if (!table || !table->getIsGameStarted() || table->getIsGameFinished()) {
    state.SkipWithError("no game runs at the table");
    return;
  }

  const auto began = std::chrono::steady_clock::now();
  for ([[maybe_unused]] auto iteration : state) {
    // The user's clock is kept from running out, so that every frame is a frame of play.
    if (table->getLeftTime() < 10) table->setLeftTime(60);
    if (table->getMyTotalTime() < 10) table->setMyTotalTime(480);
    engine::runFrame(kFrameSeconds);
  }
  if (!table->getIsGameStarted() || table->getIsGameFinished()) {
    state.SkipWithError("the game ended while it was timed");
    return;
  }
  const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - began;
  state.counters["percent_of_frame"] =
      100 * spent.count() / static_cast<double>(state.iterations()) / kFrameBudgetSeconds;
}
BENCHMARK(TableFrameDuringAGame)->Unit(benchmark::kMicrosecond);

}  // namespace
