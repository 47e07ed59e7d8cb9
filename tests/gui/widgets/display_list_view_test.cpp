/*
 * Tests that a DisplayListView asks its builder for a drawing sized in twips each time it is shown
 * or resized, and paints a handed list until refresh() rebuilds. It also checks that pointerMoved
 * and clicked report widget positions in drawing units. The 100 by 50 fixture drawing fills a 200
 * by 100 view at scale 2, so widget point (150, 50) maps to (75, 25) and (20, 80) maps to (10,
 * 40).
 */
#include "gui/widgets/display_list_view.h"

#include <QSignalSpy>
#include <QtTest>

#include "gui/common/twips.h"
#include "paint/drawing_fixtures.h"

namespace tev::gui {

using drawing::DisplayList;
using testing::isColour;
using testing::squareAndDisc;

class DisplayListViewTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void rebuildsForItsSizeInTwipsAndPaintsIt() {
    DisplayListView view;
    QList<QSize> built;
    view.setBuilder([&built](int w, int h) {
      built.append(QSize(w, h));
      DisplayList list = squareAndDisc();
      list.width = w;  // the same shapes, on a surface of the widget's size
      list.height = h;
      return list;
    });
    view.resize(300, 150);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The builder is expected to get the widget's pixel size converted with pixelsToTwips for this
    // widget, not the raw 300 by 150.
    const QSize twips(pixelsToTwips(300, view), pixelsToTwips(150, view));
    QCOMPARE(built.last(), twips);
    QCOMPARE(view.sizeInTwips(), twips);
    QCOMPARE(view.displayList().width, twips.width());

    // Resizing alone must trigger another build, with the new size in twips.
    view.resize(600, 100);
    QCOMPARE(built.last(), QSize(pixelsToTwips(600, view), pixelsToTwips(100, view)));

    // Handed a ready list, it paints that one until it is asked to rebuild.
    view.setDisplayList(squareAndDisc());
    const QImage image = view.grab().toImage();
    // At 600 by 100 the 100 by 50 drawing is scaled by 2 and centred, so x = 230 maps to drawing x
    // = 15 inside the red square from 10 to 40.
    QVERIFY(isColour(image.pixel(image.width() / 2 - 70, image.height() / 2), Qt::red));
    // refresh() must call the builder exactly once more, and its list replaces the handed one.
    const qsizetype calls = built.size();
    view.refresh();
    QCOMPARE(built.size(), calls + 1);
    QCOMPARE(view.displayList().width, view.sizeInTwips().width());
  }

  void reportsThePointerInDrawingUnits() {
    DisplayListView view;
    view.setDisplayList(squareAndDisc());
    view.resize(200, 100);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QSignalSpy moved(&view, &DisplayListView::pointerMoved);
    QSignalSpy clicked(&view, &DisplayListView::clicked);
    // A move with no button, sent directly, yields exactly one pointerMoved signal.
    QMouseEvent move(QEvent::MouseMove, QPointF(150, 50), view.mapToGlobal(QPointF(150, 50)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&view, &move);
    QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, QPoint(20, 80));
    QCOMPARE(moved.size(), 1);
    QCOMPARE(moved[0][0].toPointF(), QPointF(75, 25));
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(clicked[0][0].toPointF(), QPointF(10, 40));
  }
};

}  // namespace tev::gui

QTEST_MAIN(tev::gui::DisplayListViewTest)
#include "display_list_view_test.moc"
