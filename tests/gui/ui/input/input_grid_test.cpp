/*
 * Drives an InputGrid with QTest key and mouse events over a PageFixture model, then checks the
 * stored model value and the cell text. Most tests build a TablePage through ShownTable so the
 * grid sits inside a real page beside its count field; a few build an InputGrid on its own. An
 * edit opens when a key is clicked on the grid, and the keys after that go to editBox(). type()
 * wraps that order. Signal spies on the fixture's context count the committed, viewChanged and
 * hint emissions.
 */
#include "gui/ui/input/input_grid.h"

#include <QClipboard>
#include <QHeaderView>
#include <QSignalSpy>
#include <QtTest>

#include "gui/common/twips.h"
#include "gui/ui/input/input_field.h"
#include "gui/ui/input/input_pages.h"
#include "gui/ui/input/table_page.h"
#include "page_fixture.h"

namespace tev::gui {

// Editing the cells of the tables: what typing, pasting and the edit keys put into the model and
// what the cells show.
class InputGridTest : public QObject {
  Q_OBJECT

  // The page of a table over the fixture's model, shown in an active window.
  struct ShownTable {
    // Declared before grid so it is built first, because grid's initializer looks the grid up
    // among the page's children.
    TablePage page;
    InputGrid* grid;
    ShownTable(PageFixture& f, InputTable table)
        : page(f.context, table, nullptr), grid(page.findChild<InputGrid*>()) {
      // The page is shown and made active before any test sends key events to it.
      QVERIFY(showActive(page));
    }
  };

  // Starts an edit of `grid`'s current cell by typing `text` and ends it with `endKey`.
  static void type(InputGrid* grid, const QString& text, Qt::Key endKey = Qt::Key_Return) {
    // Only the first character goes to the grid: a printable key on the current cell opens the
    // edit with that character, and the rest must be sent to editBox().
    QTest::keyClicks(grid, text.left(1));
    QVERIFY(grid->isEditing());
    QTest::keyClicks(grid->editBox(), text.mid(1));
    // endKey decides the outcome: Return, Up, Down and Tab commit, and Escape discards, as the
    // tests below check.
    QTest::keyClick(grid->editBox(), endKey);
  }

 private Q_SLOTS:
  void relativeDistanceStoresTheSumAndShowsIt() {
    PageFixture f;
    // With the reference line at 20, r+5 is read relative to it and stored as 20 + 5 = 25.
    f.context.setRefLinePos(20.0f);
    ShownTable shown(f, InputTable::Supports);
    InputGrid* grid = shown.grid;
    QSignalSpy committed(&f.context, &InputContext::committed);
    grid->setCurrentItemCell(2, 2);
    type(grid, QStringLiteral("r+5"));
    QCOMPARE(f.model.supportDist[2], 25.0f);
    // The cell shows the stored value with a leading space, not the typed text.
    QCOMPARE(grid->cellText(2, 2), QStringLiteral(" 25"));
    // One edit gives exactly one committed signal, and after Return the edit box closes and the
    // grid has the focus again.
    QCOMPARE(committed.count(), 1);
    QVERIFY(!grid->isEditing());
    QVERIFY(grid->hasFocus());
  }

  void kipsAreStoredTimesAThousandAndShownAsTyped() {
    PageFixture f;
    f.model.forceUnit = true;
    f.model.numPointLoads = 1;
    ShownTable shown(f, InputTable::PointLoads);
    InputGrid* grid = shown.grid;
    grid->setCurrentItemCell(1, 3);
    type(grid, QStringLiteral("12"));
    // With forceUnit set, 12 typed kips are stored as 12 × 1000 = 12000, while the cell still
    // shows 12.
    QCOMPARE(f.model.pointLoadMag[1], 12000.0f);
    QCOMPARE(grid->cellText(1, 3), QStringLiteral("12"));
    // Header index 2 matches item column 3: the item-cell calls count columns one higher than the
    // view's indices, as the Column enums minus one do below.
    QCOMPARE(grid->horizontalHeaderItem(2)->text(), QStringLiteral("Magnitude (Kips)"));
  }

