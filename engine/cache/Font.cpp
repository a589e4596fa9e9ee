#include "engine/cache/Font.h"

#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H

namespace engine {

std::shared_ptr<const Font> Font::open(const std::string& path) {
  std::shared_ptr<Font> font(new Font);
  const bool isOpen = FT_Init_FreeType(&font->library_) == FT_Err_Ok &&
                      FT_New_Face(font->library_, path.c_str(), 0, &font->face_) == FT_Err_Ok;
  return isOpen && FT_IS_SCALABLE(font->face_) ? font : nullptr;
}

Font::~Font() { FT_Done_FreeType(library_); }

float Font::width(std::u32string_view line, float fontSize) const {
  FT_Pos units = 0;
  FT_UInt previous = 0;
  for (const char32_t character : line) {
    const FT_UInt glyph = FT_Get_Char_Index(face_, character);
    FT_Fixed advance = 0;
    FT_Get_Advance(face_, glyph, FT_LOAD_NO_SCALE, &advance);
    FT_Vector kerning{};
    if (previous) FT_Get_Kerning(face_, previous, glyph, FT_KERNING_UNSCALED, &kerning);
    units += advance + kerning.x;
    previous = glyph;
  }
  return static_cast<float>(units) * fontSize / face_->units_per_EM;
}

float Font::lineHeight(float fontSize) const {
  return face_->height * fontSize / face_->units_per_EM;
}

}  // namespace engine
