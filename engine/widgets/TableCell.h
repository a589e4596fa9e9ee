#pragma once

#include "engine/scene/Node.h"

namespace engine {

// One row of a table view; the table shows other rows in it once it has scrolled out of sight.
class TableCell : public Node {
 public:
  static TableCell* create() { return finishCreate(new TableCell); }

  // The row it shows, from 0 at the top.
  int index() const { return index_; }

 protected:
  TableCell() = default;

 private:
  friend class TableView;

  int index_ = -1;
};

}  // namespace engine
