#pragma once

#include <string>
#include <vector>

#include "core/GameDelegate.h"
#include "core/GameModes.h"
#include "core/MainLayer.h"
#include "engine/base/Geometry.h"
#include "engine/base/Retained.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TableView.h"
#include "popups/PopUpDelegate.h"
#include "scenes/watch/HistoryCell.h"

// The user's finished games of one variant, newest first, as the store keeps them, with a tab for
// each variant. A tap on a row pushes its replay; the replay pops back here, and the list reads the
// store again each time it shows again. No host event addresses this screen.
class HistoryScene : public engine::ColorLayer, public GameDelegate, public PopUpDelegate {
 public:
  static constexpr ScreenRegistration kRegistration = ScreenRegistration::None;

  static engine::Scene* createScene() { return createScreenScene(finishCreate(new HistoryScene)); }

  void loadLayer();
  // Chooses the list by the history mode, marks its tab and reloads the rows from the store.
  void refresh();
  // Reads one record line of the list into the cell.
  static void parseRecord(HistoryCell& cell, const std::string& record, HISTORY_MODE list);

  // The list shown: MODE_CHESS or MODE_BLIND_CHESS.
  virtual GAME_MODE getGameMode() const { return gameMode_; }
  virtual void setGameMode(GAME_MODE value) { gameMode_ = value; }
  // The rows, newest first.
  const std::vector<std::string>& records() const { return records_; }
  engine::TableView* tableView() const { return tableView_.get(); }

  // The table view's source and delegate
  int numberOfCellsInTableView() const { return static_cast<int>(records_.size()); }
  engine::Size cellSizeForTable() const { return {listSize_.width, cellHeight_}; }
  engine::TableCell* tableCellAtIndex(int index, engine::TableCell* spare);
  void tableCellTouched(engine::TableCell* cell);

  void onPopUpClose(POPUP_TYPE type, POPUP_BUTTON_TYPE button) override;
  void onFirstKeyClick() override;
  void onDoubleKey() override {}

 protected:
  HistoryScene() = default;
  bool init() override;
  void onEnter() override;

 private:
  HistoryCell* makeCell();
  void addTab(float x, float y, bool isBlind, engine::Retained<engine::Label>& label);
  void askToDelete(int index);

  GAME_MODE gameMode_ = MODE_CHESS;
  engine::Size visibleSize_;
  engine::Retained<engine::Layer> buttonLayer_;
  engine::Retained<engine::Sprite> listBackground_;
  engine::Size listSize_;
  float cellHeight_ = 0;
  float frameHeight_ = 0;
  engine::Retained<engine::TableView> tableView_;
  std::vector<std::string> records_;
  int deleteIndex_ = -1;
  engine::Retained<engine::Label> chessTabLabel_;
  engine::Retained<engine::Label> blindTabLabel_;
  // The first entry is built by loadLayer; a later one is the return from a replay.
  bool hasEntered_ = false;
};
