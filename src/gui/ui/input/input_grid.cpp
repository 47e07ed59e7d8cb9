/*
 * Shows one input table of the model in a QTableWidget, with a single InputField laid over the
 * current cell for editing. Public methods use 1-based rows and columns as the model does; Qt's
 * 0-based indices stay inside. An edit runs beginEdit, then commitEdit or cancelEdit; commitEdit
 * hands the text to the core's commitCellEdit, writes back the text it returns and tells the
 * context when the model changed. Column widths start from their set widths in twips and widen to
 * fit their contents; a description column takes the viewport's spare room, and the heading row
 * grows until every heading reads whole. The event filter paints the corner heading and turns
 * pointer moves into status-bar hints.
 */
#include "gui/ui/input/input_grid.h"

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QStylePainter>

#include <algorithm>

#include "core/input/cell_edit.h"
#include "core/input/hints.h"
#include "gui/common/twips.h"
#include "gui/ui/input/input_field.h"

namespace tev::gui {

namespace {

// Headings are centred and wrap into lines.
const Qt::Alignment kHeadingAlignment = Qt::Alignment::fromInt(Qt::AlignCenter | Qt::TextWordWrap);

QString qText(const std::string& text) {
  return QString::fromStdString(text);
}

// A heading wraps between its words only: a word joiner after each slash keeps a unit such as
// "(kN/m)" whole, which a line break after its slash would tear apart.
QString unbrokenUnits(QString heading) {
  return heading.replace(QLatin1Char('/'), QStringLiteral("/\u2060"));
}

// Room a heading needs around its text.
int headerMargin(const QWidget& widget) {
  return widget.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &widget) + 2;
}

}  // namespace

InputGrid::InputGrid(InputContext& context, InputTable table, QWidget* parent)
    : QTableWidget(parent),
      context_(context),
      table_(table),
      edit_(new InputField(editFilter(table, 1), viewport())) {
  setColumnCount(tev::columnCount(table));
  // With no selection and no built-in editors, every edit goes through edit_, started from
  // keyPressEvent or mouseDoubleClickEvent.
  setSelectionMode(QAbstractItemView::NoSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setWordWrap(false);

  QHeaderView* header = horizontalHeader();
  header->setDefaultAlignment(kHeadingAlignment);
  header->setTextElideMode(Qt::ElideNone);
  header->setHighlightSections(false);
  header->setSectionsClickable(false);
  QHeaderView* labels = verticalHeader();
  labels->setSectionResizeMode(QHeaderView::Fixed);
  // Rows are fixed at one text line plus 8 pixels; fitHeaderHeight uses this height for the axle
  // table's minimum.
  labels->setDefaultSectionSize(fontMetrics().height() + 8);
  labels->setHighlightSections(false);
  labels->setDefaultAlignment(Qt::AlignCenter);
  labels->setSectionsClickable(false);
  // The label column's heading sits in the corner, which the view leaves blank.
  corner_ = findChild<QAbstractButton*>();

  edit_->setObjectName(QStringLiteral("editBox"));
  edit_->setFrame(false);
  edit_->hide();
  // Enter and a focus change both store the edit; Escape drops it.
  connect(edit_, &InputField::enterPressed, this, &InputGrid::commitEdit);
  connect(edit_, &InputField::escapePressed, this, &InputGrid::cancelEdit);
  connect(edit_, &InputField::focusLeft, this, &InputGrid::commitEdit);
  // Up and Down store the edit and move one row, keeping the column.
  connect(edit_, &InputField::upPressed, this, [this] { moveRow(-1); });
  connect(edit_, &InputField::downPressed, this, [this] { moveRow(1); });

  // Scrolling stores an open edit, because the box sits at the cell's old rectangle and would not
  // follow the cell.
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &InputGrid::commitEdit);
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &InputGrid::commitEdit);
  // A resized column moves an open edit box to the cell's new rectangle, and the heading row is
  // refitted because the headings wrap differently.
  connect(header, &QHeaderView::sectionResized, this, [this] {
    placeEditBox();
    fitHeaderHeight();
  });
  // These indices are 0-based; with no previous cell they are -1, and paintCurrentCell finds no
  // item there and does nothing.
  connect(this, &QTableWidget::currentCellChanged, this,
          [this](int row, int column, int previousRow, int previousColumn) {
            paintCurrentCell(previousRow, previousColumn, false);
            paintCurrentCell(row, column, true);
            // The beam diagram marks the item of the current row.
            context_.notifyViewChanged();
          });

  // Mouse tracking makes MouseMove arrive without a pressed button, so the header viewports and
  // the corner give hints too; the corner's painting is also caught here.
  for (QWidget* w : {viewport(), static_cast<QWidget*>(header->viewport()),
                     static_cast<QWidget*>(labels->viewport()), corner_}) {
    if (w) {
      w->setMouseTracking(true);
      w->installEventFilter(this);
    }
  }
  refill();
}

