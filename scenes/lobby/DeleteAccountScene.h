#pragma once

#include <functional>
#include <string>

#include "core/GameDelegate.h"
#include "core/MainLayer.h"
#include "engine/base/Geometry.h"
#include "engine/base/Retained.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "popups/PopUpDelegate.h"

class UserModel;

// Deletes the user's account. Building it wipes the avatar and the user's record in memory;
// entering it asks the host to delete the account; the host's report forgets the stored settings
// and offers to play again as a fresh install or to leave. The finished games stay on the device.
class DeleteAccountScene : public engine::ColorLayer, public GameDelegate, public PopUpDelegate {
 public:
  static constexpr ScreenRegistration kRegistration = ScreenRegistration::Tag;
  static constexpr char kLoadingSpinner[] = "LOADING_INFO_SP";

  static engine::Scene* createScene();

  // The host has deleted the account.
  void onAccountDataDeleted();

  // The back key: a second press ends the app.
  void onFirstKeyClick() override {}
  void onDoubleKey() override;
  void onPopUpClose(POPUP_TYPE, POPUP_BUTTON_TYPE) override {}

  DeleteAccountScene(const DeleteAccountScene&) = delete;
  DeleteAccountScene& operator=(const DeleteAccountScene&) = delete;

 protected:
  DeleteAccountScene() = default;

  void onEnter() override;
  bool init() override;

 private:
  void loadLayer();
  void wipeLocalAccount();
  void addChoiceButtons();
  void addChoiceButton(const std::string& title, engine::Point anchor, float x,
                       std::function<void()> action);
  void playAgain();

  engine::Size visibleSize_;
  UserModel* userModel_ = nullptr;
  engine::Retained<engine::Sprite> deleteFrame_;
  engine::Retained<engine::Label> statusLabel_;
};
