#pragma once

#include <optional>
#include <vector>

// A move of a watched room as the host sent it, in the mover's own frame.
struct PendingMove {
  int index;
  int fromCol;
  int fromRow;
  int toCol;
  int toRow;
};

// Puts the host's stream of a watched room's moves back in move order, one move a turn. A live
// move that comes ahead of its turn waits here; the spectator screen asks each frame for the move
// whose turn it is, hands it to its board, and pops it once the board has shown it. Owned by the
// screen; plain data, so a new match only clears it.
class SpectatorMoveQueue {
 public:
  // Whether the move goes to the board at once (a catch-up move, or one whose turn has come and
  // gone); otherwise it waits for its turn.
  bool add(const PendingMove& move, bool isSync);

  // The waiting move whose turn it is, the newest copy when the host sent it twice; each is given
  // out once, and then none until it was popped.
  std::optional<PendingMove> takeNext();
  // The board has shown the move of this turn: the next turn begins.
  void pop();
  // A match ended: nothing waits, and the next match starts at move 1.
  void clear();

  int getNewMoveIdx() const { return newMoveIdx_; }
  void setNewMoveIdx(int value) { newMoveIdx_ = value; }
  // Moves held, the one handed over included until it is popped.
  int waitingCount() const { return static_cast<int>(pendingMoves_.size()); }

 private:
  std::vector<PendingMove> pendingMoves_;
  // The entry handed to the board and not popped yet; -1 when there is none.
  int pendingPopIdx_ = -1;
  int newMoveIdx_ = 1;
};
