#pragma once

#include <string>
#include <vector>

#include "core/JsonWriter.h"
#include "core/MainLayer.h"
#include "engine/Engine.h"
#include "scenes/watch/HistoryScene.h"
#include "tests/support/EngineTest.h"

// The history list with games in the store, and the replays it pushes.
class HistoryTest : public EngineTest {
 protected:
  // Oldest first, as the store lists them.
  static void storeGames(const std::vector<std::string>& lines) {
    store("HISTORY_DATA", "GAME_HISTORY_KEY", lines);
  }
  static void storeFaceDownGames(const std::vector<std::string>& lines) {
    store("BLIND_HISTORY_DATA", "BLIND_GAME_HISTORY_KEY", lines);
  }
  HistoryScene* openList() {
    list_ = show<HistoryScene>(HistoryScene::createScene());
    return list_;
  }
  // Taps a row of the list and lets the replay it pushes start.
  void openRow(int row) {
    engine::TableCell* cell = list_->tableView()->cellAt(row);
    ASSERT_NE(cell, nullptr) << "row " << row << " is not in sight";
    tap(*cell);
    step();
  }
  // The row's number, result, date and name.
  std::vector<std::string> row(int index) const {
    auto* cell = dynamic_cast<HistoryCell*>(list_->tableView()->cellAt(index));
    if (!cell) return {};
    return {cell->numberLabel->text(), cell->resultLabel->text(), cell->dateLabel->text(),
            cell->nameLabel->text()};
  }

  HistoryScene* list_ = nullptr;

 private:
  static void store(const char* key, const char* member, const std::vector<std::string>& lines) {
    JsonWriter json;
    json.texts(member, lines);
    engine::store().set(key, json.finish());
  }
};
