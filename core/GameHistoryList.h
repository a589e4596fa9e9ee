#pragma once

#include <cstddef>
#include <string>
#include <vector>

// One list of record lines in the key-value store, oldest first. It keeps nothing in memory: each
// change reads the stored document and writes it back whole.
class GameHistoryList {
 public:
  static constexpr std::size_t kCapacity = 999;

  GameHistoryList(const char* storeKey, const char* member)
      : storeKey_(storeKey), member_(member) {}

  // At most the kCapacity newest lines; empty when the stored text is unreadable.
  std::vector<std::string> read() const;
  // Skips a line equal to the newest, and keeps at most kCapacity lines, the newest. An unreadable
  // text is first kept under the first free key of "<key>_BACKUP_1", "<key>_BACKUP_2" and so on.
  void append(const std::string& line);
  // 0 is the newest; an index outside the list changes nothing.
  void removeFromNewest(int index);
  // Removes the newest line only when it is this one.
  void removeNewest(const std::string& line);
  void removeOldest();

 private:
  bool backUpIfUnreadable();
  void write(const std::vector<std::string>& lines);

  const char* storeKey_;
  const char* member_;
};
