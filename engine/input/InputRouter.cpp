/*
 * Leads each finger's touch to the listeners that claimed it. fingerDown asks the receivers from
 * front to back and stores those whose began accepts; fingerMoved tells these claimants, and
 * fingerUp or fingerCancelled closes the touch through finish. Keys need no claim: they go to the
 * running scene's nodes from front to back, hidden ones included.
 */
#include "engine/input/InputRouter.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"

namespace engine {
namespace {

enum class Hidden { Skip, Include };

// Children with a negative zOrder come before their parent and the others after it: children at -1
// and 2 give -1, parent, 2. With Skip, a hidden node leaves out its whole subtree.
void collectBackToFront(Node& node, Hidden hidden, std::vector<Retained<Node>>& nodes) {
  if (hidden == Hidden::Skip && !node.isVisible()) return;
  for (const auto& child : node.children()) {
    if (child->zOrder() < 0) collectBackToFront(*child, hidden, nodes);
  }
  nodes.emplace_back(&node);
  for (const auto& child : node.children()) {
    if (child->zOrder() >= 0) collectBackToFront(*child, hidden, nodes);
  }
}

std::vector<Retained<Node>> runningNodesFrontToBack(Hidden hidden) {
  std::vector<Retained<Node>> nodes;
  if (Scene* scene = scenes().running()) collectBackToFront(*scene, hidden, nodes);
  std::reverse(nodes.begin(), nodes.end());
  // Global order outranks the tree; the sort must be stable so that equal values keep the
  // front-to-back order made by the reversal.
  std::stable_sort(nodes.begin(), nodes.end(), [](const auto& a, const auto& b) {
    return a->globalZOrder() > b->globalZOrder();
  });
  return nodes;
}

}  // namespace

void InputRouter::fingerDown(Point position, int finger) {
  fingerCancelled(finger);  // In case the device lost the end of this finger's last touch.
  Finger tracked{{finger, position, position}, {}};
  Retained<Node> swallower;
  for (const Receiver& receiver : receiversFrontToBack()) {
    const auto listener = receiver.activeListener();
    if (!listener) continue;
    if (tracked.touch.isSwallowed) {
      // Once swallowed, the touch is offered only to listeners that watch descendants and whose
      // node has the swallower within it, such as a scrolling list around a button. A swallower
      // without a node leaves this handle null, so the receivers behind it are passed over.
      const bool isWatching = listener->watchesDescendants && swallower && receiver.node &&
                              swallower->isWithin(*receiver.node);
      if (!isWatching) continue;
    }
    if (!listener->began(tracked.touch)) continue;
    tracked.claimants.push_back(receiver);
    if (listener->swallows) {
      tracked.touch.isSwallowed = true;
      swallower = receiver.node;
    }
  }
  fingers_[finger] = std::move(tracked);
}

void InputRouter::fingerMoved(Point position, int finger) {
  const auto found = fingers_.find(finger);
  if (found == fingers_.end()) return;
  found->second.touch.position = position;
  // A copy, because a handler may end this finger and so erase the entry during the loop.
  const Finger tracked = found->second;
  for (const Receiver& claimant : tracked.claimants) {
    claimant.tell(&TouchListener::moved, tracked.touch);
  }
}

void InputRouter::fingerUp(Point position, int finger) {
  const auto found = fingers_.find(finger);
  if (found != fingers_.end()) found->second.touch.position = position;
  finish(finger, &TouchListener::ended);
}

void InputRouter::fingerCancelled(int finger) { finish(finger, &TouchListener::cancelled); }

void InputRouter::keyReleased(Key key) {
  for (const auto& node : runningNodesFrontToBack(Hidden::Include)) {
    // A copy keeps the function alive if the handler replaces its node's listener. The stage test
    // is made just before the call, as an earlier handler may have removed the node.
    const KeyListener listener = node->keyListener();
    if (listener && node->isOnStage()) listener(key);
  }
}

Subscription InputRouter::listenToTouches(int priority, TouchListener listener) {
  return fixedListeners_.add(priority, std::move(listener));
}

void InputRouter::takeFromDescendants(const Node& node, int finger) {
  const auto found = fingers_.find(finger);
  if (found == fingers_.end()) return;
  // The mark takes effect when the touch closes: finish then tells these claimants cancelled, even
  // if the finger was lifted normally.
  for (Receiver& claimant : found->second.claimants) {
    if (claimant.node && claimant.node->isWithin(node)) claimant.isOverruled = true;
  }
}

std::vector<Retained<Node>> InputRouter::touchOrder() const {
  std::vector<Retained<Node>> listening;
  for (auto& node : runningNodesFrontToBack(Hidden::Skip)) {
    if (node->touchListener()) listening.push_back(std::move(node));
  }
  return listening;
}

// Tested anew before each call, since handlers may disable listeners or remove nodes in between.
// The returned pointer keeps the listener alive while it runs.
std::shared_ptr<TouchListener> InputRouter::Receiver::activeListener() const {
  auto active = listener.lock();
  return active && active->isEnabled && (!node || node->isOnStage()) ? active : nullptr;
}

void InputRouter::Receiver::tell(TouchListener::Handler TouchListener::*handler,
                                 const Touch& touch) const {
  const auto active = activeListener();
  if (active && (*active).*handler) ((*active).*handler)(touch);
}

std::vector<InputRouter::Receiver> InputRouter::receiversFrontToBack() const {
  std::vector<Receiver> receivers;
  const auto fixed = fixedListeners_.snapshot();
  // Positive priorities go before the scene's nodes, zero and negative ones after: 5, 0 and -3
  // give 5, nodes, 0, -3.
  for (const auto& entry : fixed) {
    if (entry.priority > 0) receivers.push_back({entry.listener, nullptr});
  }
  for (const auto& node : touchOrder()) receivers.push_back({node->touchListener(), node});
  for (const auto& entry : fixed) {
    if (entry.priority <= 0) receivers.push_back({entry.listener, nullptr});
  }
  return receivers;
}

void InputRouter::finish(int finger, TouchListener::Handler TouchListener::*handler) {
  // The finger leaves the map before any handler runs, so a handler that ends the same finger
  // again finds nothing and no claimant hears two endings.
  const auto lifted = fingers_.extract(finger);
  if (!lifted) return;
  for (const Receiver& claimant : lifted.mapped().claimants) {
    claimant.tell(claimant.isOverruled ? &TouchListener::cancelled : handler,
                  lifted.mapped().touch);
  }
}

}  // namespace engine
