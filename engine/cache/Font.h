#pragma once

#include <memory>
#include <string>
#include <string_view>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine {

// The measures of one TrueType font. They are unhinted, so they scale exactly with the font size
// and are the same on every machine.
class Font {
 public:
  // Null when the file is not a scalable font.
  static std::shared_ptr<const Font> open(const std::string& path);

  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;
  ~Font();

  float width(std::u32string_view line, float fontSize) const;
  float lineHeight(float fontSize) const;

 private:
  Font() = default;

  FT_LibraryRec_* library_ = nullptr;
  FT_FaceRec_* face_ = nullptr;
};

}  // namespace engine
