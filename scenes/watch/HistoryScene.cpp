/*
 * Lists the user's stored games of one variant and opens, replays or deletes them by row.
 * loadLayer builds the widgets once, and refresh then picks the variant, copies its records newest
 * first and reloads the table, which calls back for each row it shows. A row's index ties the
 * parts together: it finds the record, numbers the row and goes along to the replay or the
 * deletion. Switching tabs stores the chosen mode in the user model and replaces the whole screen,
 * so the new one reads its mode from there.
 */
#include "scenes/watch/HistoryScene.h"

#include <algorithm>

#include "bridge/PluginHelper.h"
#include "core/Fonts.h"
#include "core/GameHistoryRecord.h"
#include "core/UserDataController.h"
#include "core/UserModel.h"
#include "core/cuti.h"
#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/Button.h"
#include "kit/Buttons.h"
#include "kit/HardKeyLayer.h"
#include "kit/Pictures.h"
#include "kit/ScreenLook.h"
#include "popups/ConfirmPopUp.h"
#include "scenes/lobby/MenuScene.h"
#include "scenes/watch/BlindHistoryWatchScene.h"
#include "scenes/watch/HistoryWatchScene.h"

namespace actions = engine::actions;

namespace {

constexpr engine::Color kYellow{255, 255, 0, 255};
constexpr engine::Color kGreen{0, 255, 0, 255};
constexpr engine::Color kOrange{255, 165, 0, 255};
constexpr engine::Color kRed{255, 0, 0, 255};
constexpr float kTabOutline = 8;
constexpr float kTabSwell = 1.1f;
constexpr float kRowFontSize = 60;
constexpr float kDateX = 720;
constexpr float kNameX = 1000;
constexpr float kDateGap = 20;

engine::Button* makeButton(const char* picture) {
  engine::Button* button = engine::Button::create(picture, picture);
  // Both button states use the same picture, so the zoom is what shows the press.
  button->setZoomsWhenPressed(true);
  return button;
}

engine::Label* rowLabel(engine::Node& cell, float x, float y) {
  engine::Label* label = engine::Label::create("", kPlainFont, kRowFontSize);
  // Anchored at the left middle, so texts of different lengths in one column start at the same x.
  label->setAnchor({0, 0.5f});
  label->setPosition({x, y});
  cell.attach(label);
  return label;
}

void markTab(engine::Label& active, engine::Label& other) {
  // Both labels are set on each call, so refresh can run again on the same screen without leaving
  // two tabs marked.
  active.setBold(true);
  active.setOutline(kYellow, kTabOutline);
  other.clearEffects();
}

}  // namespace

bool HistoryScene::init() {
  if (!engine::ColorLayer::init()) return false;
  setFill(engine::kWhite);
  // Taken before loadLayer, which places and scales everything by this size.
  visibleSize_ = engine::director().visibleSize();
  loadLayer();
  return true;
}

void HistoryScene::onEnter() {
  engine::ColorLayer::onEnter();
  // loadLayer has already filled the list by the first entry, so only a return reads the store
  // again. The replay can delete its own record, and without this the list would still show it.
  if (hasEntered_) refresh();
  hasEntered_ = true;
}

