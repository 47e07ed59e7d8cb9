#include "app/screenshot.h"

#include <QApplication>
#include <QPixmap>
#include <QTemporaryDir>

#include "app/stream_prompter.h"
#include "engine/stations.h"
#include "input/validation.h"
#include "ui/input/main_form.h"
#include "ui/results/post_run_form.h"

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
  MainForm input(model, settings, run, prompter, places);
  if (!options.project.empty() && !input.openProject(QString::fromStdString(options.project))) {
    return kUnreadable;
  }
  input.show();
  if (!options.results) {
    input.showTab(options.tab);
    return writeImage(input, options.screenshot, err);
  }
  if (const auto failure = validateInput(model)) {
    err << *failure << '\n';
    return kNotRun;
  }
  // The command line's increment, for both the stations and the trucks.
  run.graphIncrement = run.truckIncrement = defaultIncrement(model);
  PostRunForm* results = input.openResults();
  if (results == nullptr) {
    return kNotRun;
  }
  results->showTab(options.tab, options.lower);
  return writeImage(*results, options.screenshot, err);
}

}  // namespace tev::gui
