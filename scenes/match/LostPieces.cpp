/*
 * Counts captured pieces by kind and keeps the kinds' drawing order: add() raises a count and puts
 * the kind last, while move() shifts one piece between counts and leaves the order alone.
 */
#include "scenes/match/LostPieces.h"

#include <algorithm>

void LostPieces::reset() {
  counts.clear();
  marks.clear();
  for (int key = 0; key < kKeys; ++key) {
    counts[key] = 0;
    marks.push_back(key);
  }
}

int LostPieces::countOf(int key) const {
  const auto found = counts.find(key);
  return found == counts.end() ? 0 : found->second;
}

void LostPieces::add(int key) {
  if (key < 0 || key >= kFaceDownPicture) return;
  ++counts[key];
  sortMark(key);
}

void LostPieces::sortMark(int key) {
  const auto found = std::find(marks.begin(), marks.end(), key);
  const std::size_t i = found == marks.end() ? 0 : found - marks.begin();
  // Appending leaves index i valid: [0, 1, 2] with key 1 becomes [0, 1, 2, 1], then [0, 2, 1].
  marks.push_back(key);
  marks.erase(marks.begin() + i);
}

bool LostPieces::move(int from, int to) {
  if (countOf(from) < 1 || to < 0 || to >= kFaceDownPicture) return false;
  --counts[from];
  ++counts[to];
  return true;
}