void HistoryScene::loadLayer() {
  const engine::Size visible = visibleSize_;
  buttonLayer_ = engine::Layer::create();
  attach(buttonLayer_.get());
  attach(HardKeyLayer::create(this));

  listBackground_ = pictureOrBlank("setting_bg.png");
  listBackground_->setAnchor({0.5f, 0.5f});
  listBackground_->setPosition({visible.width / 2 + 80, visible.height / 2});
  attach(listBackground_.get());
  listSize_ = listBackground_->size();

  const engine::Rect safe = engine::director().safeArea();
  // The top row stays below both the safe area's top and 98% of the height. With a height of 2000,
  // a safe top of 1900 gives 1900, while a safe top of 2000 gives 1960.
  const float y = std::min(safe.origin.y + safe.size.height, 0.98f * visible.height);
  addTab(0.22f * visible.width, y, false, chessTabLabel_);
  addTab(0.78f * visible.width, y, true, blindTabLabel_);

  engine::Button* home = makeButton("home_btn.png");
  home->setAnchor({0.5f, 1});
  home->setPosition({visible.width / 2, y});
  home->setScale(0.6f);
  onRelease(*home, [] { engine::scenes().replace(MenuScene::createScene()); });
  buttonLayer_->attach(home);

  UserModel* model = UserModel::getInstance();
  engine::Label* title = engine::Label::create(model->getText("Game History"), kTitleFont, 80);
  title->setAnchor({0.5f, 1});
  title->setPosition({listSize_.width / 2, 0.9f * listSize_.height});
  listBackground_->attach(title);

  engine::Button* back = makeButton("back_btn.png");
  back->setAnchor({0, 1});
  back->setPosition({275, listSize_.height - 221});
  back->setScale(0.75f);
  onRelease(*back, [] { engine::scenes().replace(MenuScene::createScene()); });
  listBackground_->attach(back);

  // This picture is made only to be measured; the rows create their own frames in makeCell.
  frameHeight_ = pictureOrBlank("chat_frame.png")->size().height;
  // makeCell stretches the frame to 1.5 times its height, and the further 1.25 leaves space
  // between rows: a frame 100 high is drawn 150 high in a row of 187.5.
  cellHeight_ = frameHeight_ * 1.5f * 1.25f;

  // The callbacks read records_, listSize_ and cellHeight_ when the table asks, so the sizes are
  // set above and a reload picks up new records without a new source.
  engine::TableView::Source source;
  source.rowCount = [this] { return numberOfCellsInTableView(); };
  source.rowSize = [this] { return cellSizeForTable(); };
  source.cellForRow = [this](int index, engine::TableCell* spare) {
    return tableCellAtIndex(index, spare);
  };
  tableView_ = engine::TableView::create({listSize_.width, 0.6f * listSize_.height}, source);
  tableView_->setTapHandler([this](engine::TableCell& cell) { tableCellTouched(&cell); });
  tableView_->setPosition({-85, 0.18f * listSize_.height});
  listBackground_->attach(tableView_.get());

  // Comes after the tabs and the table are made, because refresh uses both tab labels and the
  // table view without testing them.
  refresh();

  if (model->getIsTablet()) {
    buttonLayer_->setAnchor({0.5f, 1});
    // The layout is made for a height of 2560, so on a tablet both parts scale with the screen: a
    // height of 2048 gives 0.8.
    buttonLayer_->setScale(visible.height / 2560);
    listBackground_->setScale(visible.height / 2560);
  }
}

void HistoryScene::addTab(float x, float y, bool isBlind, engine::Retained<engine::Label>& label) {
  engine::Button* tab = engine::Button::create("empty_btn.png", "empty_btn.png");
  engine::Sprite* red = pictureOrBlank(isBlind ? "blind_do_1.png" : "tuong_do_1.png");
  engine::Sprite* green = pictureOrBlank(isBlind ? "blind_xanh_1.png" : "tuong_xanh_1.png");
  red->setAnchor({0.5f, 0.5f});
  // The two pictures meet at x with their tops at y: for a width of 100 and x = 300, red spans 200
  // to 300 and green 300 to 400.
  red->setPosition({x - red->size().width / 2, y - red->size().height / 2});
  green->setAnchor({0.5f, 0.5f});
  green->setPosition({x + green->size().width / 2, red->position().y});
  if (tab) {
    tab->setAnchor({0.5f, 1});
    tab->setPosition({x, y});
    tab->setScale(60, 35);
    buttonLayer_->attach(tab);
  }
  buttonLayer_->attach(red);
  buttonLayer_->attach(green);

  label = engine::Label::create(
      UserModel::getInstance()->getMenuText(isBlind ? "Blind Chess" : "Chess"), kPlainFont, 60);
  label->setAnchor({0.5f, 1});
  // Hangs the text a tenth of the picture's height below the pictures, as their bottom edge lies
  // one full height under y.
  label->setPosition({x, y - 1.1f * red->size().height});
  label->setTextColor(kBrown);
  buttonLayer_->attach(label.get());

  // Without a button the tab still shows its pictures and text but takes no taps.
  if (!tab) return;
  // The handler outlives this method, so it holds its own references to the sprites it animates.
  const engine::Retained<engine::Sprite> redHeld(red);
  const engine::Retained<engine::Sprite> greenHeld(green);
  tab->setHandler([redHeld, greenHeld, isBlind](engine::Button::Phase phase, const engine::Touch&) {
    using Phase = engine::Button::Phase;
    if (phase == Phase::Began) {
      redHeld->play(actions::scaleTo(kTabSwell, 0.05f));
      greenHeld->play(actions::scaleTo(kTabSwell, 0.05f));
    } else if (phase == Phase::Ended || phase == Phase::Canceled) {
      // The mode must be stored before the new screen is created, since that screen chooses its
      // list from it while it loads. The swollen pictures need no shrinking back, because they
      // leave with this screen.
      UserModel::getInstance()->setHistoryMode(isBlind ? HISTORY_BLIND_CHESS : HISTORY_CHESS);
      engine::scenes().replace(HistoryScene::createScene());
    }
  });
}

