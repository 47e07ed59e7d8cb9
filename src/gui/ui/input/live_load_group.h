#pragma once

#include <QGroupBox>

#include "core/input/live_load_edits.h"
#include "gui/ui/input/input_context.h"

class QComboBox;
class QPushButton;
class QTableWidget;

namespace tev::gui {

class HintTracker;
class InputField;

namespace detail {
class LiveLoadCellDelegate;
}

// The live-load model on the Truck Configuration tab: the code preset, the dynamic load allowance
// and the table of combinations, each edit one step of undo.
class LiveLoadGroup : public QGroupBox {
  Q_OBJECT

 public:
  LiveLoadGroup(InputContext& context, QWidget* parent);

  // Shows the model: the preset, the allowance, the headings in the project's units and the rows.
  void refill();
  // Commits an open cell edit or a typed allowance.
  void commitPending();
  void addHints(HintTracker& hints);

  QComboBox* presetChoice() const { return preset_; }
  InputField* allowanceField() const { return allowance_; }
  QTableWidget* table() const { return table_; }

  // Writes a typed or chosen text into combination `row` (from 1); a refusal is shown.
  void commitCell(int row, LiveLoadColumn column, const QString& text);

 public Q_SLOTS:
  void choosePreset(int index);
  void addCombination();
  void removeCombination();

 Q_SIGNALS:
  // A preset filled the truck series, which the tab shows anew.
  void seriesReplaced();

 private:
  void storeAllowance();
  void showAllowance();
  void showPreset();
  void showRows(int currentRow);
  void finishRowCommand(const RowOutcome& outcome);
  bool eventFilter(QObject* watched, QEvent* event) override;

  InputContext& context_;
  QComboBox* preset_;
  InputField* allowance_;
  QTableWidget* table_;
  detail::LiveLoadCellDelegate* delegate_;
  QPushButton* add_;
  QPushButton* remove_;
};

}  // namespace tev::gui
