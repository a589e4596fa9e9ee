/*
 * Plain value types for points, sizes and rectangles, compared by exact float equality, so values
 * that differ by rounding alone are unequal.
 */
#pragma once

namespace engine {

// Design units; x grows to the right and y upward.
struct Point {
  float x = 0;
  float y = 0;
};

inline Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
inline Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
inline Point operator*(Point a, float factor) { return {a.x * factor, a.y * factor}; }
inline bool operator==(Point a, Point b) { return a.x == b.x && a.y == b.y; }

inline constexpr Point kCenterAnchor{0.5f, 0.5f};

struct Size {
  float width = 0;
  float height = 0;

  Point center() const { return {width / 2, height / 2}; }
};

inline bool operator==(Size a, Size b) { return a.width == b.width && a.height == b.height; }

struct Rect {
  Point origin;
  Size size;

  float right() const { return origin.x + size.width; }
  float top() const { return origin.y + size.height; }
  // All four edges count as inside, so two touching rectangles both contain their common edge. NaN
  // fails each comparison, so the point that Transform::unapply gives for a flat map is in no
  // rectangle.
  bool contains(Point p) const {
    return p.x >= origin.x && p.x <= right() && p.y >= origin.y && p.y <= top();
  }
};

inline bool operator==(const Rect& a, const Rect& b) {
  return a.origin == b.origin && a.size == b.size;
}

}  // namespace engine
