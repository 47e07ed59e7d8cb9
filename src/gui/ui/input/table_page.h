#pragma once

#include "core/input/input_tables.h"
#include "gui/ui/input/input_context.h"
#include "gui/ui/input/input_page.h"

namespace tev::gui {

class CountedTable;

// A tab that holds one table with its count: the supports, hinges, point loads and distributed
// loads.
class TablePage : public InputPage {
  Q_OBJECT

 public:
  TablePage(InputContext& context, InputTable table, QWidget* parent);

  void refill() override;
  void commitPending() override;
  int currentRow() const override;

  CountedTable* table() const { return table_; }

 private:
  CountedTable* table_;
};

}  // namespace tev::gui
