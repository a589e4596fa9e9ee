#pragma once

#include "engine/scene/Layer.h"

namespace engine {

// The root of one screen's tree; the scene stack owns it.
class Scene : public Layer {
 public:
  static Scene* create() { return finishCreate(new Scene); }

 protected:
  Scene() = default;
};

}  // namespace engine
