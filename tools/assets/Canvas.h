#pragma once

#include <string>
#include <vector>

#include <cairo.h>

#include "tools/assets/Values.h"

namespace assets {

// One picture being drawn, transparent at first.
class Canvas {
 public:
  explicit Canvas(Size size);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // Shapes; an edge lies inside the area.
  void drawBox(const Area& area, Color fill, Color edge);
  void drawDisc(const Area& area, Color fill, Color edge);
  void drawPolygon(const std::vector<Point>& corners, Color fill);
  void drawLine(Point from, Point to, double width, Color color);
  // As large as fits the area, centred by its ink.
  void drawText(const Area& area, const std::string& text, cairo_font_face_t* font, Color color);

  // PNG or JPEG, by the path's extension.
  bool save(const std::string& path) const;

 private:
  void setColor(Color color);
  void fillAndEdge(Color fill, Color edge, double edgeWidth);
  bool saveJpeg(const std::string& path) const;

  cairo_surface_t* surface_ = nullptr;
  cairo_t* context_ = nullptr;
};

}  // namespace assets
