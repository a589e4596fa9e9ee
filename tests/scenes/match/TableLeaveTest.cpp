#include "core/UserModel.h"
#include "scenes/lobby/AdLoadScene.h"
#include "tests/scenes/match/TableTest.h"

namespace {

using TableLeave = TableTest;

TEST_F(TableLeave, YesToLeavingDuringAGameResignsLeavesAndGoesThroughTheSplash) {
  UserModel* model = UserModel::getInstance();
  openTable("", true);
  seatOpponent();
  startGame();
  passSplash();
  model->setIsAutoNextMatch(true);
  host().take();

  table_->onPopUpClose(POPUP_TYPE_LAYER, BUTTON_LEAVE_YES);
  EXPECT_THAT(host().take(), testing::IsSupersetOf({R"(logEventWithFirebase("SURRENDER_AND_MENU"))",
                                                    "onSurrender()", "leaveRoom()"}));
  EXPECT_TRUE(table_->getIsGameFinished());
  EXPECT_FALSE(model->getIsPrivate());
  EXPECT_FALSE(model->getIsAutoNextMatch());
  step();
  EXPECT_TRUE(findMainLayer<AdLoadScene>());
}

}  // namespace
