/*
 * Prints one line for each game in the file, from the live replay or, with --watch, from the
 * comparison with the watch board. The session, a scene and a first frame come before the games,
 * because the replays attach their boards to the running scene.
 */
#include <fstream>
#include <iostream>
#include <memory>
#include <random>
#include <string>

#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "host/HeadlessSession.h"
#include "tools/replay/GameReplay.h"
#include "tools/replay/QuietHost.h"
#include "tools/replay/WatchReplay.h"

int main(int argc, char** argv) {
  const bool isWatched = argc == 3 && std::string(argv[1]) == "--watch";
  if (argc != 2 && !isWatched) {
    std::cerr << "usage: xq-replay [--watch] FILE\n";
    return 2;
  }
  const char* file = argv[argc - 1];
  std::ifstream records(file);
  if (!records) {
    std::cerr << "xq-replay: cannot read " << file << '\n';
    return 1;
  }
  engine::EngineSetup setup;
  setup.host = std::make_shared<QuietHost>();
  const HeadlessSession session(std::move(setup));
  engine::scenes().replace(engine::Scene::create());
  engine::runFrame(0);
  // The download's order is shuffled, the same way on every run.
  std::mt19937 shuffler;
  // One generator serves the whole file, so a game's shuffle depends on the games before it.
  for (const GameReplay::Moves& moves : GameReplay::readGames(records)) {
    std::cout << (isWatched ? WatchReplay::line(moves, shuffler) : GameReplay::play(moves).line())
              << '\n';
  }
  return 0;
}
