/*
 * Tests of the Input Window as a user drives it: each test builds a fresh InputWindowFixture,
 * writes project files as raw bytes into its temporary folder, and works the window through its
 * menu actions, buttons, fields and tables found by object name. Answers to prompts are queued on
 * the scripted prompter before the command that asks them: paths to open, save answers, yes/no
 * answers and acts run on each dialog shown. The checks then read the model, the window title and
 * what the prompter recorded: messages, questions, filters and proposed folders.
 */
#include "gui/ui/input/input_window.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/files/project_file.h"
#include "core/files/start_up.h"
#include "core/input/hints.h"
#include "gui/ui/input/input_grid.h"
#include "input_window_fixture.h"
#include "ui/input/page_fixture.h"

namespace tev::gui {

namespace {

// Title of a window with an open project, the file path appended; after New it stands with nothing
// appended.
const QString kTitle = QStringLiteral("TEV3.3 - Input Window.         File Name = ");

// Two spans of 60 ft, one point load of 500 lbs.
const QByteArray kTwoSpans =
    "\"TEV3.3\"\r\n\"Bridge\"\r\n\"\"\r\n\"\"\r\n3,1,0,1,0,29000,#FALSE#,0,#FALSE#,0\r\n"
    "\"\",0\r\n\"\",60\r\n\"\",120\r\n\"\",120,900,0,0,\"\"\r\n\"\",30,500\r\n";

// Two spans of 60 ft with described supports.
const QByteArray kThreeSupports =
    "\"TEV3.3\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n3,1,0,1,0,29000,#FALSE#,0,#FALSE#,0\r\n"
    "\"Abutment 1\",0\r\n\"Pier\",60\r\n\"Abutment 2\",120\r\n\"\",120,900,0,0,\"\"\r\n"
    "\"\",30,500\r\n";

// The dialog must have a cmdOK button, or the click goes through a null pointer.
void clickOk(QDialog& dialog) {
  dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
}

}  // namespace

class InputWindowTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // A window over a fresh model shows the new-project title and starts with two supports.
  void startsWithTheTitleOfANewProject() {
    test::InputWindowFixture f;
    QCOMPARE(f.form->windowTitle(),
             QStringLiteral("TEV3.3 (TEV Version 3.3)               Input Window."));
    QCOMPARE(f.model.numSupports, int16_t{2});
  }

  // An answer is queued on each pass so that the Loading Units dialog is answered whenever it
  // shows; 100 ft becomes 30.48 m (100 × 0.3048) on the first switch and must stay 30.48 on the
  // second.
  void metricTwiceConvertsOnce() {
    test::InputWindowFixture f;
    f.model.numSupports = 2;
    f.model.supportDist[2] = 100.0f;
    for (int i = 0; i < 2; ++i) {
      f.prompter.dialogActs.enqueue([](QDialog& d) {
        QCOMPARE(d.windowTitle(), QStringLiteral("Loading Units Option"));
        d.findChild<QRadioButton*>(QStringLiteral("optKilo"))->setChecked(true);
        clickOk(d);
      });
      f.trigger("mnuMetric");
      QCOMPARE(f.model.supportDist[2], 30.48f);
    }
    // Both flags are set once metric is chosen with the optKilo option.
    QVERIFY(f.model.unitSystem && f.model.forceUnit);
    QVERIFY(f.form->findChild<QAction*>(QStringLiteral("mnuMetric"))->isChecked());
    QVERIFY(!f.form->findChild<QAction*>(QStringLiteral("mnuEnglish"))->isChecked());
  }

  void olderFileShowsItsNoticeAndTheTitle() {
    test::InputWindowFixture f;
    const QString path = f.writeFile(QStringLiteral("old.dat"),
                                     "\"TEV1.0\"\r\n2,1,0,1,0,29000,#FALSE#,0,0,0\r\n0\r\n60\r\n"
                                     "60,1.5\r\n30,500\r\n");
    f.prompter.openPaths << path;
    f.trigger("menu_open");
    QCOMPARE(f.prompter.filters,
             QStringList{QStringLiteral("Data Files (*.dat)|*.dat|All Files (*.*)|*.*")});
    QCOMPARE(f.prompter.messages,
             QStringList{QStringLiteral(
                 "The data file is a TEV 1.0 file. The data will be updated to TEV 3.3 format. "
                 "If you want to preserve the original TEV 1.0 file, save your work under a new "
                 "name.")});
    QCOMPARE(f.form->windowTitle(), kTitle + path);
    // The expected 31104 is 1.5 × 20736, that is 1.5 times 12 to the fourth.
    QCOMPARE(f.model.sectionInertia[1], 31104.0f);
  }

