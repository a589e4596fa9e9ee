#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TableCell.h"

namespace engine {

// A scrolling list of equal rows, filled from the top, that has cells for the visible rows only.
class TableView : public ScrollView {
 public:
  struct Source {
    std::function<int()> rowCount;
    std::function<Size()> rowSize;
    // Fills the spare cell and returns it, or makes a new cell when the spare is null.
    std::function<TableCell*(int index, TableCell* spare)> cellForRow;
  };

  // The table is empty until its first reload.
  static TableView* create(Size viewSize, Source source);

  void reload();
  // Null while the row is out of sight.
  TableCell* cellAt(int index) const;
  void setTapHandler(std::function<void(TableCell&)> handler);

 protected:
  TableView(Size viewSize, Source source);

  void onScrolled() override;
  void onTapped(Point inContent) override;

 private:
  int rowAtDepth(float belowTop) const;
  void retireCellsOutside(int first, int last);
  void showRow(int index);

  Source source_;
  std::function<void(TableCell&)> tapHandler_;
  int rowCount_ = 0;
  Size rowSize_;
  std::map<int, Retained<TableCell>> shown_;
  std::vector<Retained<TableCell>> spares_;
};

}  // namespace engine
