/*
 * Copies a player's identity through the virtual accessors and clears a record by assignment.
 */
#include "core/ChessUser.h"

void ChessUser::copyOtherUser(const ChessUser& other) {
  setName(other.getName());
  setPhotoUrl(other.getPhotoUrl());
}

void ChessUser::reset() { *this = ChessUser(); }
