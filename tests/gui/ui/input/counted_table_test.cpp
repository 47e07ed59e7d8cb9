/*
 * Tests the count fields and the row menus of the input tables, on pages built from a PageFixture
 * whose model, context and scripted prompter they share. typeCount replaces a count field's text
 * through the keyboard and commits it with Return. rowMenu arranges the answer with answerNextMenu
 * before right-pressing the cell, so the answer is in place when the menu opens. The slots check
 * refused counts and their messages, how a smaller count clears the dropped rows, row insertion on
 * sections, the minimum and maximum supports, and that each accepted change emits committed once.
 */
#include "gui/ui/input/counted_table.h"

#include <QSignalSpy>
#include <QtTest>

#include "gui/ui/input/input_field.h"
#include "gui/ui/input/input_grid.h"
#include "gui/ui/input/sections_page.h"
#include "gui/ui/input/table_page.h"
#include "page_fixture.h"

namespace tev::gui {

// Count fields and the row menu: the limits and their messages, what a change clears, and what
// the table shows afterwards.
class CountedTableTest : public QObject {
  Q_OBJECT

  static void typeCount(QLineEdit* field, const QString& count) {
    field->setFocus();
    // selectAll makes the typed digits replace the count instead of being appended to it.
    field->selectAll();
    QTest::keyClicks(field, count);
    QTest::keyClick(field, Qt::Key_Return);
  }

  // Opens the row menu on `row` of `grid` by a right press and chooses `entry`.
  static void rowMenu(InputGrid* grid, int row, const QString& entry,
                      QStringList* offered = nullptr) {
    answerNextMenu(entry, offered);
    // Rows are counted from 1 here and model indexes from 0, hence row - 1; the press lands in the
    // middle of the row's first cell.
    const QRect cell = grid->visualRect(grid->model()->index(row - 1, 0));
    QTest::mousePress(grid->viewport(), Qt::RightButton, {}, cell.center());
  }

 private Q_SLOTS:
  void aSupportCountOf13IsRefusedAndTheFieldKeepsTheFocus() {
    PageFixture f;
    TablePage page(f.context, InputTable::Supports, nullptr);
    QVERIFY(showActive(page));
    auto* count = page.findChild<QLineEdit*>(QStringLiteral("txtNumSupports"));
    // Only digits reach the field.
    typeCount(count, QStringLiteral("1x3"));
    // The x is dropped, so 13 is entered, which is above the limit of 12: the message appears, the
    // field goes back to 2 and the model keeps 2.
    QCOMPARE(f.prompter.messages,
             QStringList{QStringLiteral("The number of supports must be between 2 and 12. ")});
    QCOMPARE(count->text(), QStringLiteral("2"));
    QCOMPARE(f.model.numSupports, 2);
    QVERIFY(count->hasFocus());

    // The same when the field loses the focus to the table.
    count->setText(QStringLiteral("13"));
    // Moving the focus to the grid runs the same check, and the second message and the focus
    // returning to the field show the refusal.
    page.findChild<InputGrid*>(QStringLiteral("fgrdSupport"))->setFocus();
    QCOMPARE(f.prompter.messages.size(), 2);
    QVERIFY(count->hasFocus());
  }

  void aSmallerCountEmptiesTheDroppedRowsAndAnEmptyTableHides() {
    PageFixture f;
    f.model.numPointLoads = 3;
    for (int i = 1; i <= 3; ++i) {
      // The model's arrays are used from index 1, so the three loads occupy entries 1 to 3.
      f.model.pointLoadDist[static_cast<std::size_t>(i)] = static_cast<float>(10 * i);
      f.model.pointLoadMag[static_cast<std::size_t>(i)] = 100.0f;
    }
    TablePage page(f.context, InputTable::PointLoads, nullptr);
    page.refill();
    QVERIFY(showActive(page));
    auto* count = page.findChild<QLineEdit*>(QStringLiteral("txtNumPointLoads"));
    auto* grid = page.findChild<InputGrid*>(QStringLiteral("fgrdPointLoad"));
    QSignalSpy committed(&f.context, &InputContext::committed);

    typeCount(count, QStringLiteral("1"));
    QCOMPARE(f.model.numPointLoads, 1);
    // Lowering the count to 1 zeroes the dropped rows' values in the model, not only their
    // display, and moves the focus to the grid.
    QCOMPARE(f.model.pointLoadDist[3], 0.0f);
    QCOMPARE(grid->rowCount(), 1);
    QVERIFY(grid->hasFocus());
    typeCount(count, QStringLiteral("3"));
    QCOMPARE(grid->rowCount(), 3);
    // Raising the count back to 3 shows row 3 empty, because its value was cleared, while row 1
    // keeps its 10, shown with a leading blank.
    QCOMPARE(grid->cellText(3, 2), QString());
    QCOMPARE(grid->cellText(1, 2), QStringLiteral(" 10"));
    typeCount(count, QStringLiteral("0"));
    // A count of 0 hides the grid and leaves no current row; the three accepted counts gave three
    // commits.
    QVERIFY(grid->isHidden());
    QCOMPARE(committed.count(), 3);
    QCOMPARE(page.currentRow(), 0);

    // Escape puts the count back.
    count->setFocus();
    QTest::keyClicks(count, QStringLiteral("5"));
    QTest::keyClick(count, Qt::Key_Escape);
    // Escape restores the last accepted text "0" and drops the typed "5".
    QCOMPARE(count->text(), QStringLiteral("0"));
  }

