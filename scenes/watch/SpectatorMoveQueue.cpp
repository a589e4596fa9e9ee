/*
 * Holds early moves unsorted and finds the due one by its index, with one entry handed out at a
 * time.
 */
#include "scenes/watch/SpectatorMoveQueue.h"

bool SpectatorMoveQueue::add(const PendingMove& move, bool isSync) {
  if (isSync || move.index < newMoveIdx_) return true;
  pendingMoves_.push_back(move);
  return false;
}

std::optional<PendingMove> SpectatorMoveQueue::takeNext() {
  if (pendingPopIdx_ >= 0) return std::nullopt;
  // From the newest, so that of two copies of one move the later one is shown.
  for (int i = waitingCount() - 1; i >= 0; --i) {
    if (pendingMoves_[i].index == newMoveIdx_) {
      pendingPopIdx_ = i;
      return pendingMoves_[i];
    }
  }
  return std::nullopt;
}

void SpectatorMoveQueue::pop() {
  // The turn advances even when no entry was handed out, since moves that add sends straight to
  // the board never wait here.
  ++newMoveIdx_;
  if (pendingPopIdx_ >= 0 && pendingPopIdx_ < waitingCount()) {
    pendingMoves_.erase(pendingMoves_.begin() + pendingPopIdx_);
  }
  pendingPopIdx_ = -1;
}

void SpectatorMoveQueue::clear() {
  pendingMoves_.clear();
  pendingPopIdx_ = -1;
  newMoveIdx_ = 1;
}
