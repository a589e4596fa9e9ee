/*
 * Checks when scene changes take effect and when scenes enter, exit and die. Each test puts
 * Witness nodes in its scenes; they write these moments to one shared list, which take returns and
 * empties, so every expectation covers only what happened since the last take. Changes asked of
 * the stack count in depth at once, but the scenes themselves switch in the next frame, which step
 * runs.
 */
#include "engine/scene/SceneStack.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>

#include "engine/actions/Actions.h"
#include "tests/support/engine/HeadlessEngineTest.h"

namespace engine {
namespace {

using Events = std::vector<std::string>;

// Records its life in a list it does not own. The list must outlive the node, whose destructor
// still writes to it.
class Witness : public Node {
 public:
  static Witness* create(const std::string& name, Events& events) {
    return finishCreate(new Witness(name, events));
  }

 private:
  Witness(const std::string& name, Events& events) : events_(events) { setName(name); }
  ~Witness() override { events_.push_back(name() + " dies"); }
  void onEnter() override { events_.push_back(name() + " enters"); }
  void onExit() override { events_.push_back(name() + " exits"); }

  Events& events_;
};

class SceneChanges : public HeadlessEngineTest {
 protected:
  ~SceneChanges() override { stop(); }  // The witnesses write to events_ as they die.

  Scene* sceneWith(const std::string& name) {
    Scene* scene = Scene::create();
    scene->attach(Witness::create(name, events_));
    return scene;
  }
  Events take() { return std::exchange(events_, {}); }