int InputGrid::truck() const {
  // The other tables pass truck 0 to the core.
  return table_ == InputTable::TruckAxles ? context_.activeTruck() : 0;
}

void InputGrid::refill() {
  // An open edit is dropped, not stored, because every cell is about to be rewritten from the
  // model.
  cancelEdit();
  // Brings back the front-axle labelling that matchRowCount(true) turns off.
  frontAxleLabel_ = true;
  applyHeadings();
  const int row = currentItemRow();
  // The current cell is read before the row count changes. A hidden current column, the weights'
  // column, falls back to column 1; with no current cell the row is 0 and the column 1.
  const int column = isColumnHidden(currentColumn()) ? 1 : currentItemColumn();
  const int count = itemCount(context_.model(), table_, truck());
  setRowCount(count);
  applyLabels();
  showRows(1, count);
  // Example: row 7 current in a table now holding 4 rows gives row 4. With no rows the clamp gives
  // row 1, which setCurrentItemCell ignores.
  setCurrentItemCell(std::clamp(row, 1, std::max(count, 1)), std::max(column, 1));
}

void InputGrid::matchRowCount(bool numberLabels) {
  cancelEdit();
  // Once numbered, the first axle stays numbered until refill.
  frontAxleLabel_ = frontAxleLabel_ && !numberLabels;
  // Rows that stay keep their items; gained rows have no items until showRows fills them.
  setRowCount(itemCount(context_.model(), table_, truck()));
  applyLabels();
}

void InputGrid::showRows(int first, int last, bool fresh) {
  const BeamModel& model = context_.model();
  // The range is clipped to 1 .. rowCount, so a range past the table stops at its last row.
  for (int row = std::max(first, 1); row <= last && row <= rowCount(); ++row) {
    for (int column = 1; column <= columnCount(); ++column) {
      setCellText(row, column,
                  qText(fresh ? newRowCellText(model, table_, truck(), row, column)
                              : tev::cellText(model, table_, truck(), row, column)));
    }
  }
  // Widths are fitted once, after every cell is written.
  fitColumnWidths();
}

int InputGrid::currentItemRow() const {
  // currentRow() is -1 with no current cell, which gives the documented 0.
  return currentRow() + 1;
}

int InputGrid::currentItemColumn() const {
  return currentColumn() + 1;
}

void InputGrid::setCurrentItemCell(int row, int column) {
  // Cells out of range are ignored, not clamped.
  if (row >= 1 && row <= rowCount() && column >= 1 && column <= columnCount()) {
    setCurrentCell(row - 1, column - 1);
  }
}

QString InputGrid::cellText(int row, int column) const {
  const QTableWidgetItem* cell = item(row - 1, column - 1);
  // A cell that has no item yet reads as empty.
  return cell ? cell->text() : QString();
}

void InputGrid::setCellText(int row, int column, const QString& text) {
  QTableWidgetItem* cell = item(row - 1, column - 1);
  // Items are made when first written. They are enabled but neither editable nor selectable, and a
  // new item takes the current-cell colour itself, because currentCellChanged found no item to
  // paint.
  if (!cell) {
    cell = new QTableWidgetItem;
    cell->setFlags(Qt::ItemIsEnabled);
    cell->setTextAlignment(cellAlignment(column));
    setItem(row - 1, column - 1, cell);
    paintCurrentCell(row - 1, column - 1, row - 1 == currentRow() && column - 1 == currentColumn());
  }
  cell->setText(text);
}

