#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "board/BoardDelegate.h"
#include "board/BoardPicture.h"
#include "core/BoardTypes.h"
#include "core/GameResult.h"
#include "engine/base/LifeToken.h"
#include "engine/widgets/Sprite.h"

// One move of a watched or replayed game. The index is the ply number from 1 (red's plies are odd)
// for a live move, and 0 for a move read from a stored game.
struct ChessMove {
  int fromRow = 0;
  int fromCol = 0;
  int toRow = 0;
  int toCol = 0;
  int index = 0;
};

// What the watch boards of both variants share, over normal sides (`Hand`, for WatchBoard) or
// face-down ones (`BlindHand`, for BlindWatchBoard): a game the user does not play, shown on the
// board picture. A live room hands in each move in its sender's frame and is shown in red's frame;
// a stored game is shown as stored, in the frame of the player who played it. Moves are applied
// without a legality test, but a move that cannot be applied is dropped with a log line and still
// reported to the scene as handled, because the spectator scene waits for that report.
//
// The scene owns the board, adds its picture to its layer and is its delegate. The replay's waits
// run on the picture under kReplayTag; they end quietly once the board died, as the picture may
// live on in the scene for a frame. A subclass gives its event names in one record (Variant).
template <class Side>
class WatchBoardBase : public Side::DelegateType, public BoardPicture {
 public:
  using PieceT = typename Side::PieceType;
  using Map = std::array<std::array<UNIQUE_PIECE_TYPE, kBoardColumns>, kBoardRows>;
  using PieceMap = std::array<std::array<PieceT*, kBoardColumns>, kBoardRows>;

  // The action tag of the wait before a replay step.
  static constexpr int kReplayTag = 1234;
  static constexpr float kFirstStepDelay = 0.25f;
  // The replay speed is the wait between two steps, in seconds.
  static constexpr float kFastestReviewSpeed = 0.25f;
  static constexpr float kSlowestReviewSpeed = 2.5f;

  // What the two watch boards name apart; each board class holds one constant record,
  // filled by name, field by field.
  struct Variant {
    const char* replayStartedEvent = nullptr;
    const char* replayResumedEvent = nullptr;
    const char* nullPieceEvent = nullptr;
  };

  WatchBoardBase(const WatchBoardBase&) = delete;
  WatchBoardBase& operator=(const WatchBoardBase&) = delete;
  ~WatchBoardBase() override;

  // Set-up
  // Red at the bottom for a live room; for a stored game, when the local player was red.
  void addAllPlayerHands(bool redAtBottom);
  void addPieceFromHand(Side& hand);
  void updateSkin(int theme);
  void updatePiecePositionForHand(Side& hand);
  // Back to the start position; the move list stays.
  void resetBoard();

  // A live room
  // One move as the host sends it. Moves already played arrive with `download` until
  // downloadIdx runs out; they are then placed at once in the order of their indexes.
  virtual void onOtherMoves(int fromCol, int fromRow, int toCol, int toRow, int index,
                            bool download);
  // Sorted by index and placed at once, as at the end of a download; then moves make sounds.
  void loadMoveList(std::vector<ChessMove> moves);

  // A stored game
  // Appends the moves of a stored move text: four digits a move. A text that is not whole ends,
  // with a log line, at its last whole move.
  void parseMoveList(const std::string& text);
  // Starts the replay after a short wait, or resumes it at once.
  void watchGame();
  // One replay step, or the result once every move was shown. The argument is not read.
  void showGame(const std::vector<ChessMove>& moves = {});
  // One step without the end test.
  void showAMove(const ChessMove& move);
  // A piece in flight still lands; no step follows.
  void pauseReplay();
  // Shorten or lengthen the wait between replay steps; only while the replay runs.
  void speedUp();
  void slowDown();

  // Results
  void onGameOver(Side* side);
  void onDraw();
  void onOtherLeaveRoom();
  void handTimeOut(bool isRed);

  // Squares; null and EMPTY_SQUARE off the board.
  PieceT* getPieceAdGrid(int col, int row) const;
  UNIQUE_PIECE_TYPE getPieceTypeAtGrid(int col, int row) const;
  // Takes the piece on the square off the side.
  virtual void onPieceGetCaught(int col, int row, Side* side, bool destroy);

  Side& redHand() const { return *redHand_; }
  Side& greenHand() const { return *greenHand_; }
  const std::vector<ChessMove>& getMoveList() const { return moveList_; }

