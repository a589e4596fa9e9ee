#include "engine/base/Utf8.h"

#include <gtest/gtest.h>

namespace {

TEST(Utf8, TellsWellFormedTextFromMalformed) {
  const struct {
    const char* label;
    const char* text;
    bool isValid;
  } cases[] = {
      {"empty", "", true},
      {"ascii", "Good move!", true},
      {"vietnamese", "Nước cờ hay!", true},
      {"emoji, four bytes", "\xF0\x9F\x98\x80", true},
      {"the replacement character itself", "\xEF\xBF\xBD", true},
      {"last code point", "\xF4\x8F\xBF\xBF", true},
      {"lone continuation byte", "a\x80", false},
      {"cut two-byte character", "\xC6", false},
      {"cut three-byte character at the end", "ab\xE1\xBB", false},
      {"lead byte before ascii",
       "\xE1"
       "a",
       false},
      {"overlong slash", "\xC0\xAF", false},
      {"overlong three bytes", "\xE0\x80\xAF", false},
      {"surrogate", "\xED\xA0\x80", false},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", false},
      {"five-byte lead", "\xF8\x88\x80\x80\x80", false},
      {"latin-1 byte", "caf\xE9", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(engine::utf8::isValid(c.text), c.isValid);
  }
}

}  // namespace
