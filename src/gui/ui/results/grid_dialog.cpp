#include "gui/ui/results/grid_dialog.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/common/twips.h"

namespace tev::gui {

namespace {

// Room beside a cell's text, in pixels.
constexpr int kCellPadding = 8;

}  // namespace

GridDialog::GridDialog(const QString& caption, const TextGrid& grid, int columnTwips,
                       QWidget* parent)
    : QDialog(parent) {
  auto* table = new QTableWidget(this);
  setWindowTitle(caption);
  setModal(true);
  table->setObjectName(QStringLiteral("grid"));
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->horizontalHeader()->hide();
  table->verticalHeader()->hide();
  const int rows = static_cast<int>(grid.size());
  const int columns = rows > 0 ? static_cast<int>(grid.front().size()) : 0;
  table->setRowCount(rows);
  table->setColumnCount(columns);
  // Row 0 and column 0 are fixed: they label the cells and look like headings.
  const QBrush fixed = palette().button();
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      const std::string& text = grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      auto* item = new QTableWidgetItem(QString::fromStdString(text));
      if (r == 0 || c == 0) {
        item->setBackground(fixed);
        item->setTextAlignment(Qt::AlignCenter);
      } else {
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      }
      table->setItem(r, c, item);
    }
  }
  // Columns are as wide as given, or wider where a number needs it: none is cut.
  table->resizeColumnsToContents();
  for (int c = 0; c < columns; ++c) {
    table->setColumnWidth(
        c, std::max(table->columnWidth(c) + kCellPadding, twipsToPixels(columnTwips, *table)));
  }
  table->setCurrentItem(nullptr);

  auto* close = new QPushButton(tr("Return"), this);
  close->setObjectName(QStringLiteral("cmdReturn"));
  close->setDefault(true);
  close->setFocus();
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(table);
  layout->addWidget(close, 0, Qt::AlignRight);

  // Large enough for the whole grid where the screen allows, scrolling beyond.
  int width = 2 * table->frameWidth();
  for (int c = 0; c < columns; ++c) {
    width += table->columnWidth(c);
  }
  int height = 2 * table->frameWidth();
  for (int r = 0; r < rows; ++r) {
    height += table->rowHeight(r);
  }
  table->setMinimumSize(std::min(width, 1000), std::min(height, 600));
}

}  // namespace tev::gui
