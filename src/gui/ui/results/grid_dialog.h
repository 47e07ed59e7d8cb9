#pragma once

#include <QDialog>
#include <QTableWidget>

#include "results/results_window_texts.h"

namespace tev::gui {

// A modal window that shows a grid of text with its heading row and label column, and a "Return"
// button that closes it: the Initial Matrix and the Reaction Error windows.
class GridDialog : public QDialog {
  Q_OBJECT

 public:
  // `columnTwips` is the width of every column; 0 fits each column to its text.
  GridDialog(const QString& caption, const TextGrid& grid, int columnTwips, QWidget* parent);

  QTableWidget* grid() const { return grid_; }

 private:
  QTableWidget* grid_;
};

}  // namespace tev::gui
