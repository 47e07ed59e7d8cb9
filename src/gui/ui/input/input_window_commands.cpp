// The Input Window's menus and the commands behind them.
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenuBar>

#include "core/input/input_window_texts.h"
#include "core/input/truck_commands.h"
#include "core/input/unit_conversion.h"
#include "core/input/validation.h"
#include "gui/common/about_dialog.h"
#include "gui/common/exact_choice.h"
#include "gui/common/help_window.h"
#include "gui/common/twips.h"
#include "gui/ui/input/increment_dialog.h"
#include "gui/ui/input/input_page.h"
#include "gui/ui/input/input_window.h"
#include "gui/ui/input/live_results_pane.h"
#include "gui/ui/input/loading_units_dialog.h"
#include "gui/ui/input/reaction_error_option_dialog.h"
#include "gui/ui/input/tolva_exchange.h"
#include "gui/ui/input/tolva_location_dialog.h"
#include "gui/ui/results/results_window.h"

namespace tev::gui {

namespace {

QAction* addMenuAction(QMenu* menu, const QString& text, const char* name,
                       const QKeySequence& keys = {}) {
  QAction* action = menu->addAction(text);
  action->setObjectName(QString::fromLatin1(name));
  action->setShortcut(keys);
  return action;
}

}  // namespace

void InputWindow::buildMenus() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  file->setObjectName(QStringLiteral("menu_file"));
  connect(addMenuAction(file, QStringLiteral("&New"), "menu_new", QKeySequence::New),
          &QAction::triggered, this, &InputWindow::newProject);
  connect(addMenuAction(file, QStringLiteral("&Open..."), "menu_open", QKeySequence::Open),
          &QAction::triggered, this, &InputWindow::openWithDialog);
  connect(addMenuAction(file, QStringLiteral("&Save"), "menu_save", QKeySequence::Save),
          &QAction::triggered, this, &InputWindow::save);
  connect(addMenuAction(file, QStringLiteral("Save &As..."), "menu_saveas",
                        QKeySequence(QStringLiteral("Ctrl+Shift+S"))),
          &QAction::triggered, this, &InputWindow::saveAs);
  file->addSeparator();
  for (int k = 0; k < 4; ++k) {
    recent_[k] = addMenuAction(file, QString(), "");
    recent_[k]->setObjectName(QStringLiteral("menu_recent%1").arg(k));
    connect(recent_[k], &QAction::triggered, this, [this, k] { openRecent(k); });
  }
  file->addSeparator();
  connect(addMenuAction(file, QStringLiteral("E&xit"), "menu_exit", QKeySequence::Quit),
          &QAction::triggered, this, &InputWindow::close);

  QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
  undo_ = addMenuAction(edit, QStringLiteral("&Undo"), "menu_undo", QKeySequence::Undo);
  redo_ = addMenuAction(edit, QStringLiteral("&Redo"), "menu_redo");
  redo_->setShortcuts(
      {QKeySequence(QStringLiteral("Ctrl+Y")), QKeySequence(QStringLiteral("Ctrl+Shift+Z"))});
  connect(undo_, &QAction::triggered, this, &InputWindow::undo);
  connect(redo_, &QAction::triggered, this, &InputWindow::redo);

  QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
  view->addAction(live_->toggleViewAction());

  QMenu* units = menuBar()->addMenu(QStringLiteral("&Units"));
  english_ = addMenuAction(units, QStringLiteral("English"), "mnuEnglish");
  metric_ = addMenuAction(units, QStringLiteral("Metric"), "mnuMetric");
  english_->setCheckable(true);
  metric_->setCheckable(true);
  connect(english_, &QAction::triggered, this, [this] { chooseUnits(false); });
  connect(metric_, &QAction::triggered, this, [this] { chooseUnits(true); });

  QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
  connect(addMenuAction(options, QStringLiteral("Reaction Error"), "mnuReactionError"),
          &QAction::triggered, this, &InputWindow::reactionErrorOption);

  QMenu* tools = menuBar()->addMenu(QStringLiteral("&Tools"));
  connect(addMenuAction(tools, QStringLiteral("Go to Tolva"), "mnuGoToTolva"), &QAction::triggered,
          this, [this] {
            tolva_->goToTolvaFromTools(pages_[tabIndex(InputTab::Sections)]->currentRow());
          });
  connect(addMenuAction(tools, QStringLiteral("Tolva File Location"), "mnuTolvaLocation"),
          &QAction::triggered, this,
          [this] { showTolvaLocationDialog(settings_, prompter_, this); });

  QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
  connect(addMenuAction(help, QStringLiteral("&Contents"), "mnuHelpContents",
                        QKeySequence::HelpContents),
          &QAction::triggered, this, [this] { help_->show(); });
  connect(addMenuAction(help, QStringLiteral("&About"), "mnuAbout"), &QAction::triggered, this,
          [this] { showAboutWindow(prompter_, this); });

  QAction* runAction = menuBar()->addAction(QStringLiteral("&Run"));
  runAction->setObjectName(QStringLiteral("mnuRun"));
  runAction->setShortcut(QKeySequence(Qt::Key_F5));
  // A shortcut on a menu-bar entry needs the window to own the action too.
  addAction(runAction);
  connect(runAction, &QAction::triggered, this, &InputWindow::run);
}

bool InputWindow::confirmReplace() {
  commitEdits();
  if (!session_.isChanged(model_)) {
    return true;
  }
  switch (prompter_.askToSave(QString::fromStdString(saveChangesQuestion(session_.path())))) {
    case SaveAnswer::Save:
      return save();
    case SaveAnswer::DontSave:
      return true;
    case SaveAnswer::Cancel:
      break;
  }
  return false;
}

