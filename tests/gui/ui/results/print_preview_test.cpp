/*
 * Checks the print preview window built over a composed report: the size and zoom it opens at,
 * what it stores back into Settings when closed, PDF export read back as text, and the message for
 * a PDF that cannot be written. Each test builds a report from an example project with
 * exampleReport, then a PrintPreview over that report, a Settings and a ScriptedPrompter that
 * hands out queued save paths and records filters, extensions and messages. Settings keep the
 * window's placement in twips, which the window converts to pixels through its logical DPI.
 */
#include "gui/ui/results/print_preview.h"

#include <QAction>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "core/drawing/result_diagrams.h"
#include "core/drawing/run_diagrams.h"
#include "core/engine/analysis_run.h"
#include "core/engine/stations.h"
#include "core/files/project_file.h"
#include "core/output/report.h"
#include "scripted_prompter.h"

namespace tev::gui {

namespace {

// The report of an example project after its run.
report::ReportDocument exampleReport(const char* example) {
  // Reads the example from the source tree, runs it with the graph and truck increments both at
  // the model's default, and composes the report with its diagrams; the path, date and time in the
  // report's head are fixed strings, not the clock.
  BeamModel model;
  initNewProject(model);
  const std::string path = std::string(TEV_SOURCE_DIR) + "/examples/" + example;
  if (readProjectFile(path, model).status != ProjectReadStatus::Loaded) {
    qFatal("cannot read %s", path.c_str());
  }
  RunSettings run;
  run.graphIncrement = run.truckIncrement = defaultIncrement(model);
  RunResults results;
  runAnalysis(model, run, results);
  return composeReport(model, results, {path, "01-02-2027", "03:04:05"},
                       drawing::drawRunDiagrams(model, results, drawing::kResultDiagramWidth,
                                                drawing::kResultDiagramHeight));
}

// Converts twips to pixels at 1440 twips per inch, rounded: 8850 twips at 96 DPI give 8850 * 96 /
// 1440 = 590 pixels, and 6690 give 446.
int pixels(int twips, int dpi) {
  return qRound(twips * dpi / 1440.0);
}

// Runs pdftotext with -layout and "-" so the text comes on standard output, waiting up to 60
// seconds; when the tool is not found the returned note holds none of the phrases the export test
// looks for, so that test fails instead of passing.
QString pdfText(const QString& path) {
  const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  if (tool.isEmpty()) {
    return QStringLiteral("pdftotext is missing (poppler-utils)");
  }
  QProcess process;
  process.start(tool, {QStringLiteral("-layout"), path, QStringLiteral("-")});
  process.waitForFinished(60000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

class PrintPreviewTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // The stored 5000 by 5000 twips are below the minimums, so the height and width are raised to
  // 6690 and 8850 and written back into the settings, while the zoom is stored as 100, which the
  // page view shows as a factor of 1.0.
  void opensAtTheStoredPlacementRaisedToItsMinimums() {
    Settings settings;
    settings.currentFilePath = "/projects/bridge 12.dat";
    settings.windowPlacement.previewLeft = 1500;
    settings.windowPlacement.previewTop = 3000;
    settings.windowPlacement.previewHeight = 5000;
    settings.windowPlacement.previewWidth = 5000;
    ScriptedPrompter prompter;
    PrintPreview preview(exampleReport("simple-span-metric.dat"), settings, prompter);

    QCOMPARE(preview.objectName(), QStringLiteral("print_preview"));
    QCOMPARE(preview.windowTitle(), QStringLiteral("TEV3.3 - Print Preview Window.     File Name = "
                                                   "/projects/bridge 12.dat"));
    QCOMPARE(settings.windowPlacement.previewHeight, 6690);
    QCOMPARE(settings.windowPlacement.previewWidth, 8850);
    QCOMPARE(settings.windowPlacement.previewZoom, 100);
    QCOMPARE(preview.size(),
             QSize(pixels(8850, preview.logicalDpiX()), pixels(6690, preview.logicalDpiY())));
    QCOMPARE(preview.pages()->zoomFactor(), 1.0);
    // At least two pages are needed for the Next Page step below to land on page 2.
    QVERIFY(preview.pages()->pageCount() >= 2);

    // Paging and zoom, then closing stores the placement and the zoom (sizes a whole number of
    // pixels at 96 DPI, so that they come back to the twip).
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    preview.findChild<QAction*>(QStringLiteral("actionNextPage"))->trigger();
    QCOMPARE(preview.pages()->currentPage(), 2);
    preview.findChild<QAction*>(QStringLiteral("actionZoomIn"))->trigger();
    // At 96 DPI 9990 and 8010 twips are 666 and 534 whole pixels, so converting back on close
    // gives exactly the same twips; the one Zoom In takes the stored zoom from 100 to 125.
    preview.resize(pixels(9990, preview.logicalDpiX()), pixels(8010, preview.logicalDpiY()));
    preview.close();
    QCOMPARE(settings.windowPlacement.previewZoom, 125);
    QCOMPARE(settings.windowPlacement.previewWidth, 9990);
    QCOMPARE(settings.windowPlacement.previewHeight, 8010);
    // The left edge is stored as the window's pixel position converted to twips and rounded.
    QCOMPARE(settings.windowPlacement.previewLeft,
             qRound(preview.pos().x() * 1440.0 / preview.logicalDpiX()));
  }

  // The export is read back with pdftotext, so finding the report's phrases shows the PDF holds
  // text rather than images.
  void exportPdfWritesTheReportAsSearchableText() {
    QTemporaryDir dir;
    Settings settings;
    settings.currentFilePath = "/projects/girder.dat";
    ScriptedPrompter prompter;
    const QString path = dir.filePath(QStringLiteral("girder report.pdf"));
    prompter.savePaths << path;
    PrintPreview preview(exampleReport("three-span-girder-us.dat"), settings, prompter);
    preview.findChild<QAction*>(QStringLiteral("actionExportPdf"))->trigger();

    // The filter is in "description|pattern" pairs, and "pdf" is the extension handed to the save
    // prompt.
    QCOMPARE(prompter.filters, QStringList{"PDF Files (*.pdf)|*.pdf|All Files (*.*)|*.*"});
    QCOMPARE(prompter.extensions, QStringList{"pdf"});
    QVERIFY2(prompter.messages.isEmpty(), qPrintable(prompter.messages.join('\n')));
    const QString text = pdfText(path);
    for (const char* expected : {"INPUT", "RESULTS", "Checked By:", "Upper Bound Rotation",
                                 "8-32-32 kips at 14 ft", "Support for this software"}) {
      QVERIFY2(text.contains(QLatin1String(expected)), expected);
    }
  }

  void aPdfThatCannotBeWrittenIsReportedWithItsPath() {
    Settings settings;
    ScriptedPrompter prompter;
    QTemporaryDir dir;
    // The folder does not exist, so writing the PDF must fail.
    const QString path = dir.filePath(QStringLiteral("no such folder/report.pdf"));
    prompter.savePaths << path;
    PrintPreview preview(exampleReport("simple-span-metric.dat"), settings, prompter);
    // Must give exactly one message, naming the path, and leave no file behind.
    preview.exportPdf();
    QCOMPARE(prompter.messages.size(), 1);
    QVERIFY2(prompter.messages.front().contains(path), qPrintable(prompter.messages.front()));
    QVERIFY(!QFile::exists(path));

    // Cancelling the file dialog writes nothing and says nothing.
    preview.exportPdf();
    // The count stays at 1: the second export added no message.
    QCOMPARE(prompter.messages.size(), 1);
  }
};

}  // namespace tev::gui

// Generates the main function that runs every private slot of PrintPreviewTest as a test.
QTEST_MAIN(tev::gui::PrintPreviewTest)
#include "print_preview_test.moc"
