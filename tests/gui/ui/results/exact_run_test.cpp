#include <QCheckBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "core/files/settings_file.h"
#include "core/influence/exact_envelopes.h"
#include "core/influence/step_check.h"
#include "core/influence/step_notice.h"
#include "gui/common/exact_choice.h"
#include "gui/ui/input/increment_dialog.h"
#include "gui/ui/results/step_notice_bar.h"
#include "ui/results/results_window_fixture.h"

Q_DECLARE_METATYPE(tev::BeamModel)

namespace tev::gui {

namespace {

const char* const kThreeSpan = "three-span-girder-us.dat";

RunResults exactResults(const BeamModel& model) {
  RunResults results;
  if (influence::runExactAnalysis(model, defaultRun(model), results) != RunStatus::Completed) {
    qFatal("the exact run did not complete");
  }
  return results;
}

// Every bound of every tab as the window shows it, against the core's tables of `expected`.
void compareTables(ResultsWindowFixture& w, const RunResults& expected) {
  for (const Quantity q : kQuantities) {
    for (const Bound b : {Bound::Upper, Bound::Lower}) {
      w.form.showTab(q, b == Bound::Lower);
      const ResultTable table = boundResultTable(q, b, w.model, expected);
      const QTableWidget& grid = w.grid(q);
      QCOMPARE(grid.rowCount(), static_cast<int>(table.rows.size()));
      for (int r = 0; r < grid.rowCount(); ++r) {
        for (int c = 0; c < grid.columnCount(); ++c) {
          QCOMPARE(grid.item(r, c)->text().toStdString(), table.rows[r][c]);
        }
      }
    }
  }
}

// The notice once its check is over.
QString noticeAfterCheck(ResultsWindowFixture& w) {
  StepNoticeBar& notice = *w.form.stepNotice();
  QSignalSpy checked(&notice, &StepNoticeBar::checked);
  if (notice.checkPending() && !checked.wait(120000)) {
    qFatal("the sweep-step check did not end");
  }
  return notice.text();
}

// The girder example with a hundred sections and trucks of twenty axles up to the limit: at a fine
// graph increment an exact run that takes seconds, long enough to be stopped midway.
BeamModel slowExactModel() {
  BeamModel model = example(kThreeSpan);
  const float length = model.beamLength();
  model.numSections = 100;
  for (int k = 1; k <= model.numSections; ++k) {
    model.sectionEnd[k] = length * static_cast<float>(k) / 100.0f;
    model.sectionInertia[k] = 30000.0f + 500.0f * static_cast<float>(k % 7);
    model.sectionWeight[k] = 280.0f;
  }
  for (int t = 0; t < 40 && model.numTrucks < kMaxTrucks; ++t) {
    const int truck = ++model.numTrucks;
    model.truckNumAxles[truck] = 20;
    for (int a = 1; a <= 20; ++a) {
      model.axleDist[truck][a] = (4.0f + 0.01f * static_cast<float>(t)) * static_cast<float>(a - 1);
      model.axleLoad[truck][a] = 8000.0f + 1000.0f * static_cast<float>((a + t) % 5);
    }
  }
  return model;
}

// A single axle on a simple span without point loads: moved by a whole metre, which sums without
// rounding, it stands right on every station of that graph increment, so the sweep step misses
// nothing worth telling.
BeamModel oneAxleOnASimpleSpan() {
  BeamModel model = example("simple-span-metric.dat");
  model.numPointLoads = 0;
  model.numTrucks = 1;
  model.distributionFactor = 1.0f;
  model.truckNumAxles[1] = 1;
  model.axleDist[1][1] = 0.0f;
  model.axleLoad[1][1] = 100000.0f;
  return model;
}

}  // namespace

class ExactRunTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // The choice outlives the session in a file of its own; the settings file is not written.
  void theExactChoiceIsRememberedApartFromTheSettingsFile() {
    QTemporaryDir dir;
    const SettingsPlaces places{dir.path().toStdString(), dir.path().toStdString()};
    QVERIFY(!storedExactChoice(places));
    storeExactChoice(places, true);
    QVERIFY(storedExactChoice(places));
    QVERIFY(!QFile::exists(dir.filePath(QString::fromLatin1(kSettingsFileName))));
    storeExactChoice(places, false);
    QVERIFY(!storedExactChoice(places));

    const BeamModel model = example(kThreeSpan);
    for (const bool chosen : {false, true}) {
      RunSettings run = defaultRun(model);
      run.exactEnvelopes = chosen;
      ScriptedPrompter prompter;
      IncrementDialog dialog(model, run, prompter);
      auto* exact = dialog.findChild<QCheckBox*>(QStringLiteral("chkExactEnvelopes"));
      QVERIFY(exact != nullptr);
      QCOMPARE(exact->text(), QStringLiteral("Exact envelopes"));
      QCOMPARE(exact->isChecked(), chosen);
      exact->setChecked(!chosen);
      dialog.findChild<QPushButton*>(QStringLiteral("cmdContinue"))->click();
      QCOMPARE(dialog.result(), static_cast<int>(QDialog::Accepted));
      QCOMPARE(run.exactEnvelopes, !chosen);
    }
  }

  void anExactRunShowsTheCoresExactTablesAndNoNotice() {
    ResultsWindowFixture w(example(kThreeSpan));
    w.runSettings.exactEnvelopes = true;
    QVERIFY(w.form.runAnalysis());
    QVERIFY(w.form.results().exactEnvelopes);
    compareTables(w, exactResults(w.model));
    QCOMPARE(noticeAfterCheck(w), QString());
  }

