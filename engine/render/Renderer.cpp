/*
 * Turns a node tree into an image in two passes. collect() walks the tree and flattens it into
 * items, each with its world transform and the index of its clip set; draw() then sorts them by
 * global z-order and paints them one after another with cairo. paintNode() picks the painting by
 * the node's type, and pictures go through paintPicture(). The cairo context, items and clip sets
 * belong to one drawing, while the texture and text caches stay in Work between drawings.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <cairo.h>

#include "engine/Engine.h"
#include "engine/render/detail/Shading.h"
#include "engine/render/detail/Surface.h"
#include "engine/render/detail/TextPainter.h"
#include "engine/render/detail/TextureSurfaces.h"
#include "engine/scene/ColorLayer.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace engine {
namespace {

constexpr double kFullTurn = 2 * 3.14159265358979;

// A node's share of the picture: what it draws, where, and inside which clips.
struct Item {
  const Node* node;
  Transform world;
  // An index into Work::clipSets, not a count of clips.
  int clips;
  float globalZOrder;
};

// A box that cuts what its node's descendants draw.
struct ClipArea {
  Transform world;
  Size size;
};

// Cairo's matrix lists the image of the x axis first, then that of the y axis, then the offset.
cairo_matrix_t toCairo(const Transform& transform) {
  return {transform.xAxis.x, transform.xAxis.y,  transform.yAxis.x,
          transform.yAxis.y, transform.origin.x, transform.origin.y};
}

// A flat node (a scale of 0) or one placed at no number shows nothing, nor do its children.
bool isDrawable(const Transform& world) {
  // The determinant is 0 also when both axes fall on one line. Cairo refuses such a matrix, and
  // its error state would stop the rest of the drawing. NaN passes the test against 0, so isfinite
  // has to catch it.
  const float area = world.xAxis.x * world.yAxis.y - world.xAxis.y * world.yAxis.x;
  return area != 0 && std::isfinite(area) && std::isfinite(world.origin.x) &&
         std::isfinite(world.origin.y);
}

double fraction(int channel) { return channel / 255.0; }

void addColorStop(cairo_pattern_t* gradient, double offset, Color color, Color tint,
                  std::uint8_t opacity) {
  using detail::shade;
  cairo_pattern_add_color_stop_rgba(gradient, offset, shade(color.red, tint.red),
                                    shade(color.green, tint.green), shade(color.blue, tint.blue),
                                    shade(color.alpha, opacity));
}

void paintLayer(cairo_t* cairo, const ColorLayer& layer, Color tint, std::uint8_t opacity) {
  const Size size = layer.size();
  cairo_rectangle(cairo, 0, 0, size.width, size.height);
  if (layer.topColor() == layer.bottomColor()) {
    detail::setShadedSource(cairo, layer.topColor(), tint, opacity);
    cairo_fill(cairo);
    return;
  }
  // The gradient runs from the upper edge (y = height) down to y = 0, so offset 0 takes the top
  // colour and offset 1 the bottom one.
  cairo_pattern_t* gradient = cairo_pattern_create_linear(0, size.height, 0, 0);
  addColorStop(gradient, 0, layer.topColor(), tint, opacity);
  addColorStop(gradient, 1, layer.bottomColor(), tint, opacity);
  cairo_set_source(cairo, gradient);
  cairo_fill(cairo);
  // The context holds its own reference to its source, so this gives up only the one from
  // creation.
  cairo_pattern_destroy(gradient);
}

// Lines first, then dots, so a dot covers the lines it touches whatever order they were added in.
// With the round cap, a line whose ends coincide still shows as a round spot.
void paintCanvas(cairo_t* cairo, const Canvas& canvas, Color tint, std::uint8_t opacity) {
  cairo_set_line_cap(cairo, CAIRO_LINE_CAP_ROUND);
  for (const Canvas::Line& line : canvas.lines()) {
    cairo_move_to(cairo, line.from.x, line.from.y);
    cairo_line_to(cairo, line.to.x, line.to.y);
    cairo_set_line_width(cairo, line.width);
    detail::setShadedSource(cairo, line.color, tint, opacity);
    cairo_stroke(cairo);
  }
  for (const Canvas::Dot& dot : canvas.dots()) {
    cairo_new_sub_path(cairo);
    cairo_arc(cairo, dot.center.x, dot.center.y, dot.radius, 0, kFullTurn);
    detail::setShadedSource(cairo, dot.color, tint, opacity);
    cairo_fill(cairo);
  }
}

}  // namespace

struct Renderer::Work {
  // The picture of the frame's region, stretched over the rectangle of the node's space.
  void paintPicture(const SpriteFrame& frame, const Rect& place, Color tint, std::uint8_t opacity);
  void paintNode(const Node& node);
  void collect(const Node& node, const Transform& parentWorld, int clips);
  void useClips(int clips);
  // Null draws an empty screen.
  Image draw(const Node* root, Size area);

  detail::TextureSurfaces textures;
  detail::TextPainter text;
  // Only while drawing.
  cairo_t* cairo = nullptr;
  // Flips y: in a picture 320 rows high, a design y of 300 lands at 320 - 300 = 20 from the top.
  cairo_matrix_t toPicture{};
  std::vector<Item> items;
  // Each entry is the full list of nested boxes, outermost first. Entry 0 is empty: no clipping.
  std::vector<std::vector<ClipArea>> clipSets;
  // The set now applied to the context, which lets useClips() skip items that share it.
  int shownClips = 0;
};

// Adds items back to front: children with a negative z-order, the node, then the others. Children
// at -1, 0 and 2 give -1, node, 0, 2. The split at the first child not below 0 relies on
// children() being in ascending z-order. A hidden or undrawable node ends the walk for its whole
// subtree.
void Renderer::Work::collect(const Node& node, const Transform& parentWorld, int clips) {
  if (!node.isVisible()) return;
  const Transform world = node.parentTransform().within(parentWorld);
  if (!isDrawable(world)) return;

  int childClips = clips;
  if (node.clipsChildren()) {
    // A copy, since siblings go on using the outer set, and the push_back below may move the sets
    // in memory.
    std::vector<ClipArea> inner = clipSets[clips];
    inner.push_back({world, node.size()});
    clipSets.push_back(std::move(inner));
    childClips = static_cast<int>(clipSets.size()) - 1;
  }
  const auto& children = node.children();
  const auto inFront = std::find_if(children.begin(), children.end(),
                                    [](const auto& child) { return child->zOrder() >= 0; });
  for (auto child = children.begin(); child != inFront; ++child) {
    collect(**child, world, childClips);
  }
  // The node takes the outer set: its own box cuts its descendants, not itself.
  items.push_back({&node, world, clips, node.globalZOrder()});
  for (auto child = inFront; child != children.end(); ++child) collect(**child, world, childClips);
}

// Cairo can only narrow a clip, so a change of set starts again from no clip and intersects the
// boxes one by one. Cairo keeps each box where it was placed when clipped, so later matrix changes
// do not move it. The matrix is left changed; draw() sets it again before painting.
void Renderer::Work::useClips(int clips) {
  if (clips == shownClips) return;
  shownClips = clips;
  cairo_reset_clip(cairo);
  for (const ClipArea& area : clipSets[clips]) {
    cairo_set_matrix(cairo, &toPicture);
    const cairo_matrix_t placed = toCairo(area.world);
    cairo_transform(cairo, &placed);
    cairo_rectangle(cairo, 0, 0, area.size.width, area.size.height);
    cairo_clip(cairo);
  }
}

// Paints in the node's own space, which draw() has set up. A node of none of these types draws
// nothing itself, though its children have items of their own.
void Renderer::Work::paintNode(const Node& node) {
  const std::uint8_t opacity = node.shownOpacity();
  if (opacity == 0) return;
  const Color tint = node.shownTint();
  const Rect whole{{}, node.size()};
  if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
    paintPicture(sprite->frame(), whole, tint, opacity);
  } else if (const auto* button = dynamic_cast<const Button*>(&node)) {
    if (const auto& picture = button->shownPicture()) {
      // A pressed or disabled picture of another size keeps the button's centre.
      const Size size{picture->region.size.width * button->shownPictureScale(),
                      picture->region.size.height * button->shownPictureScale()};
      // With the centre at x = 50, a picture 80 wide starts at 50 - 80 / 2 = 10.
      const Point center = node.size().center();
      paintPicture(*picture, {{center.x - size.width / 2, center.y - size.height / 2}, size}, tint,
                   opacity);
    }
  } else if (const auto* box = dynamic_cast<const EditBox*>(&node)) {
    if (box->background()) paintPicture(*box->background(), whole, tint, opacity);
  } else if (const auto* label = dynamic_cast<const Label*>(&node)) {
    text.paint(cairo, *label, tint, opacity);
  } else if (const auto* layer = dynamic_cast<const ColorLayer*>(&node)) {
    paintLayer(cairo, *layer, tint, opacity);
  } else if (const auto* canvas = dynamic_cast<const Canvas*>(&node)) {
    paintCanvas(cairo, *canvas, tint, opacity);
  }
}

void Renderer::Work::paintPicture(const SpriteFrame& frame, const Rect& place, Color tint,
                                  std::uint8_t opacity) {
  // An empty place would also make the scales below divide by zero.
  if (!frame.texture || place.size.width <= 0 || place.size.height <= 0) return;
  const Size textureSize = frame.texture->size();
  // A sheet's frame may reach past its texture; only the part on it is drawn, where it belongs.
  const double left = std::max(0.0f, frame.region.origin.x);
  const double top = std::max(0.0f, frame.region.origin.y);
  const double right = std::min(textureSize.width, frame.region.right());
  // The region is measured in rows going down, so its top(), the larger y, is the lower edge here.
  const double bottom = std::min(textureSize.height, frame.region.top());
  if (right <= left || bottom <= top) return;

  const detail::Surface& surface = textures.find(frame.texture, tint);
  // A surface of the region alone: padding then repeats the frame's own edge pixels instead of
  // blending in its neighbours on the sheet.
  cairo_surface_t* region =
      cairo_surface_create_for_rectangle(surface.cairo(), left, top, right - left, bottom - top);
  cairo_pattern_t* picture = cairo_pattern_create_for_surface(region);
  // From the node's space (y up) to the region's pixels (rows down).
  const double xScale = frame.region.size.width / place.size.width;
  // A pattern's matrix leads from the drawing to the picture, hence region size over place size.
  // For a 64x32 region at 0,0 shown at 10,20 in 128x64, both scales are 0.5 and the offsets are -5
  // and 42: the upper left corner 10,84 maps to pixel 0,0 and the lower right 138,20 to 64,32.
  const double yScale = frame.region.size.height / place.size.height;
  cairo_matrix_t toRegion;
  cairo_matrix_init(&toRegion, xScale, 0, 0, -yScale,
                    frame.region.origin.x - left - place.origin.x * xScale,
                    frame.region.origin.y - top + place.top() * yScale);
  cairo_pattern_set_matrix(picture, &toRegion);
  // Padded and cut at the node's edges, so that a stretched picture keeps sharp edges.
  cairo_pattern_set_extend(picture, CAIRO_EXTEND_PAD);
  cairo_set_source(cairo, picture);
  cairo_rectangle(cairo, place.origin.x, place.origin.y, place.size.width, place.size.height);
  if (opacity == 255) {
    cairo_fill(cairo);
  } else {
    // A fill takes no opacity of its own, so the rectangle becomes a clip and the paint gets the
    // alpha: 51 gives 0.2. The restore brings back the clip that shownClips stands for.
    cairo_save(cairo);
    cairo_clip(cairo);
    cairo_paint_with_alpha(cairo, fraction(opacity));
    cairo_restore(cairo);
  }
  cairo_pattern_destroy(picture);
  cairo_surface_destroy(region);
}

Renderer::Renderer() : work_(std::make_unique<Work>()) {}

// Defaulted here, where Work is complete, as the unique_ptr needs to delete it.
Renderer::~Renderer() = default;

Image Renderer::drawRunningScene() {
  return work_->draw(scenes().running(), director().visibleSize());
}

Image Renderer::draw(const Node& root, Size area) { return work_->draw(&root, area); }

Image Renderer::Work::draw(const Node* root, Size area) {
  // Rounded up, so that a part of a unit still gets its pixel: 480.5 becomes 481.
  const int width = static_cast<int>(std::ceil(area.width));
  const int height = static_cast<int>(std::ceil(area.height));
  if (width <= 0 || height <= 0) return {};
  detail::Surface picture(width, height);
  cairo = cairo_create(picture.cairo());
  // The screen starts black, as a device clears it; the fresh surface holds no colours yet.
  cairo_set_operator(cairo, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_rgb(cairo, 0, 0, 0);
  cairo_paint(cairo);
  cairo_set_operator(cairo, CAIRO_OPERATOR_OVER);

  clipSets.assign(1, {});
  shownClips = 0;
  items.clear();
  // A root inside a larger tree keeps its place through its parent's transform, but starts with
  // clip set 0, so boxes of its ancestors do not cut it.
  if (root) collect(*root, root->parent() ? root->parent()->worldTransform() : Transform{}, 0);
  // Stable, because items of equal global z-order must keep the tree's order from collect().
  std::stable_sort(items.begin(), items.end(),
                   [](const Item& a, const Item& b) { return a.globalZOrder < b.globalZOrder; });

  // The design's y grows upward and the picture's rows downward.
  cairo_matrix_init(&toPicture, 1, 0, 0, -1, 0, height);
  for (const Item& item : items) {
    useClips(item.clips);
    // Set afresh for each item, since both the last item and useClips() leave their own matrix
    // behind.
    cairo_set_matrix(cairo, &toPicture);
    const cairo_matrix_t placed = toCairo(item.world);
    cairo_transform(cairo, &placed);
    paintNode(*item.node);
  }

  // A cairo context keeps its first error and ignores later calls, so one check at the end is
  // enough. The picture is returned even then.
  if (const cairo_status_t status = cairo_status(cairo); status != CAIRO_STATUS_SUCCESS) {
    log("render", std::string("drawing failed: ") + cairo_status_to_string(status));
  }
  cairo_destroy(std::exchange(cairo, nullptr));
  items.clear();
  textures.endDrawing();
  return picture.opaqueToImage();
}

Color colorAt(const Image& drawn, Point point) {
  const double column = std::floor(point.x);
  const double rowFromBottom = std::floor(point.y);
  // Written so that a point at no number is off the picture too.
  const bool isOnPicture =
      column >= 0 && column < drawn.width && rowFromBottom >= 0 && rowFromBottom < drawn.height;
  if (!isOnPicture) return {0, 0, 0, 0};
  // Row 0 is the top: with 320 rows, y = 0.5 reads row 319 and y = 319.2 reads row 0.
  const std::size_t row = drawn.height - 1 - static_cast<std::size_t>(rowFromBottom);
  const std::uint8_t* pixel =
      &drawn.pixels[(row * drawn.width + static_cast<std::size_t>(column)) * 4];
  return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

}  // namespace engine
