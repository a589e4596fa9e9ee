/*
 * Reads a manifest into a flat list of entries. The text is cut into statements, then each one
 * either defines a table or is expanded through the tables known so far and split into words. A
 * table must therefore stand above the entries that mention it. The first failure ends the load,
 * with a reason from fail() followed by the place from blame().
 */
#include "tools/assets/Manifest.h"

#include <iostream>
#include <sstream>

namespace assets {
namespace {

struct Statement {
  int line = 0;
  std::string text;
};

// Drops comments and joins each indented line to the one it continues.
std::vector<Statement> splitStatements(const std::string& source) {
  std::vector<Statement> statements;
  std::istringstream lines(source);
  std::string text;
  for (int line = 1; std::getline(lines, text); ++line) {
    text = text.substr(0, text.find('#'));
    const size_t indent = text.find_first_not_of(" \t\r");
    // Blank and comment-only lines are skipped without ending a statement, so a continuation may
    // follow them.
    if (indent == std::string::npos) continue;
    if (indent > 0 && !statements.empty()) {
      // The added text keeps its indentation, which separates its first word from the last one
      // before it. The statement keeps the number of its first line.
      statements.back().text += text;
    } else {
      statements.push_back({line, text});
    }
  }
  return statements;
}

// Only a "|" standing alone separates: "a b | c d | e" gives the head "a b" and the parts "c d"
// and "e", while "c|d" is one word.
Manifest::Entry splitWords(int line, const std::string& text) {
  Manifest::Entry entry{line, {}, {}};
  std::istringstream words(text);
  for (std::string word; words >> word;) {
    if (word == "|") {
      entry.parts.emplace_back();
    } else {
      (entry.parts.empty() ? entry.head : entry.parts.back()).push_back(word);
    }
  }
  return entry;
}

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
  // The search goes on behind the inserted text, so a replacement that contains the searched text
  // is not replaced again.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

std::optional<Manifest> Manifest::load(const std::string& path) {
  const auto source = readFile(path);
  if (!source) return std::nullopt;

  Manifest manifest;
  // Set before the loop because blame() prints it.
  manifest.path_ = path;
  for (const auto& [line, text] : splitStatements(*source)) {
    const Entry entry = splitWords(line, text);
    const bool isTable = !entry.head.empty() && entry.head[0] == "table";
    if (!(isTable ? manifest.addTable(entry) : manifest.addExpanded(line, text))) {
      manifest.blame(entry);
      return std::nullopt;
    }
  }
  return manifest;
}

bool Manifest::blame(const Entry& entry) const {
  std::cerr << path_ << ':' << entry.line << ": error: bad entry\n";
  return false;
}

bool Manifest::addTable(const Entry& entry) {
  const Table table{dropFirst(entry.head, 2), entry.parts};
  // Having a column means that the head has at least three words, so head[1] exists below.
  if (table.columns.empty() || table.rows.empty()) {
    return fail("expected: table NAME COLUMN... | VALUE... | ...");
  }
  for (const Words& row : table.rows) {
    if (row.size() != table.columns.size()) return fail("each row needs one value per column");
    for (const std::string& value : row) {
      // Expansion relies on this: each filled mention takes away a "{" and brings none in, so the
      // recursion in addExpanded() ends.
      if (value.find('{') != std::string::npos) return fail("a table cannot mention a table");
    }
  }
  return tables_.emplace(entry.head[1], table).second ||
         fail("table '" + entry.head[1] + "' exists already");
}

// Fills in the table of the first mention, one row at a time, and calls itself for what is left.
// With a table of two rows and another of three, an entry makes six entries, the first-mentioned
// table varying slowest.
bool Manifest::addExpanded(int line, const std::string& text) {
  const size_t open = text.find('{');
  if (open == std::string::npos) {
    entries_.push_back(splitWords(line, text));
    return true;
  }

  const size_t close = text.find('}', open);
  if (close == std::string::npos) return fail("'{' without '}'");
  const std::string mention = text.substr(open, close - open + 1);
  // For "{piece.name}" the dot is at 6, so five characters from 1 on give "piece".
  const std::string name = mention.substr(1, mention.find('.') - 1);
  const auto table = tables_.find(name);
  if (table == tables_.end()) return fail("no table for '" + mention + "'");

  const Words& columns = table->second.columns;
  for (const Words& row : table->second.rows) {
    std::string filled = text;
    for (size_t i = 0; i < columns.size(); ++i) {
      // All columns are filled from the same row, so several mentions of one table stay in step
      // instead of multiplying.
      replaceAll(filled, "{" + name + "." + columns[i] + "}", row[i]);
    }
    if (filled == text) return fail("no column for '" + mention + "'");
    if (!addExpanded(line, filled)) return false;
  }
  return true;
}

}  // namespace assets
