#include "gui/app/launch_options.h"

#include <QProcess>
#include <QtTest>

namespace tev::gui {

class LaunchOptionsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void readsTheScreenshotForms() {
    LaunchOptions input = parseLaunchOptions({"--screenshot", "out.png", "--tab", "6", "p.dat"});
    QVERIFY(input.error.empty());
    QCOMPARE(input.screenshot, std::string("out.png"));
    QCOMPARE(input.tab, 6);
    QCOMPARE(input.project, std::string("p.dat"));
    QVERIFY(!input.results);

    LaunchOptions results =
        parseLaunchOptions({"p.dat", "--screenshot", "r.png", "--results", "--lower"});
    QVERIFY(results.error.empty());
    QVERIFY(results.results && results.lower);
    QCOMPARE(results.tab, 0);
    QCOMPARE(results.row, 0);
    const LaunchOptions influence =
        parseLaunchOptions({"--screenshot", "r.png", "--results", "--tab", "2", "--row", "31",
                            "--influence", "p.dat"});
    QVERIFY(influence.error.empty());
    QCOMPARE(influence.row, 31);
    QVERIFY(influence.influence);

    QVERIFY(parseLaunchOptions({"p.dat"}).error.empty());
    QVERIFY(parseLaunchOptions({}).project.empty());
  }

  void refusesWhatItCannotDo_data() {
    QTest::addColumn<QStringList>("args");
    QTest::newRow("unknown option") << QStringList{QStringLiteral("--fast")};
    QTest::newRow("no image") << QStringList{QStringLiteral("--screenshot")};
    QTest::newRow("tab not a number")
        << QStringList{QStringLiteral("--screenshot"), QStringLiteral("o.png"),
                       QStringLiteral("--tab"), QStringLiteral("2x")};
    QTest::newRow("input tab beyond 6")
        << QStringList{QStringLiteral("--screenshot"), QStringLiteral("o.png"),
                       QStringLiteral("--tab"), QStringLiteral("7")};
    QTest::newRow("results tab beyond 4") << QStringList{
        QStringLiteral("--screenshot"), QStringLiteral("o.png"), QStringLiteral("--results"),
        QStringLiteral("--tab"),        QStringLiteral("5"),     QStringLiteral("p.dat")};
    QTest::newRow("results without a project") << QStringList{
        QStringLiteral("--screenshot"), QStringLiteral("o.png"), QStringLiteral("--results")};
    QTest::newRow("tab without a screenshot")
        << QStringList{QStringLiteral("--tab"), QStringLiteral("1"), QStringLiteral("p.dat")};
    QTest::newRow("row 0") << QStringList{
        QStringLiteral("--screenshot"), QStringLiteral("o.png"), QStringLiteral("--results"),
        QStringLiteral("--row"),        QStringLiteral("0"),     QStringLiteral("p.dat")};
    QTest::newRow("row without results")
        << QStringList{QStringLiteral("--screenshot"), QStringLiteral("o.png"),
                       QStringLiteral("--row"), QStringLiteral("3"), QStringLiteral("p.dat")};
    QTest::newRow("influence without a row") << QStringList{
        QStringLiteral("--screenshot"), QStringLiteral("o.png"), QStringLiteral("--results"),
        QStringLiteral("--influence"), QStringLiteral("p.dat")};
    QTest::newRow("two projects") << QStringList{QStringLiteral("a.dat"), QStringLiteral("b.dat")};
  }
  void refusesWhatItCannotDo() {
    QFETCH(QStringList, args);
    std::vector<std::string> list;
    for (const QString& arg : args) {
      list.push_back(arg.toStdString());
    }
    QVERIFY(!parseLaunchOptions(list).error.empty());
  }

  void versionIsAnOption() {
    const LaunchOptions version = parseLaunchOptions({"--version"});
    QVERIFY(version.error.empty());
    QVERIFY(version.version);
    QCOMPARE(versionLine(), std::string("tev 3.03.0001\n"));
    QVERIFY(launchUsage().find("--version") != std::string::npos);
  }

  void qtsOwnOptionsAreSetAsideBeforeTheApplicationExists() {
    const std::vector<std::string> args = {"-platform", "offscreen", "--style=fusion", "-reverse",
                                           "p.dat",     "-style",    "windows",        "--tab"};
    QCOMPARE(withoutQtOptions(args), (std::vector<std::string>{"p.dat", "--tab"}));
    QCOMPARE(withoutQtOptions({"-", "--", "--fast"}),
             (std::vector<std::string>{"-", "--", "--fast"}));
  }

  // Without a display the program answers --version and a wrong option instead of aborting.
  void answersWithoutADisplay_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("output");
    QTest::newRow("version") << QStringList{QStringLiteral("--version")} << 0
                             << QStringLiteral("tev 3.03.0001\n");
    QTest::newRow("bad option") << QStringList{QStringLiteral("--fast")} << 2
                                << QStringLiteral("tev: unknown option --fast");
    QTest::newRow("bad option after a Qt option")
        << QStringList{QStringLiteral("-style"), QStringLiteral("fusion"), QStringLiteral("-x")}
        << 2 << QStringLiteral("tev: unknown option -x");
  }
  void answersWithoutADisplay() {
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, output);
    QProcess tev;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
      env.remove(QString::fromLatin1(name));
    }
    tev.setProcessEnvironment(env);
    tev.start(QStringLiteral(TEV_PROGRAM), args);
    QVERIFY(tev.waitForFinished(30000));
    QCOMPARE(tev.exitStatus(), QProcess::NormalExit);
    QCOMPARE(tev.exitCode(), status);
    const QString said = QString::fromLocal8Bit(status == 0 ? tev.readAllStandardOutput()
                                                            : tev.readAllStandardError());
    QVERIFY2(said.startsWith(output), qPrintable(said));
  }
};

}  // namespace tev::gui

QTEST_APPLESS_MAIN(tev::gui::LaunchOptionsTest)
#include "launch_options_test.moc"
