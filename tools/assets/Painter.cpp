/*
 * Turns the word lists of a picture's layers into calls on a canvas. paint() takes them in order
 * and stops at the first that fails. "area" and "inset" only move the current area, which later
 * layers use until it is changed again; the other layers draw in it. Positions are whole
 * percentages, so the same layers suit frames of different sizes, while the grid scales the
 * board's own coordinate tables.
 */
#include "tools/assets/Painter.h"

#include <string>

#include "board/BoardGeometry.h"
#include "core/BoardTypes.h"
#include "tools/assets/Canvas.h"
#include "tools/assets/Typefaces.h"

namespace assets {
namespace {

// In the pixels of a full-size board.
constexpr double kBoardWidth = 1440;
// Scaled with the board: a grid in an area 720 pixels wide has lines of 2.5.
constexpr double kGridLineWidth = 5;

constexpr int kLastColumn = kBoardColumns - 1;
constexpr int kLastRow = kBoardRows - 1;
// The two rows that face each other across the river.
constexpr int kNearBankRow = 4;
constexpr int kFarBankRow = 5;

Area percentOf(const Area& whole, double x, double y, double width, double height) {
  const Point corner = whole.atPercent(x, y);
  return {corner.x, corner.y, whole.width * width / 100, whole.height * height / 100};
}

}  // namespace

bool Painter::paint(const std::vector<Words>& layers) {
  for (const Words& layer : layers) {
    if (!paintLayer(layer)) return false;
  }
  return true;
}

bool Painter::paintLayer(const Words& layer) {
  // Guarantees that layer[1] exists for the colour below.
  if (layer.size() < 2) return fail("a layer is a name and its arguments");
  const std::string& name = layer[0];
  // These two come before the colour is parsed because their first argument is a number.
  if (name == "area") return setArea(dropFirst(layer, 1));
  if (name == "inset") return setInset(dropFirst(layer, 1));

  const auto color = parseColor(layer[1]);
  if (!color) return false;
  const Words arguments = dropFirst(layer, 2);
  if (name == "polygon") return paintPolygon(*color, arguments);
  if (name == "text") return paintText(*color, arguments);
  if (name == "grid") return paintGrid(*color, arguments);
  if (name == "fill" && arguments.empty()) {
    // The four corners of the current area, in percent.
    return paintPolygon(*color, {"0", "0", "100", "0", "100", "100", "0", "100"});
  }
  if ((name == "box" || name == "disc") && arguments.size() <= 1) {
    // Without a second colour the edge takes that of the fill, so the shape looks plain but keeps
    // its size.
    const auto edge = arguments.empty() ? color : parseColor(arguments[0]);
    if (!edge) return false;
    if (name == "box") {
      canvas_.drawBox(area_, *color, *edge);
    } else {
      canvas_.drawDisc(area_, *color, *edge);
    }
    return true;
  }
  return fail("no layer '" + name + "' takes these arguments");
}

bool Painter::setArea(const Words& arguments) {
  const auto numbers = parseNumbers(arguments);
  if (!numbers || numbers->size() != 4) return fail("expected: area X Y WIDTH HEIGHT");
  // Measured from the frame, not from the current area, so a second "area" or "inset" replaces the
  // first instead of nesting in it.
  area_ = percentOf(frame_, (*numbers)[0], (*numbers)[1], (*numbers)[2], (*numbers)[3]);
  return true;
}

bool Painter::setInset(const Words& arguments) {
  const auto numbers = parseNumbers(arguments);
  if (!numbers || numbers->size() != 1) return fail("expected: inset MARGIN");
  const double margin = numbers->front();
  // A margin of 10 in a 200x100 frame leaves 160x80, starting 20 pixels in and 10 down: the margin
  // is a percentage of each side separately.
  area_ = percentOf(frame_, margin, margin, 100 - 2 * margin, 100 - 2 * margin);
  return true;
}

bool Painter::paintPolygon(Color color, const Words& arguments) {
  const auto numbers = parseNumbers(arguments);
  // Three corners at least, each a pair of numbers.
  if (!numbers || numbers->size() < 6 || numbers->size() % 2 != 0) {
    return fail("expected: polygon COLOUR X Y X Y X Y...");
  }
  std::vector<Point> corners;
  for (size_t i = 0; i < numbers->size(); i += 2) {
    corners.push_back(area_.atPercent((*numbers)[i], (*numbers)[i + 1]));
  }
  canvas_.drawPolygon(corners, color);
  return true;
}

bool Painter::paintText(Color color, const Words& arguments) {
  if (arguments.empty()) return fail("expected: text COLOUR WORD...");
  // The manifest was split at white space, so words are rejoined with single spaces, however they
  // were spaced there.
  std::string text = arguments[0];
  for (const std::string& word : dropFirst(arguments, 1)) text += " " + word;

  // One typeface has to cover the whole text; fonts are not mixed within a layer.
  cairo_font_face_t* font = typefaces_.covering(text);
  if (!font) return fail("no typeface has all of '" + text + "'");
  canvas_.drawText(area_, text, font, color);
  return true;
}

bool Painter::paintGrid(Color color, const Words& arguments) {
  const auto numbers = parseNumbers(arguments);
  // The theme is checked here because it indexes the coordinate tables below.
  if (!numbers || numbers->size() != 1 || !isBoardTheme(numbers->front())) {
    return fail("expected: grid COLOUR THEME");
  }
  const int theme = numbers->front();
  const double scale = area_.width / kBoardWidth;
  // The scale follows from the width alone, so the height needs its own check. Row 0 is taken as
  // the lowest line.
  if (gridYTable[theme][0] * scale >= area_.height) return fail("the grid is taller than its area");

  const auto square = [&](int col, int row) {
    return Point{area_.x + gridXTable[theme][col] * scale,
                 area_.y + gridYTable[theme][row] * scale};
  };
  const auto line = [&](Point from, Point to) {
    canvas_.drawLine(from, to, kGridLineWidth * scale, color);
  };
  for (int row = 0; row < kBoardRows; ++row) line(square(0, row), square(kLastColumn, row));
  for (int col = 0; col < kBoardColumns; ++col) {
    // Only the outer files cross the river.
    const bool isOuter = col == 0 || col == kLastColumn;
    // An inner file is drawn as rows 0 to 4 and 5 to the last, leaving the river open. An outer
    // one goes on to row 5, which closes the gap.
    line(square(col, 0), square(col, isOuter ? kFarBankRow : kNearBankRow));
    line(square(col, kFarBankRow), square(col, kLastRow));
  }
  // The first row of each palace. Both diagonals span columns 3 to 5 and three rows.
  for (const int palaceRow : {0, kLastRow - 2}) {
    line(square(3, palaceRow), square(5, palaceRow + 2));
    line(square(5, palaceRow), square(3, palaceRow + 2));
  }
  return true;
}

}  // namespace assets
