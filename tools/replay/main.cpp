#include <fstream>
#include <iostream>
#include <memory>

#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "host/HeadlessSession.h"
#include "tools/replay/GameReplay.h"
#include "tools/replay/QuietHost.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: xq-replay FILE\n";
    return 2;
  }
  std::ifstream records(argv[1]);
  if (!records) {
    std::cerr << "xq-replay: cannot read " << argv[1] << '\n';
    return 1;
  }
  engine::EngineSetup setup;
  setup.host = std::make_shared<QuietHost>();
  const HeadlessSession session(std::move(setup));
  engine::scenes().replace(engine::Scene::create());
  engine::runFrame(0);
  for (const GameReplay::Moves& moves : GameReplay::readGames(records)) {
    std::cout << GameReplay::play(moves).line() << '\n';
  }
  return 0;
}
