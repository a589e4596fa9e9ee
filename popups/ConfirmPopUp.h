#pragma once

#include <string>

#include "engine/base/Retained.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "popups/PopUpLayer.h"

// The variants of the dialog: they fix its buttons, their art and what each button reports. A
// question is filled by addInfo(), a message by addMessage().
enum CONFIRM_TYPE : int {
  CONFIRM_RESIGN = 0,
  CONFIRM_LEAVE_ROOM = 1,
  CONFIRM_EXIT = 2,
  CONFIRM_OFFER_DRAW = 3,
  CONFIRM_ANSWER_DRAW = 4,
  CONFIRM_INFO = 5,
  // Its Yes is the video button, and a close button stands in for No.
  CONFIRM_WATCH_VIDEO = 6,
  CONFIRM_UNFOLLOW = 7,
  CONFIRM_GAME_ABORTED = 8,
  CONFIRM_BACK_TO_MENU = 9,
  // Red title; Yes must be tapped three times, counting down on the button.
  CONFIRM_DELETE_ACCOUNT = 10,
  CONFIRM_DELETE_MATCH = 11,
  // A question, or a message whose OK goes home.
  CONFIRM_LOGIN_REQUEST = 12,
};

// The one dialog for yes/no questions and for messages with an OK button. It dims the screen and
// keeps every touch from it, shows the inline banner while it lives, and reports and leaves at
// once. The buttons read the variant when tapped, so it may be set after the dialog is filled.
class ConfirmPopUp : public PopUpLayer {
 public:
  static ConfirmPopUp* create();
  ~ConfirmPopUp() override;

  // Filling. Only the unfollow and login-request questions raise their message.
  void addInfo(const std::string& title, const std::string& message, bool raised);
  // The lines wrap at the width when it is above 0.
  void addMessage(const std::string& message, const std::string& title, float wrapWidth);
  // The player-left message of a watched room.
  void addAuditLeftMessage(const std::string& message);

  // Fields
  virtual CONFIRM_TYPE getYesType() const { return yesType_; }
  virtual void setYesType(CONFIRM_TYPE value) { yesType_ = value; }
  // The rose form of the video question: the reward is roses, not coins.
  virtual bool getIsRoseItem() const { return isRoseItem_; }
  virtual void setIsRoseItem(bool value) { isRoseItem_ = value; }

  // No animation either way.
  void appear() override;
  using PopUpLayer::disappear;
  void disappear() override;
  bool loadLayer() override;

 protected:
  ConfirmPopUp() = default;

 private:
  // The parts of the panel. A button is null when its picture is missing.
  engine::Label& addPanelLabel(const std::string& text, float fontSize, engine::Point position);
  engine::Button* addTextButton(const std::string& title, engine::Point anchor,
                                engine::Point position);
  engine::Button* addVideoButton();
  void addCloseButton();
  void addCountdown(engine::Button& yesButton);
  void onYes(engine::Button& yesButton);
  void onNo();
  void onOk(engine::Button& okButton);

  CONFIRM_TYPE yesType_ = CONFIRM_INFO;
  bool isRoseItem_ = false;
  engine::Retained<engine::Sprite> panelSprite_;
  int yesCountdown_ = 3;
  engine::Retained<engine::Label> countdownLabel_;
};