  Events events_;
};

TEST_F(SceneChanges, ReplacedSceneRunsOnUntilTheNextFrameAndDiesAtItsEnd) {
  Scene* old = sceneWith("a");
  show(old);
  take();

  scenes().replace(sceneWith("b"));
  // Posted after the change was asked for, it runs once the new scene has entered but before the
  // old one is destroyed, so posted work can still use the old scene's nodes.
  scheduler().post([&] { events_.push_back("posted"); });
  EXPECT_EQ(scenes().running(), old);
  EXPECT_THAT(take(), IsEmpty());

  step();
  EXPECT_THAT(take(), ElementsAre("a exits", "b enters", "posted", "a dies"));
}

TEST_F(SceneChanges, ReplaceAfterPushKeepsTheCoveredSceneForThePop) {
  show(sceneWith("a"));
  take();
  scenes().push(sceneWith("b"));
  step();
  EXPECT_THAT(take(), ElementsAre("a exits", "b enters"));
  show(sceneWith("c"));
  // Only b is replaced. The covered scene a stays silent beneath until the pop brings it back.
  EXPECT_THAT(take(), ElementsAre("b exits", "c enters", "b dies"));
  EXPECT_EQ(scenes().depth(), 2u) << "a replacement keeps the depth";
  scenes().pop();
  EXPECT_EQ(scenes().depth(), 1u) << "counted as soon as it is asked for";
  step();
  EXPECT_THAT(take(), ElementsAre("c exits", "a enters", "c dies"));
  EXPECT_FALSE(director().hasEnded());

  scenes().pop();
  // Popping the last scene ends the director at once, without waiting for a frame.
  EXPECT_TRUE(director().hasEnded());
}

TEST_F(SceneChanges, ReplacingTheWholeStackDropsTheCoveredScenesToo) {
  show(sceneWith("a"));
  scenes().push(sceneWith("b"));
  step();
  take();

  scenes().replaceAll(sceneWith("c"));
  EXPECT_EQ(scenes().depth(), 1u) << "counted as soon as it is asked for";
  step();
  EXPECT_THAT(take(), ElementsAre("b exits", "c enters", "b dies", "a dies"))
      << "the covered scene neither enters nor exits again";
  scenes().pop();
  EXPECT_TRUE(director().hasEnded()) << "nothing is left beneath";
}

// A screen that pops itself and a host event that replaces the running screen can land in one
// frame, in either order: the first change holds, and the scene beneath stays for the next pop.
TEST_F(SceneChanges, LeavingSceneTakesNoSecondChangeInTheSameFrame) {
  const auto pop = [] { scenes().pop(); };
  const auto replaceByC = [&] { scenes().replace(sceneWith("c")); };
  const auto replaceByD = [&] { scenes().replace(sceneWith("d")); };
  const struct {
    const char* label;
    std::function<void()> first;
    std::function<void()> second;
    const char* runs;
    // The depth counts only the first change: a pop leaves a alone, while a replacement leaves c
    // above a.
    std::size_t depth;
  } cases[] = {
      {"pop, replace", pop, replaceByD, "a", 1},
      {"pop, replace all", pop, [&] { scenes().replaceAll(sceneWith("d")); }, "a", 1},
      {"pop, push", pop, [&] { scenes().push(sceneWith("d")); }, "a", 1},
      {"pop, pop", pop, pop, "a", 1},
      {"replace, pop", replaceByC, pop, "c", 2},
      {"replace, replace", replaceByC, replaceByD, "c", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    show(sceneWith("a"));
    scenes().push(sceneWith("b"));
    step();
    take();

    c.first();
    c.second();
    EXPECT_EQ(scenes().depth(), c.depth);
    EXPECT_THAT(logLines(), Contains(HasSubstr("the running scene is already leaving")));
    step();
    Events seen = take();
    // A refused change that was given scene d also records its death. Dropping that entry lets one
    // expectation serve every case.
    seen.erase(std::remove(seen.begin(), seen.end(), "d dies"), seen.end());
    EXPECT_THAT(seen, ElementsAre("b exits", std::string(c.runs) + " enters", "b dies"));
    while (scenes().depth() > 1) scenes().pop();
    EXPECT_FALSE(director().hasEnded()) << "the first scene is still beneath";
    // Empties the stack, and the step and take after it flush the last events, so the next case
    // starts with a clean list.
    scenes().clear();
    step();
    take();
  }
}

TEST_F(SceneChanges, SceneReplacedBeforeItRanNeverEntersAndDiesDespiteHoldingItself) {
  Scene* skipped = sceneWith("a");
  // The scene holds the action and the action's function holds the scene, a cycle that reference
  // counting alone would never free. The stack has to break it when it drops a scene that never
  // ran.
  skipped->play(actions::forever(actions::call([self = Retained(skipped)] {})));
  scenes().replace(skipped);
  show(sceneWith("b"));
  EXPECT_THAT(take(), ElementsAre("b enters", "a dies"));
}

TEST_F(SceneChanges, HooksReachTheWholeTreeAndLateChildren) {
  Node* outer = Witness::create("outer", events_);
  outer->attach(Witness::create("inner", events_));
  onStage(outer);
  // Detaching sends the exits at once, children before parents, but the nodes live on until the
  // next frame has run.
  outer->detach();
  EXPECT_THAT(take(), ElementsAre("outer enters", "inner enters", "inner exits", "outer exits"));
  step();
  EXPECT_THAT(take(), ElementsAre("outer dies", "inner dies"));
}

TEST_F(SceneChanges, PostedFunctionKeepsWhatItCapturedAliveUntilItHasRun) {
  scheduler().post([this, node = Retained(Witness::create("a", events_))] {
    // A function posted from a posted one waits for the next frame. Its own copy of node keeps the
    // witness alive after the first function is gone, so the death follows the second run.
    scheduler().post([this, node] { events_.push_back("ran"); });
  });
  step();
  EXPECT_THAT(take(), IsEmpty());
  step();
  EXPECT_THAT(take(), ElementsAre("ran", "a dies"));
}

TEST_F(SceneChanges, CoveredScenesTimersWaitForItsReturn) {
  // An interval of 0 fires in each frame its scene runs, so silence while covered means the timer
  // was paused. The single entry after the pop shows that the missed time is not made up.
  onStage(Node::create())->startTimer("t", 0, [&] { events_.push_back("fired"); });
  scenes().push(Scene::create());
  step(5);
  EXPECT_THAT(take(), IsEmpty());
  scenes().pop();
  step();
  EXPECT_THAT(take(), ElementsAre("fired"));
}

}  // namespace
}  // namespace engine