  void badFileLeavesProjectAndTitle() {
    test::InputWindowFixture f;
    const QString good = f.writeFile(QStringLiteral("good.dat"), kTwoSpans);
    QVERIFY(f.form->openProject(good));
    const BeamModel before = f.model;
    // The same project cut off after its first 90 bytes, so its records end partway.
    const QString truncated = f.writeFile(QStringLiteral("short.dat"), kTwoSpans.left(90));
    f.prompter.openPaths << truncated;
    f.trigger("menu_open");
    QCOMPARE(f.prompter.messages.size(), 1);
    QVERIFY(f.prompter.messages[0].startsWith(
        QStringLiteral("An error occurred while trying to load the data file.")));
    QVERIFY(f.model == before);
    QCOMPARE(f.form->windowTitle(), kTitle + good);
  }

  void newOnAChangedProjectAsksFirst() {
    test::InputWindowFixture f;
    const QString path = f.writeFile(QStringLiteral("p.dat"), kTwoSpans);
    QVERIFY(f.form->openProject(path));
    f.model.pointLoadMag[1] = 750.0f;
    // Without this notice the change would not count as unsaved, and New would ask nothing.
    f.form->context().notifyCommitted();

    // Cancel leaves the changed project, its value and its title as they were.
    f.prompter.saves << SaveAnswer::Cancel;
    f.trigger("menu_new");
    QCOMPARE(f.prompter.questions.size(), 1);
    QCOMPARE(f.model.pointLoadMag[1], 750.0f);
    QCOMPARE(f.form->windowTitle(), kTitle + path);

    f.prompter.saves << SaveAnswer::Save;
    f.trigger("menu_new");
    QCOMPARE(f.model.numPointLoads, int16_t{0});
    QCOMPARE(f.form->windowTitle(), kTitle);
    // The file is read into a new project to prove that Save wrote the changed load to the old
    // path before New cleared the model.
    BeamModel saved;
    initNewProject(saved);
    QCOMPARE(readProjectFile(path.toStdString(), saved).status, ProjectReadStatus::Loaded);
    QCOMPARE(saved.pointLoadMag[1], 750.0f);
    // Nothing changed since New: no question.
    f.trigger("menu_new");
    QCOMPARE(f.prompter.questions.size(), 2);
  }

  // The saved state is the project as started: Kips or metric settings ask nothing on New, Open
  // (the command line's project included) or Exit.
  void anUntouchedProjectCountsAsUnchangedInEveryUnitSetting() {
    for (const bool metric : {false, true}) {
      for (const bool kilo : {false, true}) {
        test::InputWindowFixture f;
        // The settings of a user who left the program in these units.
        f.form.reset();
        BeamModel units;
        units.unitSystem = metric;
        units.forceUnit = kilo;
        const std::string dir = f.settingsDir.path().toStdString();
        // The test expects shutDown to return false when it writes these settings.
        QVERIFY(!shutDown(SettingsPlaces{dir, dir}, units, Settings{}));
        f.restart();
        QCOMPARE(f.model.unitSystem, metric);
        QCOMPARE(f.model.forceUnit, kilo);
        const QString path = f.writeFile(QStringLiteral("p.dat"), kTwoSpans);
        QVERIFY(f.form->openProject(path));
        QCOMPARE(f.form->windowTitle(), kTitle + path);
        // Two News and the close must ask no save question in any of the four unit settings.
        f.trigger("menu_new");
        f.trigger("menu_new");
        QVERIFY(f.form->close());
        QVERIFY2(f.prompter.questions.isEmpty(),
                 qPrintable(f.prompter.questions.join(QLatin1Char('|'))));
        // Dropped before the next pass, so that this window does not outlive its fixture's
        // folders.
        f.form.reset();
      }
    }
  }

