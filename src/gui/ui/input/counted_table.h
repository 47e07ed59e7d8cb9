#pragma once

#include <QMenu>
#include <QWidget>

#include "core/input/input_tables.h"
#include "core/input/row_commands.h"
#include "gui/ui/input/input_context.h"

class QHBoxLayout;
class QLabel;

namespace tev::gui {

class InputField;
class InputGrid;

// A table with its count field above it and its row menu: the count fixes the rows, the menu
// adds, inserts and deletes them. Tables that may be empty hide while they are.
class CountedTable : public QWidget {
  Q_OBJECT

 public:
  CountedTable(InputContext& context, InputTable table, QWidget* parent);

  InputGrid* grid() const { return grid_; }
  InputField* countField() const { return countField_; }
  QLabel* countLabel() const { return countLabel_; }
  // The row of the count field, where a page may add its own controls.
  QHBoxLayout* countRow() const { return countRow_; }

  // The count and every cell from the model.
  void refill();
  // Commits an open cell edit, or a count typed and not yet applied.
  void commitPending();
  // The current row of the table; 0 while it has none.
  int currentRow() const;

 public Q_SLOTS:
  void addRow();
  void insertRow();
  void deleteRow();

 Q_SIGNALS:
  // The row menu for item `row` is about to show; a receiver may add its own entries.
  void rowMenuAboutToShow(QMenu* menu, int row);

 private:
  void applyCount(bool fromKey);
  void showCount();
  void showRowMenu(int row, const QPoint& globalPos);
  // Shows the rows after a row command: rows from `firstMoved` on rewritten, `freshRow` empty.
  void finishRowCommand(const RowOutcome& outcome, int firstMoved, int freshRow, int column);

  InputContext& context_;
  InputTable table_;
  QHBoxLayout* countRow_;
  QLabel* countLabel_;
  InputField* countField_;
  InputGrid* grid_;
};

}  // namespace tev::gui
