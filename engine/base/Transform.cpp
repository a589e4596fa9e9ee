/*
 * Maps points and rectangles between coordinate systems: unapply inverts apply, and within folds
 * two maps into one.
 */
#include "engine/base/Transform.h"

#include <algorithm>
#include <limits>

namespace engine {

Rect Transform::apply(const Rect& rect) const {
  const Point a = apply(rect.origin);
  const Point b = apply(Point{rect.right(), rect.origin.y});
  const Point c = apply(Point{rect.origin.x, rect.top()});
  const Point d = apply(Point{rect.right(), rect.top()});
  const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
  const auto [bottom, top] = std::minmax({a.y, b.y, c.y, d.y});
  return {{left, bottom}, {right - left, top - bottom}};
}

Point Transform::unapply(Point point) const {
  // The determinant; at 0 the map cannot be undone. With axes (2, 0) and (0, 4) it is 8, and an
  // offset of (6, 8) gives (6*4/8, 8*2/8) = (3, 2).
  const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  if (area == 0) {
    constexpr float kNowhere = std::numeric_limits<float>::quiet_NaN();
    return {kNowhere, kNowhere};
  }
  const Point p = point - origin;
  return {(p.x * yAxis.y - p.y * yAxis.x) / area, (p.y * xAxis.x - p.x * xAxis.y) / area};
}

Transform Transform::within(const Transform& outer) const {
  // Axes are directions, so the outer origin must not shift them; only this map's origin takes the
  // full outer map.
  const Transform turn{outer.xAxis, outer.yAxis, {}};
  return {turn.apply(xAxis), turn.apply(yAxis), outer.apply(origin)};
}

}  // namespace engine
