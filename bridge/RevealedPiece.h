#pragma once

#include <optional>

#include "core/BoardTypes.h"

// The identity of a captured face-down piece that a player turned over, as the host reports it.
// A general is never face down, so only the other six types can come.
struct RevealedPiece {
  // Empty, with a log line, for anything else.
  static std::optional<PIECE_TYPE> decode(int type);
};
