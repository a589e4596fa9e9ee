#include <fstream>
#include <iostream>
#include <memory>

#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "host/HeadlessSession.h"
#include "tools/replay/GameReplay.h"

namespace {

// The host of both devices: it takes every call and answers none.
class QuietHost : public engine::HostTransport {
 public:
  std::optional<engine::HostValue> send(const engine::HostCall&) override {
    return engine::HostValue{};
  }
};

}  // namespace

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
