/*
 * Tests the about dialog against a program file whose modification time the test sets, so that the
 * date label can be compared exactly. It checks the dialog's object name, the version label, and
 * the date label in month-day-year order with a four-digit year. It then clicks OK and expects the
 * dialog hidden with an Accepted result.
 */
#include "gui/common/about_dialog.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace tev::gui {

class AboutDialogTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void showsTheVersionAndTheProgramFilesDate() {
    QTemporaryDir dir;
    QFile program(dir.filePath(QStringLiteral("tev")));
    QVERIFY(program.open(QIODevice::WriteOnly));
    QVERIFY(program.setFileTime(QDateTime(QDate(2024, 5, 14), QTime(9, 30)),
                                QFileDevice::FileModificationTime));
    program.close();

    // The dialog is given the path of the file to date, not the running executable.
    AboutDialog about(program.fileName());
    QCOMPARE(about.objectName(), QStringLiteral("aboutDialog"));
    QCOMPARE(about.findChild<QLabel*>(QStringLiteral("versionLabel"))->text(),
             QStringLiteral("TEV  Version 3.03.0001"));
    QCOMPARE(about.findChild<QLabel*>(QStringLiteral("dateLabel"))->text(),
             QStringLiteral("Program file date: 05-14-2024"));

    about.show();
    QPushButton* ok = about.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    QVERIFY(ok);
    QTest::mouseClick(ok, Qt::LeftButton);
    QVERIFY(!about.isVisible());
    QCOMPARE(about.result(), int(QDialog::Accepted));
  }
};

}  // namespace tev::gui

QTEST_MAIN(tev::gui::AboutDialogTest)
#include "about_dialog_test.moc"
