/*
 * Builds the spectator screens and compares their player panels with written descriptions, node by
 * node, then checks that the players' names fit their plates. The first test describes the panel
 * layer of a freshly created screen, before players are known. The second seats two players
 * through the host's entry point and measures the name labels in world coordinates. Both run over
 * a normal and a face-down room, the first also on a tablet, which is chosen by a flag in the
 * UserModel singleton.
 */
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/UserModel.h"
#include "engine/Engine.h"
#include "scenes/watch/BlindWatchScene.h"
#include "scenes/watch/SpectatorEvents.h"
#include "scenes/watch/SpectatorScene.h"
#include "scenes/watch/WatchScene.h"
#include "tests/support/EngineTest.h"
#include "tests/support/NodeDescription.h"
#include "tests/support/NodeSearch.h"

namespace {

class SpectatorPanels : public EngineTest {};

// The two player panels of a spectator screen as built, in the panel layer's order: the avatars,
// the name and info frames with what they hold, and the colour marks.
std::vector<std::string> describePanels(const engine::Node& screen) {
  // A child of the layer whose kind and picture are not listed here is skipped with all it holds,
  // so a new kind of panel node must be added here before the test can notice it. The signs,
  // labels and clip boxes need no entry, as they are described along with their frames.
  static const std::set<std::string> kPanelPictures = {
      "Button human_icon.png", "Sprite long_button.png", "Sprite short_button.png",
      "Sprite tuong_do_1.png", "Sprite tuong_xanh_1.png"};
  const std::vector<engine::Node*> avatars = nodesShowing(screen, "human_icon.png");
  // Gives the comparison a readable line to fail on; front() on an empty vector would be
  // undefined.
  if (avatars.empty()) return {"no panels"};
  // The avatars are direct children of the panel layer, so the first one's parent leads to it.
  const engine::Node& panelLayer = *avatars.front()->parent();
  std::vector<std::string> lines = {describeNode(panelLayer)};
  for (const auto& child : panelLayer.children()) {
    const std::string line = describeNode(*child);
    // "Button " and "Sprite " are both seven characters long, so the search from 7 finds the space
    // after the picture's name. "Sprite long_button.png (0,0) @..." is thus cut to "Sprite
    // long_button.png", the form used in the set.
    if (!kPanelPictures.count(line.substr(0, line.find(' ', 7)))) continue;
    // The subtree comes with its own indentation; two more spaces put it below the layer's line.
    for (const std::string& below : describeTree(*child)) lines.push_back("  " + below);
  }
  return lines;
}

TEST_F(SpectatorPanels, EachPanelNodeKeepsItsPlaceOrderAndContent) {
  // The tablet's list differs from the phone's in its first line alone: the layer is anchored at
  // its top and raised by 33.8, while the places within it stay the same. The face-down room
  // differs from the normal one in the hidden signs, which read 0 instead of 15 and 19, with a
  // green sign on the right. The frames mirror each other about x 720, at 220 and 1220 with
  // opposite anchors, but the label and sign inside the short frames come in opposite order, so
  // the sides can't share one list.
  const struct {
    const char* label;
    bool isTablet;
    // A function rather than a ready scene, because the screen must be built after the loop has
    // set the tablet flag for its case.
    std::function<engine::Scene*()> create;
    std::vector<std::string> panels;
  } cases[] = {
      {"normal room on a phone",
       false,
       [] { return WatchScene::createScene("room-1"); },
       {"Node (0.5,0.5) @(0.0,0.0) x1.000,1.000 o255",
        "  Sprite long_button.png (0,0) @(220.0,2431.2) x1.000,1.000 o255",
        "    ClipBox (0.5,0.5) @(210.0,46.0) x1.000,1.000 o255",
        "      Label '' (0.5,0.5) @(205.8,46.0) x1.000,1.000 o255",
        "    Button empty_btn.png (0.5,0.5) @(210.0,46.0) x84.000,18.400 o255",
        "  Sprite short_button.png (0,1) @(220.0,2415.2) x1.000,1.000 o255",
        "    Label '' (0.5,0.5) @(132.0,40.0) x1.000,1.000 o255 tag0",
        "    Sprite red_sign.png (1,1) @(264.0,-8.0) x1.000,1.000 o255 hidden",
        "      Label '15' (0.5,0.5) @(50.0,40.0) x1.000,1.000 o255",
        "  Sprite tuong_do_1.png (0,0.5) @(510.4,2375.2) x0.700,0.700 o255",
        "  Sprite long_button.png (1,0) @(1220.0,2431.2) x1.000,1.000 o255",
        "    ClipBox (0.5,0.5) @(210.0,46.0) x1.000,1.000 o255",
        "      Label '' (0.5,0.5) @(205.8,46.0) x1.000,1.000 o255",
        "    Button empty_btn.png (0.5,0.5) @(210.0,46.0) x84.000,18.400 o255",
        "  Sprite short_button.png (1,1) @(1220.0,2415.2) x1.000,1.000 o255",
        "    Sprite red_sign.png (0,1) @(0.0,-8.0) x1.000,1.000 o255 hidden",
        "      Label '19' (0.5,0.5) @(50.0,40.0) x1.000,1.000 o255",
        "    Label '' (0.5,0.5) @(132.0,40.0) x1.000,1.000 o255 tag0",
        "  Sprite tuong_xanh_1.png (0,0.5) @(828.8,2375.2) x0.700,0.700 o255",
        "  Button human_icon.png (0,0.5) @(0.0,2423.2) x1.000,1.000 o255 z1",
        "  Button human_icon.png (1,0.5) @(1440.0,2423.2) x1.000,1.000 o255 z1"}},
      {"normal room on a tablet",
       true,
       [] { return WatchScene::createScene("room-1"); },
       {"Node (0.5,1) @(0.0,33.8) x1.000,1.000 o255",
        "  Sprite long_button.png (0,0) @(220.0,2431.2) x1.000,1.000 o255",
        "    ClipBox (0.5,0.5) @(210.0,46.0) x1.000,1.000 o255",
        "      Label '' (0.5,0.5) @(205.8,46.0) x1.000,1.000 o255",
        "    Button empty_btn.png (0.5,0.5) @(210.0,46.0) x84.000,18.400 o255",
        "  Sprite short_button.png (0,1) @(220.0,2415.2) x1.000,1.000 o255",
        "    Label '' (0.5,0.5) @(132.0,40.0) x1.000,1.000 o255 tag0",
        "    Sprite red_sign.png (1,1) @(264.0,-8.0) x1.000,1.000 o255 hidden",
        "      Label '15' (0.5,0.5) @(50.0,40.0) x1.000,1.000 o255",
        "  Sprite tuong_do_1.png (0,0.5) @(510.4,2375.2) x0.700,0.700 o255",
        "  Sprite long_button.png (1,0) @(1220.0,2431.2) x1.000,1.000 o255",
        "    ClipBox (0.5,0.5) @(210.0,46.0) x1.000,1.000 o255",
        "      Label '' (0.5,0.5) @(205.8,46.0) x1.000,1.000 o255",
        "    Button empty_btn.png (0.5,0.5) @(210.0,46.0) x84.000,18.400 o255",
        "  Sprite short_button.png (1,1) @(1220.0,2415.2) x1.000,1.000 o255",
        "    Sprite red_sign.png (0,1) @(0.0,-8.0) x1.000,1.000 o255 hidden",
        "      Label '19' (0.5,0.5) @(50.0,40.0) x1.000,1.000 o255",
        "    Label '' (0.5,0.5) @(132.0,40.0) x1.000,1.000 o255 tag0",
        "  Sprite tuong_xanh_1.png (0,0.5) @(828.8,2375.2) x0.700,0.700 o255",
        "  Button human_icon.png (0,0.5) @(0.0,2423.2) x1.000,1.000 o255 z1",
        "  Button human_icon.png (1,0.5) @(1440.0,2423.2) x1.000,1.000 o255 z1"}},
      {"face-down room on a phone",
       false,
       [] { return BlindWatchScene::createScene("room-1"); },
       {"Node (0.5,0.5) @(0.0,0.0) x1.000,1.000 o255",
        "  Sprite long_button.png (0,0) @(220.0,2431.2) x1.000,1.000 o255",
        "    ClipBox (0.5,0.5) @(210.0,46.0) x1.000,1.000 o255",
        "      Label '' (0.5,0.5) @(205.8,46.0) x1.000,1.000 o255",
        "    Button empty_btn.png (0.5,0.5) @(210.0,46.0) x84.000,18.400 o255",
        "  Sprite short_button.png (0,1) @(220.0,2415.2) x1.000,1.000 o255",
        "    Label '' (0.5,0.5) @(132.0,40.0) x1.000,1.000 o255 tag0",
        "    Sprite red_sign.png (1,1) @(264.0,-8.0) x1.000,1.000 o255 hidden",
        "      Label '0' (0.5,0.5) @(50.0,40.0) x1.000,1.000 o255",
        "  Sprite tuong_do_1.png (0,0.5) @(510.4,2375.2) x0.700,0.700 o255",
        "  Sprite long_button.png (1,0) @(1220.0,2431.2) x1.000,1.000 o255",
        "    ClipBox (0.5,0.5) @(210.0,46.0) x1.000,1.000 o255",
        "      Label '' (0.5,0.5) @(205.8,46.0) x1.000,1.000 o255",
        "    Button empty_btn.png (0.5,0.5) @(210.0,46.0) x84.000,18.400 o255",
        "  Sprite short_button.png (1,1) @(1220.0,2415.2) x1.000,1.000 o255",
        "    Sprite green_sign.png (0,1) @(0.0,-8.0) x1.000,1.000 o255 hidden",
        "      Label '0' (0.5,0.5) @(50.0,40.0) x1.000,1.000 o255",
        "    Label '' (0.5,0.5) @(132.0,40.0) x1.000,1.000 o255 tag0",
        "  Sprite tuong_xanh_1.png (0,0.5) @(828.8,2375.2) x0.700,0.700 o255",
        "  Button human_icon.png (0,0.5) @(0.0,2423.2) x1.000,1.000 o255 z1",
        "  Button human_icon.png (1,0.5) @(1440.0,2423.2) x1.000,1.000 o255 z1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Set in every case, phones included, since the singleton would otherwise carry the tablet's
    // true into the face-down phone case.
    UserModel::getInstance()->setIsTablet(c.isTablet);
    show(c.create());
    // Lines are compared in order, so nodes that swap places among the layer's children fail the
    // test even if each keeps its position.
    EXPECT_EQ(describePanels(*engine::scenes().running()), c.panels);
  }
}

TEST_F(SpectatorPanels, EachNameStandsInsideItsPlate) {
  const struct {
    const char* label;
    std::function<engine::Scene*()> create;
  } cases[] = {{"normal room", [] { return WatchScene::createScene("room-1"); }},
               {"face-down room", [] { return BlindWatchScene::createScene("room-1"); }}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    show(c.create());
    // The mode has to be one of a public table: a report with another mode is dropped, and the
    // names would never appear.
    SpectatorEvents::displayAuditUsers({"uid-a", "Ann", "", 1, 2, 1500},
                                       {"uid-b", "Bob", "", 3, 4, 1600}, TIME_15_MIN);
    step();
    for (const char* name : {"Ann", "Bob"}) {
      SCOPED_TRACE(name);
      const engine::Label* label = labelReading(*engine::scenes().running(), name);
      // Stops the test here, as the lines below follow the label's pointer.
      ASSERT_NE(label, nullptr);
      const engine::Rect text = label->boundsInWorld();
      // The name stands in a ClipBox, which stands in the long_button.png frame, so the plate is
      // two parents up. World bounds put both rectangles in one coordinate system, as the label's
      // own position is relative to the clip box.
      const engine::Rect plate = label->parent()->parent()->boundsInWorld();
      // The four checks cover the left, right, bottom and top edges; a name that just touches an
      // edge still passes.
      EXPECT_GE(text.origin.x, plate.origin.x);
      EXPECT_LE(text.right(), plate.right());
      EXPECT_GE(text.origin.y, plate.origin.y);
      EXPECT_LE(text.top(), plate.top());
    }
  }
}

}  // namespace
