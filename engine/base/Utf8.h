#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

// Well-formed UTF-8: no stray or missing continuation bytes, no overlong forms, no surrogates and
// nothing beyond U+10FFFF.
bool isValid(std::string_view text);

// One code point for each character. Each malformed sequence gives one U+FFFD: the longest start
// of a well-formed character that stands there, or else a single byte.
std::u32string decode(std::string_view text);

// The longest start of the text that fits the limit without splitting a character; a malformed
// sequence counts as one character.
std::string_view firstBytes(std::string_view text, std::size_t byteLimit);
std::string_view firstCharacters(std::string_view text, std::size_t characterLimit);

}  // namespace engine::utf8
