#pragma once

#include <optional>
#include <string>

#include "kit/ScreenLook.h"

namespace engine {
class Label;
class Node;
class Sprite;
}  // namespace engine

// A notice over a board: a text on the centre of the board picture, with the input bar stretched
// under it. The picture owns both parts; a part given a wait leaves by itself after that wait and
// a 0.5 s fade, one without stays until its screen takes it away.
struct BoardNoticeLook {
  float fontSize = 80;
  // The bar's width as a multiple of the text's, and its vertical scale.
  float barWidthFactor = 1.1f;
  float barHeight = 0.7f;
  int barZOrder = kTopZOrder;
  int textZOrder = kTopZOrder;
  // Given to both parts, for a notice drawn above nodes outside the board.
  std::optional<float> globalZOrder;
  std::string name;
  std::optional<float> barSeconds = 2.0f;
  std::optional<float> textSeconds = 2.0f;
};

struct BoardNotice {
  engine::Sprite* bar = nullptr;  // null when the bar's picture is missing
  engine::Label* text = nullptr;
};

// Attaches the notice to the picture and starts its waits; the parts are views into the picture.
BoardNotice attachBoardNotice(engine::Node& picture, const std::string& text,
                              const BoardNoticeLook& look = {});
