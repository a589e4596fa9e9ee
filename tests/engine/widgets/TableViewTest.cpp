/*
 * Scrolls, taps and reloads a table of 300-high rows, then checks which cells exist, which row
 * hears a tap and what the button inside a row is told. The table draws its row count from the
 * fixture through a callback and reports back through handlers that write to the fixture's fields.
 * Rows run down from the top while y runs up, so at offset 0 row 0 covers y 700 to 1000.
 */
#include "engine/widgets/TableView.h"

#include "engine/widgets/Button.h"
#include "tests/support/engine/HeadlessEngineTest.h"

namespace engine {
namespace {

// A view 1000 high onto rows of 300, each with a button at its right.
class TableViews : public HeadlessEngineTest {
 protected:
  TableViews() {
    table_ = onStage(TableView::create(
        {1000, 1000}, {[this] { return rows_; },
                       [] {
                         return Size{1000, 300};
                       },
                       [this](int, TableCell* spare) { return spare ? spare : makeCell(); }}));
    table_->setTapHandler([this](TableCell& cell) { tapped_.push_back(cell.index()); });
    table_->reload();
  }

  // Runs when the table offers no spare cell, so cellsMade_ counts the cells that reuse could not
  // supply.
  TableCell* makeCell() {
    ++cellsMade_;
    Button* button = Button::create("human_icon.png");
    button->setPosition({800, 150});
    button->setHandler([this](Button::Phase phase, const Touch&) { buttonPhase_ = phase; });
    TableCell* cell = TableCell::create();
    cell->attach(button);
    return cell;
  }

  int rows_ = 50;
  int cellsMade_ = 0;
  std::vector<int> tapped_;
  // The last phase heard; nullopt means that no touch has reached a button.
  std::optional<Button::Phase> buttonPhase_;
  TableView* table_ = nullptr;
};

TEST_F(TableViews, ReusesCellsThatLeaveTheView) {
  // A view of 1000 can cut across five rows, as 250 to 1250 does with rows 0 to 4. The offsets run
  // past 14000, the last that fills the view, yet row 49 must stop at the bottom edge.
  for (float offset = 0; offset < 20000; offset += 130) table_->scrollTo(offset);
  EXPECT_EQ(cellsMade_, 5);
  EXPECT_EQ(table_->cellAt(0), nullptr);
  EXPECT_THAT(table_->cellAt(49)->toWorld({}), IsAt(0, 0));
}

TEST_F(TableViews, TapReportsItsRowButADragOnlyScrolls) {
  tap(Point{100, 950});
  drag({100, 100}, {100, 700});
  release();
  // After the drag of 600 the same point lies 650 below the top of row 0, which is in row 2.
  tap(Point{100, 950});
  EXPECT_THAT(tapped_, ElementsAre(0, 2));
}

TEST_F(TableViews, ButtonInACellTakesTapsButGivesWayToDrags) {
  tap(Point{800, 850});
  EXPECT_EQ(buttonPhase_, Button::Phase::Ended);
  drag({800, 850}, {800, 950});
  release();
  EXPECT_EQ(buttonPhase_, Button::Phase::Canceled);
  EXPECT_FLOAT_EQ(table_->offset(), 100);
  EXPECT_THAT(tapped_, IsEmpty());
}

TEST_F(TableViews, ButtonScrolledPastTheEdgeTakesNoTouch) {
  table_->scrollTo(250);
  // Row 0 has moved up by 250, which puts its button at y 1100, above the view's edge at 1000.
  tap(*table_->cellAt(0)->children()[0]);
  EXPECT_EQ(buttonPhase_, std::nullopt);
}

TEST_F(TableViews, PullPastTheEndSpringsBackAndTheBarHidesAfterItsDelay) {
  table_->setBarHideDelay(0.09f);
  drag({100, 900}, {100, 500});
  EXPECT_LT(table_->offset(), 0);
  release();
  EXPECT_EQ(table_->offset(), 0);
  // At sixty frames a second 0.09 s falls between five frames (0.083 s) and six (0.1 s).
  step(5);
  EXPECT_TRUE(table_->isBarShown());
  step();
  EXPECT_FALSE(table_->isBarShown());
}

TEST_F(TableViews, ReloadWithFewerRowsFillsFromTheTop) {
  table_->scrollTo(9000);
  rows_ = 2;
  table_->reload();
  // Row 1 covers y 400 to 700; the second tap, at y 100, is below the last row and reports
  // nothing.
  tap(Point{100, 650});
  tap(Point{100, 100});
  EXPECT_THAT(tapped_, ElementsAre(1));

  rows_ = 0;
  table_->reload();
  EXPECT_THAT(table_->content().children(), IsEmpty());
}

}  // namespace
}  // namespace engine
