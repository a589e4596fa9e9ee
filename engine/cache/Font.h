#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine {
namespace detail {
class TextPainter;
}

// The measures of one TrueType font. They are unhinted, so they scale exactly with the font size
// and are the same on every machine.
class Font {
 public:
  // A glyph of a laid-out line and where the pen starts it, from the line's start.
  struct PlacedGlyph {
    unsigned index;
    float x;
  };

  // Null when the file is not a scalable font.
  static std::shared_ptr<const Font> open(const std::string& path);

  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;
  ~Font();

  float width(std::u32string_view line, float fontSize) const;
  float lineHeight(float fontSize) const;
  // From the top of a line down to its baseline.
  float ascent(float fontSize) const;
  // The glyphs of a line, placed by the same advances and kerning that width() adds up.
  std::vector<PlacedGlyph> layOut(std::u32string_view line, float fontSize) const;

 private:
  // The renderer reads the glyphs' outlines from the face.
  friend class detail::TextPainter;

  Font() = default;
  float toSize(long units, float fontSize) const;

  FT_LibraryRec_* library_ = nullptr;
  FT_FaceRec_* face_ = nullptr;
};

}  // namespace engine
