/*
 * Tests TruckPage, the truck configuration tab, over a fresh PageFixture per test whose context,
 * model and scripted prompter the page uses. Widgets are found by object name, and typeInto
 * commits a field the way a user would. The file commands take their paths from the prompter's
 * queued answers, so each test queues paths or Yes/No answers before the call that consumes them.
 * Checks cover the model, the active truck kept by the context, the page's widgets, and the
 * messages, questions and committed signals.
 */
#include "gui/ui/input/truck_page.h"

#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "core/input/hints.h"
#include "gui/ui/input/counted_table.h"
#include "gui/ui/input/input_field.h"
#include "gui/ui/input/input_grid.h"
#include "page_fixture.h"

namespace tev::gui {

// The Truck Configuration tab: the series, the active truck and the truck files.
class TruckPageTest : public QObject {
  Q_OBJECT

  static QString example(const char* name) {
    // TEV_SOURCE_DIR is pasted as a string literal before the file name, giving a path into the
    // source tree's examples directory.
    return QStringLiteral(TEV_SOURCE_DIR "/examples/") + QString::fromLatin1(name);
  }

  // Select-all makes the typed text replace the old value, and Return commits it.
  static void typeInto(QLineEdit* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
  }

 private Q_SLOTS:
  // The active truck's number shows its hint: the page behind the label does not clear it.
  void theActiveTruckNumberShowsItsHint() {
    PageFixture f;
    TruckPage page(f.context, nullptr);
    QVERIFY(showActive(page));
    typeInto(page.findChild<QLineEdit*>(QStringLiteral("txtNumTrucks")), QStringLiteral("2"));
    auto* number = page.findChild<QLabel*>(QStringLiteral("lblActiveTruck"));
    QVERIFY(number->isVisible());
    // The spy starts only after the count is typed, so the hints counted come from the mouse move.
    QSignalSpy hints(&f.context, &InputContext::hint);
    const QPoint at = number->rect().center();
    QMouseEvent move(QEvent::MouseMove, at, number->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(number, &move);
    QVERIFY(!hints.isEmpty());
    QCOMPARE(hints.last().at(0).toString(),
             QString::fromStdString(hintText(HintTarget::ActiveTruckNumber)));
    // The hint must also be non-empty, so the comparison cannot pass on two empty strings.
    QVERIFY(!hints.last().at(0).toString().isEmpty());
  }

  void trucksInSeriesShowTheActiveTruckAndItsButtons() {
    PageFixture f;
    TruckPage page(f.context, nullptr);
    QVERIFY(showActive(page));
    auto* frame = page.findChild<QGroupBox*>(QStringLiteral("fraTruck"));
    auto* number = page.findChild<QLabel*>(QStringLiteral("lblActiveTruck"));
    auto* up = page.findChild<QToolButton*>(QStringLiteral("cmdTruckUp"));
    auto* down = page.findChild<QToolButton*>(QStringLiteral("cmdTruckDown"));
    auto* count = page.findChild<QLineEdit*>(QStringLiteral("txtNumTrucks"));
    // Before any count is typed, the truck frame and its buttons are hidden.
    QVERIFY(frame->isHidden() && up->isHidden());

    typeInto(count, QStringLiteral("3"));
    QCOMPARE(f.model.numTrucks, 3);
    QVERIFY(frame->isVisible() && up->isVisible() && number->isVisible());
    QCOMPARE(f.context.activeTruck(), 1);
    QCOMPARE(number->text(), QStringLiteral(" 1"));

    // The truck name belongs to the active truck.
    auto* name = page.findChild<QLineEdit*>(QStringLiteral("txtTruckName"));
    name->setFocus();
    // The name is kept when leaving truck 1 for truck 2, with its quotation marks dropped: HS20
    // "x" is stored as HS20 x; truck 2 has no name, so the field empties.
    QTest::keyClicks(name, QStringLiteral("HS20 \"x\""));
    QTest::mouseClick(up, Qt::LeftButton);
    QCOMPARE(f.model.truckName[1], std::string("HS20 x"));
    QCOMPARE(f.context.activeTruck(), 2);
    QCOMPARE(name->text(), QString());
    QTest::mouseClick(down, Qt::LeftButton);
    QTest::mouseClick(down, Qt::LeftButton);
    QCOMPARE(f.context.activeTruck(), 3);
    QCOMPARE(number->text(), QStringLiteral(" 3"));

    // Fewer trucks: the active truck stays within the series; none hides the truck again.
    typeInto(count, QStringLiteral("2"));
    QCOMPARE(f.context.activeTruck(), 2);
    // 41 is over the limit of 40, so the message is shown, the field goes back to 2 and keeps
    // focus for another try.
    typeInto(count, QStringLiteral("41"));
    QCOMPARE(f.prompter.messages,
             QStringList{QStringLiteral("The maximum number of Trucks in Series is 40")});
    QCOMPARE(count->text(), QStringLiteral("2"));
    QVERIFY(count->hasFocus());
    // A count of 0 hides the frame and number, sets the active truck to 0 and clears truck 1's
    // name.
    typeInto(count, QStringLiteral("0"));
    QVERIFY(frame->isHidden() && down->isHidden() && number->isHidden());
    QCOMPARE(f.context.activeTruck(), 0);
    QCOMPARE(f.model.truckName[1], std::string());
  }

  void axlesOfTheActiveTruck() {
    PageFixture f;
    f.model.numTrucks = 1;
    // Setting forceUnit gives the Kips heading checked below.
    f.model.forceUnit = true;
    TruckPage page(f.context, nullptr);
    QVERIFY(showActive(page));
    auto* axles = page.findChild<QLineEdit*>(QStringLiteral("txtNumAxles"));
    auto* grid = page.findChild<InputGrid*>(QStringLiteral("fgrdTruckLoad"));
    QVERIFY(grid->isHidden());
    typeInto(axles, QStringLiteral("3"));
    QCOMPARE(f.model.truckNumAxles[1], 3);
    QVERIFY(grid->isVisible());
    QVERIFY(grid->hasFocus());
    // A change of the axle count numbers every row.
    QCOMPARE(grid->verticalHeaderItem(0)->text(), QStringLiteral(" 1"));
    QCOMPARE(grid->cellText(1, 1), QStringLiteral("0"));
    QCOMPARE(grid->cellText(2, 1), QString());
    QCOMPARE(grid->horizontalHeaderItem(1)->text(), QStringLiteral("* Magnitude (Kips)"));
    grid->setCurrentItemCell(2, 2);
    // A key typed on the grid opens its edit box with that key, and the rest is typed into the
    // box; 32 entered in Kips is stored as 32000.
    QTest::keyClicks(grid, QStringLiteral("3"));
    QTest::keyClicks(grid->editBox(), QStringLiteral("2"));
    QTest::keyClick(grid->editBox(), Qt::Key_Return);
    QCOMPARE(f.model.axleLoad[1][2], 32000.0f);
    QCOMPARE(page.currentRow(), 2);
  }

  void getTruckLoadsTheFileIntoTheActiveTruck() {
    PageFixture f;
    TruckPage page(f.context, nullptr);
    QVERIFY(showActive(page));
    // Without a truck there is nothing to load into, and no dialog.
    page.getTruck();
    QCOMPARE(f.prompter.messages.size(), 1);
    QVERIFY(f.prompter.filters.isEmpty());

    f.model.numTrucks = 2;
    f.model.distributionFactor = 0.62f;
    page.refill();
    // With two trucks, activeTruckUp makes truck 2 active, so the loaded file lands in truck 2 and
    // leaves distributionFactor at 0.62.
    page.activeTruckUp();
    QSignalSpy committed(&f.context, &InputContext::committed);
    f.prompter.openPaths << example("hs20.trk");
    page.getTruck();
    QCOMPARE(f.prompter.filters.last(),
             QStringLiteral(" Truck Data Files (*.trk)|*.trk|All Files (*.*)|*.*"));
    QCOMPARE(f.prompter.extensions.last(), QStringLiteral("trk"));
    QCOMPARE(f.model.truckName[2], std::string("8-32-32 kips at 14 ft"));
    QCOMPARE(f.model.truckNumAxles[2], 3);
    QCOMPARE(f.model.distributionFactor, 0.62f);
    QCOMPARE(page.findChild<QLineEdit*>(QStringLiteral("txtTruckName"))->text(),
             QStringLiteral("8-32-32 kips at 14 ft"));
    QCOMPARE(page.findChild<InputGrid*>(QStringLiteral("fgrdTruckLoad"))->cellText(3, 1),
             QStringLiteral(" 28"));
    QCOMPARE(committed.count(), 1);

    // A metric project asks first; No leaves the truck as it was.
    f.model.unitSystem = true;
    f.prompter.openPaths << example("hs20.trk");
    f.prompter.yesNo << false;
    page.getTruck();
    QCOMPARE(f.prompter.questions.size(), 1);
    QCOMPARE(f.model.axleDist[2][3], 28.0f);
    QCOMPARE(committed.count(), 1);

    // A file that is no truck file says so.
    QTemporaryDir dir;
    QFile series(dir.filePath(QStringLiteral("old.trk")));
    QVERIFY(series.open(QIODevice::WriteOnly));
    // A file with only these two lines is written as input the truck reader must refuse.
    series.write("\"TEV3.2\"\r\n#FALSE#\r\n");
    series.close();
    f.prompter.openPaths << series.fileName();
    // Back to English units so that no units question comes before the read.
    f.model.unitSystem = false;
    page.getTruck();
    QCOMPARE(f.prompter.messages.last(),
             QStringLiteral("This data file is not a TEV truck data file."));
  }

  // Loading a series replaces the truck count, makes truck 1 active and changes distributionFactor
  // from 0.5 to 1.0. Saving it writes a file that readTruckSeriesFile loads back with the same
  // truck 3 name.
  void truckSeriesLoadAndSave() {
    PageFixture f;
    f.model.distributionFactor = 0.5f;
    TruckPage page(f.context, nullptr);
    QVERIFY(showActive(page));
    f.prompter.openPaths << example("design-trucks.srs");
    page.getTruckSeries();
    QCOMPARE(f.prompter.filters.last(),
             QStringLiteral(" Truck Series Data Files (*.srs)|*.srs|All Files (*.*)|*.*"));
    QCOMPARE(f.model.numTrucks, 3);
    QCOMPARE(f.model.distributionFactor, 1.0f);
    QCOMPARE(f.context.activeTruck(), 1);
    QCOMPARE(page.findChild<QLineEdit*>(QStringLiteral("txtNumTrucks"))->text(),
             QStringLiteral("3"));
    QCOMPARE(page.findChild<QLineEdit*>(QStringLiteral("txtTruckSeriesName"))->text(),
             QStringLiteral("Design trucks"));

    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("copy.srs"));
    f.prompter.savePaths << saved;
    page.saveTruckSeries();
    // The save filter differs from the load filter: it has no leading space and a different
    // description.
    QCOMPARE(f.prompter.filters.last(),
             QStringLiteral("Truck Data Files (*.srs)|*.srs|All Files (*.*)|*.*"));
    QCOMPARE(f.prompter.extensions.last(), QStringLiteral("srs"));
    BeamModel reread;
    QCOMPARE(static_cast<int>(readTruckSeriesFile(saved.toStdString(), reread, {}).status),
             static_cast<int>(TruckReadStatus::Loaded));
    QCOMPARE(reread.truckName[3], f.model.truckName[3]);

    // A write that fails names the file.
    const QString unwritable = dir.filePath(QStringLiteral("missing/truck.trk"));
    f.prompter.savePaths << unwritable;
    page.saveTruck();
    QCOMPARE(f.prompter.filters.last(),
             QStringLiteral("Truck Data Files (*.trk)|*.trk|All Files (*.*)|*.*"));
    QCOMPARE(f.prompter.messages.size(), 1);
    QVERIFY(f.prompter.messages.last().contains(unwritable));
  }
};

}  // namespace tev::gui

// Expands to a main function that creates the application and runs every private slot of this
// test.
QTEST_MAIN(tev::gui::TruckPageTest)
#include "truck_page_test.moc"
