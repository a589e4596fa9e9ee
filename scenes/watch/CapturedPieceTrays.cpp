/*
 * Counts the pieces taken from each side and draws them as two rows of icons. Each tray pairs a
 * map of counts with an order of keys: count raises one and moves the key to the end of the other,
 * and drawTray passes both to the shared tray code. Drawing changes no count, so the same captures
 * can be shown gathered during play and in full afterwards.
 */
#include "scenes/watch/CapturedPieceTrays.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace {

void fillFresh(std::map<int, int>& counts, std::vector<int>& order) {
  // Cleared first because reset also uses this on trays in use; each key then starts with a count
  // of 0 and a place in the order.
  counts.clear();
  order.clear();
  for (int key = 0; key < kTrayKeyCount; ++key) {
    counts[key] = 0;
    order.push_back(key);
  }
}

}  // namespace

CapturedPieceTrays::CapturedPieceTrays(PIECE_COLOR upperColor, bool lowerTrayGathers)
    : upperColor_(upperColor), lowerTrayGathers_(lowerTrayGathers) {
  fillFresh(myLostCount, myLostMark);
  fillFresh(opponentLostCount, opponentLostMark);
}

void CapturedPieceTrays::count(PIECE_TYPE type, PIECE_COLOR color, bool wasFaceUp) {
  // The offset keeps one type taken face up and face down under two keys: type 3 counts under 3 or
  // under 3 + kTrayFirstFaceDownKey.
  const int key = wasFaceUp ? type : type + kTrayFirstFaceDownKey;
  if (color == upperColor_) {
    myLostCount[key] += 1;
    sortMyLostMark(key);
  } else {
    opponentLostCount[key] += 1;
    sortOpponentLostMark(key);
  }
}

void CapturedPieceTrays::drawInGameLostPieces(const Stage& stage) const {
  // The old icons go first, or each redraw would stack a new set on top of them.
  stage.layer.detachAllNamed(kNodeName);
  drawTray(stage, true, true);
  drawTray(stage, false, lowerTrayGathers_);
}

void CapturedPieceTrays::drawLostPieces(const Stage& stage) const {
  stage.layer.detachAllNamed(kNodeName);
  drawTray(stage, true, false);
  drawTray(stage, false, false);
}

void CapturedPieceTrays::reset(engine::Node& layer) {
  layer.detachAllNamed(kNodeName);
  fillFresh(myLostCount, myLostMark);
  fillFresh(opponentLostCount, opponentLostMark);
}

void CapturedPieceTrays::moveToEnd(std::vector<int>& order, int key) {
  const auto found = std::find(order.begin(), order.end(), key);
  // An unknown key changes nothing. Otherwise the latest capture comes last: moving 1 in 0, 1, 2,
  // 3 gives 0, 2, 3, 1.
  if (found == order.end()) return;
  order.erase(found);
  order.push_back(key);
}

void CapturedPieceTrays::drawTray(const Stage& stage, bool isUpper, bool gathers) const {
  const PIECE_COLOR trayColor = isUpper ? upperColor_ : (upperColor_ == RED ? GREEN : RED);
  drawLostPieceTray(stage, isUpper, trayColor,
                    trayMarks(isUpper ? myLostCount : opponentLostCount,
                              isUpper ? myLostMark : opponentLostMark, gathers),
                    kNodeName);
}
