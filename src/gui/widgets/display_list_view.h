#pragma once

#include <QPointF>
#include <QSize>
#include <QWidget>
#include <functional>

#include "core/drawing/display_list.h"

namespace tev::gui {

// A drawing surface: paints a display list on white, scaled to the widget. The list comes from a
// builder called with the widget's size in twips (1440 to the inch, by the screen's logical
// dpi), again on every resize and refresh(), or is handed over ready-made (the frames of an
// animation), which only repaints. Reports the pointer in the list's drawing units.
class DisplayListView : public QWidget {
  Q_OBJECT

 public:
  using Builder = std::function<drawing::DisplayList(int widthTwips, int heightTwips)>;

  explicit DisplayListView(QWidget* parent = nullptr);

  // Draws with `builder` from now on, at once.
  void setBuilder(Builder builder);
  // Builds the list again for the current size (after a change of what the builder reads).
  void refresh();
  // Shows a list built elsewhere, as it is, until the next refresh or resize rebuilds.
  void setDisplayList(drawing::DisplayList list);

  const drawing::DisplayList& displayList() const { return list_; }
  // The widget's size in twips, the size a list for it is built for.
  QSize sizeInTwips() const;
  // A point of the widget in the shown list's drawing units.
  QPointF toDrawing(QPointF widgetPoint) const;

 Q_SIGNALS:
  // The pointer moved over the surface (no button needed), at this point of the drawing.
  void pointerMoved(QPointF drawingPoint);
  // The left button went down at this point of the drawing.
  void clicked(QPointF drawingPoint);
  // The pointer left the surface.
  void pointerLeft();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  Builder builder_;
  drawing::DisplayList list_;
};

}  // namespace tev::gui
