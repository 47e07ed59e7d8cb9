/*
 * Tests TolvaLocationDialog, built over a Settings and a prompter. It shows the current
 * tolvaExePath, and its Change button asks the prompter for a file. If a path comes back, it is
 * written to both the setting and the path label. Exit hides the dialog.
 */
#include "gui/ui/input/tolva_location_dialog.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "scripted_prompter.h"

namespace tev::gui {

class TolvaLocationDialogTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void showsWhereTolvaIsLookedFor() {
    Settings settings;
    settings.tolvaExePath = "/opt/tolva/tolva.exe";
    ScriptedPrompter prompter;
    TolvaLocationDialog dialog(settings, prompter);
    // This is the name the prompter records when the Tolva exchange tests check that the location
    // dialog was opened.
    QCOMPARE(dialog.objectName(), QStringLiteral("tolvaLocationDialog"));
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("tolvaLocationText"))->text(),
             QStringLiteral("TEV currently looks in the directory shown below for the executable "
                            "file [Tolva.exe]. This file is typically located in the "
                            "\"c:\\Program Files\\Tolva\" directory"));
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("tolvaPath"))->text(),
             QStringLiteral("/opt/tolva/tolva.exe"));
    QCOMPARE(dialog.findChild<QPushButton*>(QStringLiteral("changeButton"))->text(),
             QStringLiteral("Change Directions to Tolva.exe"));
    QCOMPARE(dialog.findChild<QPushButton*>(QStringLiteral("exitButton"))->text(),
             QStringLiteral("Exit"));
  }

  void aChosenFileBecomesTheLocationACancelledDialogChangesNothing() {
    Settings settings;
    ScriptedPrompter prompter;
    // Only one path is queued, so only the first Change click gets an answer.
    prompter.openPaths << QStringLiteral("/home/eng/Tolva/Tolva.exe");
    TolvaLocationDialog dialog(settings, prompter);
    auto* change = dialog.findChild<QPushButton*>(QStringLiteral("changeButton"));
    auto* path = dialog.findChild<QLabel*>(QStringLiteral("tolvaPath"));

    QTest::mouseClick(change, Qt::LeftButton);
    // The prompter records the filter and default extension of each open request.
    QCOMPARE(prompter.filters, QStringList{QStringLiteral("Data Files (*.exe)|*.exe|")});
    QCOMPARE(prompter.extensions, QStringList{QStringLiteral("exe")});
    QCOMPARE(settings.tolvaExePath, std::string("/home/eng/Tolva/Tolva.exe"));
    QCOMPARE(path->text(), QStringLiteral("/home/eng/Tolva/Tolva.exe"));

    QTest::mouseClick(change, Qt::LeftButton);  // no answer queued: the user cancels
    QCOMPARE(settings.tolvaExePath, std::string("/home/eng/Tolva/Tolva.exe"));
    QCOMPARE(path->text(), QStringLiteral("/home/eng/Tolva/Tolva.exe"));
  }

  void exitCloses() {
    Settings settings;
    ScriptedPrompter prompter;
    TolvaLocationDialog dialog(settings, prompter);
    // Shown first so that hiding after Exit can be observed.
    dialog.show();
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("exitButton")), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
  }
};

}  // namespace tev::gui

QTEST_MAIN(tev::gui::TolvaLocationDialogTest)
#include "tolva_location_dialog_test.moc"
