#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Scene.h"
#include "popups/ConfirmPopUp.h"
#include "scenes/match/TableScene.h"
#include "scenes/match/TimeControl.h"

// The game of a live table on its board, the same for the normal board (OnlineBoard) and the
// face-down one: the screen, the seating, the start and reset of a game, the clocks and the
// connection, the end of a game, and the answers to the table's popups and back key. The scene
// owns the board; the board's picture hangs in the scene. A variant gives its names, numbers and
// switches in its record (TableScene::Variant), and its behaviour through the hooks below.
template <class Board>
class LiveTable : public TableScene {
 public:
  // Construction and time controls
  void setMatchAndMoveTime();
  void updateBoardAndPieceSkin(int theme);
  void updateBoardAndPieceSkin();
  void updateProfileCoin();

  // The screen: the shared widgets, then the variant's (onLayerLoaded).
  void loadLayer();
  virtual void scaleBoard();
  void onEyeBtn();
  void hideOrShowControlButtons();
  void finishTutor();

  // Seating
  void showWaiting();
  virtual void onRoomCreated();
  // The host's room-ready report, after the event has taken the players' names and records.
  // `moveMode` is the room's move form, which only a variant that takes one reads.
  void onRoomReady(bool flag, MOVE_MODE moveMode);
  // The room-ready steps from the board's colours on, which both variants take; `flag` skips the
  // opponent's card and the presence check.
  void seatOpponent(bool flag);
  void resetMatchSeriesIfOpponentChanged(const std::string& uid);
  void onOpponentLeaveRoom();
  void removeOpponentInfo();
  void roomDeleted();
  void leaveRoomFinished();
  void rescanRooms();

  // Start and resume
  void addStartBtn();
  void onStartBtn();
  void onUserStart(bool isMe, bool bothStarted);
  void startOnlineGame();
  void useCoin();
  void showMoveOrderNoticeAtGameStart();
  // True only when a finished game returns to the search: a fresh board.
  void resetGame(bool rebuildBoard);
  void resumeOnlineGame();
  void syncLastMoveIdx(int lastIndex);
  // The next game at this table: a reset, then the start pressed.
  void replayGame();
  void addBoard();
  void autoStartMatch();

  // Moves, clocks and connection
  void onPieceStartToMove() override;
  void onMyMoveWritten();
  void slowConnection(float unused);
  void labelDotEffect(engine::Label* label, int dots, const std::string& text);
  void reConnect();
  // An opponent's move as five ints: only the next index is applied.
  void onOtherMoves(int fromCol, int fromRow, int toCol, int toRow, int index, bool isReplay);
  void syncTime(float seconds);
  void checkAndSyncTime(int index);
  void updatePieceMoveTime();
  void onUserTimeOut(bool mine);
  void onMoveExist();
  // A received move the board held while the user's piece flew was played at its landing.
  void onHeldMovePlayed() override;

  // The end of a game
  void onPlayerWin(const std::string& resultText, const std::string& detail,
                   GAME_WIN_TYPE winType) override;
  // The settlement of a game the board ended; `resultText` is the popup's title.
  void onGameFinish(GAME_RESULT result, const std::string& resultText);
  void onGameError(bool fatal) override;
  void saveGame();
  // The host's result: 1 the user won, 0 a draw, any other value the opponent won.
  void onUserWin(int result);
  // The host found no move of the opponent's after its clock ran out: the user wins. The report
  // is logged whatever the phase.
  void onNoMove();

  // Popups, back key and leaving
  void onPopUpClose(POPUP_TYPE type, POPUP_BUTTON_TYPE button) override;
  void leaveRoomAndQuit();
  void onMenuBtn();
  void onFirstKeyClick() override;
  void onDoubleKey() override;
  void showDrawRequest();
  void showDrawRefuse();

  void onPlayerMoved(bool) override {}
  void updateUndoBtn(bool) override {}

  engine::Sprite* boardPicture() const override { return board_ ? board_->getSprite() : nullptr; }
  int boardSkin() const override { return board_ ? board_->getSkin() : 0; }
  virtual Board* getBoard() const { return board_.get(); }

 protected:
  // The private room's number over the board, shown once to the room's creator.
  struct RoomNumberBar {
    engine::Retained<engine::Sprite> bar;
    engine::Retained<engine::Label> label;
    engine::Retained<engine::Button> copy;
    engine::Retained<engine::Label> copyLabel;
  };

  LiveTable() = default;
  ~LiveTable() override;

  bool init() override;
  void onEnter() override;
  // The clock.
  void update(float seconds) override;

  // Fills what createScene gives, then the clocks.
  void openFor(std::string targetRoom, bool isPrivate, bool isAcceptChallenge,
               bool isJoinChallengeRoom);

  // How the variant speaks to the host.
  // The request of the entry hook, by the first case that holds.
  virtual void requestSeat() = 0;
  // A new search by the user model's time mode.
  virtual void searchAgain() = 0;
  virtual void surrenderOnHost() = 0;
  // The user is ready to start.
  virtual void sendStart() = 0;
  // The user's record of this variant.
  virtual ChessUser* ownRecord() const = 0;

