#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/BoardDelegate.h"
#include "core/ChessUser.h"
#include "core/DownloadDelegate.h"
#include "core/GameDelegate.h"
#include "core/GameModes.h"
#include "core/MainLayer.h"
#include "engine/base/ListenerList.h"
#include "engine/base/Retained.h"
#include "engine/scene/ColorLayer.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "kit/BoardNotice.h"
#include "kit/CountryFlag.h"
#include "popups/ChatConfigDelegate.h"
#include "popups/PopUpDelegate.h"
#include "scenes/match/SeriesScore.h"
#include "scenes/match/TableClocks.h"

class OnlinePopUp;
class PluginHelper;
class UserModel;

// What a completed leave does, fixed before the table asks the host to leave its room.
enum LEAVEROOM_JOB : int {
  LEAVE_JOB_QUIT_APP = 0,
  LEAVE_JOB_NEXT_TABLE = 1,
  LEAVE_JOB_SEATED = 2,
};

// The phase of the game at a table. The host's events and the user's taps arrive in any order:
// each asks the phase whether it applies, and the table moves it only along the moves that
// TableScene::isAllowedMove() names.
enum class TablePhase {
  // No opponent yet, or back to the search after a leave.
  Searching,
  // An opponent (or the own room) waits for both starts.
  Seated,
  // The game runs under its start splash: it has not really begun, and costs nothing yet.
  Starting,
  // The game has really begun.
  Running,
  // A board error ended the game, which was refunded: nothing of it pays or is stored any more.
  Aborted,
  // The game has its result and is stored; its settlement follows.
  Result,
  // Score and coins counted, the result shown; the table waits for the next game.
  Settled,
  // The table asked the host to leave its room.
  Leaving,
};

