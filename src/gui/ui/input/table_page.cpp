#include "gui/ui/input/table_page.h"

#include <QLabel>
#include <QVBoxLayout>

#include "gui/ui/input/counted_table.h"
#include "gui/ui/input/hint_tracker.h"
#include "gui/ui/input/input_field.h"

namespace tev::gui {

TablePage::TablePage(InputContext& context, InputTable table, QWidget* parent)
    : InputPage(parent), table_(new CountedTable(context, table, this)) {
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(table_);
  auto* hints = new HintTracker(context, this);
  hints->addBackground(table_);
  if (table == InputTable::Supports) {
    hints->add(table_->countField(), HintTarget::NumSupports);
    hints->add(table_->countLabel(), HintTarget::Background);
  }
}

void TablePage::refill() {
  table_->refill();
}

void TablePage::commitPending() {
  table_->commitPending();
}

int TablePage::currentRow() const {
  return table_->currentRow();
}

}  // namespace tev::gui
