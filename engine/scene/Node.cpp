/*
 * Keeps the scene tree: attaching and detaching change a node's parent and carry stage entry and
 * exit through its subtree. World placement, shown opacity and shown tint are worked out by
 * walking up the parents on each call, with nothing cached. Updates, timers and actions go to the
 * engine's scheduler and action runner under the node itself. Hooks may change the tree during a
 * walk, so the stage walks go over a copy of the child list.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <iterator>
#include <utility>

#include "engine/Engine.h"

namespace engine {
namespace {

constexpr float kRadiansPerDegree = 3.14159265358979f / 180;

// Full inherited strength changes nothing; 128 under 128 gives 16384 / 255, cut to 64.
std::uint8_t modulate(std::uint8_t own, std::uint8_t inherited) { return own * inherited / 255; }

}  // namespace

Node* Node::create() { return finishCreate(new Node); }

Node::~Node() {
  // A child retained elsewhere outlives this node and must not keep a dangling parent.
  for (const auto& child : children_) child->parent_ = nullptr;
  if (!isStarted()) return;
  stopUpdatesAndTimers();
  stopActions();
}

bool Node::poolAndInit() {
  // The pool takes hold before init() runs, so a node that fails it is still released while
  // create() returns null.
  releasePool().hold(*this);
  if (init()) return true;
  stopEverything();
  return false;
}

void Node::attach(Node* child) {
  assert(child && !child->parent_);
  child->parent_ = this;
  insertByDepth(child);
  if (isOnStage_) child->enterStage();
}

void Node::attach(Node* child, int zOrder) {
  // Set while the child has no parent, so it is only stored and the insertion sorts once.
  child->setZOrder(zOrder);
  attach(child);
}

void Node::attachNamed(Node* child, std::string name, int zOrder) {
  child->setName(std::move(name));
  attach(child, zOrder);
}

void Node::attachTagged(Node* child, int tag, int zOrder) {
  child->setTag(tag);
  attach(child, zOrder);
}

void Node::detach(Cleanup cleanup) {
  if (!parent_) return;
  // Unlisting drops the parent's reference, which may be the last one.
  releasePool().hold(*this);
  // The parent is still set here, so onExit() can reach it.
  leaveStage();
  if (cleanup == Cleanup::Stop) stopEverything();
  // An exit hook may have detached the node already.
  if (parent_) std::exchange(parent_, nullptr)->unlist(this);
}

void Node::detachAllNamed(const std::string& name) {
  while (Node* child = firstNamed(name)) child->detach();
}

void Node::detachChildren() {
  while (!children_.empty()) children_.back()->detach();
}

bool Node::isWithin(const Node& ancestor) const {
  return parent_ && (parent_ == &ancestor || parent_->isWithin(ancestor));
}

void Node::setName(std::string name) { name_ = std::move(name); }

void Node::setZOrder(int zOrder) {
  if (zOrder == zOrder_) return;
  zOrder_ = zOrder;
  if (!parent_) return;
  // Between the two calls no list holds the node, so this reference keeps it alive.
  const Retained<Node> self(this);
  parent_->unlist(this);
  // The node lands after the siblings already at its new depth, as if it had just arrived.
  parent_->insertByDepth(this);
}

bool Node::covers(Point world) const {
  for (const Node* node = this; node; node = node->parent_) {
    // The node's own size counts, and after that only the sizes of ancestors that clip.
    const bool isLimit = node == this || node->clipsChildren_;
    if (isLimit && !Rect{{}, node->size_}.contains(node->toLocal(world))) return false;
  }
  return true;
}

std::uint8_t Node::shownOpacity() const {
  // The chain ends at the first parent that does not cascade, even if one further up does.
  if (!parent_ || !parent_->cascadesOpacity_) return opacity_;
  return modulate(opacity_, parent_->shownOpacity());
}

Color Node::shownTint() const {
  if (!parent_ || !parent_->cascadesTint_) return tint_;
  const Color inherited = parent_->shownTint();
  return {modulate(tint_.red, inherited.red), modulate(tint_.green, inherited.green),
          modulate(tint_.blue, inherited.blue), tint_.alpha};
}

void Node::startUpdates() {
  scheduler().startUpdates(*this, [this](float seconds) { update(seconds); });
}

void Node::stopUpdates() { scheduler().stopUpdates(*this); }

void Node::startTimer(const std::string& key, float delay, std::function<void()> callback) {
  scheduler().startTimer(*this, key, delay, Scheduler::Repeat::Once, std::move(callback));
}

void Node::startRepeatingTimer(const std::string& key, float interval,
                               std::function<void()> callback) {
  scheduler().startTimer(*this, key, interval, Scheduler::Repeat::Forever, std::move(callback));
}

void Node::stopTimer(const std::string& key) { scheduler().stopTimer(*this, key); }

void Node::stopUpdatesAndTimers() { scheduler().stopAll(*this); }

void Node::play(const Action& action, int tag) { actionRunner().start(*this, action, tag); }

void Node::stopActionsTagged(int tag) { actionRunner().stopTagged(*this, tag); }

void Node::stopActions() { actionRunner().stopAll(*this); }

TouchListener& Node::listenToTouches(TouchListener listener) {
  // A second call replaces the listener, so the returned reference should not be kept beyond that.
  touchListener_ = std::make_shared<TouchListener>(std::move(listener));
  return *touchListener_;
}

void Node::listenToKeys(KeyListener listener) { keyListener_ = std::move(listener); }

void Node::enterStage() {
  if (isOnStage_) return;
  isOnStage_ = true;
  onEnter();
  // The copy holds references, and the check skips children that a hook has detached, or the rest
  // once this node has left. A child attached in onEnter() has entered already and returns at
  // once.
  for (const auto& child : std::vector(children_)) {
    if (isOnStage_ && child->parent_ == this) child->enterStage();
  }
}

void Node::leaveStage() {
  if (!isOnStage_) return;
  isOnStage_ = false;
  for (const auto& child : std::vector(children_)) child->leaveStage();
  onExit();
}

void Node::stopEverything() {
  stopUpdatesAndTimers();
  stopActions();
  for (const auto& child : std::vector(children_)) child->stopEverything();
}

void Node::insertByDepth(Node* child) {
  // The children stay sorted by depth, so a search keeps a long list of rows linear to build;
  // a child goes after those of its own depth.
  const auto isInFront = [](int zOrder, const auto& sibling) { return zOrder < sibling->zOrder_; };
  // Among depths 0, 0, 5 a new child of depth 0 goes to index 2, before the 5.
  children_.emplace(std::upper_bound(children_.begin(), children_.end(), child->zOrder_, isInFront),
                    child);
}

void Node::unlist(Node* child) {
  // From the back, where a list that is emptied from its end finds each child at once.
  const auto found = std::find_if(children_.rbegin(), children_.rend(),
                                  [child](const auto& sibling) { return sibling.get() == child; });
  assert(found != children_.rend());
  // A reverse iterator's base lies one element further on, so it is advanced first to erase the
  // child itself.
  children_.erase(std::next(found).base());
}

Node* Node::firstNamed(const std::string& name) const {
  for (const auto& child : children_) {
    if (child->name_ == name) return child.get();
  }
  return nullptr;
}

Node* Node::firstTagged(int tag) const {
  for (const auto& child : children_) {
    if (child->tag_ == tag) return child.get();
  }
  return nullptr;
}

Transform Node::parentTransform() const {
  const float cosine = std::cos(rotation_ * kRadiansPerDegree);
  const float sine = std::sin(rotation_ * kRadiansPerDegree);
  // At 90 degrees the x axis maps to (0, -1), pointing down, which makes the turn clockwise.
  Transform transform{Point{cosine, -sine} * scale_.x, Point{sine, cosine} * scale_.y, {}};
  const Point pivot{anchor_.x * size_.width, anchor_.y * size_.height};
  const Point pivotInParent = isPlacedByCorner_ ? position_ + pivot : position_;
  // The origin is still zero in apply(), so this puts the pivot where it belongs. A 100 by 50 node
  // centred on its anchor, placed by its corner at (10, 10) with scale 2, has its pivot at (60,
  // 35) and its origin at (-40, -15).
  transform.origin = pivotInParent - transform.apply(pivot);
  return transform;
}

Transform Node::worldTransform() const {
  return parent_ ? parentTransform().within(parent_->worldTransform()) : parentTransform();
}

}  // namespace engine
