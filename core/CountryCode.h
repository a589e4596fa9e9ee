#pragma once

#include <optional>
#include <string>
#include <string_view>

// The code in upper case, when the text is exactly two ASCII letters.
std::optional<std::string> parseCountryCode(std::string_view text);
// The text with its ASCII letters a to z in upper case; every other byte stays.
std::string upperCaseCountryCode(std::string_view text);
