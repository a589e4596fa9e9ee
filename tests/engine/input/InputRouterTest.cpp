/*
 * Checks who hears touches, keys and named events, and in which order. Listeners append a letter
 * to a shared string, so one comparison covers both. Touch order follows the scene from front to
 * back, while listeners registered with a priority stand before or after it. Touch nodes are built
 * with a letter, a z-order and a choice to claim the touch.
 */
#include "engine/input/InputRouter.h"

#include "tests/support/engine/HeadlessEngineTest.h"

namespace engine {
namespace {

class InputRouting : public HeadlessEngineTest {
 protected:
  // Notes its letter when a touch begins, and in upper case when one it claimed ends.
  TouchListener listener(char letter, bool claims) {
    TouchListener made;
    // The comma operator notes the letter first and then returns whether the touch is claimed.
    made.began = [=](const Touch&) { return heard_ += letter, claims; };
    made.ended = [=](const Touch&) { heard_ += static_cast<char>(std::toupper(letter)); };
    return made;
  }
  Node* add(Node* parent, char letter, int zOrder = 0, bool claims = false) {
    Node* node = Node::create();
    node->listenToTouches(listener(letter, claims));
    parent->attach(node, zOrder);
    return node;
  }
  std::string heardOnTap() {
    tap(Point{});
    // Hands over the letters and clears them, so a second tap in the same test starts empty.
    return std::exchange(heard_, {});
  }

  Node* root_ = onStage(Node::create());
  std::string heard_;
};

TEST_F(InputRouting, TouchesGoFrontToBackWithFixedListenersAroundTheScene) {
  add(root_, 'a', 2);
  Node* parent = add(root_, 'd');
  Node* behindParent = add(parent, 'e', -1);
  // A z-order counts among siblings only: 99 puts c before its parent d, but not before b, which
  // was attached after d and so lies in front of d's whole subtree.
  add(parent, 'c', 99);
  add(root_, 'b');
  EXPECT_EQ(heardOnTap(), "abcde");

  // A global z-order lifts e out of its parent's place to the front of the scene. The listener
  // with priority 1 still comes before it, and the one with -1 comes after all nodes.
  behindParent->setGlobalZOrder(1);
  const Subscription last = input().listenToTouches(-1, listener('z', false));
  Subscription first = input().listenToTouches(1, listener('y', false));
  EXPECT_EQ(heardOnTap(), "yeabcdz");
  // Resetting the subscription ends the listening.
  first.reset();
  EXPECT_EQ(heardOnTap(), "eabcdz");
}

TEST_F(InputRouting, TouchOrderListsTheShownListeningNodesAsATouchReachesThem) {
  Node* behind = add(root_, 'c');
  Node* parent = add(root_, 'b', 1);
  Node* front = add(parent, 'a', 1);
  // Neither a hidden listener nor the plain node after it, which has no listener, may appear in
  // the list.
  add(root_, 'h', 2)->setVisible(false);
  root_->attach(Node::create(), 3);
  std::vector<Node*> order;
  for (const auto& node : input().touchOrder()) order.push_back(node.get());
  EXPECT_EQ(order, (std::vector<Node*>{front, parent, behind}));
  EXPECT_EQ(heardOnTap(), "abc");
}

TEST_F(InputRouting, OnlyASwallowingClaimantHidesTheTouch) {
  add(root_, 'd', 0, true);
  // Node c claims and swallows, so d behind it hears nothing. Node b also has swallows set, but it
  // does not claim, so the touch goes on. Only the claimants a and c hear the end.
  add(root_, 'c', 1, true)->touchListener()->swallows = true;
  add(root_, 'b', 2, false)->touchListener()->swallows = true;
  add(root_, 'a', 3, true);
  EXPECT_EQ(heardOnTap(), "abcAC");
}

TEST_F(InputRouting, HiddenSubtreesAndDisabledListenersTakeNoTouch) {
  Node* hidden = add(root_, 'a');
  add(hidden, 'b');
  // Hiding the parent silences its visible child too, whereas a node with opacity 0 still takes
  // touches.
  hidden->setVisible(false);
  add(root_, 'c')->touchListener()->isEnabled = false;
  add(root_, 'd')->setOpacity(0);
  EXPECT_EQ(heardOnTap(), "d");
}

TEST_F(InputRouting, ClaimantRemovedUnderTheFingerHearsNoMore) {
  Node* node = add(root_, 'a', 0, true);
  // The finger stays down after the drag, so the node leaves the scene between the beginning and
  // the end of its touch.
  drag({}, {5, 5});
  node->detach();
  step();
  release();
  EXPECT_EQ(heard_, "a");
}

TEST_F(InputRouting, KeyReachesEveryListenerOfTheRunningSceneOnly) {
  const auto listen = [&](Node* node, char letter) {
    node->listenToKeys([this, letter](Key key) { heard_ += key == Key{6} ? letter : '?'; });
  };
  // This listener belongs to the scene that gets covered, so it must stay silent. In the new scene
  // both are reached, the later one first.
  listen(root_, 'x');
  scenes().push(Scene::create());
  step();
  listen(onStage(Node::create()), 'b');
  listen(onStage(Node::create()), 'a');
  pressBack();
  EXPECT_EQ(heard_, "ab");
}

TEST_F(InputRouting, NamedEventsGoByPriorityAndSkipListenersEndedMeanwhile) {
  Subscription ended = events().subscribe(kRendererRecreatedEvent, 1, [&] { heard_ += "x"; });
  const auto low = events().subscribe(kRendererRecreatedEvent, 0, [&] { heard_ += "b"; });
  const auto other = events().subscribe("other", 0, [&] { heard_ += "y"; });
  const auto high = events().subscribe(kRendererRecreatedEvent, 2, [&] {
    heard_ += "a";
    // Ends the listener of priority 1 while the event is being delivered, after priority 2 and
    // before its own turn.
    ended.reset();
  });
  // The literal is used here in place of the constant, so a change to the constant's value makes
  // the test fail.
  events().announce("event_renderer_recreated");
  EXPECT_EQ(heard_, "ab");
}

}  // namespace
}  // namespace engine
