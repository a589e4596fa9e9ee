/*
 * Checks how the running screen is found from outside. Each screen is shown first and then
 * inspected for its registered name and tag, or looked up by its class.
 */
#include "core/MainLayer.h"

#include "scenes/lobby/LoadingScene.h"
#include "scenes/lobby/MenuScene.h"
#include "scenes/lobby/SettingScene.h"
#include "scenes/lobby/ShoppingScene.h"
#include "scenes/match/BlindChessScene.h"
#include "scenes/match/TableScene.h"
#include "tests/support/EngineTest.h"

namespace {

using MainLayer = EngineTest;

// The host's events reach a screen by the name or the tag its class registers, and by no other.
TEST_F(MainLayer, ScreensCarryTheNameAndTagTheirClassRegisters) {
  // The four screens cover each combination of name and tag; a part that is not registered must
  // stay at its default, the empty name or kNoTag.
  const struct {
    const char* label;
    engine::Scene* (*createScene)();
    const char* name;
    int tag;
  } cases[] = {
      {"by name", LoadingScene::createScene, kMainLayerName, engine::Node::kNoTag},
      {"by tag", ShoppingScene::createScene, "", kMainLayerTag},
      {"by both", MenuScene::createScene, kMainLayerName, kMainLayerTag},
      {"by neither", SettingScene::createScene, "", engine::Node::kNoTag},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const engine::Node* screen = show(c.createScene());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->name(), c.name);
    EXPECT_EQ(screen->tag(), c.tag);
  }
}

TEST_F(MainLayer, FinderTakesTheScreensClassOrItsBaseAndNothingElse) {
  const auto* table = show<BlindChessScene>(BlindChessScene::createScene("", false, false, false));
  ASSERT_NE(table, nullptr);
  // Asking for the base class finds the derived screen, while an unrelated class gives null
  // instead of a wrongly cast pointer.
  EXPECT_EQ(findMainLayer<TableScene>(), table);
  EXPECT_EQ(runningScreen(), table);
  EXPECT_EQ(findMainLayer<MenuScene>(), nullptr);
  EXPECT_EQ(findMainLayer<ShoppingScene>(), nullptr);

  // A bare scene holds no such screen, so both lookups must return null and callers have to check
  // for it.
  show(engine::Scene::create());
  EXPECT_EQ(findMainLayer<TableScene>(), nullptr);
  EXPECT_EQ(runningScreen(), nullptr);
}

}  // namespace
