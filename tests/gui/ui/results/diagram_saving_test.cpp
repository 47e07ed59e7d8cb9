#include "gui/ui/results/diagram_saving.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include "core/drawing/diagram_labels.h"
#include "gui/ui/results/influence_view.h"
#include "ui/results/results_window_fixture.h"

namespace tev::gui {

namespace {

// The texts of an SVG document, in order; fails the test when it is not well-formed XML.
QStringList svgTexts(const QByteArray& svg) {
  QStringList found;
  QXmlStreamReader xml(svg);
  while (!xml.atEnd()) {
    if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"text") {
      found << xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
    }
  }
  if (xml.hasError()) {
    qWarning("not well-formed: %s", qPrintable(xml.errorString()));
    return {QStringLiteral("<not XML>")};
  }
  return found;
}

QStringList textsOf(const drawing::DisplayList& list) {
  QStringList found;
  for (const drawing::Primitive& item : list.items) {
    if (const auto* text = std::get_if<drawing::Text>(&item)) {
      found << QString::fromStdString(text->text);
    }
  }
  return found;
}

QByteArray bytesOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class DiagramSavingTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Every diagram of a truck run, the influence line of a selected row among them, is saved as
  // an SVG drawing whose texts are those of the labelled diagram (the extremes with their values,
  // stations and units) and as a PNG image of twice the drawing's pixels.
  void everyDiagramIsSavedAsSvgAndPng_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("diagram");
    QTest::addColumn<QString>("proposed");
    QTest::addColumn<QString>("label");  // one text the saved diagram must carry
    using D = DiagramSaving::Diagram;
    QTest::newRow("beam") << "mnuSaveBeam" << int(D::Beam) << "/projects/a-beam.svg"
                          << "ft.";
    QTest::newRow("shear") << "mnuSaveShear" << int(D::Shear) << "/projects/a-shear.svg"
                           << "Largest upper bound ";
    QTest::newRow("moment") << "mnuSaveMoment" << int(D::Moment) << "/projects/a-moment.svg"
                            << "Smallest lower bound ";
    QTest::newRow("deflection") << "mnuSaveDeflection" << int(D::Deflection)
                                << "/projects/a-deflection.svg"
                                << "Smallest lower bound ";
    QTest::newRow("influence line")
        << "mnuSaveInfluenceLine" << int(D::InfluenceLine) << "/projects/a-influence-line.svg"
        << " for 1 Kips at ";
  }
  void everyDiagramIsSavedAsSvgAndPng() {
    QFETCH(QString, entry);
    QFETCH(int, diagram);
    QFETCH(QString, proposed);
    QFETCH(QString, label);
    QTemporaryDir dir;
    ResultsWindowFixture w(example("three-span-girder-us.dat"));
    QVERIFY(w.form.runAnalysis());
    w.form.showTab(Quantity::Moment, false);
    w.form.selectRow(10);
    const QString svg = dir.filePath("diagram.svg");
    const QString png = dir.filePath("diagram.PNG");
    w.prompter.savePaths << svg << png;
    w.action(entry.toLatin1().constData()).trigger();
    w.action(entry.toLatin1().constData()).trigger();
    QCOMPARE(w.prompter.messages, QStringList());
    QCOMPARE(w.prompter.proposals, (QStringList{proposed, proposed}));
    QCOMPARE(w.prompter.extensions, (QStringList{"svg", "svg"}));
    QCOMPARE(w.prompter.filters.front(),
             QStringLiteral("SVG Drawing (*.svg)|*.svg|PNG Image (*.png)|*.png"));

    const drawing::DisplayList saved =
        w.form.diagramSaving()->saved(static_cast<DiagramSaving::Diagram>(diagram));
    const QStringList texts = textsOf(saved);
    QVERIFY(!texts.filter(label).isEmpty());
    QCOMPARE(svgTexts(bytesOf(svg)), texts);
    const QImage image(png);
    QCOMPARE(image.size(), QSize(1200, 480));
  }

  // The context menu of a surface saves its diagram; a name of another kind is refused with the
  // reason, and a file that cannot be written is told with its path.
  void theSurfaceSavesItsDiagramAndFailuresAreTold() {
    QTemporaryDir dir;
    ResultsWindowFixture w(example("simple-span-metric.dat"));
    QVERIFY(w.form.runAnalysis());
    auto* surface = w.form.findChild<DisplayListView*>(QStringLiteral("vsdrawMoment"));
    QCOMPARE(surface->contextMenuPolicy(), Qt::ActionsContextMenu);
    QCOMPARE(surface->actions().size(), 1);
    const QString svg = dir.filePath("m.svg");
    const QString jpeg = dir.filePath("m.jpg");
    const QString missing = dir.filePath("no such folder/m.svg");
    w.prompter.savePaths << svg << jpeg << missing;
    for (int i = 0; i < 3; ++i) {
      surface->actions().front()->trigger();
    }
    const QStringList texts = svgTexts(bytesOf(svg));
    QCOMPARE(texts.first(), QStringLiteral("MOMENT DIAGRAM"));
    QVERIFY(texts.at(1).startsWith(QStringLiteral("Largest ")));
    QVERIFY(texts.at(1).contains(QStringLiteral(" kN*m at ")));
    QCOMPARE(w.prompter.messages.size(), 2);
    QVERIFY(w.prompter.messages.at(0).contains(QStringLiteral("SVG drawing (.svg)")));
    QVERIFY(!QFile::exists(jpeg));
    QVERIFY(w.prompter.messages.at(1).contains(missing));
  }

  // Without a selected row there is no influence line to save: the entry is disabled and does
  // nothing.
  void noInfluenceLineNoFile() {
    ResultsWindowFixture w(example("simple-span-metric.dat"));
    QVERIFY(w.form.runAnalysis());
    w.action("mnuSaveInfluenceLine").trigger();
    QVERIFY(w.prompter.proposals.isEmpty());
  }
};

}  // namespace tev::gui

QTEST_MAIN(tev::gui::DiagramSavingTest)
#include "diagram_saving_test.moc"
