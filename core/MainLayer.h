#pragma once

#include "engine/Engine.h"
#include "engine/scene/Scene.h"

// Every screen is a scene holding one layer of the screen's class. The host's events and the
// application find the running screen by that layer's name or, on some screens, by its tag.

inline constexpr char kMainLayerName[] = "MAIN_SCENE_LAYER";
inline constexpr int kMainLayerTag = 1;

// A new scene around the layer; an empty one when the layer could not be built.
inline engine::Scene* createSceneWith(engine::Node* layer, const char* name,
                                      int tag = engine::Node::kNoTag) {
  engine::Scene* scene = engine::Scene::create();
  if (layer) {
    layer->setTag(tag);
    scene->attachNamed(layer, name);
  }
  return scene;
}

// Both are null when no scene runs or the running screen is not a Screen.

template <class Screen>
Screen* findMainLayer() {
  const engine::Scene* scene = engine::scenes().running();
  return scene ? scene->childNamed<Screen>(kMainLayerName) : nullptr;
}

template <class Screen>
Screen* findTaggedLayer() {
  const engine::Scene* scene = engine::scenes().running();
  return scene ? scene->childTagged<Screen>(kMainLayerTag) : nullptr;
}
