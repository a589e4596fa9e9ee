/*
 * Checks how nodes find their children, convert points and bounds through their parents, and pass
 * on opacity and tint, and how Director fits the design size to a screen. The expected positions
 * are worked out by hand from anchor, scale and rotation.
 */
#include "engine/scene/Node.h"

#include "engine/scene/Layer.h"
#include "engine/widgets/ClipBox.h"
#include "tests/support/engine/HeadlessEngineTest.h"

namespace engine {
namespace {

using Nodes = HeadlessEngineTest;

TEST_F(Nodes, LookupsTakeTheFirstMatchByDepthAndCheckItsClass) {
  Node* parent = Node::create();
  Layer* front = Layer::create();
  Node* back = Node::create();
  parent->attachNamed(front, "twin", 5);
  parent->attachNamed(back, "twin", 1);
  parent->attachTagged(Layer::create(), 7);

  EXPECT_EQ(parent->childNamed("twin"), back);
  // The first match decides: back is no Layer, so the lookup gives null and does not go on to
  // front.
  EXPECT_EQ(parent->childNamed<Layer>("twin"), nullptr);
  back->setZOrder(5);
  // At equal depth the earlier attached child comes first, which is front.
  EXPECT_EQ(parent->childNamed<Layer>("twin"), front);

  parent->detachAllNamed("twin");
  EXPECT_EQ(parent->children().size(), 1u);
  EXPECT_NE(parent->childTagged<Layer>(7), nullptr);
}

TEST_F(Nodes, PointsPassThroughEveryParentsAnchorScaleAndRotation) {
  Node* parent = Node::create();
  parent->setSize({100, 50});
  parent->setAnchor(kCenterAnchor);
  parent->setPosition({500, 400});
  parent->setScale(-2, 3);
  Node* child = Node::create();
  child->setSize({10, 4});
  child->setPosition({60, 25});
  child->setRotation(90);
  parent->attach(child);

  // Turned clockwise, (10, 0) becomes (0, -10), which is (60, 15) in the parent. From the parent's
  // anchor at (50, 25) that is (10, -10), scaled to (-20, -30) and added to (500, 400).
  EXPECT_THAT(child->toWorld({10, 0}), IsAt(480, 370));
  EXPECT_THAT(child->toLocal({480, 370}), IsAt(10, 0));
  EXPECT_THAT(child->boundsInWorld().origin, IsAt(472, 370));
  EXPECT_EQ(parent->boundsInParent(), (Rect{{400, 325}, {200, 150}}));

  parent->setScale(0);
  // A zero scale cannot be undone to find a local point, so covers must answer false.
  EXPECT_FALSE(child->covers({500, 400}));
}

TEST_F(Nodes, LayerIsPlacedByItsCornerAndScaledAboutItsAnchor) {
  Layer* layer = Layer::create();
  EXPECT_THAT(layer->toWorld({0, 0}), IsAt(0, 0));
  layer->setAnchor({0.5f, 1});
  layer->setScale(0.5f);
  // The anchor of a 1440 by 2560 layer is at (720, 2560), and halving the distance to it moves x
  // from 0 to 360.
  EXPECT_THAT(layer->toWorld({0, 2560}), IsAt(360, 2560));
}

TEST_F(Nodes, OpacityAndTintPassOnlyThroughCascadingParents) {
  for (Node* parent : {Node::create(), static_cast<Node*>(ClipBox::create({10, 10}))}) {
    Node* child = Node::create();
    parent->attach(child);
    parent->setOpacity(51);
    parent->setTint({255, 0, 0});
    const bool cascades = dynamic_cast<ClipBox*>(parent);
    EXPECT_EQ(child->shownOpacity(), cascades ? 51 : 255);
    EXPECT_EQ(child->shownTint().green, cascades ? 0 : 255);
  }
}

TEST(DesignResolution, FillsTheWidthAndRoundsTheHeightUp) {
  const struct {
    Size screen;
    // The height is the screen's height times 1440 over its width: 1334 * 1440 / 750 = 2561.28,
    // which rounds up to 2562.
    float visibleHeight;
  } cases[] = {
      {{1080, 1920}, 2560}, {{1080, 2340}, 3120}, {{1200, 1920}, 2304}, {{750, 1334}, 2562}};
  for (const auto& c : cases) {
    Director director(c.screen);
    EXPECT_EQ(director.visibleSize(), c.screen);
    director.fitDesignToWidth({1440, 2560});
    EXPECT_EQ(director.visibleSize(), (Size{1440, c.visibleHeight}));
    EXPECT_EQ(director.safeArea().top(), c.visibleHeight);
  }
}

}  // namespace
}  // namespace engine