void HistoryScene::refresh() {
  UserDataController* store = UserDataController::getInstance();
  switch (UserModel::getInstance()->getHistoryMode()) {
    case HISTORY_CHESS:
      gameMode_ = MODE_CHESS;
      break;
    case HISTORY_BLIND_CHESS:
      gameMode_ = MODE_BLIND_CHESS;
      break;
    case HISTORY_LONGER:
      // On a tie the ordinary list wins: 5 face-down and 5 ordinary games show the ordinary ones,
      // and 6 to 5 shows the face-down ones.
      gameMode_ = store->getBlindGameHistory().size() > store->getGameHistory().size()
                      ? MODE_BLIND_CHESS
                      : MODE_CHESS;
      break;
  }
  if (gameMode_ == MODE_BLIND_CHESS) {
    markTab(*blindTabLabel_, *chessTabLabel_);
  } else {
    markTab(*chessTabLabel_, *blindTabLabel_);
  }

  // The assignment copies the records, so reversing them below leaves the store's own order
  // untouched.
  records_ = gameMode_ == MODE_BLIND_CHESS ? store->getBlindGameHistory() : store->getGameHistory();
  std::reverse(records_.begin(), records_.end());
  tableView_->reload();
  tableView_->scrollTo(0);
}

void HistoryScene::parseRecord(HistoryCell& cell, const std::string& record, HISTORY_MODE list) {
  const GameHistoryRecord parsed = GameHistoryRecord::parse(record, list);
  cell.result = parsed.result;
  cell.date = parsed.date;
  cell.gameMode = parsed.gameMode;
  cell.myColor = parsed.color;
  cell.opponentName = parsed.opponentName;
  // A reused cell still holds its former row's texts. Only one branch below fills its fields, so
  // without clearing, an ordinary game could keep the layouts of a face-down one.
  cell.moves.clear();
  cell.blindMoves.clear();
  cell.redMap.clear();
  cell.greenMap.clear();
  if (parsed.layouts) {
    cell.blindMoves = parsed.moves;
    cell.redMap = parsed.layouts->red;
    cell.greenMap = parsed.layouts->green;
  } else {
    cell.moves = parsed.moves;
  }
}

// Builds the fixed parts of a row, with empty texts that tableCellAtIndex fills in. Nothing here
// may depend on a particular record, because the same cell later serves other rows.
HistoryCell* HistoryScene::makeCell() {
  HistoryCell* cell = HistoryCell::create();
  const float y = cellHeight_ / 2;
  cell->frameSprite = pictureOrBlank("chat_frame.png");
  cell->frameSprite->setAnchor({0.5f, 0.5f});
  cell->frameSprite->setPosition({listSize_.width / 2 + 100, y});
  cell->frameSprite->setScale(2.25f, 1.5f);
  cell->attach(cell->frameSprite.get());
  cell->numberLabel = rowLabel(*cell, 380, y);
  cell->resultLabel = rowLabel(*cell, 500, y);
  cell->dateLabel = rowLabel(*cell, kDateX, y);
  cell->nameLabel = rowLabel(*cell, kNameX, y);
  cell->nameLabel->setTextColor(kYellow);

  cell->deleteButton = makeButton("exit_btn.png");
  if (cell->deleteButton) {
    cell->deleteButton->setAnchor({1, 0.5f});
    cell->deleteButton->setPosition({listSize_.width - 180, y});
    cell->deleteButton->setScale(0.35f);
    // Keeps a press on the button from also reaching the row, where a tap would open the replay.
    // The handler asks the cell for its index at the time of the press, since a reused cell no
    // longer stands at the row it was made for.
    cell->deleteButton->setSwallowsTouches(true);
    // The button is the cell's own: the cell lives while it reports.
    onRelease(*cell->deleteButton, [this, cell] { askToDelete(cell->index()); });
    cell->attach(cell->deleteButton.get());
  }
  return cell;
}

