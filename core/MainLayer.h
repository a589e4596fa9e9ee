#pragma once

#include "engine/Engine.h"
#include "engine/scene/Scene.h"

// Every screen is a scene holding one layer of the screen's class, its main layer. The host's
// events and the application find the running screen by that layer's name, by its tag, or by
// either. Each screen class says which once, and is built and found only through these helpers:
//
//   static constexpr ScreenRegistration kRegistration = ScreenRegistration::Name;
//   static engine::Scene* createScene() { return createScreenScene(finishCreate(new Screen)); }
//   ... findMainLayer<Screen>() ...
//
// A base shared by several screens (the tables, the spectator screens) declares it for all of
// them, so that the base finds every one.

inline constexpr char kMainLayerName[] = "MAIN_SCENE_LAYER";
inline constexpr int kMainLayerTag = 1;

// A screen of None is the scene's first child with neither name nor tag, which no host event looks
// for.
enum class ScreenRegistration { Name, Tag, NameAndTag, None };

// A new scene around the screen's layer, registered as the screen's class says; an empty scene
// when the layer could not be built.
template <class Screen>
engine::Scene* createScreenScene(Screen* layer) {
  constexpr ScreenRegistration registration = Screen::kRegistration;
  engine::Scene* scene = engine::Scene::create();
  if (!layer) return scene;
  const bool isNamed =
      registration == ScreenRegistration::Name || registration == ScreenRegistration::NameAndTag;
  const bool isTagged =
      registration == ScreenRegistration::Tag || registration == ScreenRegistration::NameAndTag;
  if (isTagged) layer->setTag(kMainLayerTag);
  scene->attachNamed(layer, isNamed ? kMainLayerName : "");
  return scene;
}

// The running screen when it is a Screen; null when no scene runs or another screen does.
template <class Screen>
Screen* findMainLayer() {
  const engine::Scene* scene = engine::scenes().running();
  if (!scene) return nullptr;
  if constexpr (Screen::kRegistration == ScreenRegistration::Tag) {
    return scene->childTagged<Screen>(kMainLayerTag);
  } else if constexpr (Screen::kRegistration == ScreenRegistration::None) {
    return scene->children().empty() ? nullptr
                                     : dynamic_cast<Screen*>(scene->children().front().get());
  } else {
    return scene->childNamed<Screen>(kMainLayerName);
  }
}

// The running scene's main layer whatever its class, found by its name as the host's events find
// it; null when no scene runs or it has none.
inline engine::Node* namedMainLayer() {
  const engine::Scene* scene = engine::scenes().running();
  return scene ? scene->childNamed(kMainLayerName) : nullptr;
}

// The running screen's layer whatever its class; null when no scene runs or it holds no screen.
inline engine::Node* runningScreen() {
  const engine::Scene* scene = engine::scenes().running();
  if (!scene) return nullptr;
  if (engine::Node* named = scene->childNamed(kMainLayerName)) return named;
  if (engine::Node* tagged = scene->childTagged(kMainLayerTag)) return tagged;
  return scene->children().empty() ? nullptr : scene->children().front().get();
}
