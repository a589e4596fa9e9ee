/*
 * Drives the headless engine for a test: frames run when a step asks for them, and touches go
 * straight to the engine's input with no frame in between. The setup made here ties the session to
 * the test's own host, clock, server and log.
 */
#include "tests/support/EngineTest.h"

#include "engine/widgets/Label.h"

void EngineTest::restart(engine::Size screenPixels) {
  // The size goes into the setup before the restart, so that the restarted session can use it.
  session_.setup().screenPixels = screenPixels;
  session_.restart();
}

void EngineTest::step(int frames) {
  for (int frame = 0; frame < frames; ++frame) engine::runFrame(kFrameSeconds);
}

testing::AssertionResult EngineTest::runUntil(const char* what,
                                              const std::function<bool()>& condition,
                                              int maxFrames) {
  // The condition is asked before each frame and once more after the loop. One that already holds
  // costs no frame but is called twice, so it must not change anything when asked.
  for (int frame = 0; frame < maxFrames && !condition(); ++frame) step();
  if (condition()) return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << "still waiting for " << what << " after " << maxFrames << " frames";
}

void EngineTest::stepWithHttpAnswers() {
  engine::http().finishTransfers();
  step();
}

std::vector<std::string> EngineTest::textsIn(const engine::Node& node) {
  std::vector<std::string> texts;
  // A label's text comes before the texts below it. The node's own text is left out, and hidden
  // labels are included.
  for (const auto& child : node.children()) {
    if (const auto* label = dynamic_cast<engine::Label*>(child.get()))
      texts.push_back(label->text());
    for (const std::string& text : textsIn(*child)) texts.push_back(text);
  }
  return texts;
}

engine::Point EngineTest::centerOf(const engine::Node& node) {
  return node.toWorld(node.size().center());
}

void EngineTest::tap(engine::Point point) {
  engine::input().fingerDown(point);
  engine::input().fingerUp(point);
}

void EngineTest::drag(engine::Point from, engine::Point to) {
  // No finger up follows, so the finger stays down for further moves.
  engine::input().fingerDown(from);
  moveFinger(to);
}

void EngineTest::moveFinger(engine::Point to) {
  finger_ = to;
  engine::input().fingerMoved(to);
}

void EngineTest::typeInto(engine::EditBox& box, const std::string& text) {
  tap(box);
  box.type(text);
}

engine::EngineSetup EngineTest::makeSetup() {
  engine::EngineSetup setup;
  setup.host = host_;
  setup.clock = clock_;
  setup.httpRoute = server_;
  // The sink holds a pointer to this test, so it must not be called after the test is gone.
  setup.logSink = [this](const std::string& tag, const std::string& text) {
    logLines_.push_back(tag + ": " + text);
  };
  return setup;
}
