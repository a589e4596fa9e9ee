#pragma once

#include <functional>
#include <string>

#include "engine/EngineSetup.h"

// The engine alone, started for a test, a tool or a benchmark on the generated assets and a
// writable folder of its own, with every asset found by its bare name. When it ends, the engine
// stops and the folder is deleted. A program on top of the engine hooks into each start and stop.
class HeadlessEngine {
 public:
  struct Hooks {
    // After each start: what the program sets up on the engine.
    std::function<void()> afterStart;
    // After each stop: what the program resets of its own.
    std::function<void()> afterStop;
  };

  explicit HeadlessEngine(engine::EngineSetup setup = {}, Hooks hooks = {});
  HeadlessEngine(const HeadlessEngine&) = delete;
  HeadlessEngine& operator=(const HeadlessEngine&) = delete;
  ~HeadlessEngine();

  // As a new run of the app: only the writable folder survives.
  void restart();
  // Changes take effect at the next restart.
  engine::EngineSetup& setup() { return setup_; }

 private:
  void start();
  void stop();

  engine::EngineSetup setup_;
  Hooks hooks_;
  std::string folder_;
};