  // From the sides
  void onHandWin(Side* hand) override { onGameOver(hand); }
  void onHandLoose(Side* hand) override;
  bool onPieceOfHandSelected(Side*, PieceT*) override { return false; }
  void onPieceMoveToPos(Side* hand, PieceT* piece, int fromCol, int fromRow, int toCol, int toRow,
                        bool animated) override;
  void onPieceMoveToPos(Side* hand, PieceT* piece, int fromCol, int fromRow, int toCol, int toRow,
                        bool animated, bool instant) override;
  void onChaseCheck(Side*, PieceT*, int, int, int, int) override {}
  void onPieceStartToMove(Side*) override {}

  virtual int getGameMode() const { return gameMode_; }
  virtual void setGameMode(int value) { gameMode_ = value; }
  // Live moves applied so far.
  virtual int getMoveIdx() const { return moveIdx_; }
  virtual void setMoveIdx(int value) { moveIdx_ = value; }
  // Moves already played that the download has still to bring.
  virtual int getDownloadIdx() const { return downloadIdx_; }
  virtual void setDownloadIdx(int value) { downloadIdx_ = value; }
  virtual bool getIsSound() const { return isSound_; }
  virtual void setIsSound(bool value) { isSound_ = value; }
  // The game's number in the watched room; when odd, the players have swapped colours.
  virtual int getMatchIdx() const { return matchIdx_; }
  virtual void setMatchIdx(int value) { matchIdx_ = value; }
  // A replay step is in flight.
  virtual bool getPieceFlying() const { return pieceFlying_; }
  virtual void setPieceFlying(bool value) { pieceFlying_ = value; }
  // A replay runs.
  virtual bool getIsWatching() const { return isWatching_; }
  virtual void setIsWatching(bool value) { isWatching_ = value; }
  // The stored game's result, from the local player's view.
  virtual GAME_RESULT getHistoryResult() const { return historyResult_; }
  virtual void setHistoryResult(GAME_RESULT value) { historyResult_ = value; }
  // Replay steps started so far.
  virtual int getWatchMoved() const { return watchMoved_; }
  virtual void setWatchMoved(int value) { watchMoved_ = value; }

 protected:
  WatchBoardBase();

  virtual const Variant& variant() const = 0;
  // A live move was applied, in this board's frame.
  virtual void onMoveApplied(int, int, int, int) {}
  // A piece has landed on its square and is in the maps; the face-down board turns it over.
  virtual void onLanded(PieceT&, int, int) {}
  // The sides are set up for the first time and on the board.
  virtual void onSidesTakenIn() {}
  // The column a stored move's digit names on this board.
  virtual int storedColumn(int col) const { return col; }

  void putInMaps(int col, int row, PieceT* piece);
  // Shows the mark on the square, tagged with it.
  void placeOnSquare(engine::Sprite& mark, int col, int row);
  engine::LifeToken::Watch lifeWatch() const { return life_.watch(); }
  // Last squares of a landed move; -1 until one lands.
  int lastX0_ = -1;
  int lastY0_ = -1;
  int lastX_ = -1;
  int lastY_ = -1;
  Map types_{};
  PieceMap pieces_{};

 private:
  Side& moverOf(const PieceT& piece) const;
  // Why the move cannot be applied, or null.
  const char* dropReason(const Side& mover, int fromCol, int fromRow, int toCol, int toRow) const;
  void applyLiveMove(int fromCol, int fromRow, int toCol, int toRow, int index);
  void land(Side& mover, PieceT& piece, int fromCol, int fromRow, int toCol, int toRow,
            bool animated, bool instant);
  // Reports a move that could not be applied, so the scene's queue moves on.
  void reportDropped(bool isRedMove, bool instant, const char* operation, const std::string& why);
  bool isMovedByBottom(const Side& mover) const { return isMovedByBottom(&mover == &*redHand_); }
  bool isMovedByBottom(bool isRedMove) const { return isRedMove != (matchIdx_ % 2 != 0); }
  void scheduleStep(float delay);
  void setReviewSpeed(float speed, const char* event);
  void showResult(const char* text, const char* detail, const char* sound);

  int gameMode_ = 0;
  int moveIdx_ = 0;
  int downloadIdx_ = 0;
  bool isSound_ = false;
  int matchIdx_ = 0;
  bool pieceFlying_ = false;
  bool isWatching_ = false;
  GAME_RESULT historyResult_ = RESULT_DRAW;
  int watchMoved_ = 0;

  std::unique_ptr<Side> redHand_;
  std::unique_ptr<Side> greenHand_;
  std::vector<ChessMove> moveList_;
  // The replay's waits and the flights of the board's own pieces end quietly once it died.
  engine::LifeToken life_;
};