  // Project files and vehicle files remember their own folders.
  void projectAndVehicleDialogsKeepTheirOwnFolders() {
    test::InputWindowFixture f;
    QVERIFY(showActive(*f.form));
    f.form->showTab(InputTab::Trucks);
    auto* trucks = f.form->findChild<QLineEdit*>(QStringLiteral("txtNumTrucks"));
    // The truck count is set to 1 by typing and Enter before the series and truck files are
    // fetched.
    trucks->setFocus(Qt::MouseFocusReason);
    trucks->selectAll();
    QTest::keyClicks(trucks, QStringLiteral("1"));
    QTest::keyClick(trucks, Qt::Key_Return);
    const QString library = QStringLiteral(TEV_SOURCE_DIR "/vehicles/aashto-standard-us");
    f.prompter.openPaths << library + QStringLiteral("/hs20-44-and-alternate-military.srs");
    // Answers for up to two yes/no questions the series fetch may ask.
    f.prompter.yesNo << true << true;
    f.form->findChild<QPushButton*>(QStringLiteral("cmdGetTruckSeries"))->click();
    f.prompter.openPaths << library + QStringLiteral("/hs20-44.trk");
    f.form->findChild<QPushButton*>(QStringLiteral("cmdGetTruck"))->click();
    // Each file dialog records the folder it starts in; two so far, one for the series and one for
    // the truck.
    QCOMPARE(f.prompter.proposals.size(), 2);
    // Get Truck starts in the series' folder, not at the series file.
    QCOMPARE(f.prompter.proposals[1], library);
    // The project's Save As does not start in the vehicle library.
    f.trigger("menu_saveas");
    QCOMPARE(f.prompter.proposals.size(), 3);
    QVERIFY2(!f.prompter.proposals[2].startsWith(library), qPrintable(f.prompter.proposals[2]));
    const QString project = f.writeFile(QStringLiteral("p.dat"), kTwoSpans);
    // Each Don't Save answers the save question that opening or New may ask over the unsaved
    // project.
    f.prompter.saves << SaveAnswer::DontSave;
    QVERIFY(f.form->openProject(project));
    f.prompter.saves << SaveAnswer::DontSave;
    f.trigger("menu_new");
    f.trigger("menu_saveas");
    // After New, Save As starts in the folder of the project last opened, not the vehicle library.
    QVERIFY2(f.prompter.proposals.last() == f.filesDir.path(),
             qPrintable(f.prompter.proposals.join(QLatin1Char('|'))));
  }

  // A hint longer than the status bar is elided, the whole of it in the tool tip.
  void aLongHintIsElidedWithTheWholeTextAsItsTip() {
    test::InputWindowFixture f;
    QVERIFY(showActive(*f.form));
    // At 400 pixels wide the panel is narrower than the background hint with 300 extra characters.
    f.form->resize(400, f.form->height());
    auto* panel = f.form->findChild<QLabel*>(QStringLiteral("hintPanel"));
    const QString hint =
        QString::fromStdString(hintText(HintTarget::Background)) + QString(300, QLatin1Char('x'));
    f.form->context().showHint(hint);
    QVERIFY(panel->text() != hint);
    // U+2026 is the horizontal ellipsis that ends the elided text.
    QVERIFY(panel->text().endsWith(QChar(0x2026)));
    QCOMPARE(panel->toolTip(), hint);
    QVERIFY(panel->width() <= f.form->width());
    f.form->context().showHint(QStringLiteral("short"));
    QCOMPARE(panel->text(), QStringLiteral("short"));
    // A hint that fits shows whole and clears the tool tip left by the long one.
    QCOMPARE(panel->toolTip(), QString());
  }

  // After New and Open every table's current cell is row 1, column 1.
  void newAndOpenStartEveryTableAtItsFirstCell() {
    test::InputWindowFixture f;
    QVERIFY(f.form->openProject(f.writeFile(QStringLiteral("p.dat"), kThreeSupports)));
    QVERIFY(showActive(*f.form));
    f.form->showTab(InputTab::Supports);
    auto* grid = f.form->findChild<InputGrid*>(QStringLiteral("fgrdSupport"));
    // Any cell but the first, so the reset after Open and New can be seen.
    grid->setCurrentItemCell(3, 2);
    QVERIFY(f.form->openProject(f.writeFile(QStringLiteral("q.dat"), kThreeSupports)));
    QCOMPARE(grid->currentItemRow(), 1);
    QCOMPARE(grid->currentItemColumn(), 1);
    grid->setCurrentItemCell(2, 2);
    f.trigger("menu_new");
    QCOMPARE(grid->currentItemRow(), 1);
    QCOMPARE(grid->currentItemColumn(), 1);
  }

