#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/BoardTypes.h"

namespace engine {
class Node;
}

// The trays of captured pieces beside a face-down board, as the face-down table, the spectator
// screen and the replay draw them. A kind's key is its piece type (0-6) when it was taken face up,
// the type + 7 (7-13) when it was taken face down; key 14 names the face-down picture and counts
// nothing. The caller keeps the counts and the order; these only turn them into marks on screen.

inline constexpr int kTrayKeyCount = 15;
inline constexpr int kTrayFirstFaceDownKey = 7;
inline constexpr int kTrayFaceDownPictureKey = 14;

// One mark of a tray: the kind it stands for, the picture it shows, the number on its badge,
// whether it is dimmed, and whether the player can tap it.
struct TrayMark {
  int key;
  int pictureKey;
  int count;
  bool isDimmed;
  bool isButton = false;
};

// Where trays are drawn: the layer that holds the marks, the board picture they stand beside, its
// theme, and the scale of the screen's panel layer (1 on a phone).
struct TrayStage {
  engine::Node& layer;
  const engine::Node& boardPicture;
  int theme;
  float panelScale;
};

// The marks of the kinds with a count, in the tray's order; the face-down kinds dimmed. When
// `gathers`, the face-down kinds make one face-down mark with their sum instead, standing where the
// face-down kind changed last stands, so that the tray gives no identity away.
std::vector<TrayMark> trayMarks(const std::map<int, int>& counts, const std::vector<int>& order,
                                bool gathers);

// Draws the marks in the colour's pictures, each attached to the stage's layer under `name` with
// its count badge: the upper tray right to left along the board's top edge, the lower one left to
// right along its bottom edge, from the screen's edges on a phone and the board's on a tablet.
// `onDrawn` is called for each mark once it is attached; a mark whose picture is missing is
// skipped.
void drawLostPieceTray(
    const TrayStage& stage, bool isUpper, PIECE_COLOR color, const std::vector<TrayMark>& marks,
    const std::string& name,
    const std::function<void(engine::Node&, const TrayMark&)>& onDrawn = nullptr);

// The picture of a tray mark: piece word, colour word and board theme.
std::string lostPiecePicture(int key, PIECE_COLOR color, int theme);
