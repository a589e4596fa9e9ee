// The two player panels of both tables as built: each node's place, order and content, and the
// font of each text.

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/UserModel.h"
#include "engine/widgets/Label.h"
#include "scenes/match/TableScene.h"
#include "tests/scenes/match/TwinTables.h"
#include "tests/support/NodeDescription.h"

namespace {

template <class Fixture>
class TablePanels : public Fixture {
 protected:
  // A node and what it holds, each text with its font, size, boldness and colour.
  static void describeInto(const engine::Node& node, const std::string& indent,
                           std::vector<std::string>& lines) {
    // The indent makes a node's depth part of the compared text, so a node that moved a level up
    // or down gives a different line even at an unchanged position.
    std::string line = indent + describeNode(node);
    if (const auto* label = dynamic_cast<const engine::Label*>(&node)) {
      const engine::Color color = label->textColor();
      // The font size is cut to a whole number, so 60.4 would read as 60.
      line += " " + label->fontFile() + " " + std::to_string(static_cast<int>(label->fontSize())) +
              (label->effects().isBold ? " bold" : "") + " rgb(" + std::to_string(color.red) + "," +
              std::to_string(color.green) + "," + std::to_string(color.blue) + ")";
    }
    lines.push_back(line);
    for (const auto& child : node.children()) describeInto(*child, indent + "  ", lines);
  }
  // The panels' layer with its avatars, name and info frames, and the thinking spinner on the
  // table, in their parents' order.
  std::vector<std::string> describePanels() const {
    // Type and picture together pick a node, as they start the line that describeNode gives.
    static const std::set<std::string> kPanelPictures = {
        "Button human_icon.png", "Sprite long_button.png", "Sprite short_button.png",
        "Sprite player_thinking_3.png"};
    std::vector<std::string> lines;
    const engine::Node& uiLayer = *this->table_->getUiLayer();
    lines.push_back(describeNode(uiLayer));
    // The spinner hangs on the table itself, so it ends the list. The cast gives both entries one
    // type, which the braced list needs.
    for (const engine::Node* parent : {&uiLayer, static_cast<const engine::Node*>(this->table_)}) {
      for (const auto& child : parent->children()) {
        const std::string line = describeNode(*child);
        // "Sprite" and "Button" both have six letters, so the search from index 7 starts at the
        // picture's name and stops at the space after it: "Sprite long_button.png (0,0) ..." gives
        // "Sprite long_button.png". A key type of another length would need another start index.
        if (!kPanelPictures.count(line.substr(0, line.find(' ', 7)))) continue;
        describeInto(*child, "  ", lines);
      }
    }
    return lines;
  }
};

TYPED_TEST_SUITE(TablePanels, TwinTables, TwinTableNames);

// Both tables alike; a tablet lifts the layer so that the name frames end 3 below the top.
TYPED_TEST(TablePanels, EachPanelNodeKeepsItsPlaceOrderAndContent) {
  UserModel* model = UserModel::getInstance();
  // Both profiles get the same name and rating, so that one list of expected lines serves both
  // tables.
  for (ChessUser* user : {model->getUser(), model->getBlindUser()}) {
    user->setName("Ann");
    user->setElo(1510);
  }
  // The positions are relative to each node's parent, so a layer that is lifted as a whole leaves
  // these lines as they are. The second name and rating are empty because no opponent has sat
  // down.
  const std::vector<std::string> panels = {
      "  Sprite long_button.png (0,0) @(220.0,2431.2) x1.000,1.000 o255",
      "    ClipBox (0.5,0.5) @(210.0,46.0) x1.000,1.000 o255",
      "      Label 'Ann' (0.5,0.5) @(205.8,46.0) x1.000,1.000 o255 fonts/arial.ttf 60 "
      "rgb(255,255,255)",
      "  Sprite short_button.png (0,1) @(220.0,2415.2) x1.000,1.000 o255",
      "    Label '1510' (0.5,0.5) @(132.0,40.0) x1.000,1.000 o255 fonts/arial.ttf 60 "
      "rgb(255,255,255)",
      "    Sprite red_sign.png (0,0.5) @(290.4,40.0) x1.000,1.000 o255",
      "      Label '0' (0.5,0.5) @(50.0,40.0) x1.000,1.000 o255 fonts/arial.ttf 60 bold rgb(0,0,0)",
      "  Sprite long_button.png (1,0) @(1220.0,2431.2) x1.000,1.000 o255",
      "    ClipBox (0.5,0.5) @(210.0,46.0) x1.000,1.000 o255",
      "      Label '' (0.5,0.5) @(205.8,46.0) x1.000,1.000 o255 fonts/arial.ttf 60 "
      "rgb(255,255,255)",
      "    Button empty_btn.png (0.5,0.5) @(210.0,46.0) x84.000,18.400 o255",
      "  Sprite short_button.png (1,1) @(1220.0,2415.2) x1.000,1.000 o255",
      "    Label '' (0.5,0.5) @(132.0,40.0) x1.000,1.000 o255 fonts/arial.ttf 60 rgb(255,255,255)",
      "    Sprite red_sign.png (1,0.5) @(-26.4,40.0) x1.000,1.000 o255",
      "      Label '0' (0.5,0.5) @(50.0,40.0) x1.000,1.000 o255 fonts/arial.ttf 60 bold rgb(0,0,0)",
      "    Sprite glass.png (0.5,0.5) @(135.8,80.0) x0.500,0.500 o255",
      "  Button human_icon.png (0,0.5) @(0.0,2423.2) x1.000,1.000 o255 z1",
      "  Button human_icon.png (1,0.5) @(1440.0,2423.2) x1.000,1.000 o255 z1",
      // Made with the panels, then moved to the middle to turn while the table searches.
      "  Sprite player_thinking_3.png (0.5,0.5) @(720.0,1280.0) x0.350,0.350 o255 z3"};
  const struct {
    const char* label;
    bool isTablet;
    // On a tablet the name frame starts at 2431.2 + 33.8 = 2465.0. It is 92 high, twice the 46 at
    // which its content is centred, and so ends at 2557, 3 below the top at 2560.
    const char* layer;
  } cases[] = {{"phone", false, "Node (0.5,0.5) @(0.0,0.0) x1.000,1.000 o255"},
               {"tablet", true, "Node (0.5,1) @(0.0,33.8) x1.000,1.000 o255"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Set before the table opens, because the layer is compared as it was built.
    model->setIsTablet(c.isTablet);
    this->openTable();
    std::vector<std::string> expected = {c.layer};
    expected.insert(expected.end(), panels.begin(), panels.end());
    EXPECT_EQ(this->describePanels(), expected);
  }
}

TYPED_TEST(TablePanels, TheOwnNameTakesNoTap) {
  UserModel::getInstance()->getUser()->setName("Ann");
  UserModel::getInstance()->getBlindUser()->setName("Ann");
  this->openTable();
  this->step();
  // Empties the record of what the opening sent, so that the last check speaks of the tap alone.
  // Only the opponent's name frame holds an empty_btn.png button in the list above.
  this->host().take();
  this->tap(*this->table_->getMyNameLabel());
  EXPECT_EQ(this->table_->getMyNameLabel()->text(), "Ann");
  EXPECT_TRUE(this->host().take().empty());
}

}  // namespace