  // Ctrl+Z and Ctrl+Shift+Z in a count or text field are Edit > Undo and Redo.
  void undoKeysInAFieldUndoAndRedoTheProject() {
    test::InputWindowFixture f;
    QVERIFY(f.form->openProject(f.writeFile(QStringLiteral("p.dat"), kThreeSupports)));
    QVERIFY(showActive(*f.form));
    f.form->showTab(InputTab::Supports);
    auto* count = f.form->findChild<QLineEdit*>(QStringLiteral("txtNumSupports"));
    count->setFocus(Qt::MouseFocusReason);
    count->selectAll();
    QTest::keyClicks(count, QStringLiteral("4"));
    QTest::keyClick(count, Qt::Key_Return);
    QCOMPARE(f.model.numSupports, int16_t{4});
    count->setFocus(Qt::MouseFocusReason);
    // The count field passes Ctrl+Z to the project's Undo, which takes back the committed 4 and
    // shows 3 again.
    QTest::keyClick(count, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.model.numSupports, int16_t{3});
    QCOMPARE(count->text(), QStringLiteral("3"));
    QTest::keyClick(count, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(f.model.numSupports, int16_t{4});

    f.form->showTab(InputTab::Project);
    auto* id = f.form->findChild<QLineEdit*>(QStringLiteral("txtStructureId"));
    id->setFocus(Qt::MouseFocusReason);
    id->selectAll();
    // What is still being typed is undone first.
    QTest::keyClicks(id, QStringLiteral("Bridge 9"));
    QTest::keyClick(id, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.model.structureId, std::string());
    QCOMPARE(id->text(), QString());
    // Ctrl+Y brings the typed text back in both the field and the model.
    QTest::keyClick(id, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(f.model.structureId, std::string("Bridge 9"));
    QCOMPARE(id->text(), QStringLiteral("Bridge 9"));
  }

  void undoBringsADeletedRowBackAndRedoRemovesItAgain() {
    test::InputWindowFixture f;
    QVERIFY(f.form->openProject(f.writeFile(QStringLiteral("p.dat"), kThreeSupports)));
    f.form->show();
    f.form->showTab(InputTab::Supports);
    auto* grid = f.form->findChild<InputGrid*>(QStringLiteral("fgrdSupport"));
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
    const BeamModel before = f.model;

    // The next menu that opens is answered with Delete Row.
    answerNextMenu(QStringLiteral("Delete Row"));
    // Model row 1 is the second support, the Pier, as the checks below show.
    QTest::mousePress(grid->viewport(), Qt::RightButton, {},
                      grid->visualRect(grid->model()->index(1, 0)).center());
    QCOMPARE(f.model.numSupports, int16_t{2});
    QCOMPARE(f.model.supportDesc[2], std::string("Abutment 2"));
    const BeamModel deleted = f.model;

    f.trigger("menu_undo");
    QVERIFY(f.model == before);
    QCOMPARE(grid->cellText(2, 1), QStringLiteral("Pier"));
    f.trigger("menu_redo");
    QVERIFY(f.model == deleted);
    QCOMPARE(grid->cellText(2, 1), QStringLiteral("Abutment 2"));
    // After the one redo there is nothing left to redo.
    QVERIFY(!f.form->findChild<QAction*>(QStringLiteral("menu_redo"))->isEnabled());
  }

  void runValidatesThenOpensTheResultsWindowAndReturnBringsThisBack() {
    test::InputWindowFixture f;
    f.form->show();
    // A new project has no modulus, so Run stops at validation with one message and shows no
    // dialog.
    f.trigger("mnuRun");  // a new project has no modulus
    QCOMPARE(f.prompter.messages,
             QStringList{QStringLiteral("The modulus of elasticity must be greater than zero. ")});

    QVERIFY(f.form->openProject(f.writeFile(QStringLiteral("p.dat"), kThreeSupports)));
    // The Options dialog gets an increment of 7.5, which must reach the run settings.
    f.prompter.dialogActs.enqueue([](QDialog& d) {
      QCOMPARE(d.windowTitle(), QStringLiteral("Options"));
      d.findChild<QLineEdit*>(QStringLiteral("txtIncrement"))->setText(QStringLiteral("7.5"));
      d.findChild<QPushButton*>(QStringLiteral("cmdContinue"))->click();
    });
    f.trigger("mnuRun");
    QCOMPARE(f.run.graphIncrement, 7.5f);
    QWidget* results = nullptr;
    // The results window is found among the top-level widgets by its object name and visibility.
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->objectName() == QStringLiteral("postrunform") && w->isVisible()) {
        results = w;
      }
    }
    QVERIFY(results != nullptr);
    // The Input Window hides while the results window is open and shows again when that closes.
    QVERIFY(!f.form->isVisible());
    results->close();
    QVERIFY(f.form->isVisible());
  }

