#pragma once

#include <optional>
#include <string>
#include <vector>

// The time controls of the tables, one row a mode: the public tables' (a watched room is one of
// them) and the private rooms', the face-down tables' alike. A mode is added as one row, its code
// named in core/GameModes.h. A code from the host that no row has is refused where it arrives; here
// it gives no clocks.
class TimeControl {
 public:
  struct Mode {
    bool isPrivate;
    // The mode as the host and the user model carry it.
    int code;
    float perMove;
    float total;
    // The host's search for public tables of this mode; none where the search takes every table.
    std::optional<int> scanIndex;
    // The private room's button for the mode, a text of the language table; none for a public mode.
    const char* choiceText;
  };
  // The row of a code; null when no row has it.
  static const Mode* findMode(bool isPrivate, int code);
  // The private rooms' modes, in the order the private room lists them.
  static std::vector<const Mode*> privateModes();

  // The control of the user model's mode for this kind of table: its private mode on a private
  // table, its public mode otherwise.
  static TimeControl ofTable(bool isPrivate);
  TimeControl(bool isPrivate, int mode) : isPrivate_(isPrivate), mode_(findMode(isPrivate, mode)) {}

  // What both sides start a game with; null for a mode outside the tables.
  const Mode* startingClocks() const { return mode_; }
  // A side's per-move allowance when its turn begins, and the text of it. A public table gives
  // one minute for a mode outside its table; a private one nothing.
  std::optional<float> perMoveSeconds() const;
  std::optional<std::string> perMoveLabel() const;
  // The total clock's text at the start of a game; empty for a mode outside the tables.
  std::string totalLabel() const;

 private:
  bool isPrivate_;
  const Mode* mode_;
};
