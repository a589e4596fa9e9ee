#pragma once

#include <vector>

#include "tools/assets/Values.h"

namespace assets {

class Canvas;
class Typefaces;

// Paints the layers of one manifest picture into a frame of a canvas, bottom layer first. Each
// layer fills the current area, which is the whole frame until "area" or "inset" changes it.
class Painter {
 public:
  Painter(Canvas& canvas, const Typefaces& typefaces, const Area& frame)
      : canvas_(canvas), typefaces_(typefaces), frame_(frame), area_(frame) {}

  bool paint(const std::vector<Words>& layers);

 private:
  bool paintLayer(const Words& layer);
  bool setArea(const Words& arguments);
  bool setInset(const Words& arguments);
  bool paintPolygon(Color color, const Words& arguments);
  bool paintText(Color color, const Words& arguments);
  bool paintGrid(Color color, const Words& arguments);

  Canvas& canvas_;
  const Typefaces& typefaces_;
  const Area frame_;
  Area area_;
};

}  // namespace assets
