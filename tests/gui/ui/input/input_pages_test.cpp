/*
 * Checks the pages built by createInputPages, and ProjectPage and SectionsPage on their own,
 * against a PageFixture model. Widgets are found by object name, so the names used here are part
 * of what is tested. Each test types into line edits with QTest, then reads back the model fields,
 * focus moves, committed signals and hint text emitted through the fixture's context. refill() is
 * called after writing the model directly, to show that a page reads the model again.
 */
#include "gui/ui/input/input_pages.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "gui/ui/input/input_grid.h"
#include "gui/ui/input/project_page.h"
#include "gui/ui/input/sections_page.h"
#include "page_fixture.h"

namespace tev::gui {

// The pages in their order, and the single-value fields of the project and sections tabs.
class InputPagesTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void sevenPagesInTabOrder() {
    PageFixture f;
    QWidget parent;
    // All pages get the one parent, so findChild on it reaches the controls of every page.
    const std::vector<InputPage*> pages = createInputPages(f.context, &parent);
    QStringList captions;
    for (const InputPage* page : pages) {
      // The window titles are compared in the order the vector returns the pages.
      captions << page->windowTitle();
    }
    QCOMPARE(captions,
             (QStringList{QStringLiteral("Project Identification"), QStringLiteral("Supports"),
                          QStringLiteral("Sections"), QStringLiteral("Hinges"),
                          QStringLiteral("Point Loads"), QStringLiteral("Distributed Loads"),
                          QStringLiteral("Truck Configuration")}));
    for (const char* name :
         {"txtNumSupports", "fgrdSupport", "txtNumSections", "fgrdSection", "txtNumHinges",
          "fgrdHinge", "txtNumPointLoads", "fgrdPointLoad", "txtNumDistLoads", "fgrdDistLoad",
          "txtNumTrucks", "txtNumAxles", "fgrdTruckLoad"}) {
      // The name doubles as the failure message, so a missing widget is reported by its name.
      QVERIFY2(parent.findChild<QWidget*>(QString::fromLatin1(name)), name);
    }
    // Empty tables are hidden from the start.
    QVERIFY(parent.findChild<QWidget*>(QStringLiteral("fgrdHinge"))->isHidden());
  }

  void projectFieldsStoreTheirTextAndWalkWithTheArrows() {
    PageFixture f;
    ProjectPage page(f.context, nullptr);
    QVERIFY(showActive(page));
    auto* id = page.findChild<QLineEdit*>(QStringLiteral("txtStructureId"));
    auto* description = page.findChild<QLineEdit*>(QStringLiteral("txtDescription"));
    auto* notes = page.findChild<QLineEdit*>(QStringLiteral("txtNotes"));
    QSignalSpy committed(&f.context, &InputContext::committed);
    id->setFocus();
    // The quotes are dropped when the text is stored: Bridge "47" becomes Bridge 47. Down commits
    // it and moves the focus to the description.
    QTest::keyClicks(id, QStringLiteral("Bridge \"47\""));
    QTest::keyClick(id, Qt::Key_Down);
    QCOMPARE(f.model.structureId, std::string("Bridge 47"));
    QVERIFY(description->hasFocus());
    QTest::keyClick(description, Qt::Key_Down);
    QVERIFY(notes->hasFocus());
    QTest::keyClicks(notes, QStringLiteral("draft"));
    // Escape on the notes drops the typed draft and puts back the empty text, with no commit.
    QTest::keyClick(notes, Qt::Key_Escape);
    QCOMPARE(notes->text(), QString());
    QTest::keyClicks(notes, QStringLiteral("final"));
    QTest::keyClick(notes, Qt::Key_Return);
    QCOMPARE(f.model.projectNotes, std::string("final"));
    QTest::keyClick(notes, Qt::Key_Up);
    QVERIFY(description->hasFocus());
    // Only the two edits that changed a value count: the Down from the id and the Return on the
    // notes. The Down from the unchanged description and the later Up add none.
    QCOMPARE(committed.count(), 2);

    f.model.projectDescription = "Opened";
    // refill rereads the model, so a value written straight into the model appears in the field.
    page.refill();
    QCOMPARE(description->text(), QStringLiteral("Opened"));
  }

