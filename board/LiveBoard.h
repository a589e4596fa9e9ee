#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board/BoardDelegate.h"
#include "board/BoardPicture.h"
#include "board/RuleBoard.h"
#include "core/GameResult.h"
#include "engine/base/Retained.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Sprite.h"

// What a live board did with a received move.
enum class ReceivedMove {
  // Refused, with a log line: nothing changed.
  Dropped,
  // Its piece flies.
  Played,
  // It came while the local piece flew: it is played when that piece lands.
  Held,
};

// What the live boards of both variants share, over normal sides (`Hand`, for OnlineBoard) or
// face-down ones (`BlindHand`, for BlindBoard): the picture with both sides on it; the local
// player's touches turned into moves (chosen, dragged, or armed ahead as a premove); the send of
// each move before it flies; the opponent's moves applied in the mirrored frame; the end of the
// game decided when a move lands; and the result operations.
//
// The scene owns the board, adds its picture to its layer and is its delegate. The board gives at
// most one result a game, to the host and to the scene: the first one decided. A subclass says how
// moves and results reach the host, and gives its event names in one record (Variant).
template <class Side>
class LiveBoard : public RuleBoardOf<Side>, public BoardPicture {
 public:
  using PieceT = typename Side::PieceType;
  using Rules = RuleBoardOf<Side>;
  // The rule board is a dependent base: its names are brought in here once.
  using Rules::bottomHand, Rules::topHand, Rules::otherHand, Rules::getPieceTypeAtGrid,
      Rules::getPieceAdGrid, Rules::rebuildMaps, Rules::playMove, Rules::getPieceAvailableMoves,
      Rules::isGridAvailable, Rules::isCatchEnemyAtPos, Rules::isPhaoGridAvailable,
      Rules::isPhaoCatchOtherPiece, Rules::isEnemyKingAtGrid, Rules::isEnemyKingAttacked,
      Rules::checkAttackedAfterPieceMoved, Rules::isPlayerKingAttacked, Rules::sortAvailableMoves,
      Rules::checkCanMove, Rules::getAvailableMoves, Rules::makeTrial, Rules::makeLandedTrial,
      Rules::undoTrial, Rules::getTrialDepth, Rules::checkOtherKingBeforeMove,
      Rules::checkPlayerKingBeforeMove, Rules::revertGameState;

  // The kinds of showInvalidMove().
  static constexpr int kEndlessChecks = 0;
  static constexpr int kEndlessChase = 1;
  // Children of the picture.
  static constexpr char kSuggestSprite[] = "SUGGEST_SPRITE";
  static constexpr char kDragCircle[] = "DRAG_CIRCLE";
  // The tag of a square's buttons and premove marks.
  static constexpr int squareTag(int col, int row) { return 900 + 10 * col + row; }

  // What the two boards name apart; each board class holds one constant record, filled
  // by name, field by field.
  struct Variant {
    const char* moveReceivedWhileFlyingEvent = nullptr;
    const char* nullPieceEvent = nullptr;
    const char* premoveFiredEvent = nullptr;
    const char* speedChangedEvent = nullptr;
  };

  ~LiveBoard() override;

  // Set-up
  void addAllPlayerHands();
  void addPieceFromHand(Side& hand);
  void addAllPremovePos();
  void updateSkin(int theme);
  // Which colour the local player is drawn in; the rules do not change.
  void iPlayGreen();
  void iPlayRed();
  void updatePiecePositionForHand(Side& hand);
  void updatePieceMoveBaseSpeed(float factor);

  // Choosing a move
  bool onPieceOfHandSelected(Side* hand, PieceT* piece) override;
  void onPieceOfHandMoved(Side* hand, PieceT* piece) override;
  void onPieceOfHandReleased(Side* hand, PieceT* piece) override;
  virtual void addSuggestPathWithPosVec(const TargetList& targets, PieceT* piece, Side* hand);
  void addSuggestPathWithPos(int col, int row, PieceT* piece, Side* hand);
  // Sends the local move and flies it, unless a repetition limit refuses it.
  virtual void posSelected(int toCol, int toRow, PieceT* piece, Side* hand);
  // True, with a message on the board, when the chosen local move would be the tenth check in a
  // row or the ninth attack in a row on the piece the opponent keeps moving.
  bool refuseRepetition(Side& hand, PieceT& piece, int toCol, int toRow);
  // Counts the move as a chase, or ends the chase; true means refuse.
  bool checkChasingBeforeMove(Side& hand, PieceT& piece, int toCol, int toRow);
  virtual void showInvalidMove(int kind);

  // The turns
  void lockBoard();
  // Begins the local turn and fires a premove armed before the game.
  void unlockBoard();
  // The opponent's live move, in the opponent's frame. One that comes while the local piece flies
  // is held and played at that landing, even when the game has its result by then: it is a ply of
  // the game from its arrival. The delegate hears of it.
  virtual ReceivedMove onOtherMoves(int fromCol, int fromRow, int toCol, int toRow);
  // A move played before the user came back to the game; `mine` moves are in the local frame.
  void syncMove(int fromCol, int fromRow, int toCol, int toRow, bool mine);
  // Applies a move in the local frame at once, without flight, sound or report.
  void onPieceMoveToPos(int fromCol, int fromRow, int toCol, int toRow);

