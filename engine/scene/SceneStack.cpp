/*
 * Records scene changes on the stack at once but leaves the running scene alone until
 * applyPendingChange(). Dropped scenes wait in a list that keeps them alive until then. Applying
 * takes the old scene off stage, stops the dropped ones and only then enters the new one.
 */
#include "engine/scene/SceneStack.h"

#include <algorithm>
#include <cassert>
#include <string>
#include <utility>

#include "engine/Engine.h"
#include "engine/platform/Log.h"

namespace engine {

void SceneStack::push(Scene* scene) {
  assert(scene);
  if (isRunningSceneLeaving("push")) return;
  stack_.emplace_back(scene);
}

void SceneStack::replace(Scene* scene) {
  assert(scene);
  if (isRunningSceneLeaving("replace")) return;
  dropTop();
  stack_.emplace_back(scene);
}

void SceneStack::replaceAll(Scene* scene) {
  assert(scene);
  if (isRunningSceneLeaving("replace all")) return;
  while (!stack_.empty()) dropTop();
  stack_.emplace_back(scene);
}

void SceneStack::pop() {
  if (isRunningSceneLeaving("pop")) return;
  dropTop();
  if (stack_.empty()) director().endApplication();
}

void SceneStack::applyPendingChange() {
  // The hooks below may ask for further changes; those wait for the next frame.
  const Retained<Scene> next = stack_.empty() ? nullptr : stack_.back();
  // Emptied up front, so scenes dropped by the hooks collect in a fresh list.
  const auto dropped = std::exchange(dropped_, {});
  const bool isChange = next.get() != running_.get();

  if (isChange && running_) running_->leaveStage();
  for (const auto& scene : dropped) {
    // A scene dropped and then put back stays in use and must not be stopped.
    if (std::find(stack_.begin(), stack_.end(), scene) != stack_.end()) continue;
    scene->stopEverything();
    // The pool takes over before the local list lets go.
    releasePool().hold(*scene);
  }
  running_ = next;
  if (isChange && running_) running_->enterStage();
}

void SceneStack::clear() {
  while (!stack_.empty()) dropTop();
  applyPendingChange();
}

bool SceneStack::isRunningSceneLeaving(const char* change) const {
  // A push leaves the running scene on the stack, so several pushes in one frame are accepted.
  if (!running_ || std::find(stack_.begin(), stack_.end(), running_) != stack_.end()) return false;
  log("scenes", std::string(change) + ": the running scene is already leaving; change dropped");
  return true;
}

void SceneStack::dropTop() {
  if (stack_.empty()) return;
  dropped_.push_back(std::move(stack_.back()));
  stack_.pop_back();
}

}  // namespace engine