void InputGrid::beginEdit(char32_t key) {
  const int row = currentItemRow();
  const int column = currentItemColumn();
  // Ignored while an edit is open or when there is no current cell.
  if (editing_ || row < 1 || column < 1) {
    return;
  }
  // The core chooses the starting text from the key and the cell's text: 13 for Enter, 32 for F2
  // or a double click, or the typed character.
  const std::string start = beginCellEdit(table_, column, key, cellText(row, column).toStdString());
  edit_->setFilter(editFilter(table_, column));
  edit_->setAlignment(cellAlignment(column));
  // InputField::setText shows the start text whole; the column's filter applies only to what the
  // user then adds.
  edit_->setText(qText(start));
  edit_->deselect();
  // The caret goes to the end with nothing selected, so typing appends.
  edit_->end(false);
  // The edited cell is recorded, so the commit goes to it even after the current cell moves.
  editRow_ = row;
  editColumn_ = column;
  editing_ = true;
  // placeEditBox acts only while editing_ is set, so it must come after the flag.
  placeEditBox();
  edit_->show();
  edit_->setFocus(Qt::OtherFocusReason);
}

void InputGrid::commitEdit() {
  if (!editing_) {
    return;
  }
  // Cleared before closeEditBox: moving the focus to the grid makes the box emit focusLeft, which
  // calls commitEdit again, and the cleared flag makes that call return at once.
  editing_ = false;
  const std::string text = edit_->text().toStdString();
  closeEditBox();
  // The returned shown text replaces the cell even when the model did not change, and a returned
  // message goes to the Prompter.
  const CellCommit commit = commitCellEdit(context_.model(), table_, truck(), editRow_, editColumn_,
                                           text, context_.refLinePos());
  setCellText(editRow_, editColumn_, qText(commit.shown));
  fitColumnWidths();
  if (!commit.message.empty()) {
    context_.prompter().message(qText(commit.message));
  }
  // Only a real change notifies, so storing an unchanged value records no undo step.
  if (commit.changed) {
    context_.notifyCommitted();
  }
}

void InputGrid::cancelEdit() {
  if (editing_) {
    editing_ = false;
    closeEditBox();
  }
}

void InputGrid::setWeightShown(bool shown) {
  // Only the sections table has a weight column.
  if (table_ != InputTable::Sections) {
    return;
  }
  // An open edit, perhaps in the weight column, is stored before the column hides.
  commitEdit();
  const int weight = static_cast<int>(SectionColumn::Weight);
  setColumnHidden(weight - 1, !shown);
  fitDescriptionWidth();
  // A hidden current column would leave the current cell unseen, so it moves one column left.
  if (!shown && currentItemColumn() == weight) {
    setCurrentItemCell(currentItemRow(), weight - 1);
  }
  // Hidden columns are skipped when fitting, so the heading row may shrink or grow.
  fitHeaderHeight();
}

void InputGrid::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      beginEdit(13);
      return;
    case Qt::Key_F2:
      beginEdit(32);
      return;
    default:
      break;
  }
  // Printable characters and Backspace (8) start an edit with that character; control characters,
  // Delete (127) and keys held with Ctrl, Alt or Meta go to the table's navigation. Shift is
  // allowed.
  const QList<uint> typed = event->text().toUcs4();
  const bool command =
      event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  if (!typed.isEmpty() && !command) {
    const char32_t key = typed.first();
    if (key == 8 || (key >= 32 && key != 127)) {
      beginEdit(key);
      return;
    }
  }
  QTableWidget::keyPressEvent(event);
}

