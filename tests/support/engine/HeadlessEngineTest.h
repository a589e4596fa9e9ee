#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/widgets/EditBox.h"
#include "host/HeadlessEngine.h"
#include "host/RecordingHost.h"
#include "tests/support/engine/FixedRandomDevice.h"
#include "tests/support/engine/LogRecorder.h"
#include "tests/support/engine/LoopbackServer.h"
#include "tests/support/engine/ManualClock.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace engine {
inline void PrintTo(Point point, std::ostream* out) { *out << point.x << ", " << point.y; }
inline void PrintTo(Size size, std::ostream* out) { *out << size.width << " x " << size.height; }
}  // namespace engine

MATCHER_P2(IsAt, x, y, "") { return std::abs(arg.x - x) < 0.01f && std::abs(arg.y - y) < 0.01f; }

// The base of every test of the engine alone: a 1440 x 2560 screen, the real assets, a fresh
// writable folder, and doubles for the host, the clock and the network. Time moves only by frames.
// The game's tests use EngineTest, which adds the game on top.
class HeadlessEngineTest : public testing::Test {
 protected:
  static constexpr float kFrameSeconds = 1.0f / 60;

  HeadlessEngineTest() : HeadlessEngineTest(HeadlessEngine::Hooks{}) {}
  explicit HeadlessEngineTest(HeadlessEngine::Hooks hooks);

  // A new run of the app, on the same writable folder.
  void restart(engine::Size screenPixels = {1440, 2560});

  // Frames
  void step(int frames = 1);
  testing::AssertionResult runUntil(const char* what, const std::function<bool()>& condition,
                                    int maxFrames = 600);
  // Runs the frames that deliver the answers of all HTTP requests sent so far, and the answers of
  // the work those queued (such as decoding a picture).
  void stepWithHttpAnswers();

  // Scenes
  // Makes the scene the running one.
  void show(engine::Scene* scene);
  // Attaches the node to the running scene, starting an empty one if none runs.
  template <class T>
  T* onStage(T* node) {
    const engine::Retained<engine::Node> held(node);
    if (!engine::scenes().running()) show(engine::Scene::create());
    engine::scenes().running()->attach(node);
    return node;
  }
  // The texts of all labels below the node, back to front.
  static std::vector<std::string> textsIn(const engine::Node& node);

  // Input, through the real router
  static engine::Point centerOf(const engine::Node& node);
  static void tap(engine::Point point);
  static void tap(const engine::Node& node) { tap(centerOf(node)); }
  // Leaves the finger down, for moveFinger() and release().
  void drag(engine::Point from, engine::Point to);
  void moveFinger(engine::Point to);
  void release() { engine::input().fingerUp(finger_); }
  static void pressBack() { engine::input().keyReleased(engine::Key::Back); }
  static void typeInto(engine::EditBox& box, const std::string& text);

  // The doubles
  RecordingHost& host() { return *host_; }
  ManualClock& clock() { return *clock_; }
  FixedRandomDevice& randomDevice() { return *random_; }
  LoopbackServer& server() { return *server_; }
  // Lines as "tag: text".
  std::vector<std::string> logLines() const { return log_.lines(); }

 private:
  engine::EngineSetup makeSetup();

  std::shared_ptr<RecordingHost> host_ = std::make_shared<RecordingHost>();
  std::shared_ptr<ManualClock> clock_ = std::make_shared<ManualClock>();
  std::shared_ptr<FixedRandomDevice> random_ = std::make_shared<FixedRandomDevice>();
  std::shared_ptr<LoopbackServer> server_ = std::make_shared<LoopbackServer>();
  LogRecorder log_;
  engine::Point finger_;
  HeadlessEngine session_;
};
