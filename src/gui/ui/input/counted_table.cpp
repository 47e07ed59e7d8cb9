#include "gui/ui/input/counted_table.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

#include "core/input/counts.h"
#include "gui/ui/input/input_field.h"
#include "gui/ui/input/input_grid.h"

namespace tev::gui {

namespace {

struct TableNames {
  const char* countField;
  const char* grid;
  const char* countCaption;
};

TableNames namesOf(InputTable table) {
  switch (table) {
    case InputTable::Supports:
      return {"txtNumSupports", "fgrdSupport", "Number of Supports"};
    case InputTable::Sections:
      return {"txtNumSections", "fgrdSection", "Number of Sections"};
    case InputTable::Hinges:
      return {"txtNumHinges", "fgrdHinge", "Number of Hinges"};
    case InputTable::PointLoads:
      return {"txtNumPointLoads", "fgrdPointLoad", "Number of Point Loads"};
    case InputTable::DistLoads:
      return {"txtNumDistLoads", "fgrdDistLoad", "Number of Distributed Loads"};
    case InputTable::TruckAxles:
      return {"txtNumAxles", "fgrdTruckLoad", "Number of Axles"};
  }
  return {"", "", ""};
}

}  // namespace

CountedTable::CountedTable(InputContext& context, InputTable table, QWidget* parent)
    : QWidget(parent),
      context_(context),
      table_(table),
      countRow_(new QHBoxLayout),
      countLabel_(new QLabel(QString::fromLatin1(namesOf(table).countCaption), this)),
      countField_(new InputField(CharFilter::Digits, this)),
      grid_(new InputGrid(context, table, this)) {
  const TableNames names = namesOf(table);
  countField_->setObjectName(QString::fromLatin1(names.countField));
  grid_->setObjectName(QString::fromLatin1(names.grid));
  countLabel_->setBuddy(countField_);
  countField_->setFixedWidth(digitFieldWidth(*countField_, 5));

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  countRow_->addWidget(countLabel_);
  countRow_->addWidget(countField_);
  countRow_->addStretch(1);
  layout->addLayout(countRow_);
  layout->addWidget(grid_, 1);
  // Keeps the count at the top while the table is hidden.
  layout->addStretch(0);

  connect(countField_, &InputField::enterPressed, this, [this] { applyCount(true); });
  connect(countField_, &InputField::downPressed, this, [this] { applyCount(true); });
  connect(countField_, &InputField::focusLeft, this, [this] { applyCount(false); });
  connect(countField_, &InputField::escapePressed, this, &CountedTable::showCount);
  connect(grid_, &InputGrid::rowMenuRequested, this, &CountedTable::showRowMenu);
  refill();
}

void CountedTable::refill() {
  grid_->refill();
  showCount();
}

void CountedTable::commitPending() {
  grid_->commitEdit();
  if (countField_->hasFocus()) {
    applyCount(false);
  }
}

int CountedTable::currentRow() const {
  return grid_->rowCount() > 0 ? grid_->currentItemRow() : 0;
}

void CountedTable::showCount() {
  const int count = itemCount(context_.model(), table_, grid_->truck());
  countField_->setText(QString::number(count));
  grid_->setVisible(count > 0 || !hidesWhenEmpty(table_));
}

void CountedTable::applyCount(bool fromKey) {
  const int old = itemCount(context_.model(), table_, grid_->truck());
  const CountOutcome outcome =
      tev::applyCount(context_.model(), table_, grid_->truck(), countField_->text().toStdString());
  showCount();
  if (!outcome.accepted) {
    if (!outcome.message.empty()) {
      context_.prompter().message(QString::fromStdString(outcome.message));
      countField_->setFocus(Qt::OtherFocusReason);
      countField_->selectAll();
    }
    return;
  }
  if (outcome.changed) {
    grid_->matchRowCount(true);
    grid_->showRows(old + 1, outcome.count, true);
    grid_->setCurrentItemCell(1, 1);
    context_.notifyCommitted();
  }
  if (fromKey && grid_->isVisible()) {
    grid_->setFocus(Qt::OtherFocusReason);
  }
}

void CountedTable::showRowMenu(int row, const QPoint& globalPos) {
  QMenu menu(this);
  menu.setObjectName(QStringLiteral("rowMenu"));
  QAction* add = menu.addAction(QStringLiteral("Add Row"));
  QAction* insert = menu.addAction(QStringLiteral("Insert Row"));
  QAction* remove = menu.addAction(QStringLiteral("Delete Row"));
  Q_EMIT rowMenuAboutToShow(&menu, row);
  QAction* chosen = menu.exec(globalPos);
  if (chosen == add) {
    addRow();
  } else if (chosen == insert) {
    insertRow();
  } else if (chosen == remove) {
    deleteRow();
  }
}

void CountedTable::addRow() {
  grid_->commitEdit();
  const RowOutcome outcome = tev::addRow(context_.model(), table_, grid_->truck());
  finishRowCommand(outcome, outcome.currentRow, outcome.currentRow, 1);
}

void CountedTable::insertRow() {
  grid_->commitEdit();
  const int row = grid_->currentItemRow();
  const RowOutcome outcome = tev::insertRow(context_.model(), table_, grid_->truck(), row);
  finishRowCommand(outcome, row + 1, row, 1);
}

void CountedTable::deleteRow() {
  grid_->commitEdit();
  const int row = grid_->currentItemRow();
  const RowOutcome outcome = tev::deleteRow(context_.model(), table_, grid_->truck(), row);
  finishRowCommand(outcome, row, 0, grid_->currentItemColumn());
}

void CountedTable::finishRowCommand(const RowOutcome& outcome, int firstMoved, int freshRow,
                                    int column) {
  if (!outcome.done) {
    if (!outcome.message.empty()) {
      context_.prompter().message(QString::fromStdString(outcome.message));
    }
    return;
  }
  grid_->matchRowCount(false);
  grid_->showRows(firstMoved, grid_->rowCount());
  grid_->showRows(freshRow, freshRow, true);
  grid_->setCurrentItemCell(outcome.currentRow, column);
  showCount();
  context_.notifyCommitted();
}

}  // namespace tev::gui