  void lettersAreRefusedInDistancesAndKeptInDescriptions() {
    PageFixture f;
    f.model.numPointLoads = 1;
    ShownTable shown(f, InputTable::PointLoads);
    InputGrid* grid = shown.grid;
    grid->setCurrentItemCell(1, 2);
    // Column 2 takes distances. The first digit opens the edit, then each key is checked on its
    // own: 2 is appended and every letter is dropped, so the text stays 12.
    QTest::keyClick(grid, '1');
    for (const char* key : {"2", "a", "b", "c"}) {
      QTest::keyClicks(grid->editBox(), QString::fromLatin1(key));
      QCOMPARE(grid->editBox()->text(), QStringLiteral("12"));
    }
    QTest::keyClick(grid->editBox(), Qt::Key_Return);
    QCOMPARE(f.model.pointLoadDist[1], 12.0f);
    QCOMPARE(grid->cellText(1, 2), QStringLiteral("12"));

    // Column 1 is the description, which keeps letters as well as digits.
    grid->setCurrentItemCell(1, 1);
    type(grid, QStringLiteral("12abc"));
    QCOMPARE(f.model.pointLoadDesc[1], std::string("12abc"));
    QCOMPARE(grid->cellText(1, 1), QStringLiteral("12abc"));
  }

  void aPasteKeepsOnlyTheCharactersTheColumnTakes() {
    PageFixture f;
    ShownTable shown(f, InputTable::Supports);
    InputGrid* grid = shown.grid;
    grid->setCurrentItemCell(2, 2);
    // F2 opens the edit on the current text, which is cleared so the paste starts from empty.
    QTest::keyClick(grid, Qt::Key_F2);
    grid->editBox()->clear();
    QApplication::clipboard()->setText(QStringLiteral("r+12.5 ft\n\"x"));
    grid->editBox()->paste();
    // The distance column keeps r+12.5 and drops the space, letters, line break and quote that
    // follow it.
    QCOMPARE(grid->editBox()->text(), QStringLiteral("r+12.5"));
    QTest::keyClick(grid->editBox(), Qt::Key_Return);
    // No reference line was set here, so the relative form stores just 12.5.
    QCOMPARE(f.model.supportDist[2], 12.5f);

    grid->setCurrentItemCell(1, 1);
    QTest::keyClick(grid, Qt::Key_F2);
    QApplication::clipboard()->setText(QStringLiteral("Pier \"A\"\r\nEast"));
    grid->editBox()->paste();
    QTest::keyClick(grid->editBox(), Qt::Key_Return);
    // The quotes and the CR LF are removed, and the two lines are joined with no space, giving
    // Pier AEast.
    QCOMPARE(f.model.supportDesc[1], std::string("Pier AEast"));
  }

  void editKeys() {
    PageFixture f;
    f.model.supportDist[2] = 80.0f;
    ShownTable shown(f, InputTable::Supports);
    InputGrid* grid = shown.grid;
    QSignalSpy committed(&f.context, &InputContext::committed);

    // Escape leaves the model and the cell as they were.
    grid->setCurrentItemCell(2, 2);
    type(grid, QStringLiteral("99"), Qt::Key_Escape);
    QCOMPARE(f.model.supportDist[2], 80.0f);
    QCOMPARE(grid->cellText(2, 2), QStringLiteral(" 80"));
    QCOMPARE(committed.count(), 0);

    // Up commits and moves up; Down at the last row only commits.
    type(grid, QStringLiteral("90"), Qt::Key_Up);
    QCOMPARE(f.model.supportDist[2], 90.0f);
    QCOMPARE(grid->currentItemRow(), 1);
    // Up left the current row at 1, so this edit writes supportDist[1].
    type(grid, QStringLiteral("5"), Qt::Key_Down);
    QCOMPARE(f.model.supportDist[1], 5.0f);
    QCOMPARE(grid->currentItemRow(), 2);
    type(grid, QStringLiteral("95"), Qt::Key_Down);
    QCOMPARE(grid->currentItemRow(), 2);
    QCOMPARE(f.model.supportDist[2], 95.0f);

    // Enter on a cell edits its text; a double click too.
    QTest::keyClick(grid, Qt::Key_Return);
    QVERIFY(grid->isEditing());
    QCOMPARE(grid->editBox()->text(), QStringLiteral("95"));
    // Return on a cell that is not being edited opens it with the stored text 95, without the
    // leading space the cell shows. The cursor sits after its 2 characters.
    QCOMPARE(grid->editBox()->cursorPosition(), 2);
    QTest::keyClick(grid->editBox(), Qt::Key_Escape);
    // View index (0,0) is item row 1, so the double click opens row 1 for editing.
    const QRect cell = grid->visualRect(grid->model()->index(0, 0));
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QVERIFY(grid->isEditing());
    QCOMPARE(grid->currentItemRow(), 1);
    QTest::keyClick(grid->editBox(), Qt::Key_Escape);
  }