engine::TableCell* HistoryScene::tableCellAtIndex(int index, engine::TableCell* spare) {
  HistoryCell* cell = dynamic_cast<HistoryCell*>(spare);
  // The cast gives null both when there is no spare cell and when the spare is of another type, so
  // either case makes a new one.
  if (!cell) cell = makeCell();
  parseRecord(*cell, records_.at(static_cast<std::size_t>(index)),
              gameMode_ == MODE_BLIND_CHESS ? HISTORY_BLIND_CHESS : HISTORY_CHESS);

  UserModel* model = UserModel::getInstance();
  // Rows count from 0 but are shown from 1, so the newest game is number 1.
  cell->numberLabel->setText(cuti::doubleToString(index + 1));
  if (cell->result == RESULT_DRAW) {
    cell->resultLabel->setText(model->getText("Draw"));
    cell->resultLabel->setTextColor(kOrange);
  } else if (cell->result == RESULT_LOSS) {
    cell->resultLabel->setText(model->getText("Lose"));
    cell->resultLabel->setTextColor(kRed);
  } else {
    // Any result other than a draw or a loss is shown as a win.
    cell->resultLabel->setText(model->getText("Win"));
    cell->resultLabel->setTextColor(kGreen);
  }
  cell->dateLabel->setText(cell->date);
  // A long date shrinks into the room before the name, less a gap, rather than running into it.
  const float room = kNameX - kDateX - kDateGap;
  const float dateWidth = cell->dateLabel->size().width;
  // The room is 1000 - 720 - 20 = 260, so a date 325 wide is scaled to 0.8. The scale is set to 1
  // for a date that fits, because a reused cell may still carry a smaller one.
  cell->dateLabel->setScale(dateWidth > room ? room / dateWidth : 1);
  cell->nameLabel->setText(cell->opponentName);
  return cell;
}

void HistoryScene::tableCellTouched(engine::TableCell* tableCell) {
  auto* cell = dynamic_cast<HistoryCell*>(tableCell);
  if (!cell) return;
  const int index = cell->index();
  const auto color = static_cast<PIECE_COLOR>(cell->myColor);
  const auto result = static_cast<GAME_RESULT>(cell->result);
  // The mode stored in the record chooses the replay, not the tab; a record with any other mode
  // opens nothing. The replay is pushed rather than put in place of the list, so the list remains
  // underneath to return to.
  if (cell->gameMode == MODE_BLIND_CHESS) {
    engine::scenes().push(
        BlindHistoryWatchScene::createScene(index, cell->blindMoves, cell->redMap, cell->greenMap,
                                            color, cell->opponentName, result, cell->date));
  } else if (cell->gameMode == MODE_CHESS) {
    engine::scenes().push(HistoryWatchScene::createScene(index, cell->moves, color,
                                                         cell->opponentName, result, cell->date));
  }
}

void HistoryScene::askToDelete(int index) {
  // Kept in a member because the answer arrives later, in onPopUpClose, which is told the button
  // but not the row.
  deleteIndex_ = index;
  ConfirmPopUp* dialog = ConfirmPopUp::create();
  if (!dialog) return;
  UserModel* model = UserModel::getInstance();
  const std::string number = cuti::doubleToString(deleteIndex_ + 1);
  // This sentence has its number built in and is written here in two languages; every language
  // other than Vietnamese gets the English one.
  const std::string message = model->getLanguage() == LANGUAGE_VIETNAMESE
                                  ? "Xoá Ván " + number + "\nKhỏi Lịch Sử?"
                                  : "Remove match " + number + "\nfrom history?";
  dialog->addInfo(model->getText("Delete Match"), message, false);
  dialog->setPopUpDelegate(this);
  // The type given here goes with the BUTTON_DELETE_MATCH_YES that onPopUpClose waits for.
  dialog->setYesType(CONFIRM_DELETE_MATCH);
  attach(dialog);
}

void HistoryScene::onPopUpClose(POPUP_TYPE, POPUP_BUTTON_TYPE button) {
  // Any other answer leaves the store and the list as they are.
  if (button != BUTTON_DELETE_MATCH_YES) return;
  if (gameMode_ == MODE_BLIND_CHESS) {
    PluginHelper::getInstance()->logFireBaseEvent("remove_blindhistory_record");
    UserDataController::getInstance()->removeBlindGameRecord(deleteIndex_);
  } else {
    PluginHelper::getInstance()->logFireBaseEvent("remove_history_record");
    UserDataController::getInstance()->removeGameRecord(deleteIndex_);
  }
  // Reading the list again renumbers the rows after the deletion. Under HISTORY_LONGER it also
  // compares the lists again: with 5 face-down and 4 ordinary games, removing a face-down one
  // makes 4 to 4, and the ordinary list is shown.
  refresh();
}

// Leads to the menu just as the home and back buttons do, replacing this screen instead of
// stacking on it.
void HistoryScene::onFirstKeyClick() { engine::scenes().replace(MenuScene::createScene()); }
