#pragma once

#include <string>
#include <vector>

#include <cairo-ft.h>
#include <cairo.h>

namespace assets {

// The fonts that pictures are lettered with, loaded from files so that the result does not depend
// on the machine's font configuration. Must outlive every Canvas that used one of them.
class Typefaces {
 public:
  Typefaces() = default;
  ~Typefaces();
  Typefaces(const Typefaces&) = delete;
  Typefaces& operator=(const Typefaces&) = delete;

  bool add(const std::string& path);

  // The first font added that has every character of the text; null when none has.
  cairo_font_face_t* covering(const std::string& text) const;

 private:
  FT_Library library_ = nullptr;
  std::vector<cairo_font_face_t*> fonts_;
};

}  // namespace assets
