#include "engine/widgets/EditBox.h"

#include "tests/support/engine/HeadlessEngineTest.h"

namespace engine {
namespace {

using EditBoxes = HeadlessEngineTest;

TEST_F(EditBoxes, RefusesCharactersBeyondItsLimitAndReportsEditing) {
  EditBox* box = onStage(EditBox::create({400, 100}, "input_bar.png"));
  std::string reports;
  box->setCharacterLimit(4);
  box->setEditingBeganHandler([&] { reports += "began "; });
  box->setReturnHandler([&] { reports += "return"; });

  box->type("ignored");
  EXPECT_TRUE(box->placeholder().isVisible());
  typeInto(*box, "Cờ");
  typeInto(*box, "😀Úp");
  box->pressReturn();
  box->pressReturn();

  EXPECT_EQ(box->text(), "Cờ😀Ú");
  EXPECT_FALSE(box->placeholder().isVisible());
  EXPECT_EQ(reports, "began return");
}

}  // namespace
}  // namespace engine
