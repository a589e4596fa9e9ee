#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/BoardDelegate.h"
#include "core/ChessUser.h"
#include "core/DownloadDelegate.h"
#include "core/GameDelegate.h"
#include "core/GameModes.h"
#include "core/MainLayer.h"
#include "engine/base/LifeToken.h"
#include "engine/base/Retained.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "kit/CountryFlag.h"
#include "kit/GestureDelegate.h"
#include "popups/ChatConfigDelegate.h"
#include "popups/PopUpDelegate.h"
#include "scenes/watch/SpectatorClocks.h"
#include "scenes/watch/SpectatorMoveQueue.h"

class OtherProfilePopUp;
namespace engine {
class Scene;
}

// What the normal and the face-down spectator screen do alike: the top bar with both players, the
// ordered queue of the room's moves and the two clocks, the cycle of matches, leaving and the next
// room, chat, the spectator list, flags and challenges. The left panel shows the first player the
// host names, the right the second; the left plays red while the board's match index is even. A
// screen of each variant adds its board through the hooks below.
class SpectatorScene : public engine::ColorLayer,
                       public DownloadDelegate,
                       public PopUpDelegate,
                       public BoardDelegate,
                       public GameDelegate,
                       public ChatConfigDelegate,
                       public GestureDelegate {
 public:
  static constexpr ScreenRegistration kRegistration = ScreenRegistration::Name;
  // Children of the screen
  static constexpr char kUserLeavePopup[] = "USER_LEAVE_POPUP";
  static constexpr char kLoadingSpinner[] = "LOADING_SP";
  // Children of the top bar and its labels
  static constexpr char kLeftAvatar[] = "LEFT_AVATAR";
  static constexpr char kRightAvatar[] = "RIGHT_AVATAR";
  static constexpr char kUserFight[] = "USER_FIGHT";
  static constexpr char kOpponentFight[] = "OPPONENT_FIGHT";
  static constexpr char kChatFrame[] = "CHAT_FRAME";
  static constexpr char kCountryFlag[] = "OPPONENT_COUNTRY_FLAG";
  // The tag of an info label whose game clock runs, and of a flag's country name.
  static constexpr int kGameClockTag = 1;
  static constexpr int kCountryNameTag = ::kCountryNameTag;
  // The one-shot timer that shows the next queued move once the last one has rested.
  static constexpr char kPopMoveTimer[] = "popMove";
  static constexpr float kRestAfterMove = 0.4f;

  ~SpectatorScene() override;

  // What the two variants name, place or switch apart, the normal game's by default; each screen
  // class holds one constant record, filled field by field in a constexpr function. The rule of
  // both families: constants (names, numbers, switches) go in the record; behaviour, code that
  // builds or moves nodes, is a hook.
  struct Variant {
    const char* correctMoveEvent = nullptr;
    const char* viewersEvent = nullptr;
    const char* showNameEvent = nullptr;
    const char* hideNameEvent = nullptr;
    const char* playAfterLeaveEvent = nullptr;
    GAME_MODE playAfterLeaveMode = MODE_CHESS;
    const char* leftScoreText = nullptr;
    const char* rightScoreText = nullptr;
    const char* rightScoreBadge = nullptr;
    // No game clocks: the info labels always show the ratings.
    bool showsRatingsOnly = false;
    // Moves come in the packed form too, which carries the receiver's game clock.
    bool takesPackedMoves = false;
    // The players' chat follows the user's chat setting, the spectators' the screen's switch.
    bool swapsChatSwitches = false;
    // Chat is drawn above everything, the board and the trays of taken pieces included.
    bool drawsChatOnTop = false;
    bool ringsForChallenge = false;
    // On a tablet the series score is a row under the menu button, and the eye moves left.
    bool hasTabletScoreRow = false;
    int nextRoomCoverZ = 0;
  };

  // The room
  const std::string& getRoomId() const { return watchIdx_; }
  void setLeaveScene(bool value) { leaveScene_ = value; }

  // Players
  void displayUserInfo();
  void userInfoChanged(int side, int wins, int losses, int rating);
  void addScore(float left, float right);
  void onSpriteDownloaded(engine::Sprite* sprite) override;

  // Moves and clocks
  // A move in the packed form; dropped with a log line on a screen that takes none.
  void onPlayerMove(int index, int code, bool isSync);
  void onPlayerMove(int fromCol, int fromRow, int toCol, int toRow, int index, bool isSync);
  void handleLiteMove(int fromCol, int fromRow, int toCol, int toRow, int index, bool isSync);
  void syncAuditMoveIdx(int playedMoves);
  void setTime();
  void onPlayerWin(const std::string&, const std::string&, GAME_WIN_TYPE) override {}
  void onPlayerMoved(bool leftMoved) override;
  void onPlayerMoved(bool leftMoved, bool instant) override;
  void updateUndoBtn(bool) override {}
  void onWatchEnded() override { leaveToPrevious(); }

  // The match cycle and leaving
  void auditUserStart(int side);
  void replayGame();
  void auditGameFinish(int result);
  void onGameFinished(int result);
  void userLeave(int side, int creatorFlag);
  void roomEnded();
  void auditNext();
  void leaveRoomFinish();
  void exitApp();
  void onAppEnterBackground();
  void onAppEnterForeground();
  void onFirstKeyClick() override;
  void onDoubleKey() override { exitApp(); }
  void onGestureSwipe(GESTURE_DIRECTION direction) override;
  void onPopUpClose(POPUP_TYPE type, POPUP_BUTTON_TYPE button) override;
  // Stops watching for a table that opens in the screen's place; false, and nothing sent, when
  // the screen is already leaving.
  bool leaveForTable();
  // A new screen of this variant for the next room the host found.
  virtual engine::Scene* createNextRoom(const std::string& roomId) const = 0;
  virtual void swapRedGreen() = 0;

  // Chat, spectators, flags and challenges
  void updateUserCountry(const std::string& uid, const std::string& code);
  void showChatMsg(const std::string& text, bool isLeft);
  // A player's line as the host names the side: 0 the right panel, any other the left.
  void userChat(const std::string& text, int side) { showChatMsg(text, side != 0); }
  void showChatEmoji(const std::string& picture, bool isLeft);
  void showAudienceChatMsg(const std::string& name, const std::string& text);
  void showAudienceChatEmoji(const std::string& picture);
  void onEyeBtn();
  void AddAnAudience(const std::string& uid, const std::string& name);
  void updateAudienceCount(int count);
  void onChallengeReceived(const std::string& uid, int gameType);
  void syncFullUserInfo(const std::string& uid, const std::string& name,
                        const std::string& photoUrl, int elo, int wins, int losses, int blindElo,
                        int blindWins, int blindLosses);
  void onChallengeRejected(const std::string& uid);
  void showChallengeRejectedMsg();

  // Members
  virtual int getBoardIdx() const { return boardIdx_; }
  virtual void setBoardIdx(int value) { boardIdx_ = value; }
  virtual int getDownloadMoveIdx() const { return downloadMoveIdx_; }
  virtual void setDownloadMoveIdx(int value) { downloadMoveIdx_ = value; }
  virtual ChessUser* getLeftUser() const { return leftUser_.get(); }
  virtual ChessUser* getRightUser() const { return rightUser_.get(); }
  virtual int getDownloadTask() const { return downloadTask_; }
  virtual void setDownloadTask(int value) { downloadTask_ = value; }
  virtual bool getIsLeftThinking() const { return clocks_.getIsLeftThinking(); }
  virtual void setIsLeftThinking(bool value) { clocks_.setIsLeftThinking(value); }
  virtual float getWNameFr() const { return wNameFr_; }
  virtual bool getLeftStarted() const { return leftStarted_; }
  virtual bool getRightStarted() const { return rightStarted_; }
  virtual bool getGamePlaying() const { return gamePlaying_; }
  virtual bool getIsRedGreenSwap() const { return isRedGreenSwap_; }
  virtual bool getIsExitApp() const { return isExitApp_; }
  virtual bool getIsNextRoom() const { return isNextRoom_; }
  virtual void setIsNextRoom(bool value) { isNextRoom_ = value; }
  virtual bool getLeaveScene() const { return leaveScene_; }
  virtual bool getUserLeft() const { return userLeft_; }
  virtual std::string getLeftUid() const { return leftUid_; }
  virtual void setLeftUid(std::string value) { leftUid_ = std::move(value); }
  virtual std::string getRightUid() const { return rightUid_; }
  virtual void setRightUid(std::string value) { rightUid_ = std::move(value); }
  virtual int getNewMoveIdx() const { return queue_.getNewMoveIdx(); }
  virtual void setNewMoveIdx(int value) { queue_.setNewMoveIdx(value); }
  virtual int getChallengeGameType() const { return challengeGameType_; }
  virtual void setChallengeGameType(int value) { challengeGameType_ = value; }
  engine::Label* getAudienceLabel() const { return audienceLabel_.get(); }
  const SpectatorClocks& clocks() const { return clocks_; }

 protected:
  SpectatorScene();

  bool init() override;
  void onEnter() override;
  void onExit() override;
  void update(float seconds) override;

  void setRoomId(std::string roomId) { watchIdx_ = std::move(roomId); }
  engine::Size visibleSize() const { return visibleSize_; }
  engine::Layer* panelLayer() const { return panelLayer_.get(); }

  virtual const Variant& variant() const;

  // The variant's board. addBoard makes the first one, centred, red at the bottom, reporting to
  // the screen; replaceBoard drops the current one and makes the next match's.
  virtual void addBoard() = 0;
  virtual void replaceBoard() = 0;
  virtual engine::Sprite* boardPicture() const = 0;
  virtual int boardMatchIdx() const = 0;
  virtual void setBoardDownloadIdx(int playedMoves) = 0;
  virtual void setBoardSound(bool isOn) = 0;
  virtual void sendToBoard(const PendingMove& move, bool isSync) = 0;
  // The player-left message's "Play": the user takes the free seat of the watched room, at a
  // table of this screen's variant.
  virtual void playAfterLeave();
  // A new match's board of a screen whose view is turned; the normal screen turns it again.
  virtual void turnNewBoard() { swapRedGreen(); }
  // The new match's popups are gone, before its start picture shows.
  virtual void onNewMatch() {}
  // The match is over and its moves stopped, before the result shows.
  virtual void onMatchOver() {}
  // The board's picture at the scale its theme and the screen need.
  void scaleBoardPicture(engine::Sprite& picture) const;
  bool isSwapped() const { return isRedGreenSwap_; }
  void setSwapped(bool value) { isRedGreenSwap_ = value; }

 private:
  void loadLayer();
  void addPlayerPanels();
  // One player's panel and colour mark.
  void addPlayerPanel(bool isLeft);
  void addClocksAndAudience();
  bool showsTabletScoreRow() const;
  void addTabletScoreRow();
  void addLoadingSpinner(float scale);
  void onAvatarTapped(bool isLeft);
  void onNameTapped(bool isLeft);
  void toggleMenu(bool withChatConfig);
  void showBoardBubble(const std::string& text);
  // The line on the screen's chat label at the anchor and place, with its bubble; both stay at
  // least the shortest wait.
  void putChatLine(const std::string& text, engine::Point anchor, engine::Point position,
                   float shortestWait);
  void flyEmoji(const std::string& picture, engine::Node& parent, engine::Point position);
  void showTime(engine::Label& label, float seconds);
  void stopAuditingOnce();
  // False once the screen has left by any way: a second way out in the same frame would take
  // the screen beneath with it.
  bool startLeaving();
  void leaveToPrevious();
  engine::Label& infoLabel(bool isLeft) const {
    return isLeft ? *leftInfoLabel_ : *rightInfoLabel_;
  }
  OtherProfilePopUp* newestOpenChallengeCard() const;

  // Members
  int boardIdx_ = 1;
  std::unique_ptr<ChessUser> leftUser_;
  std::unique_ptr<ChessUser> rightUser_;
  std::string leftUid_;
  std::string rightUid_;
  int downloadTask_ = 0;
  float wNameFr_ = 0;
  bool leftStarted_ = false;
  bool rightStarted_ = false;
  bool gamePlaying_ = true;
  bool isRedGreenSwap_ = false;
  bool isExitApp_ = false;
  bool isNextRoom_ = true;
  bool leaveScene_ = false;
  bool userLeft_ = false;
  // stopAuditingRoom went out: the host no longer counts the user as a spectator.
  bool isStopSent_ = false;
  bool isLeaving_ = false;
  std::string watchIdx_;
  int challengeGameType_ = 0;
  // Received challenges' cards, newest last; a card closes itself, so each is watched, not held.
  std::vector<engine::Retained<OtherProfilePopUp>> challengeCards_;
  SpectatorMoveQueue queue_;
  int downloadMoveIdx_ = 0;
  SpectatorClocks clocks_;
  engine::Size visibleSize_;

  // Widgets
  engine::Retained<engine::Layer> panelLayer_;
  engine::Retained<engine::Button> menuButton_;
  engine::Retained<engine::Button> eyeButton_;
  engine::Retained<engine::Label> audienceLabel_;
  engine::Retained<engine::Button> leftAvatarButton_;
  engine::Retained<engine::Button> rightAvatarButton_;
  engine::Retained<engine::Sprite> leftNameFrame_;
  engine::Retained<engine::Sprite> rightNameFrame_;
  engine::Retained<engine::Label> leftNameLabel_;
  engine::Retained<engine::Label> rightNameLabel_;
  engine::Retained<engine::Sprite> leftInfoFrame_;
  engine::Retained<engine::Sprite> rightInfoFrame_;
  engine::Retained<engine::Label> leftInfoLabel_;
  engine::Retained<engine::Label> rightInfoLabel_;
  engine::Retained<engine::Label> leftMoveTimeLabel_;
  engine::Retained<engine::Label> rightMoveTimeLabel_;
  engine::Retained<engine::Sprite> leftScoreBadge_;
  engine::Retained<engine::Sprite> rightScoreBadge_;
  engine::Retained<engine::Label> leftScoreLabel_;
  engine::Retained<engine::Label> rightScoreLabel_;
  engine::Retained<engine::Sprite> redColorMark_;
  engine::Retained<engine::Sprite> greenColorMark_;
  engine::Retained<engine::Button> leftFlagButton_;
  engine::Retained<engine::Button> rightFlagButton_;
  engine::Retained<engine::Label> chatLabel_;
};
