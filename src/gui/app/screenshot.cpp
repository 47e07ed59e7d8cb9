#include "gui/app/screenshot.h"

#include <QApplication>
#include <QEventLoop>
#include <QPixmap>
#include <QTemporaryDir>

#include "core/engine/stations.h"
#include "core/input/validation.h"
#include "core/results/result_tabs.h"
#include "gui/common/stream_prompter.h"
#include "gui/ui/input/input_window.h"
#include "gui/ui/results/influence_view.h"
#include "gui/ui/results/results_window.h"
#include "gui/ui/results/step_notice_bar.h"

namespace tev::gui {

namespace {

constexpr int kNotRun = 1;
constexpr int kUnreadable = 3;
constexpr int kUnwritable = 4;

int writeImage(QWidget& window, const std::string& path, std::ostream& err) {
  QApplication::processEvents();
  if (!window.grab().save(QString::fromStdString(path), "PNG")) {
    err << "The image could not be written to " << path << ".\n";
    return kUnwritable;
  }
  return 0;
}

}  // namespace

int takeScreenshot(const LaunchOptions& options, std::ostream& err) {
  QTemporaryDir settingsDir;
  const SettingsPlaces places{settingsDir.path().toStdString(), settingsDir.path().toStdString()};
  BeamModel model;
  Settings settings;
  RunSettings run;
  StreamPrompter prompter(err);
  InputWindow input(model, settings, run, prompter, places);
  if (!options.project.empty() && !input.openProject(QString::fromStdString(options.project))) {
    return kUnreadable;
  }
  input.show();
  if (!options.results) {
    input.showTab(static_cast<InputTab>(options.tab));
    return writeImage(input, options.screenshot, err);
  }
  if (const auto failure = validateInput(model)) {
    err << *failure << '\n';
    return kNotRun;
  }
  // The command line's increment, for both the stations and the trucks.
  run.graphIncrement = run.truckIncrement = defaultIncrement(model);
  run.exactEnvelopes = options.exact;
  ResultsWindow* results = input.openResults();
  if (results == nullptr) {
    return kNotRun;
  }
  // The image shows what the sweep step misses, which comes from a thread of its own.
  if (StepNoticeBar& notice = *results->stepNotice(); notice.checkPending()) {
    QEventLoop loop;
    QObject::connect(&notice, &StepNoticeBar::checked, &loop, &QEventLoop::quit);
    loop.exec();
  }
  if (const auto q = quantityOfTab(options.tab)) {
    results->showTab(*q, options.lower);
  }
  if (options.row > 0) {
    results->selectRow(options.row);
  }
  if (options.influence) {
    results->showInfluenceLine(true);
    // The image shows the row's sweep-step check, which comes from a thread of its own.
    InfluenceView& view = *results->influenceView();
    if (view.checkPending()) {
      QEventLoop loop;
      QObject::connect(&view, &InfluenceView::checkShown, &loop, &QEventLoop::quit);
      loop.exec();
    }
  }
  return writeImage(*results, options.screenshot, err);
}

}  // namespace tev::gui
