#pragma once

#include <memory>
#include <string>

#include "board/BoardDelegate.h"
#include "core/BoardTypes.h"
#include "core/GameDelegate.h"
#include "core/MainLayer.h"
#include "engine/base/Geometry.h"
#include "engine/base/Retained.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "popups/PopUpDelegate.h"

// What the replays of a stored normal game (on a WatchBoard) and of a stored face-down game (on a
// BlindWatchBoard) do alike: the user's side at the bottom, the two names, play and pause, the
// speed buttons, the move counter, the result after a short wait, deleting the game and going
// back. The history list pushes a replay; every way out pops back to that list, which reads the
// store again. The scene owns its board and makes a new one when the replay starts over. A variant
// gives its event names in one record (Variant), and its behaviour through the hooks below.
template <class Board>
class ReplayScene : public engine::ColorLayer,
                    public BoardDelegate,
                    public PopUpDelegate,
                    public GameDelegate {
 public:
  static constexpr ScreenRegistration kRegistration = ScreenRegistration::Name;
  static constexpr char kMoveCounterName[] = "REVIEW_MOVE_IDX_LB";
  // The wait between the last move and the result; a restart cancels it.
  static constexpr int kEndWaitTag = 4321;
  static constexpr float kEndWait = 1;

  // What the two replays name apart; each replay class holds one constant record, filled field by
  // field in a constexpr function. The rule of both families: constants (names, numbers, switches)
  // go in the record; behaviour, code that builds or moves nodes, is a hook.
  struct Variant {
    const char* watchedToEndEvent = nullptr;
    const char* removedWhileWatchingEvent = nullptr;
  };

  ~ReplayScene() override;

  void loadLayer();
  void scaleBoard(Board* board);
  // Makes, places and adds the board, as loadLayer does.
  void addBoard();
  void updateBoardAndPieceSkin(int theme);

  // From the board
  void onPlayerWin(const std::string& result, const std::string& detail,
                   GAME_WIN_TYPE winType) override;
  void onPlayerMoved(bool isBottom) override;
  void onPlayerMoved(bool, bool) override {}
  void updateUndoBtn(bool) override {}
  // A stored game has no watched room to stop: only back to the list.
  void onWatchEnded() override { leave(); }

  void onPopUpClose(POPUP_TYPE type, POPUP_BUTTON_TYPE button) override;
  void onFirstKeyClick() override {}
  void onDoubleKey() override { leave(); }

  // Fields
  virtual Board* getBoard() const { return board_.get(); }
  virtual int getBoardIdx() const { return boardIdx_; }
  virtual void setBoardIdx(int value) { boardIdx_ = value; }
  virtual float getWNameFr() const { return wNameFr_; }
  virtual void setWNameFr(float value) { wNameFr_ = value; }
  virtual std::string getOpponentName() const { return opponentName_; }
  virtual void setOpponentName(std::string value) { opponentName_ = std::move(value); }
  virtual PIECE_COLOR getMyColor() const { return myColor_; }
  virtual void setMyColor(PIECE_COLOR value) { myColor_ = value; }
  virtual GAME_RESULT getResult() const { return result_; }
  virtual void setResult(GAME_RESULT value) { result_ = value; }
  virtual std::string getHistoryMoves() const { return historyMoves_; }
  virtual void setHistoryMoves(std::string value) { historyMoves_ = std::move(value); }
  virtual int getRecordIndex() const { return recordIndex_; }
  virtual void setRecordIndex(int value) { recordIndex_ = value; }

  engine::Button* playButton() const { return playButton_.get(); }
  engine::Button* slowerButton() const { return slowerButton_.get(); }
  engine::Button* fasterButton() const { return fasterButton_.get(); }
  engine::Button* homeButton() const { return homeButton_.get(); }
  engine::Button* deleteButton() const { return deleteButton_.get(); }
  engine::Label* leftNameLabel() const { return leftNameLabel_.get(); }
  engine::Label* rightNameLabel() const { return rightNameLabel_.get(); }
  engine::Layer* panelLayer() const { return panelLayer_.get(); }

 protected:
  ReplayScene();
  bool init() override;

  // Sets the record's fields, builds the screen and starts the replay.
  void start(int recordIndex, std::string moves, PIECE_COLOR color, std::string opponentName,
             GAME_RESULT result);

  // Hooks of a variant
  virtual const Variant& variant() const = 0;
  virtual void removeRecord(int index) = 0;
  // On a new board, before its sides are set up.
  virtual void beforeSides(Board&) {}
  // On a new board, once the moves and the result are in and before the replay starts.
  virtual void beforeReplay(Board&) {}
  // A new board replaces the old one to start over from the first move.
  virtual void onRestart() {}
  // The result popup is up.
  virtual void onResultShown() {}

  engine::Size visibleSize_;

 private:
  void addNameFrame(bool isLeft, float top, const std::string& name);
  void addGeneralIcons();
  void addControls(float top);
  engine::Button* addRowButton(const char* picture, engine::Point anchor, engine::Point position,
                               float scale);
  void loadReplay();
  void onPlayButton();
  void showResult(const std::string& result);
  void askToDelete();
  // Back to the history list underneath.
  void leave();

  std::unique_ptr<Board> board_;
  int boardIdx_ = 1;
  float wNameFr_ = 0;
  std::string opponentName_;
  PIECE_COLOR myColor_ = RED;
  GAME_RESULT result_ = RESULT_DRAW;
  std::string historyMoves_;
  int recordIndex_ = 0;
  engine::Retained<engine::Layer> panelLayer_;
  engine::Retained<engine::Button> playButton_;
  engine::Retained<engine::Button> slowerButton_;
  engine::Retained<engine::Button> fasterButton_;
  engine::Retained<engine::Button> homeButton_;
  engine::Retained<engine::Button> deleteButton_;
  engine::Retained<engine::Label> leftNameLabel_;
  engine::Retained<engine::Label> rightNameLabel_;
  engine::Retained<engine::Sprite> loadingSpinner_;
  bool isLeaving_ = false;
};
