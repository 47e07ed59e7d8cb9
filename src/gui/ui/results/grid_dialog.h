#pragma once

#include <QDialog>

#include "core/results/results_window_texts.h"

namespace tev::gui {

// A modal window that shows a grid of text with its heading row and label column, and a "Return"
// button that closes it: the Initial Matrix and the Reaction Error windows.
class GridDialog : public QDialog {
  Q_OBJECT

 public:
  // Every column is `columnTwips` wide, or wider where its text needs it.
  GridDialog(const QString& caption, const TextGrid& grid, int columnTwips, QWidget* parent);
};

}  // namespace tev::gui
