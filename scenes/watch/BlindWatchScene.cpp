/*
 * Shows a running face-down game to a spectator, and keeps the hidden layouts and the taken pieces
 * apart from the board, which can be replaced between matches. Layouts arrive through updateMaps
 * and are handed on to each new board by onBoardReplaced. Captures go into the trays, which hide
 * face-down pieces during play, show them all in onMatchOver and are emptied in onNewMatch.
 */
#include "scenes/watch/BlindWatchScene.h"

#include "board/BlindHand.h"
#include "bridge/PluginHelper.h"

namespace {

constexpr SpectatorScene::Variant faceDownGame() {
  SpectatorScene::Variant game;
  game.correctMoveEvent = "correct_blindwatchmove";
  game.viewersEvent = "get_blindchess_viewers_watchscene";
  game.showNameEvent = "show_name_blindwatchscene";
  game.hideNameEvent = "hide_name_blindwatchscene";
  game.playAfterLeaveEvent = "play_blindchess_fromwatch";
  game.playAfterLeaveMode = MODE_BLIND_CHESS;
  game.leftScoreText = "0";
  game.rightScoreText = "0";
  game.rightScoreBadge = "green_sign.png";
  game.showsRatingsOnly = true;
  game.takesPackedMoves = false;
  game.swapsChatSwitches = true;
  game.drawsChatOnTop = true;
  game.ringsForChallenge = false;
  game.hasTabletScoreRow = true;
  game.nextRoomCoverZ = 0;
  return game;
}

constexpr SpectatorScene::Variant kFaceDownGame = faceDownGame();

}  // namespace

engine::Scene* BlindWatchScene::createScene(const std::string& roomId) {
  BlindWatchScene* screen = finishCreate(new BlindWatchScene);
  // The room id is set before the screen is wrapped in its scene.
  if (screen) screen->setRoomId(roomId);
  return createScreenScene(screen);
}

const SpectatorScene::Variant& BlindWatchScene::variant() const { return kFaceDownGame; }

// Needs board_ to be the new board already. The stored layouts are exchanged before they are
// handed over, and only for an even count: 2 exchanges them, 3 leaves them as they are.
void BlindWatchScene::onBoardReplaced(int finishedMatch) {
  // The players swap colours, and with them the sides their layouts fill.
  if (finishedMatch % 2 == 0) redMap_.swap(greenMap_);
  // Layouts that never came leave the board's own placeholders.
  if (!greenMap_.empty()) board_->updateGreenOpenValues(greenMap_);
  if (!redMap_.empty()) board_->updateMyOpenValues(redMap_);
}

// Hidden layouts

void BlindWatchScene::updateMaps(const std::string& greenLayout, const std::string& redLayout) {
  // A layout the pool cannot give is not kept; the board logs and ignores it.
  if (BlindHand::isValidOpenValues(greenLayout)) greenMap_ = greenLayout;
  if (BlindHand::isValidOpenValues(redLayout)) redMap_ = redLayout;
  // Without a board the valid layouts are still kept above, ready for onBoardReplaced to pass on.
  if (!board_) return;
  board_->updateGreenOpenValues(greenLayout);
  board_->updateMyOpenValues(redLayout);
}

// The view

void BlindWatchScene::swapRedGreen() {
  PluginHelper::getInstance()->logFireBaseEvent("blind_watch_swap_board");
  if (board_) board_->swapBoard();
  // The flag flips even when there is no board to turn, so it records the side the spectator asked
  // for.
  setSwapped(!getIsRedGreenSwap());
}

void BlindWatchScene::turnNewBoard() {
  // The view stays turned: only the new board turns.
  PluginHelper::getInstance()->logFireBaseEvent("blind_watch_swap_board");
  // Unlike swapRedGreen this leaves the swapped flag alone; flipping it here would make it
  // disagree with the view that the new board is being turned to match.
  if (board_) board_->swapBoard();
}

// The match cycle

void BlindWatchScene::onNewMatch() {
  detachAllNamed(kControlButton);
  trays_.reset(*this);
}

void BlindWatchScene::onMatchOver() {
  // Replaces the gathered icons of the running game with the final rows, as the identities no
  // longer need hiding.
  drawLostPieces();
  if (board_) board_->showAllPieces();
}

// Taken pieces

void BlindWatchScene::onPieceGetCaught(PIECE_TYPE type, PIECE_COLOR color, bool wasFaceUp) {
  trays_.count(type, color, wasFaceUp);
  drawInGameLostPieces();
}

void BlindWatchScene::drawInGameLostPieces() {
  if (board_) trays_.drawInGameLostPieces(trayStage());
}

void BlindWatchScene::drawLostPieces() {
  if (board_) trays_.drawLostPieces(trayStage());
}

CapturedPieceTrays::Stage BlindWatchScene::trayStage() {
  // Dereferences board_ without a test, so both drawing methods check for a board before they call
  // this.
  return {*this, *board_->getSprite(), board_->getSkin(), panelLayer()->scale().x};
}
