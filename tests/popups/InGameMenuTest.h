/*
 * Opens the in-game menu for the tests and reads back what it shows. The constructor sets the
 * language and puts a bare layer on stage; open() then toggles a menu onto that layer, and the
 * static helpers walk its node tree to find switches, the text box, floating texts or named nodes.
 * Settings live in the UserModel singleton, so what a test sets there is seen by the menu it opens
 * next.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/UserModel.h"
#include "engine/scene/Layer.h"
#include "popups/ChatConfigDelegate.h"
#include "popups/OnlinePopUp.h"
#include "tests/support/EngineTest.h"
#include "tests/support/RecordingPopUpDelegate.h"

// The menu opened on a plain screen, as the tables and the spectator screens open it.
class InGameMenu : public EngineTest {
 protected:
  InGameMenu() {
    model().setLanguage(LANGUAGE_ENGLISH);
    screen_ = onStage(engine::Layer::create());
  }

  static UserModel& model() { return *UserModel::getInstance(); }

  OnlinePopUp* open(GAME_TYPE form = GAME_TYPE_PLAY) {
    // toggle() closes a menu that is already on screen_ and returns null, so open() needs the
    // previous menu gone first.
    OnlinePopUp* menu = OnlinePopUp::toggle(*screen_, &receiver_, &chatFlag_, form);
    EXPECT_NE(menu, nullptr);
    return menu;
  }

  static engine::Button& switchOf(const OnlinePopUp& menu, const char* name) {
    engine::Button* button = nullptr;
    forEachBelow(menu, [&](engine::Node& node) {
      if (node.name() == name && !button) button = dynamic_cast<engine::Button*>(&node);
    });
    EXPECT_NE(button, nullptr) << name;
    return *button;
  }

  static engine::EditBox& textBoxOf(const OnlinePopUp& menu) {
    engine::EditBox* box = nullptr;
    forEachBelow(menu, [&](engine::Node& node) {
      if (!box) box = dynamic_cast<engine::EditBox*>(&node);
    });
    EXPECT_NE(box, nullptr);
    return *box;
  }

  static std::string pictureOf(const engine::Button& button) {
    const auto& picture = button.shownPicture();
    return picture && picture->texture ? picture->texture->name : "";
  }

  // The echoes and notices, which float on the menu itself.
  static std::vector<std::string> floatingTexts(const OnlinePopUp& menu) {
    std::vector<std::string> texts;
    for (const auto& child : menu.children()) {
      if (const auto* label = dynamic_cast<const engine::Label*>(child.get())) {
        texts.push_back(label->text());
      }
      // An emoji echo is an unnamed direct child whose texture name starts with emoji_; rfind from
      // position 0 tests just the prefix.
      if (const auto* sprite = dynamic_cast<const engine::Sprite*>(child.get());
          sprite && child->name().empty() && sprite->frame().texture &&
          sprite->frame().texture->name.rfind("emoji_", 0) == 0) {
        texts.push_back(sprite->frame().texture->name);
      }
    }
    return texts;
  }

  static int countNamed(const engine::Node& root, const std::string& name) {
    int count = 0;
    for (const auto& child : root.children()) {
      if (child->name() == name) ++count;
      count += countNamed(*child, name);
    }
    return count;
  }

  // Visits depth first, parent before children, and leaves out the root, so the finders above
  // return the first match in that order.
  static void forEachBelow(const engine::Node& root, const std::function<void(engine::Node&)>& f) {
    for (const auto& child : root.children()) {
      f(*child);
      forEachBelow(*child, f);
    }
  }

  engine::Node* screen_ = nullptr;
  RecordingPopUpDelegate receiver_;
  ChatConfigDelegate chatFlag_;
};
