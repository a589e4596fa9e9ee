#pragma once

#include <cstddef>
#include <string>

#include "core/GameDelegate.h"
#include "engine/base/Geometry.h"
#include "engine/base/Retained.h"
#include "engine/scene/ColorLayer.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/Sprite.h"
#include "popups/PopUpDelegate.h"

class UserModel;

// The panel on which the user asks the host for a new display name. It hangs on the running scene
// under kNodeName, where the host's answer finds it, and pays a one-time coin reward for the first
// accepted request on the device. It reports to nobody; its back button removes it.
class ChangeNamePopUp : public engine::ColorLayer, public GameDelegate, public PopUpDelegate {
 public:
  static constexpr char kNodeName[] = "CHANGE_NAME_POPUP";
  static constexpr int kZOrder = 99999;
  static constexpr char kSendingSpinner[] = "SENDING_REQUEST";
  static constexpr char kRewardLabel[] = "REWARD_COIN_LB";
  static constexpr int kRewardCoins = 50;
  static constexpr std::size_t kMaxNameCharacters = 30;

  static ChangeNamePopUp* create();
  // Makes one and puts it on the running scene, as every opener does; null when it cannot be built.
  static ChangeNamePopUp* openOnRunningScene();

  // The host's answer to the request: to the panel on the running scene, if any.
  static void onNameRequestSubmitted(int ok);

  void sendNameRequest();
  // Non-zero means accepted.
  void onRequestSubmitted(int ok);
  void onCoinRewarded(int amount);

  // The back key. A second press within the window ends the application.
  void onFirstKeyClick() override {}
  void onDoubleKey() override;
  // The on-screen keyboard covers the banner while the box is edited.
  void editBoxReturn(engine::EditBox& box);
  void editBoxEditingDidBegin(engine::EditBox& box);
  void onPopUpClose(POPUP_TYPE, POPUP_BUTTON_TYPE) override {}

  ChangeNamePopUp(const ChangeNamePopUp&) = delete;
  ChangeNamePopUp& operator=(const ChangeNamePopUp&) = delete;

 protected:
  ChangeNamePopUp() = default;

  bool init() override;

 private:
  bool loadLayer();
  bool addDecoration();
  bool addPanel();
  bool addNameBox();
  bool addButtons();
  void onConfirm();

  engine::Size visibleSize_;
  UserModel* userModel_ = nullptr;
  engine::Retained<engine::Sprite> avatarSprite_;
  engine::Retained<engine::Sprite> panelSprite_;
  engine::Retained<engine::Button> confirmButton_;
  engine::Retained<engine::EditBox> nameBox_;
};
