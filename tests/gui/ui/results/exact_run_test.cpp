#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "core/files/settings_file.h"
#include "core/influence/exact_envelopes.h"
#include "core/influence/step_check.h"
#include "core/influence/step_notice.h"
#include "gui/common/exact_choice.h"
#include "gui/ui/input/increment_dialog.h"
#include "gui/ui/results/step_notice_bar.h"
#include "ui/results/results_window_fixture.h"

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
};

}  // namespace tev::gui

QTEST_MAIN(tev::gui::ExactRunTest)
#include "exact_run_test.moc"
