/*
 * Main results window: one ResultTab per quantity above a diagrams/influence-line pair in a
 * vertical splitter, with a status label, a progress bar and menus. runAnalysis drives a blocking
 * AnimatedRun that feeds frames to the diagram panel and progress bar, then fills the tables,
 * enables the influence view and shows warnings. A row chosen in a tab reaches onRowSelected,
 * which marks the station, updates the influence view, the standing truck and the status; clicks
 * on diagrams or influence lines select the nearest row back in its tab. running_ blocks pointer
 * handling and closing while a run is under way; closing stores the window's position and emits
 * closed.
 */
#include "gui/ui/results/results_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeySequence>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <ctime>

#include "core/drawing/result_diagrams.h"
#include "core/drawing/run_diagrams.h"
#include "core/engine/analysis_run.h"
#include "core/engine/reaction_error.h"
#include "core/engine/stations.h"
#include "core/influence/step_check_text.h"
#include "core/output/report.h"
#include "core/output/results_export.h"
#include "core/output/run_stamp.h"
#include "core/results/result_status.h"
#include "core/results/result_tables.h"
#include "core/results/result_tabs.h"
#include "core/results/results_window_texts.h"
#include "gui/common/twips.h"
#include "gui/ui/results/animated_run.h"
#include "gui/ui/results/diagram_options_dialog.h"
#include "gui/ui/results/diagram_saving.h"
#include "gui/ui/results/grid_dialog.h"
#include "gui/ui/results/influence_view.h"
#include "gui/ui/results/print_preview.h"
#include "gui/ui/results/result_diagrams_panel.h"
#include "gui/ui/results/result_tab.h"
#include "gui/ui/results/step_notice_bar.h"