  void aSteppedRunThatFallsShortSaysSoAndOffersTheExactRun() {
    ResultsWindowFixture w(example(kThreeSpan));
    QVERIFY(w.form.runAnalysis());
    const QString shown = noticeAfterCheck(w);
    const RunResults stepped = engineResults(w.model);
    const auto basis = influence::InfluenceBasis::of(w.model);
    QVERIFY(basis.has_value());
    const auto notice =
        influence::stepShortfallNotice(w.model, stepped, influence::checkRun(*basis, stepped));
    QVERIFY(notice.has_value());
    QCOMPARE(shown.toStdString(), *notice);
    QVERIFY(shown.contains(QStringLiteral("\nShear: the Lower Bound at ")));
    QVERIFY(shown.contains(QStringLiteral("\nMoment: the Upper Bound at ")));

    auto* rerun = w.form.findChild<QPushButton*>(QStringLiteral("cmdExactRerun"));
    QVERIFY(rerun != nullptr && rerun->isVisible());
    rerun->click();
    QVERIFY(w.form.isVisible());
    QVERIFY(w.form.results().exactEnvelopes);
    compareTables(w, exactResults(w.model));
    QCOMPARE(noticeAfterCheck(w), QString());
    // The rerun is this window's only: the Run command's choice stays as it was.
    QVERIFY(!w.runSettings.exactEnvelopes);
  }

  // Escape stops an exact run as it stops a stepped one: no message, nothing half-done kept, the
  // window closed, and the program takes input again; the same window then runs to the end.
  void escapeStopsAnExactRun() {
    QWidget other;
    auto* field = new QLineEdit(&other);
    other.show();
    ResultsWindowFixture w(slowExactModel());
    w.runSettings.exactEnvelopes = true;
    w.runSettings.graphIncrement = minimumIncrement(w.model);
    QSignalSpy closed(&w.form, &ResultsWindow::closed);
    auto* progress = w.form.findChild<QProgressBar*>(QStringLiteral("runProgress"));
    QVERIFY(progress != nullptr);
    // Escape goes to another window's field as soon as the run shows its progress.
    bool pressed = false;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
      if (!pressed && progress->isVisible() && progress->value() < progress->maximum()) {
        pressed = true;
        QCOMPARE(progress->format(), QStringLiteral("Exact envelopes %p%"));
        QTest::keyClick(field, Qt::Key_Escape);
      }
    });
    watch.start(0);
    QVERIFY(!w.form.runAnalysis());
    watch.stop();
    QVERIFY(pressed);
    QCOMPARE(w.form.results(), RunResults{});
    QCOMPARE(closed.count(), 1);
    QVERIFY(!w.form.isVisible());
    QVERIFY(w.prompter.messages.isEmpty());
    QVERIFY(QApplication::overrideCursor() == nullptr);
    QVERIFY(progress->isHidden());
    QTest::keyClicks(field, QStringLiteral("12"));
    QCOMPARE(field->text(), QStringLiteral("12"));

    w.model.numTrucks = example(kThreeSpan).numTrucks;
    w.runSettings.graphIncrement = defaultRun(w.model).graphIncrement;
    QVERIFY(w.form.runAnalysis());
    QVERIFY(w.form.isVisible());
    QVERIFY(w.form.results().exactEnvelopes);
    compareTables(w, exactResults(w.model));
  }

  void theStepNoticeShowsOnlyWhenTheStepFallsShort_data() {
    QTest::addColumn<BeamModel>("model");
    QTest::addColumn<float>("increment");  // 0: the default
    QTest::addColumn<bool>("shown");
    QTest::newRow("one axle on a simple span") << oneAxleOnASimpleSpan() << 1.0f << false;
    QTest::newRow("the three-span girder") << example(kThreeSpan) << 0.0f << true;
  }

  void theStepNoticeShowsOnlyWhenTheStepFallsShort() {
    QFETCH(BeamModel, model);
    QFETCH(float, increment);
    QFETCH(bool, shown);
    ResultsWindowFixture w(model);
    if (increment > 0.0f) {
      w.runSettings = {increment, increment};
    }
    StepNoticeBar& notice = *w.form.stepNotice();
    QSignalSpy checked(&notice, &StepNoticeBar::checked);
    QVERIFY(w.form.runAnalysis());
    QVERIFY(!w.form.results().exactEnvelopes);
    QVERIFY(checked.count() > 0 || checked.wait(120000));
    QCOMPARE(notice.isVisible(), shown);
    QCOMPARE(notice.text().isEmpty(), !shown);
    QCOMPARE(w.form.findChild<QPushButton*>(QStringLiteral("cmdExactRerun"))->isVisible(), shown);
    // The window's verdict is the core's.
    const auto basis = influence::InfluenceBasis::of(w.model);
    QVERIFY(basis.has_value());
    RunResults stepped;
    QCOMPARE(runAnalysis(w.model, w.runSettings, stepped), RunStatus::Completed);
    QCOMPARE(influence::stepShortfallNotice(w.model, stepped, influence::checkRun(*basis, stepped))
                 .has_value(),
             shown);
  }
};

}  // namespace tev::gui

QTEST_MAIN(tev::gui::ExactRunTest)
#include "exact_run_test.moc"
