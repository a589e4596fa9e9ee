/*
 * Collects lines and dots by value in two separate lists, each in the order of adding, and hands
 * them out read-only until clear() empties both.
 */
#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/Node.h"

namespace engine {

// A node that keeps the lines and filled dots drawn on it.
class Canvas : public Node {
 public:
  struct Line {
    Point from;
    Point to;
    float width;
    Color color;
  };
  struct Dot {
    Point center;
    float radius;
    Color color;
  };

  static Canvas* create() { return finishCreate(new Canvas); }

  void addLine(const Line& line) { lines_.push_back(line); }
  void addDot(const Dot& dot) { dots_.push_back(dot); }
  void clear() {
    lines_.clear();
    dots_.clear();
  }

  // The reference shows later changes too; adding or clearing can invalidate iterators taken from
  // it.
  const std::vector<Line>& lines() const { return lines_; }
  const std::vector<Dot>& dots() const { return dots_; }

 protected:
  Canvas() = default;

 private:
  std::vector<Line> lines_;
  std::vector<Dot> dots_;
};

}  // namespace engine
