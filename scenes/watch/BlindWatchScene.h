#pragma once

#include <string>

#include "board/BlindWatchBoard.h"
#include "core/BoardTypes.h"
#include "core/MainLayer.h"
#include "engine/scene/Scene.h"
#include "scenes/watch/CapturedPieceTrays.h"
#include "scenes/watch/SpectatorBoardScene.h"

// The spectator screen of a face-down game: the shared spectator screen on a BlindWatchBoard.
// The host sends both hidden layouts, which the screen keeps for the room's later matches (the
// players swap colours, so the layouts swap sides); taken pieces fill the trays beside the board,
// red's above and green's below; only the per-move clocks run; the view turns the board in place.
// A move that takes a general ends the watching: the board leaves the screen itself.
class BlindWatchScene : public SpectatorBoardScene<BlindWatchBoard> {
 public:
  // Removed at each new match with the screen's popups; this screen itself makes none.
  static constexpr char kControlButton[] = "CONTROL_BTN";

  static engine::Scene* createScene(const std::string& roomId);

  // Hidden layouts: the first text is the green side's, the second red's.
  void updateMaps(const std::string& greenLayout, const std::string& redLayout);

  // Taken pieces
  void onPieceGetCaught(PIECE_TYPE type, PIECE_COLOR color, bool wasFaceUp) override;
  void sortMyLostMark(int key) { trays_.sortMyLostMark(key); }
  void sortOpponentLostMark(int key) { trays_.sortOpponentLostMark(key); }
  void drawInGameLostPieces();
  void drawLostPieces();

  engine::Scene* createNextRoom(const std::string& roomId) const override {
    return createScene(roomId);
  }
  void swapRedGreen() override;

  const std::string& getRedMap() const { return redMap_; }
  const std::string& getGreenMap() const { return greenMap_; }
  const CapturedPieceTrays& trays() const { return trays_; }

 protected:
  BlindWatchScene() = default;

  const Variant& variant() const override;
  void onBoardReplaced(int finishedMatch) override;
  void turnNewBoard() override;
  void onNewMatch() override;
  void onMatchOver() override;

 private:
  CapturedPieceTrays::Stage trayStage();

  // The layouts of the side that plays red on the board (the bottom side) and of green's.
  std::string redMap_;
  std::string greenMap_;
  CapturedPieceTrays trays_{RED, true};
};
