#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <cairo.h>

#include "engine/base/Color.h"
#include "engine/cache/Font.h"
#include "engine/widgets/Label.h"

namespace engine::detail {

// Draws labels from their fonts' glyph outlines, the same unhinted faces that measure them, so the
// ink lies where the layout put it. A glyph's outline is read once and kept in font units.
class TextPainter {
 public:
  // Draws into the context, whose matrix maps the label's own space, with the label's effects.
  void paint(cairo_t* cairo, const Label& label, Color tint, std::uint8_t opacity);

 private:
  using Path = std::vector<cairo_path_data_t>;
  struct FontPaths {
    std::weak_ptr<const Font> font;
    std::map<std::pair<unsigned, bool>, Path> glyphs;
  };

  // The paths of the label's lines, moved by the offset, become cairo's current path.
  void addText(cairo_t* cairo, const Label& label, Point offset);
  const Path& glyphPath(const std::shared_ptr<const Font>& font, unsigned glyph, bool isBold);

  std::map<const Font*, FontPaths> fonts_;
};

}  // namespace engine::detail
