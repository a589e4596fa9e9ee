#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "core/GameDelegate.h"
#include "core/MainLayer.h"
#include "engine/base/Geometry.h"
#include "engine/base/Retained.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "popups/PopUpDelegate.h"
#include "scenes/lobby/DigitKeypad.h"

class UserModel;

// Moves the account to another phone with a one-time code. On the old device it draws and shows
// the code and answers the new device's sign-in request; on the new device the code is typed on
// the keypad and the account behind it is taken over, keeping this device's coins. Either way the
// app ends on the last message's OK, so that the next start signs in as the settings now say.
class LoginScene : public engine::ColorLayer, public GameDelegate, public PopUpDelegate {
 public:
  static constexpr ScreenRegistration kRegistration = ScreenRegistration::Name;
  // A typed code needs this many digits; the keypad takes at most kMaxTyped.
  static constexpr std::size_t kMinTyped = 5;
  static constexpr std::size_t kMaxTyped = 8;
  static constexpr int kLowestCode = 100000;
  static constexpr int kHighestCode = 999999;

  static engine::Scene* createScene();

  // The host's events. Old device: a new device asks to sign in; the approval went through.
  void onLoginRequestRcv(const std::string& device);
  void didApprovedLoginRequest();
  // New device: the old device's answer (non-zero approves); no account is behind the code; the
  // request waits for the old device.
  void onLoginAnswerRcv(int approved, const std::string& uid);
  void onUserIDNotFound();
  void onNewDeviceInfoSent();

  // The back key does nothing here: only the home button leaves.
  void onFirstKeyClick() override {}
  void onDoubleKey() override {}
  void onPopUpClose(POPUP_TYPE type, POPUP_BUTTON_TYPE button) override;

  LoginScene(const LoginScene&) = delete;
  LoginScene& operator=(const LoginScene&) = delete;

 protected:
  LoginScene() = default;

  bool init() override;

 private:
  void loadLayer();
  void addHomeButton();
  void addCodeCreation();
  void addCodeEntry();
  void fitTablet();

  void createLoginCode();
  void setCreateButtonEnabled(bool enabled);
  void onOkBtn();
  void saveNewAccountInfo(const std::string& uid);
  void signOut();
  void showMessage(const std::string& message, const std::string& title);
  void onHomeBtn();

  engine::Size visibleSize_;
  engine::Retained<engine::Sprite> loginBackground_;
  UserModel* userModel_ = nullptr;
  engine::Retained<engine::Layer> buttonLayer_;
  // The typed digits, the input label and the search spinner.
  std::unique_ptr<DigitKeypad> keypad_;
  engine::Retained<engine::Label> codeLabel_;
  int ownCode_ = 0;
  bool closeOnOk_ = false;
  engine::Retained<engine::Button> createCodeBtn_;
};