  // Steps where the face-down table differs; each default is the normal table's.
  // The board step of resetGame(): only a rebuild replaces the board.
  virtual void renewBoard(bool rebuild);
  // The board step of startOnlineGame(), before the colours: a board that has been played on is
  // rebuilt.
  virtual void prepareBoardForStart();
  // Runs before an opponent's move that passed the index checks is applied.
  virtual void beforeOtherMoveApplied(int) {}
  // The board step at the end of a game.
  virtual void lockFinishedBoard();
  // The play-again and home buttons of a finished game's final position, once made.
  virtual void onSmallButtonAdded(engine::Button&, bool) {}
  // The shared screen stands; the variant lays its own rules over it.
  virtual void onLayerLoaded() {}

  // The opponent's turn that a received move ends, to be handed over once the board plays it.
  struct OpponentTurn {
    int index = 0;
    // The packed form carries the user's remaining time instead of asking for a sync.
    bool isPacked = false;
    std::optional<float> myTotalTime;
  };
  // The index checks of a received move, once the phase accepts it: only the next index applies.
  bool acceptsOpponentMove(int index, bool isReplay);
  // Plays the opponent's live move on the board; the turn passes to the user once it is played.
  void playOpponentMove(int fromCol, int fromRow, int toCol, int toRow, const OpponentTurn& turn);
  // The user's clock runs again from the full allowance.
  void beginUserTurn(const OpponentTurn& turn);
  void lowerMyTotalTime(float seconds);

  // Shared steps
  // A player's start of the next game shows on that player's mark.
  void showStartMark(engine::Sprite& mark);
  void searchByTimeMode(void (PluginHelper::*scanTime)(int), void (PluginHelper::*scanAll)());
  // Replaces the board by a new one of the table's theme, placed and connected.
  void rebuildBoard();
  // What a leave for the lobby does besides leaving.
  enum class MenuLeave {
    // The private room and the auto-next choice stay set.
    KeepFlags,
    // Both end with the table.
    ClearFlags,
    // Both end, and the advertisement splash comes before the menu.
    ClearFlagsThroughAdvert,
  };
  // Every way to the lobby: the game counts as finished, the host is told, and the menu (or the
  // splash before it) replaces the table.
  void leaveToMenu(MenuLeave how);
  void leaveForNextTable(const char* event, bool endsChoices) override;
  // The answers Yes to leaving and to exiting during a game: a running game is resigned and stored
  // as lost, then the table leaves for the menu through the advertisement or out of the app.
  void resignAndLeave(bool quitsApp);
  // The first step of every leave: a game with its result is settled, and the game stops.
  void beginLeaving();
  // The game stops for good: no clock runs, the board takes no move and gives no result.
  void stopGame();
  // The private room and the auto-next choice end: the user model's flags and the table's own.
  void clearPrivateAndAutoNext();
  // Replaces the table by a new menu; nothing is sent to the host.
  void openMenu();
  void stopAlarm();
  void askLeaveRoom();
  void askExit();
  void askConfirm(CONFIRM_TYPE type, const char* englishTitle, const char* englishMessage,
                  const char* vietnameseTitle, const char* vietnameseMessage);
  // The opponent's name as a game is stored: at most 18 bytes.
  std::string storedOpponentName() const;
  void showTotalLabels();
  // The per-move reset of the side whose turn begins, and its label.
  void resetPerMoveClock(bool mine);
  void applyPieceSpeed();
  // The ply with this index was the user's.
  bool isOwnPly(int index) const;
  // A transparent button over the board, this high, that swallows every touch.
  void addBoardCover(float height);
  // The board picture's height on the screen.
  float boardCoverHeight() const;
  // The steps of scaleBoard() for the room number's bar: made over the board picture at its
  // theme's scale while the user model holds a number, which it then forgets; on a wide tablet,
  // scaled by k.
  void addRoomNumberBar(const engine::Sprite& picture);
  void scaleRoomNumberBar(const engine::Sprite& picture, float k);

  // The end of a game, in its two halves: the count of its score and coins, then the popup and
  // what follows it. A game that has its result when the table leaves or resets gets the count.
  void settleGame(GAME_RESULT result);
  void showResult(const std::string& resultText);
  void settleResult();
  // The end of the start splash of the game it was started for.
  void onSplashEnded(int game);
  // The ply of the user's whose write the host answers now: the oldest unanswered one, or the
  // last ply when none is known to wait.
  int answerOldestWrite();
  // The writes that a later ply follows were stored: no refusal is theirs.
  void forgetRepliedWrites();
  // A new game or a reset: nothing of the last game waits, no watchdog of its runs and no
  // question about it stays open.
  void forgetLastGame();

  std::unique_ptr<Board> board_;
  RoomNumberBar roomBar_;
  // Counts the games started at this table: a delayed step acts only on the game that started it.
  int game_ = 0;
  // The result of the game in the phase Result, until its settlement.
  GAME_RESULT pendingResult_ = RESULT_DRAW;
  // The turn of a received move the board holds until the user's piece lands.
  std::optional<OpponentTurn> heldTurn_;
  // The user's plies sent and not yet answered by the host, oldest first: the host answers them
  // in order, and an answer carries no ply of its own.
  std::deque<int> unansweredWrites_;
};
