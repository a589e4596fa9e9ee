#pragma once

#include <memory>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/platform/Image.h"

namespace engine {

class Node;

// Draws the scene graph into pictures on request, never by itself: one pixel a design unit, over
// black, row 0 at the top of the screen. It keeps the textures and glyphs it has converted while
// they live. Sibling order and z-order decide who is in front, and a global z-order above all.
class Renderer {
 public:
  Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;
  ~Renderer();

  // The running scene over the visible size; all black while no scene runs.
  Image drawRunningScene();
  // The node and everything below it, where the scene would show them, in a picture of the area
  // that starts at the design's origin.
  Image draw(const Node& root, Size area);

 private:
  struct Work;
  std::unique_ptr<Work> work_;
};

// The colour drawn at a point of the design (y up, as nodes are placed); transparent black off
// the picture.
Color colorAt(const Image& drawn, Point point);

}  // namespace engine
