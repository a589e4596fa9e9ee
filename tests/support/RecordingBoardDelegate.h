#pragma once

#include <string>
#include <utility>
#include <vector>

#include "board/BoardDelegate.h"

// A board's scene for tests: it keeps every report as a text, such as onPlayerWin(You Win!, , 0),
// and reading them consumes them, so an unexpected report shows up in the next check.
class RecordingBoardDelegate : public BoardDelegate {
 public:
  void onPlayerWin(const std::string& result, const std::string& detail,
                   GAME_WIN_TYPE winType) override {
    note("onPlayerWin(" + result + ", " + detail + ", " + std::to_string(winType) + ")");
  }
  void onPlayerMoved(bool isBottom) override {
    note(std::string("onPlayerMoved(") + (isBottom ? "true" : "false") + ")");
  }
  void updateUndoBtn(bool) override { note("updateUndoBtn"); }
  void onPieceGetCaught(PIECE_TYPE type, PIECE_COLOR color, bool opened) override {
    note("onPieceGetCaught(" + std::to_string(type) + ", " + std::to_string(color) + ", " +
         (opened ? "true" : "false") + ")");
  }
  void onPieceStartToMove() override { note("onPieceStartToMove"); }
  void onGameError(bool fatal) override {
    note(std::string("onGameError(") + (fatal ? "true" : "false") + ")");
  }
  void onPieceMovedBack() override { note("onPieceMovedBack"); }
  void onHeldMovePlayed() override { note("onHeldMovePlayed()"); }
  float getOtherTime() override { return otherTime; }

  std::vector<std::string> take() { return std::exchange(reports_, {}); }

  float otherTime = 7.5f;

 private:
  void note(std::string report) { reports_.push_back(std::move(report)); }

  std::vector<std::string> reports_;
};
