#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/assets/Values.h"

namespace assets {

// The entries of a manifest file, with its tables filled in: an entry that mentions
// `{table.column}` is repeated for each row of that table, and for each combination of rows when
// it mentions several. resources/README.md describes the format.
class Manifest {
 public:
  struct Entry {
    int line = 0;
    // The words before the first "|", starting with the entry's kind.
    Words head;
    // The words after each "|".
    std::vector<Words> parts;
  };

  static std::optional<Manifest> load(const std::string& path);

  const std::vector<Entry>& entries() const { return entries_; }

  // Points at the entry that a failure just reported belongs to, and returns false.
  bool blame(const Entry& entry) const;

 private:
  struct Table {
    Words columns;
    std::vector<Words> rows;
  };

  bool addTable(const Entry& entry);
  bool addExpanded(int line, const std::string& text);

  std::string path_;
  std::map<std::string, Table> tables_;
  std::vector<Entry> entries_;
};

}  // namespace assets