  void sectionsModulusAndIncludeWeight() {
    PageFixture f;
    SectionsPage page(f.context, nullptr);
    QVERIFY(showActive(page));
    auto* modulus = page.findChild<QLineEdit*>(QStringLiteral("txtModulus"));
    auto* label = page.findChild<QLabel*>(QStringLiteral("lblModulus"));
    auto* weight = page.findChild<QCheckBox*>(QStringLiteral("chkIncludeWeight"));
    auto* grid = page.findChild<InputGrid*>(QStringLiteral("fgrdSection"));
    QCOMPARE(label->text(), QStringLiteral("Modulus of Elasticity (ksi.)"));

    modulus->setFocus();
    modulus->selectAll();
    QTest::keyClicks(modulus, QStringLiteral("29,000.5"));
    // The modulus keeps only digits: the comma and the point are dropped, so 29,000.5 becomes
    // 290005.
    QCOMPARE(modulus->text(), QStringLiteral("290005"));
    QTest::keyClick(modulus, Qt::Key_Escape);
    // Escape puts back 0, the text from before the typing.
    QCOMPARE(modulus->text(), QStringLiteral("0"));
    modulus->selectAll();
    QTest::keyClicks(modulus, QStringLiteral("29000"));
    QTest::keyClick(modulus, Qt::Key_Down);
    // Down commits 29000 and moves the focus on to the sections grid.
    QCOMPARE(f.model.modulusE, 29000.0f);
    QVERIFY(grid->hasFocus());

    // View column 3 is shown only while Include Weight is checked, and each click on the box flips
    // both it and the model flag.
    QVERIFY(grid->isColumnHidden(3));
    weight->click();
    QVERIFY(f.model.includeWeight);
    QVERIFY(!grid->isColumnHidden(3));
    weight->click();
    QVERIFY(!f.model.includeWeight);
    QVERIFY(grid->isColumnHidden(3));

    f.model.unitSystem = true;
    f.model.includeWeight = true;
    page.refill();
    // With unitSystem set, refill switches the label to MPa and the distance heading to metres.
    QCOMPARE(label->text(), QStringLiteral("Modulus of Elasticity (MPa)"));
    QVERIFY(weight->isChecked());
    QCOMPARE(grid->horizontalHeaderItem(1)->text(), QStringLiteral("Distance (m)"));
  }

  void controlsShowTheirHintsAndBareAreasClearIt() {
    PageFixture f;
    SectionsPage page(f.context, nullptr);
    QVERIFY(showActive(page));
    QSignalSpy hints(&f.context, &InputContext::hint);
    // Sends a bare mouse move to the widget at `at` and returns the last hint text, or an empty
    // string if no hint has been emitted yet.
    const auto moveOver = [&](QWidget* widget, QPoint at = QPoint(2, 2)) {
      QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                       Qt::NoModifier);
      QApplication::sendEvent(widget, &move);
      return hints.isEmpty() ? QString() : hints.last().at(0).toString();
    };
    QCOMPARE(moveOver(page.findChild<QLineEdit*>(QStringLiteral("txtModulus"))),
             QStringLiteral("A single modulus of elasticity is used for the beam."));
    QCOMPARE(moveOver(page.findChild<QLineEdit*>(QStringLiteral("txtNumSections"))),
             QStringLiteral("The maximum number of sections is 100"));
    QVERIFY(moveOver(page.findChild<QCheckBox*>(QStringLiteral("chkIncludeWeight")))
                .startsWith(QStringLiteral("If Include Weight is checked")));
    // A plain label and the page's bare margin clear the hint.
    for (auto [widget, at] :
         {std::pair<QWidget*, QPoint>{page.findChild<QLabel*>(QStringLiteral("lblModulus")),
                                      QPoint(2, 2)},
          {&page, QPoint(1, page.height() - 2)}}) {
      // The spy is emptied first, so the check sees a new emission: moving over a label or the
      // margin must still emit a hint, with empty text.
      hints.clear();
      QCOMPARE(moveOver(widget, at), QString());
      QVERIFY(!hints.isEmpty());
    }
  }
};

}  // namespace tev::gui

// Creates the application object and runs each private slot of InputPagesTest in turn.
QTEST_MAIN(tev::gui::InputPagesTest)
#include "input_pages_test.moc"