void InputGrid::mousePressEvent(QMouseEvent* event) {
  // A right press outside the used cells is swallowed and opens no menu; left presses go to the
  // table as usual.
  if (event->button() == Qt::RightButton) {
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid()) {
      commitEdit();
      setCurrentCell(index.row(), index.column());
      setFocus(Qt::MouseFocusReason);
      Q_EMIT rowMenuRequested(index.row() + 1, event->globalPosition().toPoint());
    }
    return;
  }
  QTableWidget::mousePressEvent(event);
}

void InputGrid::mouseDoubleClickEvent(QMouseEvent* event) {
  const QModelIndex index = indexAt(event->position().toPoint());
  // Double clicks of the other buttons, and double clicks outside the used cells, are swallowed
  // because the base class is not called.
  if (event->button() == Qt::LeftButton && index.isValid()) {
    setCurrentCell(index.row(), index.column());
    beginEdit(32);
  }
}

void InputGrid::contextMenuEvent(QContextMenuEvent* event) {
  // The mouse opened the menu on its press; the menu key opens it on the current cell.
  if (event->reason() != QContextMenuEvent::Mouse && currentItemRow() >= 1) {
    commitEdit();
    const QRect cell = visualRect(currentIndex());
    Q_EMIT rowMenuRequested(currentItemRow(), viewport()->mapToGlobal(cell.center()));
  }
}

bool InputGrid::focusNextPrevChild(bool next) {
  commitEdit();
  // Tab moves on through the visible cells, row by row, and leaves the table past either end.
  const int columns = columnCount();
  // Cells are numbered row by row. Example: with 3 columns, Tab from row 0, column 2 steps to 3,
  // which is row 1, column 0; a hidden column is stepped over.
  int cell = currentRow() * columns + currentColumn();
  while (rowCount() > 0 && currentRow() >= 0) {
    cell += next ? 1 : -1;
    if (cell < 0 || cell >= rowCount() * columns) {
      break;
    }
    if (!isColumnHidden(cell % columns)) {
      setCurrentCell(cell / columns, cell % columns);
      setFocus(Qt::TabFocusReason);
      return true;
    }
  }
  // Past the first or last cell, or with no current cell, the focus leaves the table.
  return QWidget::focusNextPrevChild(next);
}

bool InputGrid::eventFilter(QObject* watched, QEvent* event) {
  // The corner shows the label column's heading (column 0) as a header section; returning true
  // keeps the button's own painting out.
  if (watched == corner_ && event->type() == QEvent::Paint) {
    QStylePainter painter(corner_);
    QStyleOptionHeader option;
    option.initFrom(corner_);
    option.rect = corner_->rect();
    option.text =
        qText(headerText(table_, 0, context_.model().unitSystem, context_.model().forceUnit));
    option.textAlignment = kHeadingAlignment;
    option.position = QStyleOptionHeader::OnlyOneSection;
    option.orientation = Qt::Horizontal;
    painter.drawControl(QStyle::CE_Header, option);
    return true;
  }
  if (event->type() == QEvent::MouseMove) {
    const auto* move = static_cast<QMouseEvent*>(event);
    // Mapped into the grid's coordinates, so the same x rule holds for the cells, the headers and
    // the corner.
    const QPoint at = static_cast<QWidget*>(watched)->mapTo(this, move->position().toPoint());
    // When no hint is returned nothing is sent, and the previous hint stays.
    if (const std::optional<std::string> hint = tableHint(table_, hintTwips(at.x()))) {
      context_.showHint(qText(*hint));
    }
  }
  return QTableWidget::eventFilter(watched, event);
}

void InputGrid::applyHeadings() {
  const BeamModel& model = context_.model();
  const TableSpec& spec = tableSpec(table_);
  QStringList headings;
  for (int column = 1; column <= columnCount(); ++column) {
    headings << unbrokenUnits(qText(headerText(table_, column, model.unitSystem, model.forceUnit)));
    // Widths are reset to their set widths; fitColumnWidths, called from showRows, may widen them
    // again.
    setColumnWidth(column - 1, twipsToPixels(spec.columns[column - 1].widthTwips, *this));
  }
  setHorizontalHeaderLabels(headings);
  if (table_ == InputTable::Sections) {
    // The weight column shows only while the model includes the weights.
    setColumnHidden(static_cast<int>(SectionColumn::Weight) - 1, !model.includeWeight);
  }
  fitDescriptionWidth();
  if (corner_) {
    // The corner's heading carries the units too, so it is repainted.
    corner_->update();
  }
}

