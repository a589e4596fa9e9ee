#pragma once

#include <map>
#include <string>

#include "core/GameModes.h"

// Texts by key, in the byte order of the keys.
using TextTable = std::map<std::string, std::string>;

// Empty when the key is missing.
std::string lookUp(const TextTable& table, const std::string& key);

// Turns a text into the language, by a table from English to Vietnamese. Of several English texts
// with the same translation the first is taken; an unknown text gives an empty one.
std::string translate(const TextTable& table, const std::string& text, GAME_LANGUAGE language);
