#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Counted.h"
#include "engine/base/Geometry.h"
#include "engine/base/Retained.h"
#include "engine/base/Transform.h"
#include "engine/input/Key.h"
#include "engine/input/TouchListener.h"

namespace engine {

class Action;

// An element of the scene graph. A fresh node belongs to the release pool and an attached one to
// its parent. Its updates, timers, actions and listeners only work while it is on stage, that is,
// part of the running scene.
class Node : public Counted {
 public:
  static constexpr int kNoTag = -1;
  // Whether a detached subtree's updates, timers and actions end or wait for its next parent.
  enum class Cleanup { Stop, Keep };

  static Node* create();

  // The tree. A detached node stays valid until the end of the frame.
  void attach(Node* child);
  void attach(Node* child, int zOrder);
  void attachNamed(Node* child, std::string name, int zOrder = 0);
  void attachTagged(Node* child, int tag, int zOrder = 0);
  void detach(Cleanup cleanup = Cleanup::Stop);
  void detachAllNamed(const std::string& name);
  void detachChildren();
  Node* parent() const { return parent_; }
  // Back to front: by z-order, then by arrival.
  const std::vector<Retained<Node>>& children() const { return children_; }
  bool isWithin(const Node& ancestor) const;
  bool isOnStage() const { return isOnStage_; }

  // Lookups: the first child of that name or tag, or null when there is none or it is not a T.
  template <class T = Node>
  T* childNamed(const std::string& name) const {
    return dynamic_cast<T*>(firstNamed(name));
  }
  template <class T = Node>
  T* childTagged(int tag) const {
    return dynamic_cast<T*>(firstTagged(tag));
  }
  const std::string& name() const { return name_; }
  void setName(std::string name);
  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

  // Depth. The z-order ranks siblings (a negative one lies behind its parent); the global one
  // ranks the node alone against the whole scene and comes first.
  int zOrder() const { return zOrder_; }
  void setZOrder(int zOrder);
  float globalZOrder() const { return globalZOrder_; }
  void setGlobalZOrder(float zOrder) { globalZOrder_ = zOrder; }

  // Placement. The anchor is a fraction of the size; rotation is in degrees, clockwise.
  Point position() const { return position_; }
  void setPosition(Point position) { position_ = position; }
  Point anchor() const { return anchor_; }
  void setAnchor(Point anchor) { anchor_ = anchor; }
  Size size() const { return size_; }
  void setSize(Size size) { size_ = size; }
  Point scale() const { return scale_; }
  void setScale(float both) { scale_ = {both, both}; }
  void setScale(float x, float y) { scale_ = {x, y}; }
  float rotation() const { return rotation_; }
  void setRotation(float degrees) { rotation_ = degrees; }

  // Spaces. The transforms map the node's own space into its parent's and into the scene's.
  Transform parentTransform() const;
  Transform worldTransform() const;
  Point toWorld(Point local) const { return worldTransform().apply(local); }
  Point toLocal(Point world) const { return worldTransform().unapply(world); }
  Rect boundsInParent() const { return parentTransform().apply(Rect{{}, size_}); }
  Rect boundsInWorld() const { return worldTransform().apply(Rect{{}, size_}); }
  // The point lies on the node and no ancestor clips it away.
  bool covers(Point world) const;
  bool clipsChildren() const { return clipsChildren_; }
  void setClipsChildren(bool clips) { clipsChildren_ = clips; }

  // Looks. The shown values include what cascading ancestors pass down.
  bool isVisible() const { return isVisible_; }
  void setVisible(bool visible) { isVisible_ = visible; }
  std::uint8_t opacity() const { return opacity_; }
  void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
  std::uint8_t shownOpacity() const;
  void setCascadesOpacity(bool cascades) { cascadesOpacity_ = cascades; }
  Color tint() const { return tint_; }
  void setTint(Color tint) { tint_ = tint; }
  Color shownTint() const;
  void setCascadesTint(bool cascades) { cascadesTint_ = cascades; }

  // Time. Starting a key that is armed starts it afresh.
  void startUpdates();
  void stopUpdates();
  void startTimer(const std::string& key, float delay, std::function<void()> callback);
  void startRepeatingTimer(const std::string& key, float interval, std::function<void()> callback);
  void stopTimer(const std::string& key);
  void stopUpdatesAndTimers();
  void play(const Action& action, int tag = kNoTag);
  void stopActionsTagged(int tag);
  void stopActions();

  // Input. The node owns its listeners, so they may refer to it by a bare pointer.
  TouchListener& listenToTouches(TouchListener listener);
  const std::shared_ptr<TouchListener>& touchListener() const { return touchListener_; }
  void listenToKeys(KeyListener listener);
  const KeyListener& keyListener() const { return keyListener_; }

 protected:
  Node() = default;
  ~Node() override;

  // The last step of every create(): hands the node to the pool and runs init().
  template <class T>
  static T* finishCreate(T* fresh) {
    return static_cast<Node*>(fresh)->poolAndInit() ? fresh : nullptr;
  }
  // Makes the position name the lower-left corner; the anchor then only centres scale and rotation.
  void placeByCorner() { isPlacedByCorner_ = true; }

  // Hooks. A parent enters the stage before its children and leaves it after them.
  virtual bool init() { return true; }
  virtual void onEnter() {}
  virtual void onExit() {}
  virtual void update(float /*seconds*/) {}

 private:
  friend class SceneStack;

  bool poolAndInit();
  void enterStage();
  void leaveStage();
  void stopEverything();
  void insertByDepth(Node* child);
  void unlist(Node* child);
  Node* firstNamed(const std::string& name) const;
  Node* firstTagged(int tag) const;

  Node* parent_ = nullptr;
  std::vector<Retained<Node>> children_;
  std::string name_;
  int tag_ = kNoTag;
  int zOrder_ = 0;
  float globalZOrder_ = 0;
  Point position_;
  Point anchor_;
  Size size_;
  Point scale_{1, 1};
  float rotation_ = 0;
  Color tint_ = kWhite;
  std::uint8_t opacity_ = 255;
  bool isVisible_ = true;
  bool isOnStage_ = false;
  bool isPlacedByCorner_ = false;
  bool clipsChildren_ = false;
  bool cascadesOpacity_ = false;
  bool cascadesTint_ = false;
  std::shared_ptr<TouchListener> touchListener_;
  KeyListener keyListener_;
};

}  // namespace engine
