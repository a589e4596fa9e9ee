#pragma once

#include <utility>

#include "engine/EngineSetup.h"
#include "host/HeadlessEngine.h"

// The game on a headless engine, for a tool, a benchmark or a test: assets are searched as the app
// searches them, and when the engine stops, the game's services are reset.
class HeadlessSession : public HeadlessEngine {
 public:
  explicit HeadlessSession(engine::EngineSetup setup = {})
      : HeadlessEngine(std::move(setup), gameHooks()) {}

  // What the game sets up on a started engine and resets after it stops.
  static Hooks gameHooks();
};
