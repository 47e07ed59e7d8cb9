/*
 * Tests the command-line front end in two ways. parseLaunchOptions, withoutQtOptions, versionLine
 * and launchUsage are called directly on argument lists, while the later slots start the built
 * program (TEV_PROGRAM) as a child process and check its exit code, its standard output or error,
 * and whether a screenshot file appears. Each data-driven slot pairs a _data function that adds
 * rows with a slot that fetches them by column name, so the names and types of the columns must
 * agree between the two. The process tests read the example project under TEV_SOURCE_DIR and write
 * their images into a temporary directory. QTEST_APPLESS_MAIN runs every slot without creating a
 * Qt application object.
 */
#include "gui/app/launch_options.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace tev::gui {

class LaunchOptionsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void readsTheScreenshotForms() {
    // The project path may come after the options, as here, or before them, as in the next call.
    LaunchOptions input = parseLaunchOptions({"--screenshot", "out.png", "--tab", "6", "p.dat"});
    QVERIFY(input.error.empty());
    QCOMPARE(input.screenshot, std::string("out.png"));
    QCOMPARE(input.tab, 6);
    QCOMPARE(input.project, std::string("p.dat"));
    // Without --results the results flag stays false even when a screenshot and a tab are given.
    QVERIFY(!input.results);

    LaunchOptions results =
        parseLaunchOptions({"p.dat", "--screenshot", "r.png", "--results", "--lower"});
    QVERIFY(results.error.empty());
    QVERIFY(results.results && results.lower);
    // When --tab and --row are absent, both stay at 0.
    QCOMPARE(results.tab, 0);
    QCOMPARE(results.row, 0);
    const LaunchOptions influence =
        parseLaunchOptions({"--screenshot", "r.png", "--results", "--tab", "2", "--row", "31",
                            "--influence", "p.dat"});
    QVERIFY(influence.error.empty());
    QCOMPARE(influence.row, 31);
    QVERIFY(influence.influence);

    const LaunchOptions live = parseLaunchOptions(
        {"--screenshot", "l.png", "--tab", "2", "--live", "--set", "3,3=6.0E+04,x", "p.dat"});
    QVERIFY(live.error.empty());
    QVERIFY(live.live);
    QVERIFY(live.edit.has_value());
    QCOMPARE(live.edit->row, 3);
    QCOMPARE(live.edit->column, 3);
    QCOMPARE(live.edit->text, std::string("6.0E+04,x"));

