/*
 * Keeps cells for the rows in view and reuses the others. Each scroll derives the visible range
 * from the offset, moves cells outside it from shown_ to spares_ and has the source fill a cell
 * for each uncovered row. Row count and size are read only in reload(), so it must run again when
 * the data changes.
 */
#include "engine/widgets/TableView.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

namespace engine {

TableView* TableView::create(Size viewSize, Source source) {
  return finishCreate(new TableView(viewSize, std::move(source)));
}

TableView::TableView(Size viewSize, Source source)
    : ScrollView(viewSize), source_(std::move(source)) {
  setBounces(true);
}

void TableView::reload() {
  // The empty range retires every cell, so the scroll at the end of resizeContent() fills them all
  // anew.
  retireCellsOutside(0, -1);
  rowCount_ = source_.rowCount();
  rowSize_ = source_.rowSize();
  assert(rowSize_.height > 0);
  resizeContent({rowSize_.width, rowSize_.height * rowCount_});
}

TableCell* TableView::cellAt(int index) const {
  const auto found = shown_.find(index);
  return found == shown_.end() ? nullptr : found->second.get();
}

void TableView::setTapHandler(std::function<void(TableCell&)> handler) {
  tapHandler_ = std::move(handler);
}

void TableView::onScrolled() {
  if (rowCount_ == 0) return;
  // Bouncing can carry the offset past either end, hence the limits. Rows 50 high in a view of 120
  // at offset 60 show rows 1 to 3.
  const int first = std::max(rowAtDepth(offset()), 0);
  const int last = std::min(rowAtDepth(offset() + size().height), rowCount_ - 1);
  retireCellsOutside(first, last);
  for (int index = first; index <= last; ++index) {
    if (!cellAt(index)) showRow(index);
  }
}

void TableView::onTapped(Point inContent) {
  if (rowCount_ == 0 || !tapHandler_) return;
  // Local y counts from the bottom but rows from the top.
  if (TableCell* cell = cellAt(rowAtDepth(content().size().height - inContent.y))) {
    tapHandler_(*cell);
  }
}

int TableView::rowAtDepth(float belowTop) const {
  return static_cast<int>(std::floor(belowTop / rowSize_.height));
}

void TableView::retireCellsOutside(int first, int last) {
  // Walks a copy, because the loop erases from shown_.
  for (const auto& [index, cell] : std::map(shown_)) {
    if (index >= first && index <= last) continue;
    cell->detach();
    spares_.push_back(cell);
    shown_.erase(index);
  }
}

void TableView::showRow(int index) {
  Retained<TableCell> spare;
  if (!spares_.empty()) {
    spare = std::move(spares_.back());
    spares_.pop_back();
  }
  TableCell* cell = source_.cellForRow(index, spare.get());
  cell->index_ = index;
  cell->setSize(rowSize_);
  cell->setPosition({0, content().size().height - rowSize_.height * (index + 1)});
  content().attach(cell);
  shown_[index] = cell;
}

}  // namespace engine
