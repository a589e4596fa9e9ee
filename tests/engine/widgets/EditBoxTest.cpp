/*
 * Checks that an edit box takes text only while it is being edited, holds it to a limit and places
 * it inside its picture.
 */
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

  // Editing has not begun, so this text is dropped and the placeholder stays.
  box->type("ignored");
  EXPECT_TRUE(box->placeholder().isVisible());
  typeInto(*box, "Cờ");
  // The limit counts characters, not bytes: two are in already, the emoji and the accented letter
  // make four, and the p is refused.
  typeInto(*box, "😀Úp");
  box->pressReturn();
  // The first return ended the editing, so this one must report nothing.
  box->pressReturn();

  EXPECT_EQ(box->text(), "Cờ😀Ú");
  EXPECT_FALSE(box->placeholder().isVisible());
  EXPECT_EQ(reports, "began return");
}

TEST_F(EditBoxes, WritesInsideItsPictureClearOfTheLeftEdge) {
  EditBox* box = onStage(EditBox::create({400, 100}, "input_bar.png"));
  box->placeholder().setText("Type a message");
  const Rect placeholder = box->placeholder().boundsInParent();
  EXPECT_GE(placeholder.origin.x, 0.2f * box->size().height);
  EXPECT_FLOAT_EQ(placeholder.origin.y + placeholder.size.height / 2, box->size().height / 2);

  typeInto(*box, "Ann");
  const Label* text = nullptr;
  // The box's text label is found as the child label that is not the placeholder.
  for (const auto& child : box->children()) {
    const auto* label = dynamic_cast<const Label*>(child.get());
    if (label && label != &box->placeholder()) text = label;
  }
  ASSERT_NE(text, nullptr);
  EXPECT_FLOAT_EQ(text->boundsInParent().origin.x, placeholder.origin.x);
}

}  // namespace
}  // namespace engine
