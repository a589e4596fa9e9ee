#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/BoardTypes.h"
#include "kit/LostPieceTray.h"

namespace engine {
class Node;
}

// The two rows of taken pieces beside a face-down board, one above it and one below, each icon
// with a badge that counts the pieces of its kind. While the game runs the upper tray gathers the
// pieces taken face down into one face-down icon, so it gives no identity away; the final rows
// show every taken piece by what it was, those taken face down dimmed. The scene owns the trays
// and draws them into its own layer, where every icon is a child named kNodeName.
class CapturedPieceTrays {
 public:
  static constexpr char kNodeName[] = "LOST_PIECE";
  // Where the trays are drawn.
  using Stage = TrayStage;

  // The upper tray counts the pieces of `upperColor`, the lower one all others. A spectator keeps
  // red above; a replay keeps the user's colour above and does not gather its lower tray.
  CapturedPieceTrays(PIECE_COLOR upperColor, bool lowerTrayGathers);

  // Counts one taken piece; the caller then redraws.
  void count(PIECE_TYPE type, PIECE_COLOR color, bool wasFaceUp);
  void sortMyLostMark(int key) { moveToEnd(myLostMark, key); }
  void sortOpponentLostMark(int key) { moveToEnd(opponentLostMark, key); }
  // The trays while the game runs.
  void drawInGameLostPieces(const Stage& stage) const;
  // The final rows.
  void drawLostPieces(const Stage& stage) const;
  // Empty trays: counts 0, orders 0 to 14, no icons (drawn again at the next capture).
  void reset(engine::Node& layer);

  // The upper tray, then the lower one.
  std::map<int, int> myLostCount;
  std::map<int, int> opponentLostCount;
  std::vector<int> myLostMark;
  std::vector<int> opponentLostMark;

 private:
  static void moveToEnd(std::vector<int>& order, int key);
  void drawTray(const Stage& stage, bool isUpper, bool gathers) const;

  PIECE_COLOR upperColor_;
  bool lowerTrayGathers_;
};
