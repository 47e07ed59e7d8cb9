#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QTransform>

#include "core/drawing/display_list.h"

namespace tev::gui {

// Paints `list` onto any paint device (a widget, an image, a printer or PDF page, where it stays
// vector), scaled uniformly to fit `target` and centred in it. Pen width 0 is a cosmetic hairline
// (a pixel of a 96-dpi screen: one screen pixel, two at a scale factor of 2, a fine line on
// paper); other widths and text heights scale with the drawing, lines never thinner than the
// hairline; dashed lines stay dashed at any resolution; text is "Arial" or the platform's
// substitute. The painter's state is left as it was.
void paintDisplayList(QPainter& painter, const drawing::DisplayList& list, const QRectF& target);

// The mapping paintDisplayList uses from drawing units into `target`.
QTransform displayListTransform(const drawing::DisplayList& list, const QRectF& target);

// The list painted on a white image of `pixels`.
QImage renderDisplayList(const drawing::DisplayList& list, QSize pixels);

}  // namespace tev::gui