namespace tev::gui {

namespace {

// The window's size as it opens, in twips.
constexpr int kWidthTwips = 8490;
constexpr int kHeightTwips = 10425;
// The Reaction Error window opens this far right of and below the Results Window's corner.
constexpr int kReactionErrorRightTwips = 4000;
constexpr int kReactionErrorDownTwips = 800;
// Each column of the Reaction Error grid.
constexpr int kReactionErrorColumnTwips = 2000;

QString qs(const std::string& text) {
  return QString::fromStdString(text);
}

}  // namespace

// diagrams_ and influence_ keep references to results_, which runAnalysis fills later, so they
// always show the latest run.
ResultsWindow::ResultsWindow(const BeamModel& model, Settings& settings, RunSettings& runSettings,
                             Prompter& prompter, QString projectPath, QWidget* parent)
    : QMainWindow(parent),
      model_(model),
      settings_(settings),
      runSettings_(runSettings),
      prompter_(prompter),
      projectPath_(std::move(projectPath)),
      tabWidget_(new QTabWidget(this)),
      views_(new QTabWidget(this)),
      diagrams_(new ResultDiagramsPanel(model, results_, this)),
      influence_(new InfluenceView(model, results_, this)),
      status_(new QLabel(this)),
      progress_(new QProgressBar(this)),
      notice_(new StepNoticeBar(this)) {
  setObjectName(QStringLiteral("postrunform"));
  tabWidget_->setObjectName(QStringLiteral("tabResults"));
  // Each tab routes a bound chosen by the user to refillBound and a selected row to onRowSelected.
  for (const Quantity q : kQuantities) {
    auto* page = new ResultTab(q, tabWidget_);
    page->setObjectName(QStringLiteral("tab") + qs(resultTabCaption(q)));
    tabs_[static_cast<std::size_t>(q)] = page;
    tabWidget_->addTab(page, qs(resultTabCaption(q)));
    connect(page, &ResultTab::boundChosen, this, &ResultsWindow::refillBound);
    connect(page, &ResultTab::rowSelected, this, &ResultsWindow::onRowSelected);
  }
  views_->setObjectName(QStringLiteral("tabViews"));
  views_->setDocumentMode(true);
  views_->addTab(diagrams_, QString::fromLatin1(influence::kDiagramsViewCaption));
  views_->addTab(influence_, QString::fromLatin1(influence::kInfluenceViewCaption));
  auto* tables = new QWidget(this);
  auto* tablesLayout = new QVBoxLayout(tables);
  tablesLayout->setContentsMargins(0, 0, 0, 0);
  tablesLayout->addWidget(notice_);
  tablesLayout->addWidget(tabWidget_, 1);
  connect(notice_, &StepNoticeBar::exactRunWanted, this, &ResultsWindow::runExactAgain);
  auto* splitter = new QSplitter(Qt::Vertical, this);
  splitter->addWidget(tables);
  splitter->addWidget(views_);
  splitter->setStretchFactor(0, 1);
  splitter->setStretchFactor(1, 1);
  // Neither half can be dragged down to nothing.
  splitter->setChildrenCollapsible(false);
  // The notice brings its own room: the window grows by its height, so that neither the table it
  // speaks of nor the diagrams and the influence line lose any.
  connect(notice_, &StepNoticeBar::checked, this, [this, splitter] {
    // checked can come without the notice being shown; then the window stays as it is.
    if (notice_->isHidden()) {
      return;
    }
    const QList<int> sizes = splitter->sizes();
    const int extra = notice_->sizeHint().height();
    resize(width(), height() + extra);
    // Example: sizes {300, 300} and a notice 40 high make the window 40 taller and the splitter
    // {340, 300}, so all the new room goes to the tables half.
    splitter->setSizes({sizes[0] + extra, sizes[1]});
  });
  setCentralWidget(splitter);

  status_->setObjectName(QStringLiteral("lblStatus"));
  status_->setWordWrap(true);
  // Stretch 1 lets the status text take the remaining width; the progress bar stays at the right
  // edge.
  statusBar()->addWidget(status_, 1);
  progress_->setObjectName(QStringLiteral("runProgress"));
  progress_->setMaximumWidth(200);
  progress_->hide();
  statusBar()->addPermanentWidget(progress_);
  connect(diagrams_, &ResultDiagramsPanel::pointerAt, this,
          [this](ResultDiagramsPanel::Surface surface, float distance) {
            onPointerAt(static_cast<int>(surface), distance);
          });
  connect(diagrams_, &ResultDiagramsPanel::clickedAt, this,
          [this](ResultDiagramsPanel::Surface surface, float distance) {
            onDiagramClicked(static_cast<int>(surface), distance);
          });
  // When the pointer leaves, the status falls back to the text of the selected row.
  connect(diagrams_, &ResultDiagramsPanel::pointerLeft, this,
          [this] { showStatus(selectionStatus_); });
  connect(influence_, &InfluenceView::pointerText, this,
          [this](const QString& text) { showStatus(text.isEmpty() ? selectionStatus_ : text); });
  connect(influence_, &InfluenceView::pointerLeft, this, [this] { showStatus(selectionStatus_); });
  connect(influence_, &InfluenceView::clickedAt, this, &ResultsWindow::selectNearest);
  buildMenus();
  // Keeps the checkable View command in step with the tab the user picks; the toggled it causes
  // sets the same index again, which changes nothing.
  connect(views_, &QTabWidget::currentChanged, this, [this](int index) {
    influenceAction_->setChecked(index == viewIndex(ResultView::InfluenceLine));
  });
}

ResultsWindow::~ResultsWindow() = default;

void ResultsWindow::buildMenus() {
  QMenuBar* bar = menuBar();
  // Adds a command straight to the menu bar with an object name and a slot, and returns it so the
  // caller can keep it.
  auto addCommand = [&](const char* text, const char* name, auto slot) {
    QAction* action = bar->addAction(tr(text));
    action->setObjectName(QString::fromLatin1(name));
    connect(action, &QAction::triggered, this, slot);
    return action;
  };
  addCommand("&Return", "mnuReturn", &ResultsWindow::close);
  addCommand("&Print Preview", "mnuPrintPreview", &ResultsWindow::printPreview);
  addCommand("&Export Results", "mnuExportResults", &ResultsWindow::exportResults);
  // Created here so that its menu sits between Export Results and Diagram Options in the bar.
  saving_ =
      new DiagramSaving(model_, results_, *diagrams_, *influence_, prompter_, projectPath_, this);
  bar->addMenu(saving_->menu());
  diagramOptionsAction_ =
      addCommand("&Diagram Options", "mnuDiagramOptions", &ResultsWindow::diagramOptions);
  QMenu* view = bar->addMenu(QString::fromLatin1(influence::kInfluenceViewMenu));
  view->setObjectName(QStringLiteral("mnuView"));
  influenceAction_ = view->addAction(QString::fromLatin1(influence::kInfluenceViewCommand));
  influenceAction_->setObjectName(QStringLiteral("mnuInfluenceLine"));
  influenceAction_->setCheckable(true);
  influenceAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
  connect(influenceAction_, &QAction::toggled, this, &ResultsWindow::showInfluenceLine);
  QMenu* diagnostics = bar->addMenu(tr("Diagnostics"));
  diagnostics->setObjectName(QStringLiteral("mnuDiagnostics"));
  initialMatrixAction_ = diagnostics->addAction(tr("Show Initial Matrix"));
  initialMatrixAction_->setObjectName(QStringLiteral("mnuInitialMatrix"));
  connect(initialMatrixAction_, &QAction::triggered, this, &ResultsWindow::showInitialMatrix);
  QAction* reactionError = diagnostics->addAction(tr("Show Reaction Error"));
  reactionError->setObjectName(QStringLiteral("mnuReactionError"));
  connect(reactionError, &QAction::triggered, this, &ResultsWindow::showReactionError);
}

void ResultsWindow::placeWindow() {
  // Leaves a maximized or minimized state first, so that move and resize take effect.
  setWindowState(Qt::WindowNoState);
  // Only the position comes from the settings; the size is reset to the fixed twips each run.
  move(twipsToPixels(settings_.windowPlacement.resultsLeft, *this),
       twipsToPixels(settings_.windowPlacement.resultsTop, *this));
  resize(twipsToPixels(kWidthTwips, *this), twipsToPixels(kHeightTwips, *this));
  setWindowTitle(qs(resultsWindowCaption(projectPath_.toStdString())));
}

void ResultsWindow::setRunStatus(bool running) {
  showStatus(running ? QString::fromLatin1(kRunStatusText) : QString(), running);
}

void ResultsWindow::showStatus(const QString& text, bool bold) {
  QFont font = status_->font();
  font.setBold(bold);
  status_->setFont(font);
  status_->setText(text);
}

// Blocks until the run ends; returns false and closes the window when the run is refused or does
// not complete.
bool ResultsWindow::runAnalysis() {
  if (const auto refusal = runRefusal(model_, runSettings_)) {
    prompter_.message(qs(refusal->message));
    close();
    return false;
  }
  // A local copy, so exactOnce_ forces exact envelopes for this run only and the stored run
  // settings stay unchanged.
  RunSettings settings = runSettings_;
  settings.exactEnvelopes = settings.exactEnvelopes || exactOnce_;
  notice_->clear();
  setRunStatus(true);
  placeWindow();
  const bool trucks = model_.numTrucks > 0;
  // Diagram Options and the initial matrix are offered only for runs without trucks.
  diagramOptionsAction_->setEnabled(!trucks);
  initialMatrixAction_->setEnabled(!trucks);
  // The run animates the diagrams; the influence lines wait for its results.
  views_->setCurrentIndex(viewIndex(ResultView::Diagrams));
  views_->setTabEnabled(viewIndex(ResultView::InfluenceLine), false);
  influenceAction_->setEnabled(false);
  show();
  // The window takes the keyboard as it opens, so that Escape reaches the run wherever the focus
  // was; the run catches Escape for the whole application besides.
  raise();
  activateWindow();
  tabWidget_->setFocus(Qt::OtherFocusReason);
  // Paired with restoreOverrideCursor after run.run returns.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // While set, closeEvent refuses to close and pointer handlers ignore input, because results_ is
  // being filled.
  running_ = true;
  AnimatedRun run(model_, settings);
  run.setPaced(paced_);
  connect(&run, &AnimatedRun::frameReady, this, &ResultsWindow::showFrame);
  connect(&run, &AnimatedRun::progressed, this, &ResultsWindow::showExactProgress);
  const AnimatedRun::Outcome outcome = run.run(results_);
  running_ = false;
  progress_->hide();
  QApplication::restoreOverrideCursor();
  if (outcome.status != RunStatus::Completed) {
    // Refused before it began, or its own message: a singular system, a result that is not
    // finite. A stopped run says nothing.
    const std::string& message = outcome.failure.empty() ? results_.message : outcome.failure;
    if (!message.empty()) {
      prompter_.message(qs(message));
    }
    close();
    return false;
  }
  // The influence lines are prepared only from a completed run, and only then is their tab enabled
  // again.
  influence_->prepare();
  views_->setTabEnabled(viewIndex(ResultView::InfluenceLine), true);
  influenceAction_->setEnabled(true);
  showResults();
  tabWidget_->setCurrentIndex(resultTabIndex(Quantity::Reaction));
  if (results_.truckRun) {
    setRunStatus(false);
  }
  if (const auto warning = reactionErrorWarning(results_, settings_)) {
    prompter_.message(qs(*warning));
  }
  // May emit checked, which grows the window by the notice's height.
  notice_->check(model_, results_);
  return true;
}

// exactOnce_ is set only around this one nested run, so later runs use the stored settings again.
bool ResultsWindow::runExactAgain() {
  exactOnce_ = true;
  const bool done = runAnalysis();
  exactOnce_ = false;
  return done;
}

void ResultsWindow::showExactProgress(long done, long planned) {
  progress_->show();
  progress_->setRange(0, static_cast<int>(planned));
  progress_->setValue(static_cast<int>(done));
  progress_->setFormat(tr("Exact envelopes %p%"));
}

void ResultsWindow::showFrame(const AnimationFrame& frame) {
  // A frame with planned of 0 leaves the progress bar as it is.
  if (frame.planned > 0) {
    progress_->show();
    progress_->setRange(0, static_cast<int>(frame.planned));
    progress_->setValue(static_cast<int>(frame.done));
    progress_->setFormat(
        tr("Truck %1 of %2").arg(frame.position.currentTruck).arg(model_.numTrucks));
  }
  diagrams_->showFrame(frame);
  Q_EMIT frameShown(frame.position.currentTruck, frame.position.truckDirection,
                    frame.position.frontAxlePos);
}

void ResultsWindow::showResults() {
  for (const Quantity q : kQuantities) {
    // A truck run shows each tab at its initial bound with the option buttons; other runs show the
    // static table without them.
    if (results_.truckRun) {
      const Bound b = initialBound(q);
      tab(q)->showBound(boundResultTable(q, b, model_, results_), b);
    } else {
      tab(q)->showStatic(staticResultTable(q, model_, results_));
    }
  }
  diagrams_->showResults();
  influence_->clear();
  selectionStatus_.clear();
  // Run last, after every tab has its columns sized.
  fitWidthToTables();
}

void ResultsWindow::fitWidthToTables() {
  int extra = 0;
  for (const ResultTab* page : tabs_) {
    const QTableWidget* grid = page->grid();
    // Needed width: the row header if shown, the total of all column widths, both frame borders
    // and a vertical scroll bar.
    const int needed = (grid->verticalHeader()->isHidden() ? 0 : grid->verticalHeader()->width()) +
                       grid->horizontalHeader()->length() + 2 * grid->frameWidth() +
                       grid->verticalScrollBar()->sizeHint().width();
    // The pages share the tab widget's room; a page never shown may not be laid out yet.
    extra = std::max(extra, needed - tab(Quantity::Reaction)->grid()->width());
  }
  // The window only grows here, never shrinks.
  if (extra <= 0) {
    return;
  }
  int width = this->width() + extra;
  if (const QScreen* screen = this->screen()) {
    // Growth is capped at the screen's available width.
    width = std::min(width, screen->availableGeometry().width());
  }
  resize(width, height());
}

void ResultsWindow::showTab(Quantity q, bool lower) {
  tabWidget_->setCurrentIndex(resultTabIndex(q));
  // Bounds exist only after a truck run; otherwise only the tab changes.
  if (results_.truckRun) {
    const Bound b = lower ? Bound::Lower : Bound::Upper;
    tab(q)->showOptions(b);
    refillBound(q, b);
  }
}

void ResultsWindow::showInfluenceLine(bool shown) {
  // Ignored while the influence tab is disabled, so the command cannot switch to it during a run.
  if (views_->isTabEnabled(viewIndex(ResultView::InfluenceLine))) {
    views_->setCurrentIndex(viewIndex(shown ? ResultView::InfluenceLine : ResultView::Diagrams));
  }
}

void ResultsWindow::selectRow(int row) {
  tab(currentQuantity())->selectRow(row);
}

void ResultsWindow::refillBound(Quantity q, Bound b) {
  // The row the user had selected stays selected and shows the truck of the other bound.
  const int row = tab(q)->grid()->currentRow() + 1;
  tab(q)->showBound(boundResultTable(q, b, model_, results_), b);
  if (row >= 1) {
    // Blocks the tab's rowSelected during the reselection, so onRowSelected runs exactly once,
    // from the call below.
    const QSignalBlocker blocker(tab(q));
    tab(q)->selectRow(row);
    onRowSelected(q, row);
  }
}

void ResultsWindow::onRowSelected(Quantity q, int row) {
  diagrams_->markStation(rowDistance(q, row, model_, results_));
  // Static runs have a single table, always handled as Upper.
  const Bound b = results_.truckRun ? tab(q)->bound() : Bound::Upper;
  influence_->showRow(q, b, row);
  const RowSelection selection = rowSelection(q, b, row, model_, results_);
  if (results_.truckRun) {
    diagrams_->showTruck({selection.truck, selection.direction, selection.frontAxlePos});
  }
  // Kept so that leaving a diagram or influence line restores this text.
  selectionStatus_ = qs(selection.status);
  showStatus(selectionStatus_);
}

Quantity ResultsWindow::quantityOf(int surface) const {
  switch (static_cast<ResultDiagramsPanel::Surface>(surface)) {
    case ResultDiagramsPanel::Surface::Shear:
      return Quantity::Shear;
    case ResultDiagramsPanel::Surface::Moment:
      return Quantity::Moment;
    case ResultDiagramsPanel::Surface::Deflection:
      return Quantity::Deflection;
    // The beam surface has no curve of its own, so it falls back to the quantity of the current
    // tab.
    case ResultDiagramsPanel::Surface::Beam:
      break;
  }
  return currentQuantity();
}

Quantity ResultsWindow::currentQuantity() const {
  // When the current tab maps to no quantity, Reaction is used.
  return quantityOfTab(tabWidget_->currentIndex()).value_or(Quantity::Reaction);
}

void ResultsWindow::onPointerAt(int surface, float distance) {
  // Ignored during a run, while results_ is still being filled.
  if (running_) {
    return;
  }
  // With no text for this point the status label keeps what it shows.
  if (const auto status = pointerStatus(quantityOf(surface), distance, model_, results_)) {
    showStatus(qs(*status));
  }
}

void ResultsWindow::onDiagramClicked(int surface, float distance) {
  if (running_) {
    return;
  }
  selectNearest(quantityOf(surface), distance);
}

void ResultsWindow::selectNearest(Quantity q, float distance) {
  const int row = nearestRow(q, distance, model_, results_);
  // Row 0 means no row was found; the selection stays.
  if (row == 0) {
    return;
  }
  tabWidget_->setCurrentIndex(resultTabIndex(q));
  // Selecting the row makes the tab emit rowSelected, which reaches onRowSelected.
  tab(q)->selectRow(row);
}

ExportHead ResultsWindow::headNow() const {
  // Local date and time of the moment of export or preview, with the project path, head the
  // output.
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {projectPath_.toStdString(), runDateText(local), runTimeText(local)};
}

void ResultsWindow::printPreview() {
  // The report's diagrams are drawn at fixed report sizes, independent of the window's surfaces.
  const drawing::RunDiagrams diagrams = drawing::drawRunDiagrams(
      model_, results_, drawing::kResultDiagramWidth, drawing::kResultDiagramHeight);
  showPrintPreview(composeReport(model_, results_, headNow(), diagrams), settings_, prompter_,
                   this);
}

void ResultsWindow::exportResults() {
  const QString path =
      prompter_.saveFile(kExportFiles, qs(exportFileProposal(projectPath_.toStdString())));
  // An empty path means the save dialog was cancelled.
  if (path.isEmpty()) {
    return;
  }
  if (const auto error = writeResultsExport(path.toStdString(), model_, results_, headNow())) {
    prompter_.message(qs(*error));
  }
}

void ResultsWindow::diagramOptions() {
  DiagramOptionsDialog form(model_, runSettings_.graphIncrement, prompter_, this);
  if (prompter_.showDialog(form) != QDialog::Accepted) {
    return;
  }
  // The increment is stored even when unchanged; stations are recomputed and tables refilled only
  // when it differs from the last one applied.
  runSettings_.graphIncrement = form.graphIncrement();
  if (runSettings_.graphIncrement != lastGraphIncrement_) {
    evaluateStaticStations(model_, runSettings_.graphIncrement, results_);
    // Refilling clears the row selection, the marker and the standing truck.
    showResults();
    lastGraphIncrement_ = runSettings_.graphIncrement;
  }
}

void ResultsWindow::showInitialMatrix() {
  GridDialog dialog(QString::fromLatin1(kInitialMatrixCaption), initialMatrixGrid(model_, results_),
                    0, this);
  dialog.setObjectName(QStringLiteral("initialmatrixform"));
  prompter_.showDialog(dialog);
}

void ResultsWindow::showReactionError() {
  GridDialog dialog(QString::fromLatin1(kReactionErrorCaption), reactionErrorGrid(model_, results_),
                    kReactionErrorColumnTwips, this);
  dialog.setObjectName(QStringLiteral("reactionerrorform"));
  // Opens offset from the Results Window's corner, not centred.
  dialog.move(pos() + QPoint(twipsToPixels(kReactionErrorRightTwips, *this),
                             twipsToPixels(kReactionErrorDownTwips, *this)));
  prompter_.showDialog(dialog);
}

void ResultsWindow::closeEvent(QCloseEvent* event) {
  // Closing is refused during a run, so the window and results_ stay until run.run returns.
  if (running_) {
    event->ignore();
    return;
  }
  // Only the position is stored, in twips; placeWindow restores it and always resets the size.
  settings_.windowPlacement.resultsLeft = pixelsToTwips(x(), *this);
  settings_.windowPlacement.resultsTop = pixelsToTwips(y(), *this);
  event->accept();
  Q_EMIT closed();
}

}  // namespace tev::gui
