/*
 * Draws shapes and text on a Cairo image surface and writes the result as PNG or JPEG. Each
 * drawing method builds a path, sets the colour and ends with a fill or stroke that clears the
 * path, so the next one starts empty. Drawing methods report no errors: Cairo keeps the first one
 * in the context, and save() checks it before writing.
 */
#include "tools/assets/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>

#include <jpeglib.h>

namespace assets {
namespace {

constexpr int kJpegQuality = 85;
constexpr double kLargestCornerRadius = 48;
// The size text is measured at. drawText() scales the outlines afterwards, so this does not set
// the size they end up with.
constexpr double kMeasuringFontSize = 200;

// Takes 4% of the shorter side, kept between 2 and 14 pixels: a 200x100 area gets 4, a 20x20 one
// gets 2 instead of 0.8.
double edgeWidthOf(const Area& area) {
  return std::clamp(std::min(area.width, area.height) * 0.04, 2.0, 14.0);
}

}  // namespace

// A surface that cannot be created is not null but in an error state, which passes to the context
// and so reaches save().
Canvas::Canvas(Size size)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width, size.height)),
      context_(cairo_create(surface_)) {}

Canvas::~Canvas() {
  cairo_destroy(context_);
  cairo_surface_destroy(surface_);
}

void Canvas::drawBox(const Area& area, Color fill, Color edge) {
  const double edgeWidth = edgeWidthOf(area);
  const double radius = std::min({area.width / 5, area.height / 5, kLargestCornerRadius});
  // A stroke is centred on its path, so the path stays half an edge inside the area. For 200x100
  // the edge is 4, the radius 20 and the margin 22: the path runs 2 pixels in and the stroke just
  // reaches the border.
  const double margin = radius + edgeWidth / 2;
  const double left = area.x + margin;
  const double right = area.x + area.width - margin;
  const double top = area.y + margin;
  const double bottom = area.y + area.height - margin;
  // cairo_arc() first draws a straight line from the current point to where the arc starts, so the
  // four corners, taken clockwise, also make the sides.
  cairo_arc(context_, right, top, radius, -M_PI_2, 0);
  cairo_arc(context_, right, bottom, radius, 0, M_PI_2);
  cairo_arc(context_, left, bottom, radius, M_PI_2, M_PI);
  cairo_arc(context_, left, top, radius, M_PI, 3 * M_PI_2);
  cairo_close_path(context_);
  fillAndEdge(fill, edge, edgeWidth);
}

void Canvas::drawDisc(const Area& area, Color fill, Color edge) {
  const double edgeWidth = edgeWidthOf(area);
  const Point centre = area.atPercent(50, 50);
  cairo_save(context_);
  cairo_translate(context_, centre.x, centre.y);
  cairo_scale(context_, (area.width - edgeWidth) / 2, (area.height - edgeWidth) / 2);
  cairo_arc(context_, 0, 0, 1, 0, 2 * M_PI);
  // Restored before the stroke, since the path is kept while the scale is dropped. Under the
  // scale, the edge of an oval disc would be thicker along its longer direction.
  cairo_restore(context_);
  fillAndEdge(fill, edge, edgeWidth);
}

void Canvas::drawPolygon(const std::vector<Point>& corners, Color fill) {
  // With an empty path the first cairo_line_to() acts as a move, and the fill closes the outline
  // by itself.
  for (const Point& corner : corners) cairo_line_to(context_, corner.x, corner.y);
  setColor(fill);
  cairo_fill(context_);
}

void Canvas::drawLine(Point from, Point to, double width, Color color) {
  cairo_move_to(context_, from.x, from.y);
  cairo_line_to(context_, to.x, to.y);
  cairo_set_line_width(context_, width);
  cairo_set_line_cap(context_, CAIRO_LINE_CAP_ROUND);
  setColor(color);
  cairo_stroke(context_);
}