  void theSectionsRowMenuPastesATolvaRecord() {
    test::InputWindowFixture f;
    QVERIFY(f.form->openProject(f.writeFile(QStringLiteral("p.dat"), kThreeSupports)));
    f.form->show();
    f.form->showTab(InputTab::Sections);
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
    // The record's lines, split by carriage returns, give the file name, description and inertia
    // that the checks below expect in the model.
    QGuiApplication::clipboard()->setText(QStringLiteral(
        "Tolva/TEV Data Transfer\rEnglish\rgirder.tlv\rW36x150 girder\r9040.5\r150\r29000"));
    auto* grid = f.form->findChild<InputGrid*>(QStringLiteral("fgrdSection"));
    QStringList offered;
    // The offered entries are collected while the paste entry, which names the record's file, is
    // chosen.
    answerNextMenu(QStringLiteral("Paste Tolva Data, File: girder.tlv"), &offered);
    QTest::mousePress(grid->viewport(), Qt::RightButton, {},
                      grid->visualRect(grid->model()->index(0, 0)).center());
    QVERIFY(offered.contains(QStringLiteral("Go To Tolva")));
    QCOMPARE(f.model.sectionDesc[1], std::string("W36x150 girder"));
    QCOMPARE(f.model.sectionInertia[1], 9040.5f);
    QCOMPARE(f.model.sectionTolvaFile[1], std::string("girder.tlv"));
    QCOMPARE(grid->cellText(1, 1), QStringLiteral("W36x150 girder"));
    // The record was taken off the clipboard: a second opening offers nothing to paste.
    QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
    offered.clear();
    // With an empty choice the menu only records what it offers; the entry now carries no file
    // name.
    answerNextMenu(QString(), &offered);
    QTest::mousePress(grid->viewport(), Qt::RightButton, {},
                      grid->visualRect(grid->model()->index(0, 0)).center());
    QVERIFY(offered.contains(QStringLiteral("Paste Tolva Data")));
    // And Undo takes the paste back.
    f.trigger("menu_undo");
    // The description goes back to the empty one of the opened file.
    QCOMPARE(f.model.sectionDesc[1], std::string(""));
  }

  void aboutOpensFromTheHelpMenu() {
    test::InputWindowFixture f;
    QString shown;
    f.prompter.dialogActs.enqueue([&shown](QDialog& d) {
      shown = d.findChild<QLabel*>(QStringLiteral("versionLabel"))->text();
      d.accept();
    });
    f.trigger("mnuAbout");
    // The About dialog's version label must read this exact text, two blanks after TEV.
    QCOMPARE(shown, QStringLiteral("TEV  Version 3.03.0001"));
  }

  void settingsSurviveARestart() {
    test::InputWindowFixture f;
    const QString path = f.writeFile(QStringLiteral("p.dat"), kTwoSpans);
    QVERIFY(f.form->openProject(path));
    f.prompter.dialogActs.enqueue([](QDialog& d) {
      // The optBase choice leaves forceUnit off, which the check after restart expects.
      d.findChild<QRadioButton*>(QStringLiteral("optBase"))->setChecked(true);
      clickOk(d);
    });
    f.trigger("mnuMetric");
    // Answers the save question that closing the window in restart may ask.
    f.prompter.saves << SaveAnswer::DontSave;
    f.form->move(48, 36);
    // The frame's corner is taken after the move, so the restart must place the window back at the
    // same point.
    const QPoint at = f.form->frameGeometry().topLeft();
    f.restart();
    QVERIFY(f.model.unitSystem);
    QVERIFY(!f.model.forceUnit);
    // Restart replaces the settings with a fresh Settings, so the recent file can only come from
    // what the closed window wrote.
    QCOMPARE(f.settings.recentFiles[0], path.toStdString());
    auto* recent = f.form->findChild<QAction*>(QStringLiteral("menu_recent0"));
    QVERIFY(recent->isVisible());
    QCOMPARE(recent->text(), path);
    QCOMPARE(f.form->frameGeometry().topLeft(), at);
  }
};

}  // namespace tev::gui

QTEST_MAIN(tev::gui::InputWindowTest)
#include "input_window_test.moc"
