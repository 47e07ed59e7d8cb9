#pragma once

#include <QRadioButton>
#include <QTableWidget>
#include <QWidget>

#include "core/results/result_headings.h"
#include "core/results/result_tables.h"

namespace tev::gui {

// One tab of the Results Window: a read-only table of one quantity and, after a truck run, the
// two option buttons that choose the bound it lists. Ctrl+C copies the table, or its selected
// rows, as tab-separated text with the heading row.
class ResultTab : public QWidget {
  Q_OBJECT

 public:
  explicit ResultTab(Quantity quantity, QWidget* parent = nullptr);

  // Shows `table`; the option buttons show only after a truck run, with `bound` selected.
  void showStatic(const ResultTable& table);
  void showBound(const ResultTable& table, Bound bound);
  void hideOptions();
  void showOptions(Bound bound);
  Bound bound() const;

  // Selects row `row` (from 1) and scrolls it into view.
  void selectRow(int row);
  QTableWidget* grid() const { return grid_; }

  void copySelection() const;

 Q_SIGNALS:
  // The user chose the other bound; the window refills the table with it.
  void boundChosen(tev::Quantity quantity, tev::Bound bound);
  // The current row changed to `row` (from 1).
  void rowSelected(tev::Quantity quantity, int row);

 private:
  void fill(const ResultTable& table);
  void fitHeading();

  Quantity quantity_;
  QRadioButton* upper_;
  QRadioButton* lower_;
  QTableWidget* grid_;
  ResultTable table_;
};

}  // namespace tev::gui
