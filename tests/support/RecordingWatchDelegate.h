#pragma once

#include <string>
#include <utility>
#include <vector>

#include "board/BoardDelegate.h"

// A watch or offline board's scene for tests: every report it receives, as a text such as
// "moved(true)" (a landed move), "placed(true)" (a move placed at once during a download),
// "win(You Win!, , 1)", "caught(2, 1, false)" or "watchEnded" (a general was taken). Reading them
// consumes them.
class RecordingWatchDelegate : public BoardDelegate {
 public:
  void onPlayerWin(const std::string& result, const std::string& detail,
                   GAME_WIN_TYPE winType) override {
    note("win(" + result + ", " + detail + ", " + std::to_string(winType) + ")");
  }
  void onPlayerMoved(bool isBottom) override { note("moved(" + text(isBottom) + ")"); }
  void onPlayerMoved(bool isBottom, bool) override { note("placed(" + text(isBottom) + ")"); }
  void updateUndoBtn(bool isEnabled) override { note("undo(" + text(isEnabled) + ")"); }
  void onPieceGetCaught(PIECE_TYPE type, PIECE_COLOR color, bool isOpened) override {
    note("caught(" + std::to_string(type) + ", " + std::to_string(color) + ", " + text(isOpened) +
         ")");
  }

  void onWatchEnded() override { note("watchEnded"); }

  std::vector<std::string> take() { return std::exchange(reports_, {}); }

 private:
  static std::string text(bool value) { return value ? "true" : "false"; }
  void note(std::string report) { reports_.push_back(std::move(report)); }

  std::vector<std::string> reports_;
};
