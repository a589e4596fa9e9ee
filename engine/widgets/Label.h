#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/Node.h"

namespace engine {

class Font;

// A text, anchored at its centre. Its size is measured from the font file whenever something that
// affects it changes; without a usable font it is empty.
class Label : public Node {
 public:
  enum class Horizontal { Left, Center, Right };
  enum class Vertical { Top, Middle, Bottom };
  struct Shadow {
    Color color;
    Point offset;
  };
  struct Outline {
    Color color;
    float width;
  };
  struct Effects {
    std::optional<Shadow> shadow;
    std::optional<Outline> outline;
    bool isBold = false;
    bool isUnderlined = false;
  };

  static Label* create(std::string text, const std::string& fontFile, float fontSize);
  static Label* createInSystemFont(std::string text, const std::string& family, float fontSize);

  // Text and font
  const std::string& text() const { return text_; }
  void setText(std::string text);
  const std::string& fontFile() const { return fontFile_; }
  void setFontFile(const std::string& file);
  // Null when the file is missing or is no font.
  const std::shared_ptr<const Font>& font() const { return font_; }
  float fontSize() const { return fontSize_; }
  void setFontSize(float size);
  Color textColor() const { return textColor_; }
  void setTextColor(Color color) { textColor_ = color; }

  // Effects. Only an outline makes the label larger.
  const Effects& effects() const { return effects_; }
  void setShadow(Color color, Point offset) { effects_.shadow = Shadow{color, offset}; }
  void setOutline(Color color, float width);
  void setBold(bool bold) { effects_.isBold = bold; }
  void setUnderlined(bool underlined) { effects_.isUnderlined = underlined; }
  void clearEffects();

  // Layout. Lines break at "\n", and at spaces (inside a word if need be) to fit a width.
  void wrapAt(float width);
  // Fixes the label's size and wraps at its width; a side of 0 follows the text.
  void setBox(Size box);
  // Extra room between two lines.
  float lineGap() const { return lineGap_; }
  void setLineGap(float gap);
  int lineCount() const { return static_cast<int>(lines_.size()); }
  // The text as it is broken into lines, without the breaking spaces and newlines.
  const std::vector<std::u32string>& lines() const { return lines_; }
  Horizontal horizontalAlignment() const { return horizontal_; }
  Vertical verticalAlignment() const { return vertical_; }
  void align(Horizontal horizontal, Vertical vertical = Vertical::Top);

 protected:
  Label(std::string text, const std::string& fontFile, float fontSize);

 private:
  void measure();

  std::string text_;
  std::string fontFile_;
  std::shared_ptr<const Font> font_;
  float fontSize_;
  Color textColor_ = kWhite;
  Effects effects_;
  float wrapWidth_ = 0;
  Size box_;
  float lineGap_ = 0;
  std::vector<std::u32string> lines_;
  Horizontal horizontal_ = Horizontal::Left;
  Vertical vertical_ = Vertical::Top;
};

}  // namespace engine