  // The end of the game
  void onGameOver(Side* winner, GAME_WIN_TYPE winType);
  // Shows the result without reporting it: the other device did.
  void onGameOverUI(Side* winner, GAME_WIN_TYPE winType);
  void drawUI();
  void onDraw();
  void surrender();
  void onIWin(bool shownOnly);
  void onOtherWin();
  void onOtherLeaveRoom();
  // A clock ran out: the local one loses, the opponent's makes the board ask the host.
  void handTimeOut(bool own);
  bool isResultGiven() const { return isResultGiven_; }
  // A game begins on the board: it has no result yet.
  void beginGame() { isResultGiven_ = false; }
  // The local player left the running game: it has its result, so no later one is shown or
  // reported, and no armed premove is played.
  void abandonGame();
  // The moves as text, four digits a move (empty before the first move); the settings are saved.
  // Nothing keeps the text.
  std::string saveGame();

  // From the sides
  void onHandWin(Side* hand) override;
  void onHandLoose(Side* hand) override;
  using Rules::onPieceMoveToPos;
  void onPieceMoveToPos(Side* hand, PieceT* piece, int fromCol, int fromRow, int toCol, int toRow,
                        bool landed) override;
  void onChaseCheck(Side* hand, PieceT* piece, int fromCol, int fromRow, int toCol,
                    int toRow) override;
  void onPieceStartToMove(Side* hand) override;

  // The moves played, in the local frame.
  const MoveList& getMoveList() const { return moveList_; }
  // The premove marks, for the scene and the tests to read.
  engine::Sprite* getPremoveFromMark() const { return premoveFromMark_.get(); }
  engine::Sprite* getPremoveToMark() const { return premoveToMark_.get(); }

  virtual int getGameMode() const { return gameMode_; }
  virtual void setGameMode(int value) { gameMode_ = value; }
  // The ply number of the last move applied or sent, both players' alike.
  virtual int getMyMoveIndex() const { return myMoveIndex_; }
  virtual void setMyMoveIndex(int value) { myMoveIndex_ = value; }
  virtual bool getIsRedTurn() const { return isRedTurn_; }
  virtual void setIsRedTurn(bool value) { isRedTurn_ = value; }
  virtual bool getIsFirstMove() const { return isFirstMove_; }
  virtual void setIsFirstMove(bool value) { isFirstMove_ = value; }
  // Landed plies in a row without a capture.
  virtual int getNoCatch() const { return noCatch_; }
  virtual void setNoCatch(int value) { noCatch_ = value; }
  virtual int getKingCount() const { return kingCount_; }
  virtual void setKingCount(int value) { kingCount_ = value; }
  // The index of the piece the opponent moved last.
  virtual int getLastPieceIdx() const { return lastPieceIdx_; }
  virtual void setLastPieceIdx(int value) { lastPieceIdx_ = value; }
  // The local moves in a row that attacked that piece.
  virtual int getChaseCount() const { return chaseCount_; }
  virtual void setChaseCount(int value) { chaseCount_ = value; }
  // Captures still possible before the game is drawn for lack of material.
  virtual int getAttackerCount() const { return attackerCount_; }
  virtual void setAttackerCount(int value) { attackerCount_ = value; }
  virtual int getMoveMade() const { return moveMade_; }
  virtual void setMoveMade(int value) { moveMade_ = value; }
  virtual bool getPieceFlying() const { return pieceFlying_; }
  // The opponent's move is received and has not landed yet.
  bool isOtherMoveFlying() const { return pieceFlying_ && !isLocalMoveFlying_; }
  // A received move waits for the local piece to land.
  bool hasHeldMove() const { return heldMove_.has_value(); }
  // The plies of both players so far, counting the opponent's move in flight or held.
  int getLastPly() const { return myMoveIndex_ + (isOtherMoveFlying() || heldMove_ ? 1 : 0); }
  virtual void setPieceFlying(bool value) { pieceFlying_ = value; }
  // The colour the local player is drawn in.
  virtual PIECE_COLOR getMyColor() const { return myColor_; }
  virtual void setMyColor(PIECE_COLOR value) { myColor_ = value; }

 protected:
  using Rules::beginTrial, Rules::enterTrialMove, Rules::enterMove, Rules::isOffBoard,
      Rules::typeAt, Rules::pieceAt, Rules::putInMaps, Rules::clearAvailableMoves;

  // The counters of a local move, as they were before it was chosen.
  struct Counters {
    int attackerCount = 0;
    int noCatch = 0;
    int bottomAttack = 0;
    int topAttack = 0;
    int chaseCount = 0;
    int lastPieceIdx = 0;
  };

  explicit LiveBoard(int attackerCount) : attackerCount_(attackerCount) {}