  void leavingTheCellCommits() {
    PageFixture f;
    ShownTable shown(f, InputTable::Supports);
    InputGrid* grid = shown.grid;
    grid->setCurrentItemCell(2, 2);
    QTest::keyClick(grid, '4');
    QTest::keyClick(grid->editBox(), '0');
    // A click on the count field takes the focus from the edit box.
    QTest::mouseClick(shown.page.findChild<QLineEdit*>(QStringLiteral("txtNumSupports")),
                      Qt::LeftButton);
    // Losing the focus to another widget commits the typed 40, just as Return would.
    QCOMPARE(f.model.supportDist[2], 40.0f);
    QVERIFY(!grid->isEditing());

    // Tab commits and moves on to the next cell, row by row.
    grid->setFocus();
    grid->setCurrentItemCell(1, 2);
    QTest::keyClick(grid, '7');
    QTest::keyClick(grid->editBox(), Qt::Key_Tab);
    QCOMPARE(f.model.supportDist[1], 7.0f);
    // From item column 2, Tab wraps to column 1 of row 2.
    QCOMPARE(grid->currentItemRow(), 2);
    QCOMPARE(grid->currentItemColumn(), 1);
  }

  void theFrontAxleStaysAtZero() {
    PageFixture f;
    f.model.numTrucks = 1;
    f.model.truckNumAxles[1] = 2;
    // The active truck picks whose axles the TruckAxles grid shows. Its row 1 is labelled Front
    // Axle, and a distance typed there is kept at 0.
    f.context.setActiveTruck(1);
    InputGrid grid(f.context, InputTable::TruckAxles, nullptr);
    QVERIFY(showActive(grid));
    QCOMPARE(grid.verticalHeaderItem(0)->text(), QStringLiteral("Front Axle"));
    grid.setCurrentItemCell(1, 1);
    type(&grid, QStringLiteral("14"));
    QCOMPARE(f.model.axleDist[1][1], 0.0f);
    QCOMPARE(grid.cellText(1, 1), QStringLiteral("0"));
  }

  void aTooLargeNumberIsRefusedWithAMessage() {
    PageFixture f;
    f.model.supportDist[2] = 80.0f;
    ShownTable shown(f, InputTable::Supports);
    InputGrid* grid = shown.grid;
    grid->setCurrentItemCell(2, 2);
    // 1e39 is beyond the float range, so the edit is refused. The model and the cell keep 80, and
    // one message quoting the typed text goes to the fixture's prompter.
    type(grid, QStringLiteral("1e39"));
    QCOMPARE(f.model.supportDist[2], 80.0f);
    QCOMPARE(grid->cellText(2, 2), QStringLiteral(" 80"));
    QCOMPARE(f.prompter.messages.size(), 1);
    QVERIFY(f.prompter.messages.front().contains(QStringLiteral("1e39")));
  }

