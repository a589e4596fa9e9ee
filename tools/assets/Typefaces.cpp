/*
 * Loads font files through FreeType and picks one that can show a given text. Fonts are tried in
 * the order they were added, so that order is the order of preference.
 */
#include "tools/assets/Typefaces.h"

#include <algorithm>

#include "tools/assets/Values.h"

namespace assets {
namespace {

bool covers(cairo_font_face_t* font, const std::string& text) {
  cairo_matrix_t identity;
  cairo_matrix_init_identity(&identity);
  cairo_font_options_t* options = cairo_font_options_create();
  // The size does not matter here, as only glyph numbers are looked at, so identity matrices will
  // do.
  cairo_scaled_font_t* scaled = cairo_scaled_font_create(font, &identity, &identity, options);

  cairo_glyph_t* glyphs = nullptr;
  int count = 0;
  const bool isCovered =
      cairo_scaled_font_text_to_glyphs(scaled, 0, 0, text.c_str(), -1, &glyphs, &count, nullptr,
                                       nullptr, nullptr) == CAIRO_STATUS_SUCCESS &&
      std::all_of(glyphs, glyphs + count, [](const cairo_glyph_t& g) { return g.index != 0; });

  cairo_glyph_free(glyphs);
  cairo_scaled_font_destroy(scaled);
  cairo_font_options_destroy(options);
  return isCovered;
}

}  // namespace

Typefaces::~Typefaces() {
  // The order counts: faces, then Cairo's caches, then FreeType, which frees the loaded FT_Face
  // objects. No Cairo object may be in use when the caches are reset.
  for (cairo_font_face_t* font : fonts_) cairo_font_face_destroy(font);
  // Cairo's caches still point at the faces, which go with their library.
  cairo_debug_reset_static_data();
  if (library_) FT_Done_FreeType(library_);
}

bool Typefaces::add(const std::string& path) {
  // FreeType starts with the first font, so the destructor may find no library.
  if (!library_ && FT_Init_FreeType(&library_) != 0) return fail("cannot start FreeType");
  FT_Face face = nullptr;
  if (FT_New_Face(library_, path.c_str(), 0, &face) != 0) return fail("cannot load font " + path);
  // Without hinting the outlines are not fitted to a pixel grid, so they keep their proportions
  // when a canvas scales them.
  fonts_.push_back(cairo_ft_font_face_create_for_ft_face(face, FT_LOAD_NO_HINTING));
  return true;
}

cairo_font_face_t* Typefaces::covering(const std::string& text) const {
  const auto found = std::find_if(fonts_.begin(), fonts_.end(),
                                  [&](cairo_font_face_t* font) { return covers(font, text); });
  return found == fonts_.end() ? nullptr : *found;
}

}  // namespace assets
