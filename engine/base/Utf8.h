#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

// One code point for each character; a malformed sequence gives U+FFFD.
std::u32string decode(std::string_view text);

// The longest start of the text that fits the limit without splitting a character.
std::string_view firstBytes(std::string_view text, std::size_t byteLimit);
std::string_view firstCharacters(std::string_view text, std::size_t characterLimit);

}  // namespace engine::utf8
