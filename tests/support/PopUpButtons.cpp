/*
 * Finds a button by what it shows and taps it through the engine's input. The search runs depth
 * first below the root, and the press uses its first match, so with two buttons of the same title
 * the earlier one is tapped.
 */
#include "tests/support/PopUpButtons.h"

#include "engine/Engine.h"
#include "engine/widgets/Label.h"

namespace {

bool shows(const engine::Button& button, const std::string& titleOrPicture) {
  // Only direct children are read as titles; a label nested deeper does not count.
  for (const auto& child : button.children()) {
    if (const auto* label = dynamic_cast<const engine::Label*>(child.get());
        label && label->text() == titleOrPicture) {
      return true;
    }
  }
  const auto& picture = button.shownPicture();
  return picture && picture->texture && picture->texture->name == titleOrPicture;
}

}  // namespace

engine::Button* findButton(const engine::Node& root, const std::string& titleOrPicture) {
  for (const auto& child : root.children()) {
    if (auto* button = dynamic_cast<engine::Button*>(child.get());
        button && shows(*button, titleOrPicture)) {
      return button;
    }
    if (engine::Button* below = findButton(*child, titleOrPicture)) return below;
  }
  return nullptr;
}

testing::AssertionResult pressButton(const engine::Node& root, const std::string& titleOrPicture) {
  const engine::Button* button = findButton(root, titleOrPicture);
  if (!button) return testing::AssertionFailure() << "no button shows \"" << titleOrPicture << '"';
  // The middle is turned from the button's own coordinates into world ones, which the input calls
  // are given here.
  const engine::Point middle = button->toWorld(button->size().center());
  engine::input().fingerDown(middle);
  engine::input().fingerUp(middle);
  return testing::AssertionSuccess();
}
