#include "engine/scene/SceneStack.h"

#include "engine/actions/Actions.h"
#include "tests/support/engine/HeadlessEngineTest.h"

namespace engine {
namespace {

using Events = std::vector<std::string>;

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
  EXPECT_THAT(take(), ElementsAre("b exits", "c enters", "b dies"));
  EXPECT_EQ(scenes().depth(), 2u) << "a replacement keeps the depth";
  scenes().pop();
  EXPECT_EQ(scenes().depth(), 1u) << "counted as soon as it is asked for";
  step();
  EXPECT_THAT(take(), ElementsAre("c exits", "a enters", "c dies"));
  EXPECT_FALSE(director().hasEnded());

  scenes().pop();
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

TEST_F(SceneChanges, SceneReplacedBeforeItRanNeverEntersAndDiesDespiteHoldingItself) {
  Scene* skipped = sceneWith("a");
  skipped->play(actions::forever(actions::call([self = Retained(skipped)] {})));
  scenes().replace(skipped);
  show(sceneWith("b"));
  EXPECT_THAT(take(), ElementsAre("b enters", "a dies"));
}

TEST_F(SceneChanges, HooksReachTheWholeTreeAndLateChildren) {
  Node* outer = Witness::create("outer", events_);
  outer->attach(Witness::create("inner", events_));
  onStage(outer);
  outer->detach();
  EXPECT_THAT(take(), ElementsAre("outer enters", "inner enters", "inner exits", "outer exits"));
  step();
  EXPECT_THAT(take(), ElementsAre("outer dies", "inner dies"));
}

TEST_F(SceneChanges, PostedFunctionKeepsWhatItCapturedAliveUntilItHasRun) {
  scheduler().post([this, node = Retained(Witness::create("a", events_))] {
    scheduler().post([this, node] { events_.push_back("ran"); });
  });
  step();
  EXPECT_THAT(take(), IsEmpty());
  step();
  EXPECT_THAT(take(), ElementsAre("ran", "a dies"));
}

TEST_F(SceneChanges, CoveredScenesTimersWaitForItsReturn) {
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
