#pragma once

#include <memory>
#include <string>

#include "board/BlindBoard.h"
#include "engine/scene/Scene.h"
#include "scenes/match/LiveTable.h"
#include "scenes/match/LostPieces.h"

// The table of a face-down game (see LiveTable). Its own are the hidden layouts the players
// exchange at each start, the finished board kept on screen until the next game starts, the
// mirrored display board of the player who moves second, the trays of captured pieces with the
// double-tap reveal, the floating buttons that give way to the table's popups, and the face-down
// events and host calls. The scene owns the board and the previous board; a logic board owns its
// display board.
class BlindChessScene : public LiveTable<BlindBoard> {
 public:
  // Children of the table: the marks of both trays, and the tags of the two small buttons of a
  // finished game.
  static constexpr char kLostPiece[] = "LOST_PIECE";
  static constexpr int kPlayAgainTag = 1122;
  static constexpr int kHomeTag = 1234;
  static constexpr const char* kBlindRebuildTimers[] = {
      "blind_rebuild_name_a", "blind_rebuild_name_b", "blind_rebuild_name_c"};
  // One-shot timers of the trays.
  static constexpr char kReloadLostPiecesTimer[] = "reloadLostPieces";
  static constexpr char kResetShowPieceTimer[] = "resetShowPiece";

  static engine::Scene* createScene(const std::string& targetRoom, bool isPrivate,
                                    bool isAcceptChallenge, bool isJoinChallengeRoom);

  // Seating
  void onRoomCreated() override;

  // The screen
  void scaleBoard() override;
  void onPopUpClose(POPUP_TYPE type, POPUP_BUTTON_TYPE button) override;

  // Hidden layouts
  // The opponent's layout: stored, and applied to the present board.
  void updateOpenValues(const std::string& layout);
  // Both layouts at once, the opponent's first; the stored one is not changed.
  void updateMaps(const std::string& opponentLayout, const std::string& myLayout);

  // Captured pieces
  void onPieceGetCaught(PIECE_TYPE type, PIECE_COLOR color, bool isOpened) override;
  void sortMyLostMark(int key) { myLostPieces_.sortMark(key); }
  void sortOpponentLostMark(int key) { opponentLostPieces_.sortMark(key); }
  void showOpenTip();
  // Both trays during a game; the user's mark of this key flips (-1: none).
  void drawInGameLostPieces(int highlightKey);
  void reloadLostPieces(float unused);
  void resetShowPiece(float unused);
  // The opponent turned over one of the user's captured face-down pieces.
  void onPieceOpened(PIECE_TYPE type);
  // Both trays at the end of a game, every piece face up.
  void drawLostPieces();

  // Player panels
  void syncMyInfo(int wins, int losses, int elo);
  // A negative value is unknown and left as it is; the clocks stop.
  void showElo(int myElo, int myWins, int myLosses, int otherElo, int otherWins,
               int otherLosses) override;
  // Never called in play.
  void debug();
  void updateControlBtn(bool on);

  // The board on screen: the display board when the user moves second, else the board itself.
  engine::Sprite* boardPicture() const override;
  BlindBoard* getPreviousBoard() const { return previousBoard_.get(); }
  const LostPieces& getMyLostPieces() const { return myLostPieces_; }
  const LostPieces& getOpponentLostPieces() const { return opponentLostPieces_; }
  bool getIsShowPieceArmed() const { return isShowPieceArmed_; }

  virtual std::string getOpponentMap() const { return opponentMap_; }
  virtual void setOpponentMap(std::string value) { opponentMap_ = std::move(value); }

 protected:
  BlindChessScene() = default;
  ~BlindChessScene() override;

  bool init() override;
  void onEnter() override;

  const Variant& variant() const override;
  void requestSeat() override;
  void searchAgain() override;
  void leaveRoomOnHost() override;
  void surrenderOnHost() override;
  void sendStart() override;
  ChessUser* ownRecord() const override;

  void renewBoard(bool rebuild) override;
  void prepareBoardForStart() override;
  void beforeOtherMoveApplied(int index) override;
  void lockFinishedBoard() override;
  void onSmallButtonAdded(engine::Button& button, bool isHome) override;
  // The floating buttons' z-orders and the face-down panel rules.
  void onLayerLoaded() override;
  void onMenuOpened(OnlinePopUp& menu) override;
  void attachCard(engine::Node& card, const char* name, bool isAutoShow) override;
  void onCardClosed(bool byItsButton) override;
  // The face-down table's next-table button leaves the cards open.
  void closeCardsForNextTable() override {}

 private:
  // The display board of the second mover, in the logic board's place.
  void attachDisplayBoard();
  // The floating buttons step behind a popup (0) and come back above the boards.
  void setFloatingZOrder(float z);
  void resetLostPieces();
  // The marks of one tray; `final` draws the end-of-game form.
  void drawMyTray(int highlightKey, bool final);
  void drawOpponentTray(bool final);
  void onFaceDownMarkTapped(engine::Button& mark, int key);
  // The picture the trays and notices measure: the displayed board's.
  float trayEdge() const;

  std::string opponentMap_;
  LostPieces myLostPieces_;
  LostPieces opponentLostPieces_;
  bool isShowPieceArmed_ = false;
  std::unique_ptr<BlindBoard> previousBoard_;
};
