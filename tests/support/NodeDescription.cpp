/*
 * Writes nodes as text so that a test can compare a whole screen with a list of lines. Each line
 * joins the node's kind to its numbers and then to the optional parts; the tree version walks
 * depth first, so a parent's line comes directly before those of its children.
 */
#include "tests/support/NodeDescription.h"

#include <cstdio>

#include "engine/widgets/Button.h"
#include "engine/widgets/ClipBox.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace {

// The first class that matches wins, and a class derived from one of these is reported under the
// base's name. A picture that is missing shows as "?".
std::string kindOf(const engine::Node& node) {
  if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node)) {
    return "Sprite " + (sprite->frame().texture ? sprite->frame().texture->name : "?");
  }
  if (const auto* button = dynamic_cast<const engine::Button*>(&node)) {
    const auto& shown = button->shownPicture();
    return "Button " + (shown && shown->texture ? shown->texture->name : "?");
  }
  if (const auto* label = dynamic_cast<const engine::Label*>(&node)) {
    return "Label '" + label->text() + "'";
  }
  if (dynamic_cast<const engine::ClipBox*>(&node)) return "ClipBox";
  return "Node";
}

void describeInto(const engine::Node& node, const std::string& indent,
                  std::vector<std::string>& lines) {
  lines.push_back(indent + describeNode(node));
  for (const auto& child : node.children()) describeInto(*child, indent + "  ", lines);
}

}  // namespace

std::string describeNode(const engine::Node& node) {
  char place[128];
  // A centred, opaque sprite at (10, 20) gives " (0.5,0.5) @(10.0,20.0) x1.000,1.000 o255".
  std::snprintf(place, sizeof place, " (%g,%g) @(%.1f,%.1f) x%.3f,%.3f o%d", node.anchor().x,
                node.anchor().y, node.position().x, node.position().y, node.scale().x,
                node.scale().y, node.opacity());
  std::string text = kindOf(node) + place;
  // Parts at their default are left out, so a plain node's line ends with its opacity.
  if (node.zOrder() != 0) text += " z" + std::to_string(node.zOrder());
  if (node.tag() != engine::Node::kNoTag) text += " tag" + std::to_string(node.tag());
  if (!node.name().empty()) text += " name " + node.name();
  if (!node.isVisible()) text += " hidden";
  return text;
}

std::vector<std::string> describeTree(const engine::Node& node) {
  std::vector<std::string> lines;
  describeInto(node, "", lines);
  return lines;
}
