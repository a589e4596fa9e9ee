#pragma once

#include <cstdint>

#include "engine/input/Key.h"
#include "engine/scene/Layer.h"

class GameDelegate;

// An invisible child of a screen that tells first presses of the back key from repeated ones. The
// window is counted in frames. Every such layer of the running scene hears the same press.
class HardKeyLayer : public engine::Layer {
 public:
  static HardKeyLayer* create(GameDelegate* keyDelegate = nullptr);

  virtual bool getPauseAdded() const { return pauseAdded_; }
  virtual void setPauseAdded(bool value) { pauseAdded_ = value; }
  virtual GameDelegate* getKeyDelegate() const { return keyDelegate_; }
  virtual void setKeyDelegate(GameDelegate* value) { keyDelegate_ = value; }

  void exitGame();

 protected:
  HardKeyLayer() = default;

  bool init() override;
  void update(float seconds) override;

 private:
  void onKeyReleased(engine::Key key);

  bool pauseAdded_ = false;
  GameDelegate* keyDelegate_ = nullptr;
  std::uint64_t frameCount_ = 0;
  // The next press counts as a first one.
  bool isArmed_ = true;
};
