/*
 * Sends off one emoji whose picture is missing and one whose picture exists, counting calls of the
 * look's lift callback. The missing one must leave neither a node nor a lift behind.
 */
#include "kit/EmojiFlight.h"

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "tests/support/EngineTest.h"
#include "tests/support/NodeSearch.h"

namespace {

using EmojiFlights = EngineTest;

TEST_F(EmojiFlights, AMissingPictureShowsNothingAndLiftsNothing) {
  engine::Scene* scene = engine::Scene::create();
  show(scene);
  engine::Node* layer = engine::Node::create();
  scene->attach(layer);
  int lifts = 0;
  const EmojiFlightLook look{20, 9999, [&](engine::Node&, float) { ++lifts; }};
  showEmojiFlight(" emoji_0.png", *layer, {10, 10}, 1000, look);
  EXPECT_TRUE(layer->children().empty());
  EXPECT_EQ(lifts, 0);
  // The name is passed with a leading space, yet the picture found is emoji_1.png without it.
  showEmojiFlight(" emoji_1.png", *layer, {10, 10}, 1000, look);
  EXPECT_EQ(nodesShowing(*layer, "emoji_1.png").size(), 1u);
  EXPECT_EQ(lifts, 1);
}

}  // namespace
