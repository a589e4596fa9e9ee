#pragma once

#include <string>

#include "board/BlindWatchBoard.h"
#include "core/BoardTypes.h"
#include "engine/scene/Scene.h"
#include "scenes/watch/CapturedPieceTrays.h"
#include "scenes/watch/ReplayScene.h"

// The replay of a stored face-down game (see ReplayScene): the user's own layout fills the bottom
// side and the opponent's the top, and the trays of taken pieces grow beside the board. A replayed
// move that takes a general ends the replay: the board itself pops back to the list.
class BlindHistoryWatchScene : public ReplayScene<BlindWatchBoard> {
 public:
  // The first layout is the red player's, the second green's. The date is not shown.
  static engine::Scene* createScene(int recordIndex, const std::string& moves,
                                    const std::string& firstLayout, const std::string& secondLayout,
                                    PIECE_COLOR color, const std::string& opponentName,
                                    GAME_RESULT result, const std::string& date);

  void onPieceGetCaught(PIECE_TYPE type, PIECE_COLOR color, bool wasFaceUp) override;
  void sortMyLostMark(int key) { trays_.sortMyLostMark(key); }
  void sortOpponentLostMark(int key) { trays_.sortOpponentLostMark(key); }
  void drawInGameLostPieces() { trays_.drawInGameLostPieces(trayStage()); }
  void drawLostPieces() { trays_.drawLostPieces(trayStage()); }

  virtual std::string getRedMap() const { return redMap_; }
  virtual void setRedMap(std::string value) { redMap_ = std::move(value); }
  virtual std::string getGreenMap() const { return greenMap_; }
  virtual void setGreenMap(std::string value) { greenMap_ = std::move(value); }
  const CapturedPieceTrays& trays() const { return trays_; }

 protected:
  BlindHistoryWatchScene() = default;
  const Variant& variant() const override;
  void removeRecord(int index) override;
  void beforeSides(BlindWatchBoard& board) override { board.setMyColor(getMyColor()); }
  void beforeReplay(BlindWatchBoard& board) override;
  void onRestart() override { trays_.reset(*this); }
  void onResultShown() override { drawLostPieces(); }

 private:
  CapturedPieceTrays::Stage trayStage();

  std::string redMap_;
  std::string greenMap_;
  CapturedPieceTrays trays_{RED, false};
};