  // A number is never cut, a heading breaks only between words, five axles show.
  void columnsFitTheirNumbersAndHeadings() {
    PageFixture f;
    f.model.unitSystem = true;
    f.model.forceUnit = true;
    f.model.sectionEnd[1] = 60.0f;
    f.model.sectionInertia[1] = -1.234568e13f;
    f.model.numDistLoads = 1;
    InputGrid sections(f.context, InputTable::Sections, nullptr);
    QVERIFY(showActive(sections));
    const int inertia = static_cast<int>(SectionColumn::Inertia);
    QCOMPARE(sections.cellText(1, inertia), QStringLiteral("-1.234568E+13"));
    // The number must fit with more than 4 pixels to spare. columnWidth takes the view index, one
    // below the item column.
    QVERIFY(sections.fontMetrics().horizontalAdvance(sections.cellText(1, inertia)) <
            sections.columnWidth(inertia - 1) - 4);
    InputGrid loads(f.context, InputTable::DistLoads, nullptr);
    QVERIFY(showActive(loads));
    const int magnitude = static_cast<int>(DistLoadColumn::Magnitude) - 1;
    // A word joiner keeps the unit from breaking after its slash.
    QCOMPARE(loads.horizontalHeaderItem(magnitude)->text(),
             QStringLiteral("Magnitude (kN/\u2060m)"));
    // Only the unit part has to fit on one line, since the heading may break between its words.
    QVERIFY(loads.horizontalHeader()->fontMetrics().horizontalAdvance(
                QStringLiteral("(kN/\u2060m)")) < loads.columnWidth(magnitude) - 4);
    InputGrid axles(f.context, InputTable::TruckAxles, nullptr);
    // This grid is never shown, so its minimum height alone must hold the header and 5 rows at the
    // default row height.
    QVERIFY(axles.minimumHeight() >=
            axles.horizontalHeader()->height() + 5 * axles.verticalHeader()->defaultSectionSize());
  }

  void enteringACellAndMovingOverTheTableReport() {
    PageFixture f;
    f.model.numSections = 2;
    f.model.includeWeight = true;
    InputGrid grid(f.context, InputTable::Sections, nullptr);
    QVERIFY(showActive(grid));
    QSignalSpy viewChanged(&f.context, &InputContext::viewChanged);
    QSignalSpy hints(&f.context, &InputContext::hint);
    grid.setCurrentItemCell(2, 1);
    // Moving to a new cell emits viewChanged once.
    QCOMPARE(viewChanged.count(), 1);
    // The light 3D colour follows the current cell.
    QVERIFY(grid.item(1, 0)->background().color() != grid.item(0, 0)->background().color());

    // The pointer over the first row, in `column` at `offset` pixels from its left edge.
    const auto moveTo = [&](int column, int offset) {
      QWidget* target = grid.viewport();
      const QPoint at(grid.columnViewportPosition(column) + offset, 5);
      QMouseEvent move(QEvent::MouseMove, at, target->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                       Qt::NoModifier);
      QApplication::sendEvent(target, &move);
    };
    const int inertia = static_cast<int>(SectionColumn::Inertia) - 1;
    const int weight = static_cast<int>(SectionColumn::Weight) - 1;
    // A wide table gives its spare room to the descriptions; the hints keep to the columns.
    grid.resize(1200, 300);
    // 2000 twips is converted to pixels for this widget, and the description column must grow past
    // that width.
    QVERIFY(grid.columnWidth(0) > twipsToPixels(2000, grid));
    // includeWeight makes weight the last visible column, and it ends exactly at the viewport's
    // right edge.
    QCOMPARE(grid.columnViewportPosition(weight) + grid.columnWidth(weight),
             grid.viewport()->width());
    // 2 pixels inside the description column's right edge still gives the description hint.
    moveTo(0, grid.columnWidth(0) - 2);
    QCOMPARE(hints.last().at(0).toString(), QStringLiteral("Discription is optional."));
    moveTo(inertia, 5);
    QVERIFY(hints.last().at(0).toString().startsWith(QStringLiteral("Different moment")));
    // Moving onto the weight column adds no hint signal, so the inertia hint stays the last one.
    const qsizetype shown = hints.count();
    moveTo(weight, 5);  // the weight column keeps the hint
    QCOMPARE(hints.count(), shown);
  }
};

}  // namespace tev::gui

// QTEST_MAIN creates the application object that the widgets and the clipboard need, then runs
// each private slot in turn.
QTEST_MAIN(tev::gui::InputGridTest)
#include "input_grid_test.moc"
