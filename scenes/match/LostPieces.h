#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/BoardTypes.h"
#include "kit/LostPieceTray.h"

// One tray of captured pieces at the face-down table: how many of each kind were lost and the order
// in which the kinds are drawn, the most recently changed last. A kind's key is its piece type
// (0-6) when it was face up when captured, the type + 7 (7-13) when it was still face down; key 14
// names the face-down picture and is never counted.
struct LostPieces {
  static constexpr int kKeys = kTrayKeyCount;
  static constexpr int kFaceDownOffset = kTrayFirstFaceDownKey;
  static constexpr int kFaceDownPicture = kTrayFaceDownPictureKey;

  static int keyOf(PIECE_TYPE type, bool wasOpened) {
    return wasOpened ? type : type + kFaceDownOffset;
  }
  static bool isFaceDown(int key) { return key >= kFaceDownOffset; }

  // Every key at 0, drawn in ascending order.
  void reset();
  int countOf(int key) const;
  // One more of the kind, which moves to the end of the order.
  void add(int key);
  // Moves the key to the end of the order.
  void sortMark(int key);
  // One piece changes kind; nothing changes when `from` has none.
  bool move(int from, int to);

  std::map<int, int> counts;
  std::vector<int> marks;
};
