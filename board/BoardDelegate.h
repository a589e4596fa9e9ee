#pragma once

#include <string>

#include "core/BoardTypes.h"

// How a game ended, as the scene is told: the side to move had no legal move (or a result came
// from the host while a piece was still flying), or any other way.
enum GAME_WIN_TYPE : int { WIN_NO_LEGAL_MOVE, WIN_OTHER };

// How the room's host sends moves; any value but the first two is the full form.
enum MOVE_MODE : int { MOVE_MODE_SHORT, MOVE_MODE_LITE, MOVE_MODE_FULL };

// What every board reports to its scene. The scene sets the link after it made the board and
// clears it before it lets the board go; the board never owns its delegate.
class BoardDelegate {
 public:
  virtual ~BoardDelegate() = default;

  virtual void onPlayerWin(const std::string& result, const std::string& detail,
                           GAME_WIN_TYPE winType) = 0;
  // A move has landed; true when the bottom side made it.
  virtual void onPlayerMoved(bool isBottom) = 0;
  // The watch boards: a move placed at once during a download.
  virtual void onPlayerMoved(bool, bool) {}
  virtual void updateUndoBtn(bool isEnabled) = 0;
  // The face-down boards report each capture with the captured piece's identity.
  virtual void onPieceGetCaught(PIECE_TYPE, PIECE_COLOR, bool) {}
  virtual void onPieceStartToMove() {}
  // A move from the host named an empty square; fatal for a replayed move.
  virtual void onGameError(bool) {}
  virtual void onPieceMovedBack() {}
  // A received move that the board held while the local piece flew was played at the landing.
  virtual void onHeldMovePlayed() {}
  // A watch board's general was taken: the game is over on the board and the screen leaves.
  virtual void onWatchEnded() {}
  // The opponent's remaining total time in minutes, for a move sent in the short form.
  virtual float getOtherTime() { return -1; }

  virtual int getMoveIdx() const { return moveIdx_; }
  virtual void setMoveIdx(int value) { moveIdx_ = value; }
  virtual int getTotalMove() const { return totalMove_; }
  virtual void setTotalMove(int value) { totalMove_ = value; }

  // The room's move form, set by the scene from its MOVE_MODE.
  bool shortMoveMode = false;
  bool liteMoveMode = false;

 private:
  int moveIdx_ = 0;
  int totalMove_ = 0;
};
