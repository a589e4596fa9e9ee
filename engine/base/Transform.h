#pragma once

#include "engine/base/Geometry.h"

namespace engine {

// An affine map of the plane, told by where it sends the origin and the two unit vectors.
struct Transform {
  Point xAxis{1, 0};
  Point yAxis{0, 1};
  Point origin;

  Point apply(Point point) const { return origin + xAxis * point.x + yAxis * point.y; }
  // The smallest upright rectangle around the mapped one.
  Rect apply(const Rect& rect) const;
  // The point that maps to the given one; not a number when the map is flat (a scale of 0).
  Point unapply(Point point) const;
  // This map first, then the outer one.
  Transform within(const Transform& outer) const;
};

}  // namespace engine