  // How the variant speaks to the host.
  virtual void sendMove(int fromCol, int fromRow, int toCol, int toRow) = 0;
  virtual void reportResult(int result) = 0;
  // The opponent's clock ran out: does the move with this index exist?
  virtual void askForMove(int index) = 0;
  virtual const Variant& variant() const = 0;
  // The local move lands: true when it is taken back here instead, before it counts.
  virtual bool takesBackAtLanding(Side&, PieceT&, int /*fromCol*/, int /*fromRow*/) {
    return false;
  }
  // The move is in the maps and counted, before its check is tested; `isInstant` for a move
  // applied at once. The face-down board turns the piece over here.
  virtual void onMoveEntered(Side&, PieceT&, int, int, int, int, bool) {}
  // The landed move gives check to this side.
  virtual void showCheckOn(Side& inCheck) { inCheck.addKingAttackedFx(); }
  // A received move, in the local frame, checked and listed, starts to fly.
  virtual void flyReceived(int fromCol, int fromRow, int toCol, int toRow);

  // The steps of a landing, in their order.
  // Takes the piece on the target off for good, counting what is left to win with; a capture of
  // the last attacker draws. False when the target was empty.
  virtual bool takeCaptured(Side& mover, int toCol, int toRow);
  void markLastMove(Side& mover, PieceT& piece, int fromCol, int fromRow, int toCol, int toRow);
  // Begins the other side's turn; false, with the result, when it has no legal move.
  bool beginTurnOf(Side& mover);
  // Counts the quiet plies and plays the move's sound; true on the hundredth quiet ply.
  bool countQuietPly(bool isCapture);

  // Premoves
  void onSquareTouched(engine::Button& square);
  void markPremoveByPiece(PieceT& piece);
  // Fires the armed premove when it is still legal; after a landing it is also logged. Every
  // landing of the opponent's calls it, one that ended the game too.
  virtual void firePremove(bool afterLanding);
  void clearPremove();

  // The one door through which results leave the board: false when the game has its result.
  bool claimResult(GAME_RESULT result);
  // A draw decided here is shown, and reported when the local player made the deciding move.
  void decideDraw(bool isLocalMove);

  // The sending part of posSelected(): the move goes to the host, then flies. Once the game has
  // its result, nothing is sent.
  void sendAndFly(int toCol, int toRow, PieceT* piece, Side* hand);
  // True, with a log line, when the game has its result.
  bool refusesMoveAfterResult(const char* operation) const;
  void removeSuggestions();

  // For a take-back
  MoveList& moveList() { return moveList_; }
  const Counters& countersBeforeLocalMove() const { return beforeLocalMove_; }
  void restoreCounters(const Counters& counters);
  bool isLocalMoveFlying() const { return isLocalMoveFlying_; }
  // The local piece has come down without its move being entered.
  void endLocalFlight() { pieceFlying_ = isLocalMoveFlying_ = false; }

 private:
  void onMoveLanded(Side& hand, PieceT& piece, int fromCol, int fromRow, int toCol, int toRow);
  void playHeldMove();
  // The received move, in the local frame, is playable and follows the rules; otherwise it is
  // dropped, with a log line.
  bool isLegalReceivedMove(int fromCol, int fromRow, int toCol, int toRow);
  // The same for the reply that comes while the local piece flies, in the position that piece
  // lands in.
  bool isLegalOnceLanded(int fromCol, int fromRow, int toCol, int toRow);
  // A received move that cannot be applied is dropped, with a log line.
  bool isPlayable(const char* operation, const Side& mover, int fromCol, int fromRow, int toCol,
                  int toRow) const;
  // A playable received move is also among the mover's legal moves; otherwise it is dropped, with
  // a log line.
  bool followsTheRules(const char* operation, Side& mover, int fromCol, int fromRow, int toCol,
                       int toRow);
  engine::Point squareCenter(int col, int row) const;

  int gameMode_ = 0;
  int myMoveIndex_ = 0;
  bool isRedTurn_ = true;
  bool isFirstMove_ = true;
  int noCatch_ = 0;
  int kingCount_ = 0;
  int lastPieceIdx_ = -1;
  int chaseCount_ = 0;
  int attackerCount_;
  int moveMade_ = 0;
  bool pieceFlying_ = false;
  PIECE_COLOR myColor_ = RED;

  TargetList chaseTargets_;
  engine::Retained<engine::Sprite> premoveFromMark_;
  engine::Retained<engine::Sprite> premoveToMark_;
  MoveList moveList_;
  std::vector<engine::Retained<engine::Button>> suggestions_;
  engine::Retained<engine::Button> dropTarget_;
  Counters beforeLocalMove_;
  bool isLocalMoveFlying_ = false;
  // The opponent's move that came during the local flight, in the local frame; it is listed.
  struct HeldMove {
    int fromCol, fromRow, toCol, toRow;
  };
  std::optional<HeldMove> heldMove_;
  bool isResultGiven_ = false;
};