    // A project alone, with no screenshot, is accepted, and no arguments at all leave the project
    // empty.
    QVERIFY(parseLaunchOptions({"p.dat"}).error.empty());
    QVERIFY(parseLaunchOptions({}).project.empty());
  }

  // Every row is an argument list that the parser must refuse with a non-empty error. The limits
  // shown are input tabs up to 6, results tabs up to 4, rows counted from 1, and --tab, --row,
  // --influence and --live each needing the options they build on.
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
    QTest::newRow("live without a screenshot")
        << QStringList{QStringLiteral("--live"), QStringLiteral("p.dat")};
    QTest::newRow("live with results") << QStringList{
        QStringLiteral("--screenshot"), QStringLiteral("o.png"), QStringLiteral("--results"),
        QStringLiteral("--live"), QStringLiteral("p.dat")};
    // One row per malformed --set value: no '=', row 0, no comma, an empty column, a column with
    // trailing letters, and an empty string.
    for (const char* cell : {"3,3", "0,3=1", "3=1", "3,=1", "3,3x=1", ""}) {
      QTest::newRow(qPrintable(QStringLiteral("set ") + QLatin1String(cell)))
          << QStringList{QStringLiteral("--screenshot"), QStringLiteral("o.png"),
                         QStringLiteral("--set"), QString::fromLatin1(cell)};
    }
    // Only one project path may be given.
    QTest::newRow("two projects") << QStringList{QStringLiteral("a.dat"), QStringLiteral("b.dat")};
  }
  void refusesWhatItCannotDo() {
    QFETCH(QStringList, args);
    // The row's QStringList is converted to the std::string vector that parseLaunchOptions takes.
    std::vector<std::string> list;
    for (const QString& arg : args) {
      list.push_back(arg.toStdString());
    }
    // Only a non-empty error is asserted, not its wording, so the message text can change without
    // breaking these rows.
    QVERIFY(!parseLaunchOptions(list).error.empty());
  }

  void versionIsAnOption() {
    const LaunchOptions version = parseLaunchOptions({"--version"});
    QVERIFY(version.error.empty());
    QVERIFY(version.version);
    // The version line uses the lower-case name with one blank and ends in a newline, unlike the
    // heading with two blanks.
    QCOMPARE(versionLine(), std::string("tev 3.03.0001\n"));
    QVERIFY(launchUsage().find("--version") != std::string::npos);
  }

  void qtsOwnOptionsAreSetAsideBeforeTheApplicationExists() {
    // Qt's options are dropped together with the value that each takes ("-platform offscreen",
    // "-style windows"), as are the "--style=fusion" form and "-reverse", which takes no value
    // because "p.dat" after it survives. The trailing "--tab" is kept for the launch parser even
    // though it has no value.
    const std::vector<std::string> args = {"-platform", "offscreen", "--style=fusion", "-reverse",
                                           "p.dat",     "-style",    "windows",        "--tab"};
    QCOMPARE(withoutQtOptions(args), (std::vector<std::string>{"p.dat", "--tab"}));
    // A lone "-" (standard input), "--" and unknown long options are not Qt's, so they pass
    // through unchanged.
    QCOMPARE(withoutQtOptions({"-", "--", "--fast"}),
             (std::vector<std::string>{"-", "--", "--fast"}));
  }

  // Without a display the program answers --version and a wrong option instead of aborting.
  void answersWithoutADisplay_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("output");
    // --version exits 0 and prints to standard output, and only the start of what was printed is
    // compared.
    QTest::newRow("version") << QStringList{QStringLiteral("--version")} << 0
                             << QStringLiteral("tev 3.03.0001\n");
    // An unknown option exits with status 2 and reports on standard error, prefixed with the
    // program name.
    QTest::newRow("bad option") << QStringList{QStringLiteral("--fast")} << 2
                                << QStringLiteral("tev: unknown option --fast");
    // The Qt pair "-style fusion" is set aside first, so the wrong option after it is still
    // reported by name.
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
    // With these variables removed, the child has no display to reach, so the run checks that
    // these answers come without one.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
      env.remove(QString::fromLatin1(name));
    }
    tev.setProcessEnvironment(env);
    tev.start(QStringLiteral(TEV_PROGRAM), args);
    // waitForFinished returns false after 30 s, which fails the test instead of letting it hang.
    QVERIFY(tev.waitForFinished(30000));
    // Requiring a normal exit keeps a crash from being read as an exit code.
    QCOMPARE(tev.exitStatus(), QProcess::NormalExit);
    QCOMPARE(tev.exitCode(), status);
    // Success is read from standard output and failure from standard error.
    const QString said = QString::fromLocal8Bit(status == 0 ? tev.readAllStandardOutput()
                                                            : tev.readAllStandardError());
    QVERIFY2(said.startsWith(output), qPrintable(said));
  }

  // The manual page keeps up with the usage: every option the usage names is in the page.
  void manualPageNamesEveryOptionOfTheUsage() {
    QFile file(QStringLiteral(TEV_SOURCE_DIR "/docs/man/tev.1"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Manual pages write hyphens as "\-", so they are turned into plain '-' before the option
    // names are searched for.
    const QString page = QString::fromUtf8(file.readAll()).replace(QStringLiteral("\\-"), "-");
    const QString usage = QString::fromStdString(launchUsage());
    // The pattern matches long options such as "--screenshot", so single-dash forms in the usage
    // are not checked.
    const QRegularExpression option(QStringLiteral("--[a-z-]+"));
    int options = 0;
    // options counts the matches: it is incremented after each pass of the loop.
    for (auto it = option.globalMatch(usage); it.hasNext(); ++options) {
      const QString name = it.next().captured();
      QVERIFY2(page.contains(name), qPrintable(name + " is not in tev.1"));
    }
    // The floor of 7 makes sure the pattern still finds options in the usage; with no matches the
    // loop above would pass without checking anything.
    QVERIFY(options >= 7);
    // "-" for standard input is named in both.
    QVERIFY(usage.contains(QStringLiteral("\"-\"")));
    // In the page, "-" is set by a .BR macro on the line after "given", so this search depends on
    // that exact line break.
    QVERIFY(page.contains(QStringLiteral("given\n.BR -")));
  }

  // The live pane's picture after an edit of a cell; a cell the tab's table does not have is a
  // wrong argument, and no picture is written.
  void drawsTheLivePaneAfterAnEdit_data() {
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<int>("status");
    // Row 3, column 3 exists on tab 2 of the example, so the run exits 0 and writes the image.
    QTest::newRow("inertia of section 3")
        << QStringLiteral("2") << QStringLiteral("3,3=60000") << 0;
    // Both failures exit with status 2 and write no image: row 9 is beyond the rows on this tab,
    // and tab 0 has no table at all.
    QTest::newRow("no section 9") << QStringLiteral("2") << QStringLiteral("9,3=1") << 2;
    QTest::newRow("no table") << QStringLiteral("0") << QStringLiteral("1,1=x") << 2;
  }
  void drawsTheLivePaneAfterAnEdit() {
    QFETCH(QString, tab);
    QFETCH(QString, cell);
    QFETCH(int, status);
    // QTemporaryDir removes the folder and the image when it goes out of scope.
    QTemporaryDir dir;
    const QString image = dir.filePath(QStringLiteral("live.png"));
    QProcess tev;
    tev.start(QStringLiteral(TEV_PROGRAM),
              {QStringLiteral("--screenshot"), image, QStringLiteral("--tab"), tab,
               QStringLiteral("--live"), QStringLiteral("--set"), cell,
               QStringLiteral(TEV_SOURCE_DIR "/examples/three-span-girder-us.dat")});
    // These runs load and draw a project, and they get 60 s instead of 30.
    QVERIFY(tev.waitForFinished(60000));
    QCOMPARE(tev.exitCode(), status);
    // The image must exist exactly when the exit status is 0.
    QCOMPARE(QFile::exists(image), status == 0);
    if (status != 0) {
      QVERIFY(QString::fromLocal8Bit(tev.readAllStandardError()).contains("The tab has no cell"));
    }
  }

  // "-" opens the project on standard input: the screenshot shows its Results Window; what is no
  // project is refused as a file would be.
  void opensAProjectFromStandardInput_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("status");
    // The example exits 0, and the empty input from /dev/null exits with status 3 and the same
    // record error that a file would give.
    QTest::newRow("example") << QStringLiteral(TEV_SOURCE_DIR "/examples/three-span-girder-us.dat")
                             << 0;
    QTest::newRow("nothing") << QStringLiteral("/dev/null") << 3;
  }
  void opensAProjectFromStandardInput() {
    QFETCH(QString, input);
    QFETCH(int, status);
    QTemporaryDir dir;
    const QString image = dir.filePath(QStringLiteral("results.png"));
    QProcess tev;
    // The file becomes the child's standard input, and the "-" argument tells the program to read
    // the project from there.
    tev.setStandardInputFile(input);
    tev.start(QStringLiteral(TEV_PROGRAM), {QStringLiteral("--screenshot"), image,
                                            QStringLiteral("--results"), QStringLiteral("-")});
    QVERIFY(tev.waitForFinished(60000));
    QCOMPARE(tev.exitCode(), status);
    QCOMPARE(QFile::exists(image), status == 0);
    if (status != 0) {
      QVERIFY(QString::fromLocal8Bit(tev.readAllStandardError())
                  .contains("Record 1 should hold the version tag"));
    }
  }
};

}  // namespace tev::gui

// No application object is created here: the parser tests need none, and the GUI runs happen in
// the child process.
QTEST_APPLESS_MAIN(tev::gui::LaunchOptionsTest)
#include "launch_options_test.moc"
