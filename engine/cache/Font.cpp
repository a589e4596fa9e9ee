/*
 * Measures and places the glyphs of a line through FreeType. Both width() and layOut() walk the
 * line with penRun, so their positions agree, and values stay in font units until toSize scales
 * them. Each Font has a FreeType library of its own with one face in it.
 */
#include "engine/cache/Font.h"

#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H

namespace engine {
namespace {

// Moves the pen along the line, calling place(glyph, pen) where each glyph starts; gives where the
// pen ends. All in font units.
template <class Place>
FT_Pos penRun(FT_Face face, std::u32string_view line, Place place) {
  FT_Pos pen = 0;
  FT_UInt previous = 0;
  for (const char32_t character : line) {
    const FT_UInt glyph = FT_Get_Char_Index(face, character);
    FT_Vector kerning{};
    // Index 0 is the missing glyph, so there is no kerning after it or at the start of a line. The
    // kerning belongs before this glyph, hence it is added before place() sees the pen.
    if (previous) FT_Get_Kerning(face, previous, glyph, FT_KERNING_UNSCALED, &kerning);
    pen += kerning.x;
    place(glyph, pen);
    FT_Fixed advance = 0;
    FT_Get_Advance(face, glyph, FT_LOAD_NO_SCALE, &advance);
    pen += advance;
    previous = glyph;
  }
  return pen;
}

}  // namespace

std::shared_ptr<const Font> Font::open(const std::string& path) {
  std::shared_ptr<Font> font(new Font);
  const bool isOpen = FT_Init_FreeType(&font->library_) == FT_Err_Ok &&
                      FT_New_Face(font->library_, path.c_str(), 0, &font->face_) == FT_Err_Ok;
  return isOpen && FT_IS_SCALABLE(font->face_) ? font : nullptr;
}

// Closing the library also frees the face opened from it.
Font::~Font() { FT_Done_FreeType(library_); }

float Font::width(std::u32string_view line, float fontSize) const {
  return toSize(penRun(face_, line, [](FT_UInt, FT_Pos) {}), fontSize);
}

float Font::lineHeight(float fontSize) const { return toSize(face_->height, fontSize); }

float Font::ascent(float fontSize) const { return toSize(face_->ascender, fontSize); }

std::vector<Font::PlacedGlyph> Font::layOut(std::u32string_view line, float fontSize) const {
  std::vector<PlacedGlyph> glyphs;
  penRun(face_, line, [&](FT_UInt glyph, FT_Pos pen) {
    glyphs.push_back({glyph, toSize(pen, fontSize)});
  });
  return glyphs;
}

// With 2048 units to the em, 1024 units at font size 20 give 10.
float Font::toSize(long units, float fontSize) const {
  return static_cast<float>(units) * fontSize / face_->units_per_EM;
}

}  // namespace engine