void InputWindow::newProject() {
  if (!confirmReplace()) {
    return;
  }
  session_.startNew(model_);
  history_.reset(model_);
  showWholeModel();
  toFirstCells();
}

void InputWindow::openWithDialog() {
  if (!confirmReplace()) {
    return;
  }
  const QString path = prompter_.openFile(kProjectFiles, projectProposal());
  if (!path.isEmpty()) {
    openPath(path);
  }
}

void InputWindow::openRecent(int k) {
  const QString path = QString::fromStdString(settings_.recentFiles[static_cast<std::size_t>(k)]);
  if (path.isEmpty() || !confirmReplace()) {
    return;
  }
  openPath(path);
}

bool InputWindow::openProject(const QString& path) {
  return confirmReplace() && openPath(path);
}

bool InputWindow::openPath(const QString& path) {
  const ProjectReadResult result = session_.open(path.toStdString(), model_);
  if (!result.notice.empty()) {
    prompter_.message(QString::fromStdString(result.notice));
  }
  if (result.status != ProjectReadStatus::Loaded) {
    prompter_.message(QString::fromStdString(result.message));
    return false;
  }
  history_.reset(model_);
  context_.setActiveTruck(activeTruckOfReplacedModel(model_, 0));
  showWholeModel();
  toFirstCells();
  context_.showHint(QString());  // the first start's greeting has done its job
  return true;
}

QString InputWindow::projectProposal() const {
  if (!session_.path().empty()) {
    return QString::fromStdString(session_.path());
  }
  for (const std::string& recent : settings_.recentFiles) {
    if (!recent.empty()) {
      return QFileInfo(QString::fromStdString(recent)).absolutePath();
    }
  }
  return QDir::currentPath();
}

bool InputWindow::save() {
  commitEdits();
  if (session_.path().empty()) {
    return saveAs();
  }
  if (const auto failure = session_.save(model_)) {
    prompter_.message(QString::fromStdString(*failure));
    return false;
  }
  updateTitle();
  return true;
}

bool InputWindow::saveAs() {
  commitEdits();
  const QString path = prompter_.saveFile(kProjectFiles, projectProposal());
  if (path.isEmpty()) {
    return false;
  }
  if (const auto failure = session_.saveAs(path.toStdString(), model_)) {
    prompter_.message(QString::fromStdString(*failure));
    return false;
  }
  updateTitle();
  updateRecentFiles();
  return true;
}

void InputWindow::updateRecentFiles() {
  for (std::size_t k = 0; k < recent_.size(); ++k) {
    const QString path = QString::fromStdString(settings_.recentFiles[k]);
    recent_[k]->setText(QString(path).replace(QLatin1Char('&'), QStringLiteral("&&")));
    recent_[k]->setVisible(!path.isEmpty());
  }
}

void InputWindow::chooseUnits(bool metric) {
  commitEdits();
  if (const auto refusal = unitSwitchRefusal(model_, metric)) {
    prompter_.message(QString::fromStdString(*refusal));
    showUnitsMenu(model_.unitSystem);
    return;
  }
  showUnitsMenu(metric);
  LoadingUnitsDialog dialog(metric, model_.forceUnit, this);
  placeBelowLeftCorner(dialog, *this, 170, 800);
  prompter_.showDialog(dialog);
  switchUnits(model_, metric, dialog.kiloChosen());
  history_.record(model_);
  showWholeModel();
}

void InputWindow::showUnitsMenu(bool metric) {
  english_->setChecked(!metric);
  metric_->setChecked(metric);
}

void InputWindow::reactionErrorOption() {
  ReactionErrorOptionDialog dialog(settings_, model_.unitSystem, prompter_, this);
  placeBelowLeftCorner(dialog, *this, 170, 800);
  prompter_.showDialog(dialog);
}

void InputWindow::undo() {
  // What is still being typed is a change too, and the first to be undone.
  commitEdits();
  if (history_.canUndo()) {
    model_ = history_.undo();
    showWholeModel();
  }
}

void InputWindow::redo() {
  commitEdits();
  if (history_.canRedo()) {
    model_ = history_.redo();
    showWholeModel();
  }
}

void InputWindow::updateUndoActions() {
  undo_->setEnabled(history_.canUndo());
  redo_->setEnabled(history_.canRedo());
}

void InputWindow::commitEdits() {
  for (InputPage* page : pages_) {
    page->commitPending();
  }
}

void InputWindow::run() {
  commitEdits();
  if (const auto failure = validateInput(model_)) {
    prompter_.message(QString::fromStdString(*failure));
    return;
  }
  run_.exactEnvelopes = storedExactChoice(places_);
  IncrementDialog dialog(model_, run_, prompter_, this);
  placeBelowLeftCorner(dialog, *this, 170, 800);
  if (prompter_.showDialog(dialog) != QDialog::Accepted) {
    return;
  }
  storeExactChoice(places_, run_.exactEnvelopes);
  openResults();
}

ResultsWindow* InputWindow::openResults() {
  // A window of its own, so that hiding this one leaves it on screen.
  auto* results = new ResultsWindow(model_, settings_, run_, prompter_,
                                    QString::fromStdString(session_.path()));
  results->setAttribute(Qt::WA_DeleteOnClose);
  connect(results, &ResultsWindow::closed, this, &InputWindow::show);
  hide();
  // The run may change the increment the live results are computed at.
  live_->projectChanged();
  return results->runAnalysis() ? results : nullptr;
}

}  // namespace tev::gui
