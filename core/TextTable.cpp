#include "core/TextTable.h"

std::string lookUp(const TextTable& table, const std::string& key) {
  const auto found = table.find(key);
  return found == table.end() ? "" : found->second;
}

std::string translate(const TextTable& table, const std::string& text, GAME_LANGUAGE language) {
  if (language == LANGUAGE_VIETNAMESE) return lookUp(table, text);
  for (const auto& [english, vietnamese] : table) {
    if (vietnamese == text) return english;
  }
  return "";
}
