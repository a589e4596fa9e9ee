#pragma once

#include "core/GameDelegate.h"
#include "engine/base/Geometry.h"
#include "engine/base/Retained.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "popups/PopUpDelegate.h"
#include "popups/ProfileButtonRow.h"

class UserModel;

// The user's own card over a game table: picture, name and ratings, the coins with a rewarded
// video to earn more, the name change, and the close, start and next-table buttons. Each of those
// reports POPUP_TYPE_PROFILE to the table, when set as the delegate, and then removes the card.
// The card answers its own dialogs.
class UserProfilePopUp : public engine::Layer, public GameDelegate, public PopUpDelegate {
 public:
  static constexpr char kNodeName[] = "MY_PROFILE_POPUP";
  static constexpr int kFrameTag = 1235;
  static constexpr int kCloseTag = ProfileButtonRow::kCloseTag;
  static constexpr int kStartTag = ProfileButtonRow::kStartTag;
  static constexpr int kNextTag = ProfileButtonRow::kNextTag;

  static UserProfilePopUp* create();
  ~UserProfilePopUp() override;

  // Building and updating
  bool loadLayer();
  // Leaves only the close button in the row.
  void hideNextBtn();
  void loadBlindGameInfo(int wins, int losses, int elo);
  void updateCoinValue();
  void onVideoAdReady();
  void onVideoAdClosed();
  void updateAvatar();

  // The back key. A second press within the window ends the application.
  void onFirstKeyClick() override {}
  void onDoubleKey() override;
  // The answers of the card's own dialogs.
  void onPopUpClose(POPUP_TYPE type, POPUP_BUTTON_TYPE button) override;

  virtual PopUpDelegate* getDelegate() const { return delegate_; }
  virtual void setDelegate(PopUpDelegate* value) { delegate_ = value; }

  UserProfilePopUp(const UserProfilePopUp&) = delete;
  UserProfilePopUp& operator=(const UserProfilePopUp&) = delete;

 protected:
  UserProfilePopUp() = default;

  bool init() override;

 private:
  bool addAvatarAndName();
  void addStats();
  bool addCoinBar();
  bool addButtonRow();
  // Reports the button, when there is a delegate, and leaves.
  void close(POPUP_BUTTON_TYPE button);
  engine::Node* frameChildTagged(int tag) const;

  PopUpDelegate* delegate_ = nullptr;
  engine::Size visibleSize_;
  UserModel* userModel_ = nullptr;
  engine::Retained<engine::Sprite> frame_;
  engine::Retained<engine::Sprite> avatar_;
  engine::Retained<engine::Sprite> coinIcon_;
  engine::Retained<engine::Sprite> spinner_;
  engine::Retained<engine::Label> nameLabel_;
  engine::Retained<engine::Label> eloLabel_;
  engine::Retained<engine::Label> winsLabel_;
  engine::Retained<engine::Label> lossesLabel_;
  engine::Retained<engine::Label> lossesCaption_;
  engine::Retained<engine::Label> coinLabel_;
  engine::Retained<engine::Label> plusLabel_;
  engine::Retained<engine::Button> signInButton_;
  engine::Retained<engine::Button> videoButton_;
  engine::Retained<engine::Button> penButton_;
};
