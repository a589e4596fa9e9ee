#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/Retained.h"
#include "engine/scene/Scene.h"

namespace engine {

// The scenes, of which the top one runs. A change takes effect at the start of the next frame, so
// the code that asks for it goes on working on a live scene; a scene that was replaced or popped
// dies at the end of that next frame. Once the running scene is replaced or popped it is leaving,
// and until the change is applied every further change is dropped with a log line: each change
// means the running scene, and would otherwise reach the scene beneath it.
class SceneStack {
 public:
  Scene* running() const { return running_.get(); }

  void push(Scene* scene);
  // Replaces the top scene only; on an empty stack this runs the first scene.
  void replace(Scene* scene);
  // Replaces the top scene and drops every scene beneath it, so the new one runs alone.
  void replaceAll(Scene* scene);
  // Popping the last scene ends the application.
  void pop();
  // The scenes on the stack, counting the changes asked for in this frame.
  std::size_t depth() const { return stack_.size(); }

  // For the engine's root
  void applyPendingChange();
  void clear();

 private:
  // True, logged, when the running scene has already left the stack in this frame.
  bool isRunningSceneLeaving(const char* change) const;
  void dropTop();

  std::vector<Retained<Scene>> stack_;
  std::vector<Retained<Scene>> dropped_;
  Retained<Scene> running_;
};

}  // namespace engine
