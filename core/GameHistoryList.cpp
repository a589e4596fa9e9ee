/*
 * Edits a stored list by reading it, changing the copy and writing the whole document back. Edits
 * that would change nothing return before the write.
 */
#include "core/GameHistoryList.h"

#include <utility>

#include "core/JsonReader.h"
#include "core/JsonWriter.h"
#include "core/cuti.h"
#include "engine/Engine.h"

std::vector<std::string> GameHistoryList::read() const {
  std::vector<std::string> lines;
  for (auto& line : JsonReader(engine::store().get(storeKey_)).texts(member_)) {
    // Elements that are not texts are dropped here, and the next write leaves them out of the
    // store too.
    if (line) lines.push_back(std::move(*line));
  }
  // A store written elsewhere may hold more than a full list.
  if (lines.size() > kCapacity) lines.erase(lines.begin(), lines.end() - kCapacity);
  return lines;
}

void GameHistoryList::append(const std::string& line) {
  auto lines = read();
  // An empty list may come from an unreadable text, so that text is backed up first, and a failed
  // backup stops the append. Otherwise only a repeat of the newest line does.
  if (lines.empty() ? !backUpIfUnreadable() : lines.back() == line) return;
  // read() has already cut the list to the capacity, so removing one line makes enough room.
  if (lines.size() == kCapacity) lines.erase(lines.begin());
  lines.push_back(line);
  write(lines);
}

void GameHistoryList::removeFromNewest(int index) {
  auto lines = read();
  if (index < 0 || index >= static_cast<int>(lines.size())) return;
  // Counts back from the end: of 5 lines, index 1 removes the fourth.
  lines.erase(lines.end() - 1 - index);
  write(lines);
}

void GameHistoryList::removeNewest(const std::string& line) {
  auto lines = read();
  if (lines.empty() || lines.back() != line) return;
  lines.pop_back();
  write(lines);
}

// An empty list gives index -1, which removeFromNewest() ignores.
void GameHistoryList::removeOldest() { removeFromNewest(static_cast<int>(read().size()) - 1); }

// False when the text would be lost by writing over it.
bool GameHistoryList::backUpIfUnreadable() {
  const std::string stored = engine::store().get(storeKey_);
  // A valid list with no lines in it counts as readable and needs no backup.
  if (stored.empty() || JsonReader(stored).hasList(member_)) return true;

  std::string backupKey;
  int number = 0;
  do {
    backupKey = std::string(storeKey_) + "_BACKUP_" + cuti::doubleToString(++number);
  } while (!engine::store().get(backupKey).empty());
  engine::log("history", std::string(storeKey_) + " is unreadable; keeping it as " + backupKey);
  return engine::store().set(backupKey, stored);
}

void GameHistoryList::write(const std::vector<std::string>& lines) {
  JsonWriter json;
  json.texts(member_, lines);
  engine::store().set(storeKey_, json.finish());
}
