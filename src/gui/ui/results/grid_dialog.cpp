#include "ui/results/grid_dialog.h"

#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/twips.h"

namespace tev::gui {

namespace {

// Room beside a cell's text, in pixels.
constexpr int kCellPadding = 8;

}  // namespace

GridDialog::GridDialog(const QString& caption, const TextGrid& grid, int columnTwips,
                       QWidget* parent)
    : QDialog(parent), grid_(new QTableWidget(this)) {
  setWindowTitle(caption);
  setModal(true);
  grid_->setObjectName(QStringLiteral("grid"));
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->horizontalHeader()->hide();
  grid_->verticalHeader()->hide();
  const int rows = static_cast<int>(grid.size());
  const int columns = rows > 0 ? static_cast<int>(grid.front().size()) : 0;
  grid_->setRowCount(rows);
  grid_->setColumnCount(columns);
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
      grid_->setItem(r, c, item);
    }
  }
  // Columns are as wide as given, or wider where a number needs it: none is cut.
  grid_->resizeColumnsToContents();
  for (int c = 0; c < columns; ++c) {
    grid_->setColumnWidth(
        c, std::max(grid_->columnWidth(c) + kCellPadding, twipsToPixels(columnTwips, *grid_)));
  }
  grid_->setCurrentItem(nullptr);

  auto* close = new QPushButton(tr("Return"), this);
  close->setObjectName(QStringLiteral("cmdReturn"));
  close->setDefault(true);
  close->setFocus();
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(grid_);
  layout->addWidget(close, 0, Qt::AlignRight);

  // Large enough for the whole grid where the screen allows, scrolling beyond.
  int width = 2 * grid_->frameWidth();
  for (int c = 0; c < columns; ++c) {
    width += grid_->columnWidth(c);
  }
  int height = 2 * grid_->frameWidth();
  for (int r = 0; r < rows; ++r) {
    height += grid_->rowHeight(r);
  }
  grid_->setMinimumSize(std::min(width, 1000), std::min(height, 600));
}

}  // namespace tev::gui