void InputGrid::resizeEvent(QResizeEvent* event) {
  QTableWidget::resizeEvent(event);
  // A new viewport width changes the room left for the descriptions.
  fitDescriptionWidth();
}

bool InputGrid::hasDescription() const {
  // Only column 1 can be the description; fitDescriptionWidth sizes Qt column 0.
  return columnSpec(table_, 1).kind == ColumnKind::Description;
}

void InputGrid::fitDescriptionWidth() {
  // Room the numbers do not need goes to the descriptions, which are cut off first otherwise;
  // they never become narrower than their set width.
  if (!hasDescription()) {
    return;
  }
  int numbers = 0;
  for (int column = 1; column < columnCount(); ++column) {
    numbers += isColumnHidden(column) ? 0 : columnWidth(column);
  }
  const int set = twipsToPixels(tableSpec(table_).columns[0].widthTwips, *this);
  // Example: a viewport of 600 px with number columns of 350 and a set width of 200 gives 250; at
  // 500 px it gives max(200, 150) = 200 and the table scrolls.
  setColumnWidth(0, std::max(set, viewport()->width() - numbers));
}

int InputGrid::setColumnPixels(int column) const {
  return twipsToPixels(tableSpec(table_).columns[static_cast<std::size_t>(column)].widthTwips,
                       *this);
}

void InputGrid::fitColumnWidths() {
  // A number is never cut and a heading breaks only between its words ("Magnitude (kN/m)" keeps
  // "(kN/m)" whole); a column is never narrower than its set width.
  const int margin = headerMargin(*this);
  const QFontMetrics heading = horizontalHeader()->fontMetrics();
  const QFontMetrics cells = fontMetrics();
  for (int column = 1; column <= columnCount(); ++column) {
    if (columnSpec(table_, column).kind == ColumnKind::Description) {
      continue;  // the descriptions take the room the numbers leave
    }
    int width = setColumnPixels(column - 1);
    const QTableWidgetItem* head = horizontalHeaderItem(column - 1);
    for (const QString& word :
         (head ? head->text() : QString()).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      // Each word of the heading must fit on one line.
      width = std::max(width, heading.horizontalAdvance(word) + 2 * margin + 4);
    }
    for (int row = 1; row <= rowCount(); ++row) {
      width = std::max(width, cells.horizontalAdvance(cellText(row, column)) + 2 * margin + 6);
    }
    // Only changed widths are set, because each change emits sectionResized, which moves the edit
    // box and refits the heading row.
    if (width != columnWidth(column - 1)) {
      setColumnWidth(column - 1, width);
    }
  }
  // The number columns may have grown, so the descriptions' room is worked out again.
  fitDescriptionWidth();
}

int InputGrid::hintTwips(int x) const {
  // The hints lie at the set column widths: the room a column gained (a description from the
  // table's spare room, a number column from its content) is not counted, and anywhere over a
  // column counts as its set width's part.
  const int inViewport = x - viewport()->x();
  // Left of the viewport, over the labels, the raw x is used.
  if (inViewport < 0) {
    return pixelsToTwips(x, *this);
  }
  int start = viewport()->x();
  int actual = 0;
  for (int column = 0; column < columnCount(); ++column) {
    if (isColumnHidden(column)) {
      continue;
    }
    const int set = setColumnPixels(column);
    const int left = columnViewportPosition(column);
    if (inViewport >= left && inViewport < left + columnWidth(column)) {
      // Example: set widths 100 and 80 px with column 0 now 150 px wide. At 120 px into column 0
      // the result is min(120, 99) = 99, inside its set width; 10 px into column 1 gives the
      // viewport's x + 100 + 10.
      return pixelsToTwips(start + std::min(inViewport - left, set - 1), *this);
    }
    start += set;
    actual = left + columnWidth(column);
  }
  // Past the last column, the distance beyond its actual right edge is added to the sum of the set
  // widths.
  return pixelsToTwips(start + std::max(inViewport - actual, 0), *this);
}

