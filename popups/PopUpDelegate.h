#pragma once

// Which family of popup closed: every layer popup reports POPUP_TYPE_LAYER, every profile card
// POPUP_TYPE_PROFILE.
enum POPUP_TYPE : int {
  POPUP_TYPE_LAYER = 1,
  POPUP_TYPE_PROFILE = 2,
};

// The button that closed a popup. The screen that opened the popup decides what each one means.
// No button reports 7 or 26.
enum POPUP_BUTTON_TYPE : int {
  BUTTON_NONE = 0,
  BUTTON_RESUME = 1,
  BUTTON_NEW_GAME = 2,
  BUTTON_HOME = 3,
  BUTTON_SETTING = 4,
  BUTTON_DRAW = 5,
  BUTTON_RESIGN = 6,
  BUTTON_EXIT = 8,
  BUTTON_RESIGN_YES = 9,
  BUTTON_NO = 10,
  BUTTON_LEAVE_YES = 11,
  BUTTON_EXIT_YES = 12,
  BUTTON_DRAW_YES = 13,
  BUTTON_DRAW_ACCEPT = 14,
  BUTTON_DRAW_REFUSE = 15,
  BUTTON_OK = 16,
  BUTTON_SWAP_SIDES = 17,
  BUTTON_WATCH_VIDEO = 18,
  BUTTON_NEXT_TABLE = 19,
  BUTTON_START_MATCH = 20,
  BUTTON_ABORT_OK = 21,
  BUTTON_CLOSE_RESULT = 22,
  BUTTON_DELETE_ACCOUNT_YES = 23,
  BUTTON_PLAY_AFTER_LEAVE = 24,
  BUTTON_DELETE_MATCH_YES = 25,
  BUTTON_CHALLENGE_ACCEPT = 27,
  BUTTON_CHALLENGE_REJECT = 28,
  BUTTON_LOGIN_APPROVE = 29,
  BUTTON_LOGIN_DENY = 30,
};

// The screen that opened a popup, told once which button closed it. A popup reports before it
// leaves the tree, so the receiver may open the next popup from inside the report. The screen
// owns the popup as a child and so outlives it; the popup never retains its receiver.
class PopUpDelegate {
 public:
  virtual ~PopUpDelegate() = default;

  virtual void onPopUpClose(POPUP_TYPE type, POPUP_BUTTON_TYPE button) = 0;

  // A rewarded video started in answer to a popup is on screen.
  virtual bool getIsShowingVideo() const { return isShowingVideo_; }
  virtual void setIsShowingVideo(bool value) { isShowingVideo_ = value; }

 private:
  bool isShowingVideo_ = false;
};
