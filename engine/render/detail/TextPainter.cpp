/*
 * Draws a label's text as filled glyph outlines. paint() calls addText() to lay the lines out as
 * one cairo path, then strokes and fills that path for the effects and the text. addText() takes
 * each glyph's shape from glyphPath(), which has FreeType walk the outline once and keeps the
 * result in font units, by font, glyph and boldness. The callbacks from moveTo() to cubicTo()
 * write that result through a PathBuilder.
 */
#include "engine/render/detail/TextPainter.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "engine/render/detail/Shading.h"

namespace engine::detail {
namespace {

// FreeType's own synthetic bold thickens by a 24th of the em.
constexpr int kBoldStrengthPerEm = 24;

// Appends to a path owned by the caller and remembers the last end point, which conicTo() needs as
// its start.
struct PathBuilder {
  struct At {
    double x;
    double y;
  };

  void add(cairo_path_data_type_t type, std::initializer_list<At> points) {
    cairo_path_data_t header;
    header.header.type = type;
    // Cairo counts the header too: a curve with three points has length 4.
    header.header.length = static_cast<int>(points.size()) + 1;
    path.push_back(header);
    for (const At point : points) {
      cairo_path_data_t data;
      data.point.x = point.x;
      data.point.y = point.y;
      path.push_back(data);
    }
    if (points.size() > 0) pen = *(points.end() - 1);
  }

  std::vector<cairo_path_data_t>& path;
  At pen{0, 0};
};

PathBuilder& builder(void* user) { return *static_cast<PathBuilder*>(user); }

PathBuilder::At at(const FT_Vector* point) {
  return {static_cast<double>(point->x), static_cast<double>(point->y)};
}

int moveTo(const FT_Vector* to, void* user) {
  // FreeType does not announce the end of a contour, so each new one closes the one before;
  // glyphPath() closes the last.
  if (!builder(user).path.empty()) builder(user).add(CAIRO_PATH_CLOSE_PATH, {});
  builder(user).add(CAIRO_PATH_MOVE_TO, {at(to)});
  // Zero tells FreeType to go on; another value would end the walk.
  return 0;
}

int lineTo(const FT_Vector* to, void* user) {
  builder(user).add(CAIRO_PATH_LINE_TO, {at(to)});
  return 0;
}

// TrueType's quadratic arcs, raised to the cubic ones that cairo draws.
int conicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
  const PathBuilder::At from = builder(user).pen, bend = at(control), end = at(to);
  // Each cubic control point lies two thirds of the way from an end to the bend: for x from 0 over
  // 30 to 90, they are 20 and 50.
  const auto towardsBend = [&](PathBuilder::At point) {
    return PathBuilder::At{point.x + 2 * (bend.x - point.x) / 3,
                           point.y + 2 * (bend.y - point.y) / 3};
  };
  builder(user).add(CAIRO_PATH_CURVE_TO, {towardsBend(from), towardsBend(end), end});
  return 0;
}

int cubicTo(const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
  builder(user).add(CAIRO_PATH_CURVE_TO, {at(first), at(second), at(to)});
  return 0;
}

// In a label 200 wide, a line of 120 with a border of 4 starts at 4, 40 or 76.
float horizontalStart(const Label& label, float lineWidth, float border) {
  switch (label.horizontalAlignment()) {
    case Label::Horizontal::Left:
      return border;
    case Label::Horizontal::Center:
      return (label.size().width - lineWidth) / 2;
    case Label::Horizontal::Right:
      return label.size().width - border - lineWidth;
  }
  return border;
}

// The y of the block's upper edge, y up: a block of 60 in a label of 100 gives 100, 80 or 60.
float blockTop(const Label& label, float blockHeight) {
  switch (label.verticalAlignment()) {
    case Label::Vertical::Top:
      return label.size().height;
    case Label::Vertical::Middle:
      return (label.size().height + blockHeight) / 2;
    case Label::Vertical::Bottom:
      return blockHeight;
  }
  return label.size().height;
}

}  // namespace

