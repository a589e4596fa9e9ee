/*
 * Turns a host int into a PIECE_TYPE only after a range test that relies on CHARIOT and SOLDIER
 * bounding the valid identities.
 */
#include "bridge/RevealedPiece.h"

#include <string>

#include "core/cuti.h"
#include "engine/platform/Log.h"

std::optional<PIECE_TYPE> RevealedPiece::decode(int type) {
  if (type >= CHARIOT && type <= SOLDIER && type != GENERAL) return static_cast<PIECE_TYPE>(type);
  engine::log("bridge", "revealed piece type " + cuti::doubleToString(type) +
                            " is not a face-down identity; ignored");
  return std::nullopt;
}
