#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/GameDelegate.h"
#include "core/MainLayer.h"
#include "engine/base/LifeToken.h"
#include "engine/base/Retained.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"
#include "scenes/lobby/LoadingLabel.h"

class UserModel;

// The short loading screen between the lobby and every online area. It warms the texture cache
// with a table's pictures in the user's board theme, signs in to the face-down game when that is
// the area, and then opens the area that the user model's game mode names. Its layer carries
// neither the main layer's name nor its tag: no host event reaches it.
class ThemeLoadingScene : public engine::ColorLayer, public GameDelegate {
 public:
  static constexpr ScreenRegistration kRegistration = ScreenRegistration::None;
  // An empty target room lets the table find or open a table by itself.
  static engine::Scene* createScene(const std::string& targetRoom);

  // The back key
  void onFirstKeyClick() override {}
  void onDoubleKey() override;

  virtual std::string getTargetRoom() const { return targetRoom_; }
  virtual void setTargetRoom(std::string room) { targetRoom_ = std::move(room); }

  // Timer keys of the pictures already in the cache, each followed by the picture's name.
  static constexpr char kSkipLoadedTimer[] = "skip_loaded_";

 protected:
  ThemeLoadingScene() = default;
  ~ThemeLoadingScene() override;

  void onEnter() override;
  void onExit() override;
  void update(float seconds) override;
  bool init() override;

 private:
  void loadLayer();
  void loadImages();
  void continueChain(int index);
  void imageLoadedConcurrently(int index);
  void onFinishLoadingImage();

  std::string targetRoom_;
  UserModel* model_ = nullptr;
  engine::Retained<LoadingLabel> label_;
  std::vector<std::string> pictures_;
  float elapsedTime_ = 0;
  float minimumStay_ = 1.25f;
  bool isEvenChainDone_ = false;
  bool isOddChainDone_ = false;
  bool isAllLoaded_ = false;
  // Declared last, so that it expires first.
  engine::LifeToken life_;
};
