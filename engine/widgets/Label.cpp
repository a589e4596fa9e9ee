/*
 * Breaks a label's text into lines and derives the node's size from them. The setters that affect
 * layout store their value and call measure(), which decodes the UTF-8 text, rebuilds all lines
 * and sets the size again. Alignment is only stored, since it changes neither the lines nor the
 * size.
 */
#include "engine/widgets/Label.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/base/Utf8.h"

namespace engine {
namespace {

using Text = std::u32string_view;

// How many characters of the paragraph go on its first line; at least one, if it has any.
std::size_t firstLineLength(Text paragraph, const Font& font, float fontSize, float limit) {
  // Without a positive limit the paragraph stays on one line.
  if (limit <= 0) return paragraph.size();
  // Starting at one character guarantees progress when even that one is wider than the limit;
  // otherwise the loop in breakIntoLines() would not end.
  std::size_t length = std::min<std::size_t>(1, paragraph.size());
  while (length < paragraph.size() &&
         font.width(paragraph.substr(0, length + 1), fontSize) <= limit) {
    ++length;
  }
  if (length == paragraph.size()) return length;
  // The search includes the first character that did not fit: "ab cd" with room for two characters
  // breaks at index 2 and keeps "ab" whole. A space at index 0 would give an empty line, so the
  // word is split instead.
  const std::size_t space = paragraph.rfind(U' ', length);
  return space == Text::npos || space == 0 ? length : space;
}

std::vector<Text> breakIntoLines(Text text, const Font& font, float fontSize, float limit) {
  std::vector<Text> lines;
  // The paragraph's end is looked for once a paragraph, not once a line: a long text without
  // breaks would otherwise be searched to its end for each of its lines.
  std::size_t paragraphEnd = text.find(U'\n');
  for (bool hasMore = !text.empty(); hasMore;) {
    const std::size_t length = firstLineLength(text.substr(0, paragraphEnd), font, fontSize, limit);
    lines.push_back(text.substr(0, length));
    text.remove_prefix(length);
    // The end is counted from the start of the remaining text, so it shrinks with whatever is cut
    // off the front.
    if (paragraphEnd != Text::npos) paragraphEnd -= length;
    // Decided before the newline is dropped, so "ab\n" gives "ab" and a last, empty line.
    hasMore = !text.empty();
    if (hasMore && (text.front() == U'\n' || text.front() == U' ')) {
      const bool isNewParagraph = paragraphEnd == 0;
      text.remove_prefix(1);
      if (isNewParagraph) {
        paragraphEnd = text.find(U'\n');
      } else if (paragraphEnd != Text::npos) {
        --paragraphEnd;
      }
    }
  }
  return lines;
}

}  // namespace

Label* Label::create(std::string text, const std::string& fontFile, float fontSize) {
  return finishCreate(new Label(std::move(text), fontFile, fontSize));
}

Label* Label::createInSystemFont(std::string text, const std::string& family, float fontSize) {
  return create(std::move(text), FontCache::systemFontFile(family), fontSize);
}

Label::Label(std::string text, const std::string& fontFile, float fontSize)
    : text_(std::move(text)), fontSize_(fontSize) {
  setAnchor(kCenterAnchor);
  setFontFile(fontFile);
}

void Label::setText(std::string text) {
  text_ = std::move(text);
  measure();
}

void Label::setFontFile(const std::string& file) {
  fontFile_ = file;
  font_ = fonts().load(file);
  measure();
}

void Label::setFontSize(float size) {
  fontSize_ = size;
  measure();
}

void Label::setOutline(Color color, float width) {
  effects_.outline = Outline{color, width};
  measure();
}

void Label::clearEffects() {
  effects_ = {};
  measure();
}

void Label::wrapAt(float width) {
  wrapWidth_ = width;
  measure();
}

void Label::setBox(Size box) {
  box_ = box;
  // Also measures, so the box must be stored before this call.
  wrapAt(box.width);
}

void Label::setLineGap(float gap) {
  lineGap_ = gap;
  measure();
}

void Label::align(Horizontal horizontal, Vertical vertical) {
  horizontal_ = horizontal;
  vertical_ = vertical;
}

void Label::measure() {
  // The broken lines are views into this local string, which is why lines_ takes copies.
  const std::u32string characters = utf8::decode(text_);
  lines_.clear();
  if (font_) {
    for (const Text line : breakIntoLines(characters, *font_, fontSize_, wrapWidth_)) {
      lines_.emplace_back(line);
    }
  }

  Size ink;
  if (!lines_.empty()) {
    // The outline adds its width on both sides.
    const float border = effects_.outline ? 2 * effects_.outline->width : 0;
    for (const auto& line : lines_) {
      ink.width = std::max(ink.width, font_->width(line, fontSize_) + border);
    }
    // The gap counts only between lines: three lines of height 20 with a gap of 5 take 3 * 25 - 5
    // = 70, plus the border.
    ink.height = lineCount() * (font_->lineHeight(fontSize_) + lineGap_) - lineGap_ + border;
  }
  setSize({box_.width > 0 ? box_.width : ink.width, box_.height > 0 ? box_.height : ink.height});
}

}  // namespace engine
