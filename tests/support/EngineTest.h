#pragma once

#include <type_traits>

#include "core/MainLayer.h"
#include "host/HeadlessSession.h"
#include "tests/support/engine/HeadlessEngineTest.h"

// The base of every test of the game: the headless engine of HeadlessEngineTest with the game on
// it, whose services are reset when the test ends or restarts the app.
class EngineTest : public HeadlessEngineTest {
 protected:
  EngineTest() : HeadlessEngineTest(HeadlessSession::gameHooks()) {}

  // Makes the scene the running one; its screen, when it is a Screen.
  template <class Screen = engine::Node>
  Screen* show(engine::Scene* scene) {
    HeadlessEngineTest::show(scene);
    if constexpr (std::is_same_v<Screen, engine::Node>) {
      return runningScreen();
    } else {
      return findMainLayer<Screen>();
    }
  }
};