// Back to front: shadow, outline, text. The tint changes only the text colour, while the opacity
// applies to all three. Filling the shadow uses up its path, so the text is laid out again without
// the offset.
void TextPainter::paint(cairo_t* cairo, const Label& label, Color tint, std::uint8_t opacity) {
  if (label.lines().empty() || !label.font()) return;
  const Label::Effects& effects = label.effects();
  if (effects.shadow) {
    addText(cairo, label, effects.shadow->offset);
    setShadedSource(cairo, effects.shadow->color, kWhite, opacity);
    cairo_fill(cairo);
  }
  addText(cairo, label, {});
  if (effects.outline) {
    // The stroke is centred on the glyphs' edges; the fill then covers its inner half.
    cairo_set_line_width(cairo, 2 * effects.outline->width);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    setShadedSource(cairo, effects.outline->color, kWhite, opacity);
    // Keeps the path for the fill that follows.
    cairo_stroke_preserve(cairo);
  }
  setShadedSource(cairo, label.textColor(), tint, opacity);
  cairo_fill(cairo);
}

void TextPainter::addText(cairo_t* cairo, const Label& label, Point offset) {
  const Font& font = *label.font();
  const float size = label.fontSize();
  const float border = label.effects().outline ? label.effects().outline->width : 0;
  const float step = font.lineHeight(size) + label.lineGap();
  // The last line has no gap after it: 3 lines of 20 with a gap of 4 and a border of 2 take 3 * 24
  // - 4 + 4 = 72.
  const float height = label.lineCount() * step - label.lineGap() + 2 * border;
  // Font units to design units: at size 20 with 1000 units per em, 500 units become 10.
  const double unitsToSize = double{size} / font.face_->units_per_EM;
  const bool isBold = label.effects().isBold;

  float lineTop = blockTop(label, height) - border;
  for (const std::u32string& line : label.lines()) {
    const float baseline = lineTop - font.ascent(size) + offset.y;
    const float start = horizontalStart(label, font.width(line, size), border) + offset.x;
    for (const Font::PlacedGlyph& glyph : font.layOut(line, size)) {
      const Path& path = glyphPath(label.font(), glyph.index, isBold);
      if (path.empty()) continue;
      // Points are transformed as they are appended, and the restore leaves the path alone. The
      // glyph's scale therefore never reaches the outline's line width.
      cairo_save(cairo);
      cairo_translate(cairo, start + glyph.x, baseline);
      cairo_scale(cairo, unitsToSize, unitsToSize);
      const cairo_path_t whole{CAIRO_STATUS_SUCCESS, const_cast<cairo_path_data_t*>(path.data()),
                               static_cast<int>(path.size())};
      cairo_append_path(cairo, &whole);
      cairo_restore(cairo);
    }
    if (label.effects().isUnderlined) {
      const double thickness = font.face_->underline_thickness * unitsToSize;
      const double middle = baseline + font.face_->underline_position * unitsToSize;
      // Part of the same path, so the underline gets the shadow, outline and colour of the text.
      cairo_rectangle(cairo, start, middle - thickness / 2, font.width(line, size), thickness);
    }
    lineTop -= step;
  }
}

const TextPainter::Path& TextPainter::glyphPath(const std::shared_ptr<const Font>& font,
                                                unsigned glyph, bool isBold) {
  // A new entry counts as expired as well, so the check below also sets up a font's first use.
  FontPaths& paths = fonts_[font.get()];
  // A dead font's address can come back with a new one.
  if (paths.font.expired()) paths = {font, {}};
  const auto [found, isNew] = paths.glyphs.try_emplace({glyph, isBold});
  if (!isNew) return found->second;

  FT_Face face = font->face_;
  // Unscaled and unhinted, so one stored path serves every font size.
  const FT_Int32 flags = FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;
  if (FT_Load_Glyph(face, glyph, flags) != FT_Err_Ok ||
      face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) {
    // The empty path stays stored: the glyph is not tried again, and addText() skips it.
    return found->second;
  }
  FT_Outline& outline = face->glyph->outline;
  // Changes only the loaded copy in the glyph slot, not the font: 1000 units per em thicken by 41.
  if (isBold) FT_Outline_Embolden(&outline, face->units_per_EM / kBoldStrengthPerEm);
  PathBuilder glyphOutline{found->second};
  const FT_Outline_Funcs steps{moveTo, lineTo, conicTo, cubicTo, 0, 0};
  FT_Outline_Decompose(&outline, &steps, &glyphOutline);
  if (!found->second.empty()) glyphOutline.add(CAIRO_PATH_CLOSE_PATH, {});
  return found->second;
}

}  // namespace engine::detail