// What the normal and the face-down table share that does not touch their boards: the members of a
// table with their accessors, the phase of its game, the player panels, the presence check, the
// coin credit, chat and spectators, and the trips to the background. LiveTable adds the game on its
// board; the host's events reach the running table through the main layer, which this class
// registers for both.
class TableScene : public engine::ColorLayer,
                   public BoardDelegate,
                   public PopUpDelegate,
                   public GameDelegate,
                   public DownloadDelegate,
                   public ChatConfigDelegate {
 public:
  static constexpr ScreenRegistration kRegistration = ScreenRegistration::Name;
  // Children of the table, at most one of each.
  static constexpr char kStartButton[] = "START_BTN";
  static constexpr char kCoverBoard[] = "COVER_BOARD_BTN";
  static constexpr char kFinishPopUp[] = "FINISH_POPUP";
  static constexpr char kPauseMenu[] = "PAUSE_POPUP_LAYER";
  static constexpr char kAudienceList[] = "AUDIENCE_LAYER";
  static constexpr char kMyProfile[] = "MY_PROFILE_POPUP";
  static constexpr char kOpponentProfile[] = "OPPONENT_PROFILE_POPUP";
  // The children that show a private room's number.
  static constexpr char kPrivateRoomLabel[] = "PRIVATE_ROOMID_LB";
  // Children of uiLayer.
  static constexpr char kMyAvatar[] = "MY_AVATAR";
  static constexpr char kOtherAvatar[] = "OTHER_AVATAR";
  static constexpr char kControlButton[] = "CONTROL_BTN";
  static constexpr char kRewardCoinLabel[] = "REWARD_COIN_LB";
  static constexpr char kChatFrame[] = "CHAT_FRAME";
  // Children of the opponent's info frame, and of the board picture.
  static constexpr char kOpponentFlag[] = "OPPONENT_COUNTRY_FLAG";
  static constexpr char kConnectionText[] = "CONNECTION_TEXT";
  // Timers.
  static constexpr char kPresenceTimer[] = "OPPONENT_ONLINE_STATUS_KEY";
  static constexpr char kSlowConnectionTimer[] = "SLOW_CONNECTION_KEY";
  static constexpr const char* kRebuildTimers[] = {"online_rebuild_name_a", "online_rebuild_name_b",
                                                   "online_rebuild_name_c"};
  // The tag of the country-name label under a flag.
  static constexpr int kCountryNameTag = ::kCountryNameTag;

  // What the two tables name, number or switch apart; each table class holds one constant record,
  // filled field by field in a constexpr function. The rule of both families: constants (names,
  // numbers, switches) go in the record; behaviour, code that builds or moves nodes, is a hook.
  struct Variant {
    const char* notEnoughCoinEvent = nullptr;
    const char* startPrivateGameEvent = nullptr;
    const char* writeSlowEvent = nullptr;
    const char* moveIndexTooBigEvent = nullptr;
    const char* abortLeaveEvent = nullptr;
    const char* autoStartMatchEvent = nullptr;
    const char* privateGameFinishEvent = nullptr;
    const char* showVideoEvent = nullptr;
    const char* getViewersEvent = nullptr;
    const char* hideNameEvent = nullptr;
    const char* showNameEvent = nullptr;
    // Logged when the host reports that the opponent's clock ran out before its move.
    const char* noMoveEvent = nullptr;
    // Null when the Yes to leaving logs nothing.
    const char* leaveYesEvent = nullptr;
    // Null when the home button after a game logs nothing.
    const char* smallHomeEvent = nullptr;
    GAME_MODE gameMode = MODE_CHESS;
    // The keys of the three name rebuild timers.
    const char* const* rebuildTimers = nullptr;
    // The local z-order of the questions, messages and the result popup on the table.
    int popUpZOrder = 0;
    // The room-ready report's move form says how the user's moves are sent.
    bool takesMoveMode = false;
    // A room-ready report that comes once the game has its result seats no one.
    bool ignoresRoomReadyOnceFinished = false;
    // A private room's number bar hides the next-table button.
    bool hidesNextTableForRoomNumber = false;
    // The opponent's presence dot is wiped when the game starts, not left to the opponent's start
    // report.
    bool clearsPresenceAtStart = false;
    // The raise of the tall boards on a tablet lifts the opponent's start mark too.
    bool raisesOtherStartMark = false;
    // The own country's name wraps at a fixed width on tablets too, not only on phones.
    bool wrapsMyCountryNameOnTablets = false;
    // Chat lines, their bars and emojis are drawn above everything, the boards included.
    bool drawsChatOnTop = false;
    // On a tablet the opponent's emoji rises above its place as far as the spectators' chat.
    bool raisesOpponentEmoji = false;
    // The cover that the eye lays over the final position is this many screen widths high; at 0,
    // as high as the board's picture.
    float eyeCoverWidths = 0;
  };

  TableScene(const TableScene&) = delete;
  TableScene& operator=(const TableScene&) = delete;
  ~TableScene() override;

  // Player panels
  // Posts the refresh of both names and the opponent's rating; the argument is not read.
  void updateUserNames(const std::string& unused = {});
  void displayMyInfo();
  void onSpriteDownloaded(engine::Sprite* sprite) override;
  void updateUserCountry(const std::string& uid, const std::string& countryCode);
  void scheduleDeferredNameLabelRebuild();
  void rebuildNameLabelsAfterSurfaceRestore();
  // The host's ratings of both players; the face-down table leaves out what is unknown.
  virtual void showElo(int myElo, int myWins, int myLosses, int otherElo, int otherWins,
                       int otherLosses);
  static std::string formatUserName(const std::string& name);
  // A name wider than its clip area shows from its left edge; a shorter one is centred.
  static void fitName(engine::Label& label, float clipWidth);

  // The opponent's presence
  void onUserWaveBack(const std::string& unused);
  void onOpponentOffline(float unused);
  void updateOpponentStatus(bool online);

  // Coins and scores
  void onCoinRewarded(int amount);
  void onVideoAdReady();
  void addScore(float mine, float opponent);

  // Chat and spectators
  void showChatMsg(const std::string& text);
  void showAudienceChatMsg(const std::string& name, const std::string& text);
  void showChatEmoji(const std::string& code);
  void showAudienceChatEmoji(const std::string& code);
  void updateAudienceCount(int count);
  void AddAnAudience(const std::string& uid, const std::string& name);

  // The application leaves the screen and comes back.
  void onAppEnterBackground();
  void onAppEnterForeground();

  // The phase
  TablePhase getPhase() const { return phase_; }
  // The moves of the phase; a phase may also stay as it is.
  static bool isAllowedMove(TablePhase from, TablePhase to);

  // The table's board, for the steps that only look at it.
  virtual engine::Sprite* boardPicture() const = 0;
  virtual int boardSkin() const = 0;
  // The board theme is a tall one and the device a tablet: some widgets sit 25 higher.
  bool isLongBoard() const;

  // Fields
  virtual int getBoardIdx() const { return boardIdx_; }
  virtual void setBoardIdx(int value) { boardIdx_ = value; }
  virtual GAME_MODE getGameMode() const { return gameMode_; }
  virtual void setGameMode(GAME_MODE value) { gameMode_ = value; }
  virtual float getLeftTime() const { return clocks_.leftTime; }
  virtual void setLeftTime(float value) { clocks_.leftTime = value; }
  virtual float getRightTime() const { return clocks_.rightTime; }
  virtual void setRightTime(float value) { clocks_.rightTime = value; }
  virtual float getMyTotalTime() const { return clocks_.myTotalTime; }
  virtual void setMyTotalTime(float value) { clocks_.myTotalTime = value; }
  virtual float getOtherTotalTime() const { return clocks_.otherTotalTime; }
  virtual void setOtherTotalTime(float value) { clocks_.otherTotalTime = value; }
  virtual bool getIsLeftThinking() const { return clocks_.isLeftThinking; }
  virtual void setIsLeftThinking(bool value) { clocks_.isLeftThinking = value; }
  // The game on the table has ended, or the table is being left.
  virtual bool getIsGameFinished() const;
  // The accessors of the phase's flags set the phase those flags describe.
  virtual void setIsGameFinished(bool value);
  virtual int getTutorCount() const { return tutorCount_; }
  virtual void setTutorCount(int value) { tutorCount_ = value; }
  virtual float getFlyS() const { return flyS_; }
  virtual void setFlyS(float value) { flyS_ = value; }
  virtual bool getIsTutorFinished() const { return isTutorFinished_; }
  virtual void setIsTutorFinished(bool value) { isTutorFinished_ = value; }
  virtual bool getIsControllMoving() const { return isControllMoving_; }
  virtual void setIsControllMoving(bool value) { isControllMoving_ = value; }
  virtual ChessUser* getMyUser() const { return myUser_; }
  virtual void setMyUser(ChessUser* value) { myUser_ = value; }
  virtual ChessUser* getOpponentUser() const { return opponentUser_.get(); }
  virtual void setOpponentUser(std::unique_ptr<ChessUser> value) {
    opponentUser_ = std::move(value);
  }
  virtual bool getIsMoveFirst() const { return isMoveFirst_; }
  virtual void setIsMoveFirst(bool value) { isMoveFirst_ = value; }
  // A game was started or resumed, and is not yet settled.
  virtual bool getIsGameStarted() const;
  virtual void setIsGameStarted(bool value);
  virtual bool getIStarted() const { return iStarted_; }
  virtual void setIStarted(bool value) { iStarted_ = value; }
  virtual bool getIWin() const { return iWin_; }
  virtual void setIWin(bool value) { iWin_ = value; }
  virtual bool getAutoReady() const { return autoReady_; }
  virtual void setAutoReady(bool value) { autoReady_ = value; }
  virtual bool getQuickAfterLeave() const { return quickAfterLeave_; }
  virtual void setQuickAfterLeave(bool value) { quickAfterLeave_ = value; }
  virtual bool getDrawRefused() const { return drawRefused_; }
  virtual void setDrawRefused(bool value) { drawRefused_ = value; }
  virtual std::string getMyUserName() const { return myUserName_; }
  virtual void setMyUserName(std::string value) { myUserName_ = std::move(value); }
  virtual std::string getOtherUserName() const { return otherUserName_; }
  virtual void setOtherUserName(std::string value) { otherUserName_ = std::move(value); }
  virtual std::string getOtherUid() const { return otherUid_; }
  virtual void setOtherUid(std::string value) { otherUid_ = std::move(value); }
  virtual float getWNameFr() const { return wNameFr_; }
  virtual void setWNameFr(float value) { wNameFr_ = value; }
  virtual float getMyCurrentWin() const { return series_.mine; }
  virtual void setMyCurrentWin(float value) { series_.mine = value; }
  virtual float getOpponentCurrentWin() const { return series_.opponent; }
  virtual void setOpponentCurrentWin(float value) { series_.opponent = value; }
  virtual LEAVEROOM_JOB getLeaveJob() const { return leaveJob_; }
  virtual void setLeaveJob(LEAVEROOM_JOB value) { leaveJob_ = value; }
  // A watched video's coins wait here until the app is back on the screen.
  virtual int getRewardedCoin() const { return rewardedCoin_; }
  virtual void setRewardedCoin(int value) { rewardedCoin_ = value; }
  virtual bool getTimeAleart() const { return timeAleart_; }
  virtual void setTimeAleart(bool value) { timeAleart_ = value; }
  virtual bool getScoreWritten() const { return scoreWritten_; }
  virtual void setScoreWritten(bool value) { scoreWritten_ = value; }
  // Whether the table is a private room: the user model holds it, for the game's result too.
  virtual bool getIsPrivate() const;
  virtual void setIsPrivate(bool value);
  virtual bool getIsAcceptChallenge() const { return isAcceptChallenge_; }
  virtual void setIsAcceptChallenge(bool value) { isAcceptChallenge_ = value; }
  virtual bool getIsJoinChallengeRoom() const { return isJoinChallengeRoom_; }
  virtual void setIsJoinChallengeRoom(bool value) { isJoinChallengeRoom_ = value; }
  virtual double getAleartID() const { return aleartID_; }
  virtual void setAleartID(double value) { aleartID_ = value; }
  virtual std::string getTargetRoom() const { return targetRoom_; }
  virtual void setTargetRoom(std::string value) { targetRoom_ = std::move(value); }

  // Widgets, for the steps of the table and for tests
  engine::Layer* getUiLayer() const { return uiLayer_.get(); }
  engine::Label* getMyNameLabel() const { return myNameLabel_.get(); }
  engine::Label* getOtherNameLabel() const { return otherNameLabel_.get(); }
  engine::Label* getMyTotalLabel() const { return myTotalLabel_.get(); }
  engine::Label* getOtherTotalLabel() const { return otherTotalLabel_.get(); }
  engine::Label* getMyMoveLabel() const { return myMoveLabel_.get(); }
  engine::Label* getOtherMoveLabel() const { return otherMoveLabel_.get(); }
  engine::Label* getMyScoreLabel() const { return myScoreLabel_.get(); }
  engine::Label* getOtherScoreLabel() const { return otherScoreLabel_.get(); }
  engine::Label* getChatLabel() const { return chatLabel_.get(); }
  engine::Sprite* getThinkingSpinner() const { return thinkingSpinner_.get(); }
  engine::Sprite* getSearchGlass() const { return searchGlass_.get(); }
  engine::Button* getMenuButton() const { return menuButton_.get(); }
  engine::Button* getNextTableButton() const { return nextTableButton_.get(); }
  engine::Button* getEyeButton() const { return eyeButton_.get(); }
  engine::Button* getMyAvatarButton() const { return myAvatarButton_.get(); }
  engine::Button* getOtherAvatarButton() const { return otherAvatarButton_.get(); }
  engine::Button* getAudienceIcon() const { return audienceIcon_.get(); }
  engine::Label* getAudienceCountLabel() const { return audienceCountLabel_.get(); }
  engine::Sprite* getMyInfoFrame() const { return myInfoFrame_.get(); }
  engine::Sprite* getOtherInfoFrame() const { return otherInfoFrame_.get(); }
  engine::Sprite* getMyStartMark() const { return myStartMark_.get(); }
  engine::Sprite* getOtherStartMark() const { return otherStartMark_.get(); }
  engine::Canvas* getPresenceDot() const { return presenceDot_.get(); }
  const std::vector<engine::Retained<engine::Node>>& getControlNodes() const {
    return controlNodes_;
  }
  bool getSlowConnectionShown() const { return slowConnectionShown_; }
  // The game being set up has not really begun for the user: an opponent who leaves aborts it.
  bool getStartPending() const;

 protected:
  TableScene();

  bool init() override;
  void onExit() override;

  // Moves the phase along one of its moves; the table asks the phase before it calls this.
  void moveTo(TablePhase next);
  // The phase that the two flags describe, the nearest to the present one.
  TablePhase phaseOf(bool started, bool finished) const;
  // The game is under way and has no result; an aborted game has ended.
  bool isGameRunning() const {
    return phase_ == TablePhase::Starting || phase_ == TablePhase::Running;
  }
  // No game is under way yet: the table searches or is seated.
  bool isBeforeGame() const {
    return phase_ == TablePhase::Searching || phase_ == TablePhase::Seated;
  }

  // The widgets of the screen, built in this order by the table's loadLayer.
  void addBackKeyLayer();
  void addTopButtons();
  void addPlayerPanels();
  void addCountryFlag();
  void addMyAvatarPicture();
  void addClockLabels();
  void startSearching();

  // The controls
  void onNextTableBtn();
  // The leave for the next table, the same step for the button and for the menu's answer, which
  // log their own events and of which only the answer ends the private room and the auto-next
  // choice.
  virtual void leaveForNextTable(const char* event, bool endsChoices) = 0;
  void onRightNameFrame();
  // The profile cards and the spectator list open on a second tap and close on the next.
  void onMyAvatarBtn();
  void onOtherAvatarBtn();
  void onAudienceBtn();
  // The START button and the result popup step back while a card is open.
  void showStartAndResult(bool visible);

  // The cards and the spectator list. False when the card could not be built.
  bool openMyCard();
  bool openOpponentCard(bool isAutoShow);
  void openAudienceList();
  void syncOpponentCardAvatar(engine::Sprite& picture);
  // Tells an open own card that the coins changed, and that a video closed or is ready.
  enum class CardNews { Coins, VideoClosed, VideoReady };
  void refreshMyCard(CardNews news);
  void passToAudienceList(const std::string& uid, const std::string& name);
  // The opponent's card is open and opened by itself when the opponent sat down.
  bool isOpponentCardAutoShown() const;

  // Chat lines
  // The line on the screen's chat label at the anchor and place, with its bar.
  void putChatLine(const std::string& line, engine::Point anchor, engine::Point position);
  float chatLineY() const;
  float audienceRaise() const;
  // Flies an emoji message's picture on the parent from the place, lifted as the chat is.
  void flyEmoji(const std::string& code, engine::Node& parent, engine::Point position);

  // Runs the renderer-recreated listener while the table is on the screen.
  void listenToRendererRecreation();
  // The user's own avatar picture over the avatar button.
  void placeMyAvatar(engine::Sprite& picture);
  // A "+n" or "-n" under the user's panel, beside a spinning coin.
  void showCoinChange(const std::string& text, float seconds);
  // A notice on the board picture, which by default waits 2 s and fades.
  void showBoardNotice(const std::string& text, const BoardNoticeLook& look = {});

  // What the variants call differently.
  virtual const Variant& variant() const = 0;
  virtual void leaveRoomOnHost() = 0;
  // Where the variants place things differently; each default is the normal table's.
  // The in-game menu has just been opened over the table.
  virtual void onMenuOpened(OnlinePopUp&) {}
  // Hangs a profile card on the table; `isAutoShow` is the opponent's card opened on arrival.
  virtual void attachCard(engine::Node& card, const char* name, bool isAutoShow);
  // A profile card was closed by its avatar button, or (`byItsButton` false) the table took away
  // the opponent's card that opened by itself.
  virtual void onCardClosed(bool /*byItsButton*/) {}
  // The next-table button closes the open cards first.
  virtual void closeCardsForNextTable();

  // Members with accessors, in their order
  int boardIdx_ = 1;
  GAME_MODE gameMode_ = MODE_CHESS;
  TableClocks clocks_;
  // In place of isGameFinished, isGameStarted and startPending, which it gives.
  TablePhase phase_ = TablePhase::Searching;
  int tutorCount_ = 0;
  float flyS_ = 0;
  bool isTutorFinished_ = true;
  bool isControllMoving_ = false;
  ChessUser* myUser_ = nullptr;
  std::unique_ptr<ChessUser> opponentUser_;
  bool isMoveFirst_ = false;
  bool iStarted_ = false;
  bool iWin_ = false;
  bool autoReady_ = false;
  bool quickAfterLeave_ = false;
  bool drawRefused_ = false;
  std::string myUserName_;
  std::string otherUserName_;
  std::string otherUid_;
  float wNameFr_ = 0;
  SeriesScore series_;
  LEAVEROOM_JOB leaveJob_ = LEAVE_JOB_NEXT_TABLE;
  int rewardedCoin_ = 0;
  bool timeAleart_ = false;
  bool scoreWritten_ = false;
  bool isAcceptChallenge_ = false;
  bool isJoinChallengeRoom_ = false;
  double aleartID_ = -1.0;
  std::string targetRoom_;

  // Further members
  engine::Size visibleSize_;
  engine::Retained<engine::Layer> uiLayer_;
  engine::Retained<engine::Label> myMoveLabel_;
  engine::Retained<engine::Label> otherMoveLabel_;
  engine::Retained<engine::Label> chatLabel_;
  PluginHelper* pluginHelper_ = nullptr;
  engine::Retained<engine::Label> myNameLabel_;
  engine::Retained<engine::Label> otherNameLabel_;
  engine::Retained<engine::Label> myTotalLabel_;
  engine::Retained<engine::Label> otherTotalLabel_;
  engine::Retained<engine::Sprite> thinkingSpinner_;
  engine::Retained<engine::Sprite> searchGlass_;
  engine::Retained<engine::Button> menuButton_;
  engine::Retained<engine::Button> nextTableButton_;
  engine::Retained<engine::Button> eyeButton_;
  engine::Retained<engine::Button> myAvatarButton_;
  engine::Retained<engine::Button> otherAvatarButton_;
  engine::Retained<engine::Label> myScoreLabel_;
  engine::Retained<engine::Label> otherScoreLabel_;
  engine::Retained<engine::Node> tutorNode_;
  engine::Retained<engine::Sprite> otherInfoFrame_;
  engine::Retained<engine::Sprite> myInfoFrame_;
  engine::Retained<engine::Sprite> myStartMark_;
  engine::Retained<engine::Sprite> otherStartMark_;
  engine::Retained<engine::Button> audienceIcon_;
  engine::Retained<engine::Label> audienceCountLabel_;
  std::vector<engine::Retained<engine::Node>> controlNodes_;
  engine::Retained<engine::Canvas> presenceDot_;
  UserModel* userModel_ = nullptr;
  bool slowConnectionShown_ = false;
  engine::Subscription rendererListener_;

  // The frames of the name panels, which the screen builds around the labels.
  engine::Retained<engine::Sprite> myNameFrame_;
  engine::Retained<engine::Sprite> otherNameFrame_;
};
