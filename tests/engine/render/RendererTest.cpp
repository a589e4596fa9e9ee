/*
 * Draws small scenes into an image in memory and checks them pixel by pixel, so no reference
 * pictures are needed. The tests build nodes from plain textures, put them on the running scene
 * through shoot, then probe points counted from the bottom left or measure the drawn area with
 * inkBox, which relies on a black background. After changing a node that is already on stage, a
 * test draws the running scene again instead of calling shoot.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <functional>
#include <memory>

#include "engine/scene/ColorLayer.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/ClipBox.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "tests/support/engine/HeadlessEngineTest.h"

namespace engine {

// Makes a failed comparison print numbers: the unary plus turns each byte into an int, which the
// stream would otherwise write as a character. It stands in the namespace of Color because
// GoogleTest finds it by argument-dependent lookup.
inline void PrintTo(Color color, std::ostream* out) {
  *out << "(" << +color.red << ", " << +color.green << ", " << +color.blue << ", " << +color.alpha
       << ")";
}

namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

// A picture made in memory, each pixel given by its column and its row from the top.
std::shared_ptr<const Texture> picture(int width, int height,
                                       const std::function<Color(int, int)>& colorOf) {
  Image image{width, height, std::vector<std::uint8_t>(width * height * 4)};
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      const Color color = colorOf(column, row);
      // Rows are packed without padding, four bytes a pixel: in a picture 40 wide, column 20 of
      // row 1 starts at byte (1 * 40 + 20) * 4 = 240.
      std::uint8_t* pixel = &image.pixels[(row * width + column) * 4];
      pixel[0] = color.red;
      pixel[1] = color.green;
      pixel[2] = color.blue;
      pixel[3] = color.alpha;
    }
  }
  return std::make_shared<const Texture>(Texture{"", std::move(image)});
}

Sprite* square(Color color, float side = 100) {
  const int pixels = static_cast<int>(side);
  // Capturing color by reference is enough, since picture calls the function for its pixels before
  // it returns.
  return Sprite::create(picture(pixels, pixels, [&](int, int) { return color; }));
}

// The smallest rectangle around every pixel that is not black.
Rect inkBox(const Image& drawn) {
  // The starting values are inverted so that the first inked pixel replaces all four. That pixel
  // makes right at least 1, so a right still at -1 means an all-black image, which gives an empty
  // rectangle.
  int left = drawn.width, right = -1, bottom = drawn.height, top = -1;
  for (int row = 0; row < drawn.height; ++row) {
    for (int column = 0; column < drawn.width; ++column) {
      const std::uint8_t* pixel = &drawn.pixels[(row * drawn.width + column) * 4];
      if (pixel[0] == 0 && pixel[1] == 0 && pixel[2] == 0) continue;
      // Rows count down and points count up: in an image 2560 high, row 0 is y 2559 and row 2559
      // is y 0. The right and top edges lie one past the pixel, so a single pixel measures 1 by 1.
      const int y = drawn.height - 1 - row;
      left = std::min(left, column);
      right = std::max(right, column + 1);
      bottom = std::min(bottom, y);
      top = std::max(top, y + 1);
    }
  }
  if (right < 0) return {};
  return {{static_cast<float>(left), static_cast<float>(bottom)},
          {static_cast<float>(right - left), static_cast<float>(top - bottom)}};
}

// Within a step or two of rounding, where a gradient or a filter computes the colour.
MATCHER_P(IsNear, expected, "") {
  const auto near = [](int a, int b) { return std::abs(a - b) <= 2; };
  return near(arg.red, expected.red) && near(arg.green, expected.green) &&
         near(arg.blue, expected.blue) && near(arg.alpha, expected.alpha);
}

class Drawing : public HeadlessEngineTest {
 protected:
  // The running scene, with the node on it, as the screen would show it.
  Image shoot(Node* node) {
    onStage(node);
    return renderer().drawRunningScene();
  }
};

TEST_F(Drawing, SpriteLandsWhereItsAnchorAndPositionSayTheRightWayUp) {
  // Red on top of blue in the file: rows run downward.
  Sprite* sprite =
      Sprite::create(picture(100, 60, [](int, int row) { return row < 20 ? kRed : kBlue; }));
  // The anchor is the lower right corner, so the sprite covers x 400 to 500 and y 300 to 360, with
  // red in the top 20, from y 340 up.
  sprite->setAnchor({1, 0});
  sprite->setPosition({500, 300});
  const Image shot = shoot(sprite);

  EXPECT_EQ(shot.width, 1440);
  EXPECT_EQ(shot.height, 2560);
  const struct {
    const char* where;
    Point point;
    Color color;
  } probes[] = {
      {"inside, near the top", {450, 350}, kRed},    {"inside, near the bottom", {450, 310}, kBlue},
      {"left of its left edge", {399, 330}, kBlack}, {"right of its anchor", {501, 330}, kBlack},
      {"above its top", {450, 361}, kBlack},         {"below its anchor", {450, 299}, kBlack}};
  for (const auto& probe : probes) {
    SCOPED_TRACE(probe.where);
    EXPECT_EQ(colorAt(shot, probe.point), probe.color);
  }
}

TEST_F(Drawing, ChildrenInheritTheirParentsTransform) {
  Node* parent = Node::create();
  parent->setPosition({700, 1200});
  parent->setScale(2);
  parent->setRotation(90);
  Sprite* child = square(kGreen, 20);
  child->setPosition({50, 0});  // 100 away after the scale, then turned a quarter clockwise.
  parent->attach(child);
  const Image shot = shoot(parent);

  EXPECT_EQ(colorAt(shot, {700, 1100}), kGreen);
  // The child is centred on (700, 1100) and reaches 20 to each side, from x 680 to 720, so these
  // two probes stand one pixel outside and one inside its left edge.
  EXPECT_EQ(colorAt(shot, {700 - 21, 1100}), kBlack) << "scaled to 40 wide";
  EXPECT_EQ(colorAt(shot, {700 - 19, 1100}), kGreen);
  // This is where the child would show if the parent's rotation did not reach it.
  EXPECT_EQ(colorAt(shot, {800, 1200}), kBlack);
}

TEST_F(Drawing, DepthDecidesWhichOfOverlappingNodesShows) {
  Node* parent = square(kRed);
  parent->setPosition({300, 300});
  Sprite* behindParent = square(kBlue, 140);
  // Children are placed from the parent's lower left corner, here (250, 250), and centred there:
  // this one spans 180 to 320 both ways and sticks out of the parent, which spans 250 to 350.
  parent->attach(behindParent, -1);
  Sprite* first = square(kGreen, 60);
  Sprite* second = square(kBlue, 60);
  parent->attach(first, 2);
  parent->attach(second, 2);
  // In world x, second spans 300 to 360 and first 270 to 330. They overlap at 310, while 275 lies
  // in first alone. Setting the positions in the opposite order to the attaching shows that only
  // the latter settles a tie.
  second->setPosition({80, 50});
  first->setPosition({50, 50});
  const Image shot = shoot(parent);

  EXPECT_EQ(colorAt(shot, {260, 260}), kRed) << "the parent over its negative child";
  EXPECT_EQ(colorAt(shot, {235, 300}), kBlue) << "the negative child outside the parent";
  EXPECT_EQ(colorAt(shot, {310, 300}), kBlue) << "a later sibling of the same z-order";
  EXPECT_EQ(colorAt(shot, {275, 300}), kGreen);

  first->setZOrder(3);
  EXPECT_EQ(colorAt(renderer().drawRunningScene(), {310, 300}), kGreen);

  // The point (310, 300) lies in this node too, so its blue must now cover first, although its
  // local z-order is still -1.
  behindParent->setGlobalZOrder(1);
  EXPECT_EQ(colorAt(renderer().drawRunningScene(), {310, 300}), kBlue)
      << "a global z-order over every local one";
}

TEST_F(Drawing, ClipBoxCutsItsDescendantsAtItsEdges) {
  ClipBox* box = ClipBox::create({100, 50});
  box->setPosition({200, 200});
  Node* inner = Node::create();
  box->attach(inner);
  // The square is centred on the box's lower left corner and would reach 200 beyond it each way if
  // uncut. It hangs two levels down, so the clipping must pass through a plain node. The probes
  // lie just inside and just outside the box, which spans 200 to 300 by 200 to 250.
  inner->attach(square(kRed, 400));
  const Image shot = shoot(box);

  EXPECT_EQ(colorAt(shot, {201, 201}), kRed);
  EXPECT_EQ(colorAt(shot, {299, 249}), kRed);
  EXPECT_EQ(colorAt(shot, {301, 220}), kBlack);
  EXPECT_EQ(colorAt(shot, {220, 251}), kBlack);
  EXPECT_EQ(colorAt(shot, {199, 220}), kBlack);
}

TEST_F(Drawing, OpacityBlendsAndCascadesWhereTheParentSaysSo) {
  ColorLayer* layer = ColorLayer::create(kRed);
  Sprite* faded = square(kWhite);
  faded->setPosition({200, 200});
  faded->setOpacity(128);
  layer->attach(faded);
  ClipBox* box = ClipBox::create({100, 100});
  box->setPosition({400, 400});
  box->setOpacity(128);
  Sprite* inBox = square(kBlue);
  inBox->setPosition({50, 50});
  box->attach(inBox);
  layer->attach(box);
  const Image shot = shoot(layer);

  EXPECT_EQ(colorAt(shot, {10, 10}), kRed);
  // White at 128 of 255 over red: red stays 255, while green and blue rise from 0 to 128.
  EXPECT_EQ(colorAt(shot, {200, 200}), (Color{255, 128, 128, 255}));
  // The blue square is opaque itself and takes 128 from its box: red keeps 255 * 127 / 255 = 127
  // and blue gains 128.
  EXPECT_EQ(colorAt(shot, {450, 450}), (Color{127, 0, 128, 255}));
}

TEST_F(Drawing, TintMultipliesThePictureAndCascades) {
  Sprite* grey = square({200, 100, 50}, 20);
  grey->setPosition({100, 100});
  grey->setTint({128, 255, 0});
  ClipBox* box = ClipBox::create({100, 100});
  box->setTint({0, 255, 255});
  Sprite* white = square(kWhite, 20);
  white->setPosition({300, 300});
  box->attach(white);
  Node* both = Node::create();
  both->attach(grey);
  both->attach(box);
  const Image shot = shoot(both);

  // Each channel is multiplied by the tint over 255: 200 * 128 / 255 is about 100, 100 * 255 / 255
  // is 100, and 50 * 0 is 0.
  EXPECT_EQ(colorAt(shot, {100, 100}), (Color{100, 100, 0, 255}));
  EXPECT_EQ(colorAt(shot, {300, 300}), kBlack) << "cut by the box";
  white->setPosition({50, 50});
  EXPECT_EQ(colorAt(renderer().drawRunningScene(), {50, 50}), (Color{0, 255, 255, 255}));
}

TEST_F(Drawing, InvisibleAndFlatNodesDrawNothingNorDoTheirChildren) {
  Sprite* hidden = square(kRed);
  hidden->setPosition({200, 200});
  hidden->attach(square(kGreen));
  hidden->setVisible(false);
  Sprite* flat = square(kBlue);
  flat->setPosition({500, 500});
  flat->setScale(1, 0);
  // The green child has a scale of its own, but its parent's zero height flattens it as well.
  flat->attach(square(kGreen));
  Node* both = Node::create();
  both->attach(hidden);
  both->attach(flat);

  EXPECT_EQ(inkBox(shoot(both)), Rect());
  // A node scaled to nothing is an ordinary case, so it must not be logged either.
  EXPECT_THAT(logLines(), IsEmpty());
}

TEST_F(Drawing, SheetFrameShowsOnlyItsRegion) {
  const auto sheet = picture(40, 10, [](int column, int) { return column < 20 ? kRed : kGreen; });
  Sprite* sprite = Sprite::create(SpriteFrame{sheet, {{20, 0}, {20, 10}}});
  sprite->setAnchor({0, 0});
  sprite->setPosition({100, 100});
  sprite->setScale(5);
  const Image shot = shoot(sprite);

  // The frame is 20 by 10, and the scale of 5 makes it 100 by 50.
  EXPECT_EQ(inkBox(shot), (Rect{{100, 100}, {100, 50}}));
  // This point falls in the frame's first column, right beside the red half of the sheet, so an
  // ignored offset or a neighbour bleeding in would show as red.
  EXPECT_EQ(colorAt(shot, {102, 102}), kGreen);
}

TEST_F(Drawing, LayersCanvasesAndButtonsDrawTheirOwnShapes) {
  ColorLayer* gradient = ColorLayer::createGradient(kRed, kBlue);
  Canvas* canvas = Canvas::create();
  canvas->addLine({{100, 100}, {300, 100}, 10, kGreen});
  canvas->addDot({{600, 600}, 35, kWhite});
  gradient->attach(canvas);
  Button* button =
      Button::create({SpriteFrame::whole(picture(10, 10, [](int, int) { return kGreen; }))});
  button->setPosition({1000, 1000});
  gradient->attach(button);
  const Image shot = shoot(gradient);

  EXPECT_THAT(colorAt(shot, {5, 2559}), IsNear(kRed));
  EXPECT_THAT(colorAt(shot, {5, 0}), IsNear(kBlue));
  EXPECT_THAT(colorAt(shot, {5, 1280}), IsNear(Color{128, 0, 128}));
  EXPECT_EQ(colorAt(shot, {200, 103}), kGreen);
  // The line's 10 is its full width, reaching 5 to each side of y 100. The gradient beneath holds
  // no green, so a green of 0 proves that nothing was drawn here.
  EXPECT_EQ(colorAt(shot, {200, 107}).green, 0);
  EXPECT_EQ(colorAt(shot, {600 + 33, 600}), kWhite);
  // The dot's 35 is a radius: 33 along the axis is inside it, but 26 both ways is about 36.8 from
  // the centre.
  EXPECT_EQ(colorAt(shot, {600 + 26, 600 + 26}).green, 0) << "a disc, not a square";
  EXPECT_EQ(colorAt(shot, {1004, 1004}), kGreen);
}

TEST_F(Drawing, LabelInkLiesInsideItsBoxWhereItIsAligned) {
  const struct {
    const char* label;
    Label::Horizontal alignment;
    bool hasOutline;
  } cases[] = {{"left", Label::Horizontal::Left, false},
               {"right", Label::Horizontal::Right, false},
               {"outlined", Label::Horizontal::Center, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Label* label = Label::create("Hg Wy", "fonts/arial.ttf", 100);
    if (c.hasOutline) label->setOutline(kRed, 8);
    // Measured after the outline, which widens the text, and before the box, which replaces the
    // text's own width in size().
    const float inkWidth = label->size().width;
    // The box is twice as wide as the text, so text aligned to one side must stay within that
    // half. A height of 0 leaves the height to the lines.
    label->setBox({2 * inkWidth, 0});
    label->align(c.alignment);
    label->setPosition({700, 1200});
    const Rect box = label->boundsInWorld();
    const Image shot = shoot(label);
    const Rect ink = inkBox(shot);

    EXPECT_GE(ink.origin.x, box.origin.x);
    EXPECT_LE(ink.right(), box.right());
    EXPECT_GE(ink.origin.y, box.origin.y);
    EXPECT_LE(ink.top(), box.top());
    EXPECT_GT(ink.size.width, 0.9f * inkWidth) << "the text is drawn, and drawn whole";
    EXPECT_GT(ink.size.height, 0.6f * box.size.height);
    const float middle = box.origin.x + box.size.width / 2;
    if (c.alignment == Label::Horizontal::Left) {
      EXPECT_LE(ink.right(), middle + 1);
    } else if (c.alignment == Label::Horizontal::Right) {
      EXPECT_GE(ink.origin.x, middle - 1);
    }
    if (c.hasOutline) {
      // The outermost ink belongs to the 8 wide outline, so 2 pixels in from the left it must have
      // the outline's colour.
      EXPECT_EQ(colorAt(shot, {ink.origin.x + 2, 1200}), kRed);
    }
    // Without this the label would stay on stage and count as ink in the next case.
    label->detach();
  }
}

TEST_F(Drawing, ScreenshotSavesTheRunningSceneAsAPng) {
  onStage(square(kRed))->setPosition({50, 50});
  const std::string path = files().writableFolder() + "shot.png";

  ASSERT_TRUE(screenshot(path));
  const auto saved = Image::decode(files().read(path).value());
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->width, 1440);
  EXPECT_EQ(saved->height, 2560);
  EXPECT_EQ(colorAt(*saved, {50, 50}), kRed);
  // The folder does not exist, so the file cannot be written and the failure must come back as
  // false.
  EXPECT_FALSE(screenshot("/no/such/folder/shot.png"));
}

}  // namespace
}  // namespace engine
