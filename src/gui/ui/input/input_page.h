#pragma once

#include <QWidget>

namespace tev::gui {

// One tab of the Input Window. The window calls these after the model was replaced or converted
// (New, Open, Undo, a unit switch) and before it reads the model (Save, Run).
class InputPage : public QWidget {
  Q_OBJECT

 public:
  using QWidget::QWidget;

  // Shows the model: counts, fields and tables, in the display units of the model.
  virtual void refill() = 0;
  // Commits an edit that is still open in a cell or field.
  virtual void commitPending() = 0;
  // The current row of the page's table, for the beam diagram's red highlight; 0 for none.
  virtual int currentRow() const { return 0; }
};

}  // namespace tev::gui
