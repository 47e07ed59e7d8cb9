#include "gui/ui/results/result_tab.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QVBoxLayout>
#include <algorithm>
#include <cctype>
#include <set>

#include "core/results/result_status.h"
#include "core/results/results_window_texts.h"
#include "gui/common/twips.h"

namespace tev::gui {

namespace {

// Columns whose width the table does not give get at least this much.
constexpr int kLeastColumnTwips = 1500;
// Room around a cell's text, in pixels.
constexpr int kCellPadding = 12;

}  // namespace

ResultTab::ResultTab(Quantity quantity, QWidget* parent)
    : QWidget(parent),
      quantity_(quantity),
      upper_(new QRadioButton(QString::fromLatin1(kUpperBoundOption), this)),
      lower_(new QRadioButton(QString::fromLatin1(kLowerBoundOption), this)),
      grid_(new QTableWidget(this)) {
  upper_->setObjectName(QStringLiteral("optUpper"));
  lower_->setObjectName(QStringLiteral("optLower"));
  grid_->setObjectName(QStringLiteral("grid"));
  auto* group = new QButtonGroup(this);
  group->addButton(upper_);
  group->addButton(lower_);
  auto* options = new QHBoxLayout;
  options->addWidget(upper_);
  options->addWidget(lower_);
  options->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addLayout(options);
  layout->addWidget(grid_);

  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  grid_->verticalHeader()->hide();
  grid_->setWordWrap(false);
  grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 6);
  grid_->horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter) |
                                                 Qt::Alignment(Qt::TextWordWrap));
  grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  grid_->setContextMenuPolicy(Qt::ActionsContextMenu);
  // Ctrl+C anywhere on the tab, and Copy in the table's context menu.
  auto* copy = new QAction(tr("&Copy"), this);
  copy->setShortcut(QKeySequence::Copy);
  copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  addAction(copy);
  grid_->addAction(copy);
  connect(copy, &QAction::triggered, this, &ResultTab::copySelection);

  // Only the user's choice refills the table: toggled() also fires when code selects a button.
  connect(upper_, &QRadioButton::clicked, this,
          [this] { Q_EMIT boundChosen(quantity_, Bound::Upper); });
  connect(lower_, &QRadioButton::clicked, this,
          [this] { Q_EMIT boundChosen(quantity_, Bound::Lower); });
  // A row counts as chosen when it is selected, not when it merely became the current cell: a
  // table that takes the focus after a refill (Diagram Options) makes its first cell current
  // without selecting it, and the diagrams and the Influence Line view must not show that row.
  connect(grid_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
    const int row = grid_->currentRow();
    if (row >= 0 && grid_->selectionModel()->isRowSelected(row, QModelIndex())) {
      Q_EMIT rowSelected(quantity_, row + 1);
    }
  });
  connect(grid_->horizontalHeader(), &QHeaderView::sectionResized, this, &ResultTab::fitHeading);
  hideOptions();
}

void ResultTab::showStatic(const ResultTable& table) {
  hideOptions();
  fill(table);
}

void ResultTab::showBound(const ResultTable& table, Bound bound) {
  showOptions(bound);
  fill(table);
}

void ResultTab::hideOptions() {
  upper_->hide();
  lower_->hide();
}

void ResultTab::showOptions(Bound bound) {
  upper_->show();
  lower_->show();
  (bound == Bound::Upper ? upper_ : lower_)->setChecked(true);
}

Bound ResultTab::bound() const {
  return lower_->isChecked() ? Bound::Lower : Bound::Upper;
}

void ResultTab::selectRow(int row) {
  if (row >= 1 && row <= grid_->rowCount()) {
    grid_->setCurrentCell(row - 1, 0);
    grid_->selectRow(row - 1);
    grid_->scrollToItem(grid_->item(row - 1, 0), QAbstractItemView::PositionAtCenter);
  }
}

void ResultTab::copySelection() const {
  std::set<int> rows;
  for (const QModelIndex& index : grid_->selectionModel()->selectedRows()) {
    rows.insert(index.row() + 1);
  }
  const std::string text = tabSeparatedText(table_, {rows.begin(), rows.end()});
  QApplication::clipboard()->setText(QString::fromStdString(text));
}

void ResultTab::fill(const ResultTable& table) {
  table_ = table;
  const QSignalBlocker blocker(grid_);
  grid_->clear();
  grid_->setColumnCount(static_cast<int>(table.heading.size()));
  grid_->setRowCount(static_cast<int>(table.rows.size()));
  QStringList heading;
  for (const std::string& text : table.heading) {
    heading << QString::fromStdString(text);
  }
  grid_->setHorizontalHeaderLabels(heading);
  for (int r = 0; r < grid_->rowCount(); ++r) {
    const auto& row = table.rows[static_cast<std::size_t>(r)];
    for (int c = 0; c < grid_->columnCount(); ++c) {
      const std::string& text = row[static_cast<std::size_t>(c)];
      auto* item = new QTableWidgetItem(QString::fromStdString(text));
      // Numbers line up on the right, names and directions read from the left.
      const bool number = text.size() > 1 && (text[0] == ' ' || text[0] == '-') &&
                          std::isdigit(static_cast<unsigned char>(text[1]));
      item->setTextAlignment((number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
      grid_->setItem(r, c, item);
    }
  }
  // Each column takes the width the table gives it, or more where its cells need it: a number is
  // never cut. Headings wrap to the width.
  const QFontMetrics metrics(grid_->font());
  for (int c = 0; c < grid_->columnCount(); ++c) {
    const auto column = static_cast<std::size_t>(c);
    int width = twipsToPixels(
        column < table.columnWidths.size() ? table.columnWidths[column] : kLeastColumnTwips,
        *grid_);
    for (const auto& row : table.rows) {
      width = std::max(
          width, metrics.horizontalAdvance(QString::fromStdString(row[column])) + kCellPadding);
    }
    grid_->setColumnWidth(c, width);
  }
  fitHeading();
}

// The heading row is at least as high as the table says, and higher where a heading needs more
// lines in its column: a heading is never cut.
void ResultTab::fitHeading() {
  QHeaderView* header = grid_->horizontalHeader();
  const QFontMetrics metrics(header->font());
  const int padding =
      2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 6;
  int height = twipsToPixels(table_.headingHeight, *grid_);
  for (int c = 0; c < grid_->columnCount(); ++c) {
    const QString text = grid_->horizontalHeaderItem(c)->text();
    const QRect bounds = metrics.boundingRect(QRect(0, 0, grid_->columnWidth(c) - padding, 10000),
                                              Qt::AlignCenter | Qt::TextWordWrap, text);
    if (bounds.width() > grid_->columnWidth(c) - padding) {
      // A single word wider than its column widens the column instead.
      const QSignalBlocker blocker(header);
      grid_->setColumnWidth(c, bounds.width() + padding);
    }
    height = std::max(height, bounds.height() + padding);
  }
  header->setFixedHeight(height);
}

}  // namespace tev::gui
