#pragma once

#include <optional>
#include <string>

// The time control of a table, from the time tables of the public and the private tables. The
// face-down tables use the same tables.
class TimeControl {
 public:
  // The control of the user model's mode for this kind of table: its private mode on a private
  // table, its public mode otherwise.
  static TimeControl ofTable(bool isPrivate);
  TimeControl(bool isPrivate, int mode) : isPrivate_(isPrivate), mode_(mode) {}

  // What both sides start a game with; nothing for a mode outside the tables.
  struct Allowance {
    float perMove;
    float total;
  };
  std::optional<Allowance> startingClocks() const;
  // A side's per-move allowance when its turn begins, and the text of it. A public table gives
  // one minute for every mode but 1; a private one nothing for a mode outside its table.
  std::optional<float> perMoveSeconds() const;
  std::optional<std::string> perMoveLabel() const;
  // The total clock's text at the start of a game; empty for a mode outside the tables.
  std::string totalLabel() const;

 private:
  bool isPrivate_;
  int mode_;
};
