#pragma once

#include <optional>
#include <string>

#include "core/GameDelegate.h"
#include "core/MainLayer.h"
#include "engine/base/Geometry.h"
#include "engine/base/Retained.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "popups/PopUpDelegate.h"

class UserModel;

// The user's own profile, pushed over the menu: avatar and name, then both games' rating, wins and
// losses once the host has sent the full profile, and the account's controls (name change, copy
// id, device change, deletion). It asks for the profile once and takes only answers about the
// user, so a late answer about another player can neither rename the user nor replace the id.
class UserProfileScene : public engine::ColorLayer, public GameDelegate, public PopUpDelegate {
 public:
  static constexpr ScreenRegistration kRegistration = ScreenRegistration::Tag;
  static constexpr char kLoadingSpinner[] = "LOADING_INFO_SP";
  static constexpr char kSignUpErrorName[] = "SIGNUP_ERROR_POP";
  static constexpr int kSignUpErrorZOrder = 99999;

  static engine::Scene* createScene();
  ~UserProfileScene() override;

  // The host's answers
  void syncFullUserInfo(const std::string& uid, const std::string& name, int elo, int wins,
                        int losses, int blindElo, int blindWins, int blindLosses);
  // The user's avatar has been downloaded.
  void updateAvatar();
  void updateBasicText();
  // The name change has paid its reward: the hint on its button goes.
  void removeCoinELement();
  void syncBlindInfo(int elo, int wins, int losses);
  void onSignUpError();

  // The back key: a second press ends the app.
  void onFirstKeyClick() override {}
  void onDoubleKey() override;
  // The deletion question's answer.
  void onPopUpClose(POPUP_TYPE type, POPUP_BUTTON_TYPE button) override;

  UserProfileScene(const UserProfileScene&) = delete;
  UserProfileScene& operator=(const UserProfileScene&) = delete;

 protected:
  UserProfileScene() = default;

  bool init() override;

 private:
  struct StatColumn {
    float captionsTop;
    engine::Label* elo;
    engine::Label* wins;
    engine::Label* losses;
  };

  void loadLayer();
  void addAvatarAndName();
  void addChangeNameButton();
  void addAccountButtons();
  void addLoadingSpinner();
  bool isAboutTheUser(const std::string& uid) const;
  // Both columns are built by the first answer; later ones only rewrite the numbers.
  void showStats(int elo, int wins, int losses, int blindElo, int blindWins, int blindLosses);
  StatColumn addStatColumn(float x, const char* firstIcon, const char* secondIcon, float iconScale,
                           std::optional<float> captionsTop);
  void addCoinHint();
  void openDeleteQuestion();
  void copyUserId();
  void openDeviceChange();

  engine::Size visibleSize_;
  UserModel* userModel_ = nullptr;
  engine::Retained<engine::Sprite> avatarSprite_;
  engine::Retained<engine::Sprite> profileFrame_;
  engine::Retained<engine::Label> nameLabel_;
  engine::Retained<engine::Label> eloLabel_;
  engine::Retained<engine::Label> winLabel_;
  engine::Retained<engine::Label> loseLabel_;
  engine::Retained<engine::Label> blindEloLabel_;
  engine::Retained<engine::Label> blindWinLabel_;
  engine::Retained<engine::Label> blindLoseLabel_;
  engine::Retained<engine::Button> socialLoginBtn_;
  engine::Retained<engine::Button> changeNameBtn_;
  engine::Retained<engine::Button> deleteAccountBtn_;
  engine::Retained<engine::Button> copyIdBtn_;
  // The profile was asked for and no answer about the user came yet.
  bool isProfileRequested_ = false;
};
