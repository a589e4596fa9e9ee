#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/WatchBoard.h"
#include "tests/support/EngineTest.h"
#include "tests/support/RecordingWatchDelegate.h"

// A watch board on stage. Squares are written as in game records: files a-i, ranks 0-9 of the
// board as shown.
class WatchTest : public EngineTest {
 protected:
  void setUp(bool redAtBottom = true, int theme = 1);

  // A flight crosses the board in well under a second, and a face-down piece flips in half one.
  static constexpr int kFramesForAnyFlight = 60;

  // A live move named as shown, "h2e2", sent as the host sends it: green's in green's frame.
  void send(const std::string& move, int index, bool download = false);
  // Lets every flight land; a running replay goes on meanwhile.
  void settle();
  // The position as shown, top rank first: red pieces in capitals ("RCHKAES"), green in small
  // letters, "." for an empty square, ranks parted by "/".
  std::string position() const { return positionOf(*board_); }

 public:
  static std::string positionOf(const WatchBoard& board);
  // The piece letters of the start position with red at the bottom.
  static constexpr char kStartPosition[] =
      "rheakaehr/........./.c.....c./s.s.s.s.s/........./"
      "........./S.S.S.S.S/.C.....C./........./RHEAKAEHR";

 protected:
  std::vector<std::string> sounds();
  bool isOnSquare(const engine::Node& node, const std::string& name) const;

  RecordingWatchDelegate delegate_;
  std::unique_ptr<WatchBoard> board_;

 private:
  std::size_t soundsSeen_ = 0;
};
