#pragma once

#include <string>

#include "engine/base/Retained.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "popups/PopUpLayer.h"

class ChatConfigDelegate;
class PluginHelper;

// The form of the in-game menu: a seated player's, or a spectator's.
enum GAME_TYPE : int {
  GAME_TYPE_PLAY = 0,
  GAME_TYPE_WATCH = 1,
};

// The in-game menu that a table or a watched game lays over its board: the action buttons, which
// report to the opener and close the menu at once, and the chat, the switches and the clock, which
// work inside it. The opener owns it as its child "PAUSE_POPUP_LAYER"; open and close it with
// toggle(), which also gives the spectator's form.
class OnlinePopUp : public PopUpLayer {
 public:
  static constexpr char kName[] = "PAUSE_POPUP_LAYER";
  // The action row of the play form, and the watch form's play button.
  static constexpr char kPlayModeButton[] = "PLAY_MODE_BTN";
  // The two parts of the cover over a switched-off chat.
  static constexpr char kChatCover[] = "CHAT_COVER_BTN";
  // The frame of the refused-message notice.
  static constexpr char kChatFrame[] = "CHAT_FRAME";
  // The switches, which show the same pictures.
  static constexpr char kAutoNextSwitch[] = "AUTO_NEXT_SWITCH";
  static constexpr char kChatSwitch[] = "CHAT_SWITCH";
  static constexpr char kSoundSwitch[] = "SOUND_SWITCH";

  static OnlinePopUp* create() { return finishCreate(new OnlinePopUp); }

  // The screen's menu control and first back-key press: closes the screen's open menu, which
  // reports BUTTON_NONE, or opens a new one in the given form as the screen's child, with the
  // receiver and the chat flag set and the stored chat setting applied. Returns the new menu, or
  // null when it closed one or could not build one.
  static OnlinePopUp* toggle(engine::Node& screen, PopUpDelegate* receiver,
                             ChatConfigDelegate* chatFlag, GAME_TYPE form);
  // The host refused the user's last chat line: the menu open on the running screen's main layer
  // shows it; with none open there the event is only counted, and without a main layer nothing
  // happens.
  static void onChatInvalid();

  // The menu shows and closes at once, and reports before it leaves the tree.
  void appear() override;
  void disappear() override;
  using PopUpLayer::disappear;
  bool loadLayer() override;

  // Turns the built panel into the spectator's form; called once, right after it was made.
  void setWatchPopUp();

  // Chat. A message goes to the opponent in the play form and to the watched room in the watch
  // form; the sender sees it float up.
  void sendChatMsg(std::string text);
  // The host refused the last message.
  void onChatError();
  // Shows the stored chat setting on the switch and the chat area.
  void updateChatConfig();
  void turnChatFeature(bool on);
  virtual void editBoxReturn(engine::EditBox* box);
  virtual void editBoxEditingDidBegin(engine::EditBox* box);

  // Fields
  virtual GAME_TYPE getGameType() const { return gameType_; }
  virtual void setGameType(GAME_TYPE value) { gameType_ = value; }
  // Kept for the opener; the menu's chat switch changes the user's chat setting instead.
  virtual ChatConfigDelegate* getConfigDelegate() const { return configDelegate_; }
  virtual void setConfigDelegate(ChatConfigDelegate* value) { configDelegate_ = value; }

  // The clock, once a second.
  void tick(float seconds);
  void onSoundTouch(engine::Button* button);

 protected:
  OnlinePopUp() = default;

 private:
  // Building the panel, in its order.
  bool addBackdrop();
  bool addPlayRow();
  bool addEmoji();
  bool addQuickChat();
  bool addTextBox();
  bool addSwitches();
  bool addClock();
  bool addSendButton();
  bool addWatchRow();

  void onAutoNextTouch();
  void onChatSwitchTouch();
  void onSendTouch();
  engine::Button* addPanelButton(const std::string& picture, engine::Point anchor,
                                 engine::Point position);
  void countRepeat(const std::string& text);
  void showEcho(const std::string& text);

  GAME_TYPE gameType_ = GAME_TYPE_PLAY;
  ChatConfigDelegate* configDelegate_ = nullptr;
  engine::Retained<engine::Sprite> panel_;
  engine::Retained<engine::EditBox> textBox_;
  engine::Retained<engine::Button> chatSwitch_;
  engine::Retained<engine::Button> sendButton_;
  engine::Retained<engine::Button> autoNextSwitch_;
  PluginHelper* pluginHelper_ = nullptr;
  std::string lastChatText_;
  engine::Retained<engine::Label> clockLabel_;
  engine::Retained<engine::Label> nextMatchLabel_;
  float leftMargin_ = 296;
  float rightMargin_ = 1446;
  int repeatCount_ = 0;
};
