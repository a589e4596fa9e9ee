#pragma once

#include <string>

#include "engine/EngineSetup.h"

// The engine, started for a test, a tool or a benchmark on the generated assets and a writable
// folder of its own, with every asset found by its bare name. When the session ends, the engine
// stops, the game's services are reset and the folder is deleted.
class HeadlessSession {
 public:
  explicit HeadlessSession(engine::EngineSetup setup = {});
  HeadlessSession(const HeadlessSession&) = delete;
  HeadlessSession& operator=(const HeadlessSession&) = delete;
  ~HeadlessSession();

  // As a new run of the app: only the writable folder survives.
  void restart();
  // Changes take effect at the next restart.
  engine::EngineSetup& setup() { return setup_; }

 private:
  void start();
  void stop();

  engine::EngineSetup setup_;
  std::string folder_;
};