void InputGrid::applyLabels() {
  QStringList labels;
  // Starts from the table's set label width and widens to the longest label.
  int widest = twipsToPixels(tableSpec(table_).labelWidthTwips, *this);
  for (int row = 1; row <= rowCount(); ++row) {
    labels << qText(rowLabel(table_, row, frontAxleLabel_));
    widest =
        std::max(widest, fontMetrics().horizontalAdvance(labels.back()) + 2 * headerMargin(*this));
  }
  setVerticalHeaderLabels(labels);
  // The label column's width is fixed, so it does not follow Qt's own sizing.
  verticalHeader()->setFixedWidth(widest);
  // The corner heading wraps within the label column's width, so the heading row depends on it.
  fitHeaderHeight();
}

void InputGrid::fitHeaderHeight() {
  // The heading row keeps its height unless a heading needs more to be read whole.
  const int margin = headerMargin(*this);
  const QFontMetrics metrics = horizontalHeader()->fontMetrics();
  const auto needed = [&](const QString& text, int width) {
    // The 10000-pixel height leaves only the width to limit the wrapping.
    const QRect bounds(0, 0, std::max(width - 2 * margin, 1), 10000);
    return metrics.boundingRect(bounds, Qt::AlignCenter | Qt::TextWordWrap, text).height() +
           2 * margin;
  };
  const BeamModel& model = context_.model();
  int height = std::max(twipsToPixels(tableSpec(table_).headerHeightTwips, *this),
                        needed(qText(headerText(table_, 0, model.unitSystem, model.forceUnit)),
                               verticalHeader()->width()));
  for (int column = 0; column < columnCount(); ++column) {
    if (!isColumnHidden(column)) {
      const QTableWidgetItem* heading = horizontalHeaderItem(column);
      height = std::max(height, needed(heading ? heading->text() : QString(), columnWidth(column)));
    }
  }
  horizontalHeader()->setFixedHeight(height);
  if (table_ == InputTable::TruckAxles) {
    // The axles of a truck show at least five rows without scrolling.
    constexpr int kLeastAxleRows = 5;
    // Heading row, five rows, the frame on both sides and a horizontal scroll bar.
    setMinimumHeight(height + kLeastAxleRows * verticalHeader()->defaultSectionSize() +
                     2 * frameWidth() + horizontalScrollBar()->sizeHint().height());
  }
}

Qt::Alignment InputGrid::cellAlignment(int column) const {
  // Numbers line up on the right, texts on the left.
  return (columnSpec(table_, column).kind == ColumnKind::Description ? Qt::AlignLeft
                                                                     : Qt::AlignRight) |
         Qt::AlignVCenter;
}

void InputGrid::closeEditBox() {
  // The focus returns to the grid only when the box holds it, so keyboard moves go on from the
  // table.
  if (edit_->hasFocus()) {
    setFocus(Qt::OtherFocusReason);
  }
  edit_->hide();
}

void InputGrid::placeEditBox() {
  if (editing_) {
    // The index is 0-based and visualRect is in viewport coordinates, like the box's parent.
    edit_->setGeometry(visualRect(model()->index(editRow_ - 1, editColumn_ - 1)));
  }
}

void InputGrid::paintCurrentCell(int row, int column, bool current) {
  if (QTableWidgetItem* cell = item(row, column)) {
    const QColor white = palette().color(QPalette::Base);
    // The light 3D colour of the current cell.
    cell->setBackground(current ? white.darker(112) : white);
  }
}

void InputGrid::moveRow(int step) {
  // The edit is stored before the move, so it goes to its own row.
  commitEdit();
  const int row = currentItemRow() + step;
  // At the first or last row the current cell stays.
  if (row >= 1 && row <= rowCount()) {
    setCurrentItemCell(row, currentItemColumn());
  }
}

}  // namespace tev::gui