void Canvas::drawText(const Area& area, const std::string& text, cairo_font_face_t* font,
                      Color color) {
  cairo_save(context_);
  cairo_set_font_face(context_, font);
  cairo_set_font_size(context_, kMeasuringFontSize);
  cairo_text_extents_t ink;
  cairo_text_extents(context_, text.c_str(), &ink);

  const Point centre = area.atPercent(50, 50);
  // The smaller ratio makes the ink fit both ways: ink of 400x100 in an area of 200x100 is scaled
  // by 0.5, not 1.
  const double scale = std::min(area.width / ink.width, area.height / ink.height);
  cairo_translate(context_, centre.x, centre.y);
  cairo_scale(context_, scale, scale);
  // The bearings lead from the text's origin to the top-left of its ink. Taking them off, and half
  // the ink's size, puts the middle of the ink on the area's centre.
  cairo_move_to(context_, -ink.x_bearing - ink.width / 2, -ink.y_bearing - ink.height / 2);
  cairo_text_path(context_, text.c_str());
  setColor(color);
  cairo_fill(context_);
  cairo_restore(context_);
}

bool Canvas::save(const std::string& path) const {
  if (const cairo_status_t status = cairo_status(context_); status != CAIRO_STATUS_SUCCESS) {
    return fail("cannot draw " + path + ": " + cairo_status_to_string(status));
  }
  // The comparison is case-sensitive, so ".JPG" is refused.
  const auto extension = std::filesystem::path(path).extension();
  if (extension == ".jpg") return saveJpeg(path);
  if (extension != ".png") return fail("a picture's name ends in .png or .jpg");
  return cairo_surface_write_to_png(surface_, path.c_str()) == CAIRO_STATUS_SUCCESS ||
         fail("cannot write " + path);
}

void Canvas::setColor(Color color) {
  cairo_set_source_rgba(context_, color.red, color.green, color.blue, color.alpha);
}

void Canvas::fillAndEdge(Color fill, Color edge, double edgeWidth) {
  setColor(fill);
  // Keeps the path for the stroke, which then covers the outer rim of the fill.
  cairo_fill_preserve(context_);
  setColor(edge);
  cairo_set_line_width(context_, edgeWidth);
  cairo_stroke(context_);
}

// On an error libjpeg prints it and exits with a failure, which is all we would do.
bool Canvas::saveJpeg(const std::string& path) const {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return fail("cannot write " + path);

  jpeg_error_mgr errors;
  jpeg_compress_struct jpeg;
  jpeg.err = jpeg_std_error(&errors);
  jpeg_create_compress(&jpeg);
  jpeg_stdio_dest(&jpeg, file);
  jpeg.image_width = cairo_image_surface_get_width(surface_);
  jpeg.image_height = cairo_image_surface_get_height(surface_);
  // Cairo's pixels are native 32-bit ARGB words.
  jpeg.in_color_space = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? JCS_EXT_BGRX : JCS_EXT_XRGB;
  // Four bytes a pixel, of which the fourth is skipped. Alpha is lost, and as Cairo's colours are
  // premultiplied, transparent parts come out as if over black.
  jpeg.input_components = sizeof(uint32_t);
  // Derives its defaults from the input colour space, so that has to be set first.
  jpeg_set_defaults(&jpeg);
  jpeg_set_quality(&jpeg, kJpegQuality, TRUE);

  // Finishes pending drawing before the pixels are read directly.
  cairo_surface_flush(surface_);
  jpeg_start_compress(&jpeg, TRUE);
  while (jpeg.next_scanline < jpeg.image_height) {
    // Rows are a stride apart, which may be more than the width times four. jpeg_write_scanlines()
    // advances next_scanline, which ends the loop.
    JSAMPROW row = cairo_image_surface_get_data(surface_) +
                   jpeg.next_scanline * cairo_image_surface_get_stride(surface_);
    jpeg_write_scanlines(&jpeg, &row, 1);
  }
  jpeg_finish_compress(&jpeg);
  jpeg_destroy_compress(&jpeg);
  // Buffered bytes may only reach the disk here, so closing can still fail.
  return std::fclose(file) == 0 || fail("cannot write " + path);
}

}  // namespace assets
