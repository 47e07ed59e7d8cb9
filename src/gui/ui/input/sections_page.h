#pragma once

#include "gui/ui/input/input_context.h"
#include "gui/ui/input/input_page.h"

#include <QMenu>

class QCheckBox;
class QLabel;

namespace tev::gui {

class BoundField;
class CountedTable;

// The Sections tab: the sections table with its count, the reference modulus of elasticity and
// the Include Weight option, which shows the weight column and lets the weights into a run.
class SectionsPage : public InputPage {
  Q_OBJECT

 public:
  SectionsPage(InputContext& context, QWidget* parent);

  void refill() override;
  void commitPending() override;
  int currentRow() const override;

  CountedTable* table() const { return table_; }

 Q_SIGNALS:
  // The row menu of section `section` is about to show; the window adds the exchange entries.
  // Connect directly: the menu shows when the receivers return.
  void rowMenuAboutToShow(QMenu* menu, int section);

 private:
  void includeWeight(bool include);

  InputContext& context_;
  CountedTable* table_;
  QLabel* modulusLabel_;
  BoundField* modulus_;
  QCheckBox* includeWeight_;
};

}  // namespace tev::gui
