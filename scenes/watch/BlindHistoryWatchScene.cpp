/*
 * Sets up the replay of a stored face-down game and keeps its trays of taken pieces. createScene
 * hands over the layouts and the user's colour before it starts the replay; beforeReplay then
 * gives the layouts to the board, and each capture is counted and drawn through onPieceGetCaught.
 * Deleting the record goes to the store's face-down list.
 */
#include "scenes/watch/BlindHistoryWatchScene.h"

#include "core/UserDataController.h"

namespace {

constexpr BlindHistoryWatchScene::Variant faceDownReplay() {
  BlindHistoryWatchScene::Variant replay;
  replay.watchedToEndEvent = "watch_blindhistory_til_end";
  replay.removedWhileWatchingEvent = "remove_blindhistory_in_watching";
  return replay;
}

constexpr BlindHistoryWatchScene::Variant kFaceDownReplay = faceDownReplay();

}  // namespace

engine::Scene* BlindHistoryWatchScene::createScene(int recordIndex, const std::string& moves,
                                                   const std::string& firstLayout,
                                                   const std::string& secondLayout,
                                                   PIECE_COLOR color,
                                                   const std::string& opponentName,
                                                   GAME_RESULT result, const std::string&) {
  auto* replay = finishCreate(new BlindHistoryWatchScene);
  engine::Scene* scene = createScreenScene(replay);
  // With no replay there is nothing to fill in, and the result of createScreenScene is returned as
  // it is.
  if (!replay) return scene;
  replay->redMap_ = firstLayout;
  replay->greenMap_ = secondLayout;
  // The default trays keep red above, so they are replaced here, before any capture is counted, by
  // trays that keep the user's colour above.
  replay->trays_ = CapturedPieceTrays(color, false);
  replay->start(recordIndex, moves, color, opponentName, result);
  return scene;
}

void BlindHistoryWatchScene::onPieceGetCaught(PIECE_TYPE type, PIECE_COLOR color, bool wasFaceUp) {
  trays_.count(type, color, wasFaceUp);
  drawInGameLostPieces();
}

void BlindHistoryWatchScene::beforeReplay(BlindWatchBoard& board) {
  // The user's own layout always fills the bottom side.
  if (getMyColor() == RED) {
    board.updateMyOpenValues(redMap_);
    board.updateGreenOpenValues(greenMap_);
  } else {
    // For a green user the green layout is the user's own, so it goes to the board's bottom side
    // and red's goes to the top.
    board.updateMyOpenValues(greenMap_);
    board.updateGreenOpenValues(redMap_);
  }
}

CapturedPieceTrays::Stage BlindHistoryWatchScene::trayStage() {
  // Put together at each drawing, so the trays follow the board's present skin and the panel's
  // present scale; a board must exist.
  return {*this, *getBoard()->getSprite(), getBoard()->getSkin(), panelLayer()->scale().x};
}

const BlindHistoryWatchScene::Variant& BlindHistoryWatchScene::variant() const {
  return kFaceDownReplay;
}

void BlindHistoryWatchScene::removeRecord(int index) {
  UserDataController::getInstance()->removeBlindGameRecord(index);
}