  void insertRowOnSectionsKeepsTheInertiaAndWeight() {
    PageFixture f;
    f.model.includeWeight = true;
    f.model.numSections = 2;
    f.model.sectionDesc[1] = "Span";
    f.model.sectionEnd[1] = 40.0f;
    f.model.sectionInertia[1] = 30000.0f;
    f.model.sectionDesc[2] = "Pier";
    f.model.sectionEnd[2] = 60.0f;
    f.model.sectionInertia[2] = 48000.0f;
    f.model.sectionWeight[2] = 340.0f;
    SectionsPage page(f.context, nullptr);
    page.refill();
    QVERIFY(showActive(page));
    auto* grid = page.findChild<InputGrid*>(QStringLiteral("fgrdSection"));

    QStringList offered;
    int menuSection = 0;
    // The rowMenuAboutToShow listener receives the menu and the section pressed. The entry it adds
    // must appear after the three row commands, and the section recorded must be 2.
    connect(&page, &SectionsPage::rowMenuAboutToShow, this, [&](QMenu* menu, int section) {
      menuSection = section;
      menu->addAction(QStringLiteral("Paste Tolva Data"));
    });
    rowMenu(grid, 2, QStringLiteral("Insert Row"), &offered);
    QCOMPARE(offered,
             (QStringList{QStringLiteral("Add Row"), QStringLiteral("Insert Row"),
                          QStringLiteral("Delete Row"), QStringLiteral("Paste Tolva Data")}));
    QCOMPARE(menuSection, 2);
    QCOMPARE(f.model.numSections, 3);
    QCOMPARE(page.findChild<QLineEdit*>(QStringLiteral("txtNumSections"))->text(),
             QStringLiteral("3"));
    // Insert Row at 2 blanks the new row 2's description and end, but it keeps the inertia and
    // weight that row 2 held before; "Pier" moves down to row 3, and the current cell becomes row
    // 2, column 1.
    QCOMPARE(f.model.sectionInertia[2], 48000.0f);
    QCOMPARE(f.model.sectionWeight[2], 340.0f);
    QCOMPARE(grid->cellText(2, 1), QString());
    QCOMPARE(grid->cellText(2, 2), QString());
    QCOMPARE(grid->cellText(2, 3), QStringLiteral(" 48000"));
    QCOMPARE(grid->cellText(2, 4), QStringLiteral(" 340"));
    QCOMPARE(grid->cellText(3, 1), QStringLiteral("Pier"));
    QCOMPARE(grid->cellText(3, 2), QStringLiteral(" 60"));
    QCOMPARE(grid->currentItemRow(), 2);
    QCOMPARE(grid->currentItemColumn(), 1);
  }

  void rowCommandsAtTheirLimits() {
    PageFixture f;
    TablePage supports(f.context, InputTable::Supports, nullptr);
    QVERIFY(showActive(supports));
    auto* grid = supports.findChild<InputGrid*>(QStringLiteral("fgrdSupport"));
    rowMenu(grid, 2, QStringLiteral("Delete Row"));
    // Deleting a row at the minimum of 2 supports is refused with a message, and neither the model
    // nor the grid changes.
    QCOMPARE(f.prompter.messages,
             QStringList{QStringLiteral("The minimum number of supports = 2. ")});
    QCOMPARE(f.model.numSupports, 2);
    QCOMPARE(grid->rowCount(), 2);

    f.model.numSupports = 12;
    supports.refill();
    // Add Row at the maximum of 12 is refused, whichever row was pressed.
    rowMenu(grid, 5, QStringLiteral("Add Row"));
    QCOMPARE(f.prompter.messages.last(), QStringLiteral("The maximum number of supports = 12. "));
    QCOMPARE(grid->rowCount(), 12);
  }

  void deleteRowMovesTheRestUpAndAddRowAppends() {
    PageFixture f;
    f.model.numDistLoads = 2;
    f.model.distLoadDesc[1] = "Deck";
    f.model.distLoadDesc[2] = "Barrier";
    f.model.distLoadMag[2] = 250.0f;
    TablePage page(f.context, InputTable::DistLoads, nullptr);
    page.refill();
    QVERIFY(showActive(page));
    auto* grid = page.findChild<InputGrid*>(QStringLiteral("fgrdDistLoad"));
    QSignalSpy committed(&f.context, &InputContext::committed);
    // Deleting row 1 moves "Barrier" and its 250 up to row 1; Add Row then appends an empty row at
    // the end and makes it current, even though row 1 was pressed.
    rowMenu(grid, 1, QStringLiteral("Delete Row"));
    QCOMPARE(f.model.numDistLoads, 1);
    QCOMPARE(grid->rowCount(), 1);
    QCOMPARE(grid->cellText(1, 1), QStringLiteral("Barrier"));
    QCOMPARE(grid->cellText(1, 4), QStringLiteral(" 250"));
    rowMenu(grid, 1, QStringLiteral("Add Row"));
    QCOMPARE(grid->rowCount(), 2);
    QCOMPARE(grid->cellText(2, 1), QString());
    QCOMPARE(grid->currentItemRow(), 2);
    QCOMPARE(committed.count(), 2);
    // An empty entry closes the menu without a choice, so no commit follows.
    rowMenu(grid, 1, QString());  // closed without a choice
    QCOMPARE(committed.count(), 2);
  }
};

}  // namespace tev::gui

QTEST_MAIN(tev::gui::CountedTableTest)
#include "counted_table_test.moc"
