#include "gui/app/screenshot.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QPixmap>
#include <QTabWidget>
#include <QTemporaryDir>

#include "core/engine/stations.h"
#include "core/input/validation.h"
#include "core/results/result_tabs.h"
#include "gui/common/stream_prompter.h"
#include "gui/ui/input/input_field.h"
#include "gui/ui/input/input_grid.h"
#include "gui/ui/input/input_window.h"
#include "gui/ui/input/live_results_pane.h"
#include "gui/ui/results/influence_view.h"
#include "gui/ui/results/results_window.h"
#include "gui/ui/results/step_notice_bar.h"

namespace tev::gui {

namespace {

constexpr int kNotRun = 1;
constexpr int kWrongArguments = 2;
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

// Types the text into the cell of the shown tab's table and commits it, as the user would. False
// when the tab has no such cell.
bool commitCellEdit(InputWindow& input, const CellEdit& edit, std::ostream& err) {
  const auto* tabs = input.findChild<QTabWidget*>(QStringLiteral("tabInput"));
  auto* grid = tabs->currentWidget()->findChild<InputGrid*>();
  if (grid == nullptr || edit.row >= grid->rowCount() || edit.column >= grid->columnCount()) {
    err << "The tab has no cell " << edit.row << ',' << edit.column << ".\n";
    return false;
  }
  grid->setCurrentItemCell(edit.row, edit.column);
  grid->beginEdit(13);
  grid->editBox()->setText(QString::fromStdString(edit.text));
  grid->commitEdit();
  return true;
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
    if (options.live) {
      input.liveResults()->toggleViewAction()->trigger();
    }
    if (options.edit && !commitCellEdit(input, *options.edit, err)) {
      return kWrongArguments;
    }
    input.liveResults()->waitForNewest();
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
