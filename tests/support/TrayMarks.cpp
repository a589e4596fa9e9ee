/*
 * Turns the marks of a tray and their count badges into plain strings, so that a test can compare
 * them with one expected value. Both public functions walk the direct children of the parent that
 * bear the name and read them through the same helpers: a mark's first child is its badge, and the
 * badge's first child is the number. The nodes are only read, and nothing is kept between calls.
 */
#include "tests/support/TrayMarks.h"

#include <cstdio>

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace {

// A sprite is asked for its frame and a button for the picture it shows at the moment. Any other
// class, or a missing texture, gives "?", so the text still shows that something is amiss.
std::string pictureOf(const engine::Node& node) {
  if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node)) {
    return sprite->frame().texture ? sprite->frame().texture->name : "?";
  }
  if (const auto* button = dynamic_cast<const engine::Button*>(&node)) {
    const auto& shown = button->shownPicture();
    return shown && shown->texture ? shown->texture->name : "?";
  }
  return "?";
}

// Rounding keeps float noise out of the comparison: 143.96 and 144.04 both read as 144.0.
std::string placeOf(const engine::Node& node) {
  char text[128];
  std::snprintf(text, sizeof text, "(%g,%g) @(%.1f,%.1f) x%.3f,%.3f o%d", node.anchor().x,
                node.anchor().y, node.position().x, node.position().y, node.scale().x,
                node.scale().y, node.opacity());
  return text;
}

const engine::Node* badgeOf(const engine::Node& mark) {
  return mark.children().empty() ? nullptr : mark.children().front().get();
}

// A mark without a badge, an empty badge and a badge whose first child is no label all give
// nullptr.
const engine::Label* numberOf(const engine::Node& mark) {
  const engine::Node* badge = badgeOf(mark);
  if (!badge || badge->children().empty()) return nullptr;
  return dynamic_cast<const engine::Label*>(badge->children().front().get());
}

}  // namespace

std::vector<std::string> describeTrayMarks(const engine::Node& parent, const std::string& name) {
  std::vector<std::string> found;
  for (const auto& child : parent.children()) {
    if (child->name() != name) continue;
    const engine::Label* number = numberOf(*child);
    found.push_back(
        std::string(dynamic_cast<const engine::Button*>(child.get()) ? "Button " : "Sprite ") +
        pictureOf(*child) + " " + placeOf(*child) + " #" + (number ? number->text() : "none"));
  }
  return found;
}

// The set merges equal descriptions: five marks with like badges give one entry, and a badge
// shifted by a unit adds a second.
std::set<std::string> describeTrayBadges(const engine::Node& parent, const std::string& name) {
  std::set<std::string> found;
  for (const auto& child : parent.children()) {
    if (child->name() != name) continue;
    const engine::Node* badge = badgeOf(*child);
    const engine::Label* number = numberOf(*child);
    // A lost badge must show up in the result, or a tray that lacks one would still look uniform.
    if (!badge || !number) {
      found.insert("no badge");
      continue;
    }
    const engine::Color c = number->textColor();
    found.insert(pictureOf(*badge) + " " + placeOf(*badge) + " | " + number->fontFile() + " " +
                 std::to_string(static_cast<int>(number->fontSize())) + " rgba(" +
                 std::to_string(c.red) + "," + std::to_string(c.green) + "," +
                 std::to_string(c.blue) + "," + std::to_string(c.alpha) + ")" +
                 (number->effects().isBold ? " bold " : " ") + placeOf(*number));
  }
  return found;
}
