#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/ListenerList.h"
#include "engine/base/Retained.h"
#include "engine/input/Key.h"
#include "engine/input/TouchListener.h"
#include "engine/scene/Node.h"

namespace engine {

// Carries the device's touches and keys to the running scene. A touch is offered to the visible
// nodes front to back (global z-order, then the tree's order); every key reaches every listener.
class InputRouter {
 public:
  // From the device
  void fingerDown(Point position, int finger = 0);
  void fingerMoved(Point position, int finger = 0);
  void fingerUp(Point position, int finger = 0);
  void fingerCancelled(int finger = 0);
  void keyReleased(Key key);

  // A listener without a node: before the scene when the priority is positive, else after it.
  [[nodiscard]] Subscription listenToTouches(int priority, TouchListener listener);
  // Makes the touch end as cancelled for the node's descendants: it turned out to be a scroll.
  void takeFromDescendants(const Node& node, int finger);
  // The running scene's shown nodes that listen to touches, in the order a touch reaches them.
  std::vector<Retained<Node>> touchOrder() const;

  // For the engine's root
  void forgetTouches() { fingers_.clear(); }

 private:
  struct Receiver {
    std::weak_ptr<TouchListener> listener;
    Retained<Node> node;  // Null for a fixed-priority listener.
    bool isOverruled = false;

    // Null when it has gone, is switched off or has left the stage.
    std::shared_ptr<TouchListener> activeListener() const;
    void tell(TouchListener::Handler TouchListener::*handler, const Touch& touch) const;
  };
  struct Finger {
    Touch touch;
    std::vector<Receiver> claimants;
  };

  std::vector<Receiver> receiversFrontToBack() const;
  void finish(int finger, TouchListener::Handler TouchListener::*handler);

  ListenerList<TouchListener> fixedListeners_;
  std::map<int, Finger> fingers_;
};

}  // namespace engine
