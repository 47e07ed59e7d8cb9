/*
 * Shows a display list in a widget and maps pointer positions into the list's drawing units. With
 * a builder set, refresh() and every resize rebuild the list for the widget's size in twips.
 * setDisplayList replaces the list but keeps the builder, so the next resize or refresh overwrites
 * it. Painting and pointer mapping share displayListTransform, so a reported point matches what is
 * painted there.
 */
#include "gui/widgets/display_list_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <utility>

#include "gui/common/twips.h"
#include "paint/display_list_painter.h"

namespace tev::gui {

DisplayListView::DisplayListView(QWidget* parent) : QWidget(parent) {
  // The paint event fills the whole rectangle with white, so Qt need not clear the background
  // first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void DisplayListView::setBuilder(Builder builder) {
  builder_ = std::move(builder);
  refresh();
}

void DisplayListView::refresh() {
  if (builder_) {
    const QSize twips = sizeInTwips();
    // Without a builder the current list is kept and only repainted.
    list_ = builder_(twips.width(), twips.height());
  }
  update();
}

void DisplayListView::setDisplayList(drawing::DisplayList list) {
  list_ = std::move(list);
  update();
}

QSize DisplayListView::sizeInTwips() const {
  return QSize(pixelsToTwips(width(), *this), pixelsToTwips(height(), *this));
}

QPointF DisplayListView::toDrawing(QPointF widgetPoint) const {
  return displayListTransform(list_, QRectF(rect())).inverted().map(widgetPoint);
}

void DisplayListView::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  paintDisplayList(painter, list_, QRectF(rect()));
}

void DisplayListView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (builder_) {
    refresh();
  }
}

void DisplayListView::mouseMoveEvent(QMouseEvent* event) {
  Q_EMIT pointerMoved(toDrawing(event->position()));
  QWidget::mouseMoveEvent(event);
}

void DisplayListView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    Q_EMIT clicked(toDrawing(event->position()));
  }
  QWidget::mousePressEvent(event);
}

void DisplayListView::leaveEvent(QEvent* event) {
  Q_EMIT pointerLeft();
  QWidget::leaveEvent(event);
}

}  // namespace tev::gui
