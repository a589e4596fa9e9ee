/*
 * Drives a whole engine from a test: the session is built on the test's own doubles, and time
 * passes only as step() runs frames. Waiting, showing a scene and delivering HTTP answers all go
 * through step(), while touches go straight to the input router, with no frame between down and
 * up.
 */
#include "tests/support/engine/HeadlessEngineTest.h"

#include <utility>

#include "engine/widgets/Label.h"

// makeSetup() runs while the members are being built, so session_ must stay the last of them: the
// doubles and log_ then exist before it and outlive it.
HeadlessEngineTest::HeadlessEngineTest(HeadlessEngine::Hooks hooks)
    : session_(makeSetup(), std::move(hooks)) {}

void HeadlessEngineTest::restart(engine::Size screenPixels) {
  session_.setup().screenPixels = screenPixels;
  session_.restart();
}

void HeadlessEngineTest::step(int frames) {
  for (int frame = 0; frame < frames; ++frame) engine::runFrame(kFrameSeconds);
}

testing::AssertionResult HeadlessEngineTest::runUntil(const char* what,
                                                      const std::function<bool()>& condition,
                                                      int maxFrames) {
  // Tested before each frame and once more after the last, so a condition that already holds costs
  // no frame, and one that comes true on the last frame still passes.
  for (int frame = 0; frame < maxFrames && !condition(); ++frame) step();
  if (condition()) return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << "still waiting for " << what << " after " << maxFrames << " frames";
}

void HeadlessEngineTest::stepWithHttpAnswers() {
  engine::http().finishTransfers();
  step();
  // Only now, since the answers handled in the first frame are what queues these jobs.
  engine::workQueue().finishJobs();
  step();
}

void HeadlessEngineTest::show(engine::Scene* scene) {
  engine::scenes().replace(scene);
  // onStage() asks for the running scene right after show(), so the change has to be through by
  // then.
  step();
}

// Goes depth first, a label's own text before those of its children. The node passed in is not
// counted, even if it is a label.
std::vector<std::string> HeadlessEngineTest::textsIn(const engine::Node& node) {
  std::vector<std::string> texts;
  for (const auto& child : node.children()) {
    if (const auto* label = dynamic_cast<engine::Label*>(child.get()))
      texts.push_back(label->text());
    for (const std::string& text : textsIn(*child)) texts.push_back(text);
  }
  return texts;
}

engine::Point HeadlessEngineTest::centerOf(const engine::Node& node) {
  return node.toWorld(node.size().center());
}

void HeadlessEngineTest::tap(engine::Point point) {
  engine::input().fingerDown(point);
  engine::input().fingerUp(point);
}

void HeadlessEngineTest::drag(engine::Point from, engine::Point to) {
  engine::input().fingerDown(from);
  // Also stores the point in finger_, which is where release() lifts the finger.
  moveFinger(to);
}

void HeadlessEngineTest::moveFinger(engine::Point to) {
  finger_ = to;
  engine::input().fingerMoved(to);
}

void HeadlessEngineTest::typeInto(engine::EditBox& box, const std::string& text) {
  tap(box);
  box.type(text);
}

engine::EngineSetup HeadlessEngineTest::makeSetup() {
  engine::EngineSetup setup;
  setup.host = host_;
  setup.clock = clock_;
  setup.random = random_;
  setup.httpRoute = server_;
  setup.logSink = log_.sink();
  return setup;
}
