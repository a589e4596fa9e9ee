/*
 * Feeds byte sequences to the UTF-8 functions that validate, decode and shorten text. Two tables
 * hold the cases, each with a label that is printed when it fails. The malformed ones cover cut
 * characters, overlong forms, surrogates and code points past the end of Unicode.
 */
#include "engine/base/Utf8.h"

#include <string>

#include <gtest/gtest.h>

namespace {

TEST(Utf8, TellsWellFormedTextFromMalformed) {
  // Some cases sit at a limit: F4 8F BF BF is U+10FFFF, the last code point, and F4 90 80 80 would
  // be the next. C0 AF spells the slash, 2F, in two bytes where one is enough. The replacement
  // character is valid input, so finding it in decoded text does not prove that the source was
  // malformed.
  const struct {
    const char* label;
    // A hex escape takes in all hex digits that follow, so the literal with E1 before the letter a
    // has to be split in two.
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

// Each malformed sequence is one U+FFFD, and a valid character is never lost to a byte next to it.
TEST(Utf8, DecodesStrictly) {
  const struct {
    const char* label;
    const char* text;
    // A cut character counts as one sequence as long as its bytes could begin a valid one: F0 9F
    // 98 gives one mark. After E0, the byte 80 is not allowed, so E0 80 AF gives three.
    std::u32string decoded;
  } cases[] = {
      {"ascii and vietnamese", "a\xE1\xBB\x9D", U"a\u1EDD"},
      {"emoji", "\xF0\x9F\x98\x80", U"\U0001F600"},
      {"last code point", "\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
      {"overlong nul", "\xC0\x80", U"\uFFFD\uFFFD"},
      {"overlong slash, three bytes", "\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD"},
      {"overlong four bytes", "\xF0\x8F\xBF\xBF", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"stray byte after a character", "\xC3\xA9\x80", U"\u00E9\uFFFD"},
      {"cut character before a character", "\xE1\xBB\xC3\xA9", U"\uFFFD\u00E9"},
      {"cut character at the end", "a\xF0\x9F\x98", U"a\uFFFD"},
      {"lead byte before ascii", "\xE1z", U"\uFFFDz"},
      {"five-byte lead", "\xF8\x88", U"\uFFFD\uFFFD"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(engine::utf8::decode(c.text), c.decoded);
  }
}

TEST(Utf8, CutsKeepWholeCharactersAndCountAMalformedSequenceAsOne) {
  // Each character here takes two bytes, so a limit of three leaves room for only one whole
  // character.
  EXPECT_EQ(engine::utf8::firstBytes("\xC3\xA9\xC3\xA9", 3), "\xC3\xA9");
  // The cut E1 BB counts as the first character, and its bytes are kept, not replaced.
  EXPECT_EQ(engine::utf8::firstCharacters("\xE1\xBB\xC3\xA9x", 2), "\xE1\xBB\xC3\xA9");
  // The stray byte is a sequence of its own, not part of the character before it.
  EXPECT_EQ(engine::utf8::firstCharacters("\xC3\xA9\x80x", 1), "\xC3\xA9");
}

}  // namespace
