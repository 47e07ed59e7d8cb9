#pragma once

#include <QTableWidget>

#include "core/input/input_tables.h"
#include "gui/ui/input/input_context.h"

namespace tev::gui {

class InputField;

// One table of the Input Window: a fixed header row and label column over the rows of the model,
// edited through one edit box laid over the current cell. Rows and columns are numbered as in
// the model: data rows 1 .. count, data columns 1 .. columnCount(table).
class InputGrid : public QTableWidget {
  Q_OBJECT

 public:
  InputGrid(InputContext& context, InputTable table, QWidget* parent);

  InputTable table() const { return table_; }
  // The truck whose axles the table shows, for the axle table; 0 otherwise.
  int truck() const;

  // Headings in the model's units, widths, row labels and every cell from the model.
  void refill();
  // As many rows as the model's count, labelled; `numberLabels` numbers every row, the first
  // axle too. The cells of rows that stay keep their text.
  void matchRowCount(bool numberLabels);
  // Rewrites the cells of rows `first` .. `last` from the model; a row the table has just gained
  // (`fresh`) shows empty where the model holds nothing.
  void showRows(int first, int last, bool fresh = false);

  // The current cell; row 0 when the table has no rows.
  int currentItemRow() const;
  int currentItemColumn() const;
  void setCurrentItemCell(int row, int column);

  QString cellText(int row, int column) const;
  void setCellText(int row, int column, const QString& text);

  // Starts editing the current cell by the character `key` (13 for Enter, 32 for a double click).
  void beginEdit(char32_t key);
  // Writes an open edit into the model and the cell; the edit box closes.
  void commitEdit();
  // Closes an open edit without writing it.
  void cancelEdit();
  bool isEditing() const { return editing_; }
  InputField* editBox() const { return edit_; }

  // The sections' weight column shows only while the weights are included.
  void setWeightShown(bool shown);

 Q_SIGNALS:
  // A right press inside the used cells, which became the current cell.
  void rowMenuRequested(int row, const QPoint& globalPos);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void applyHeadings();
  void applyLabels();
  void fitHeaderHeight();
  bool hasDescription() const;
  void fitDescriptionWidth();
  // Widens the number columns to their cells and to the longest word of their headings.
  void fitColumnWidths();
  int setColumnPixels(int column) const;
  int hintTwips(int x) const;
  Qt::Alignment cellAlignment(int column) const;
  void closeEditBox();
  void placeEditBox();
  void paintCurrentCell(int row, int column, bool current);
  void moveRow(int step);

  InputContext& context_;
  InputTable table_;
  InputField* edit_;
  QWidget* corner_ = nullptr;
  bool editing_ = false;
  bool frontAxleLabel_ = true;
  int editRow_ = 0;
  int editColumn_ = 0;
};

}  // namespace tev::gui
