#include "gui/ui/input/input_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>

#include "core/drawing/beam_diagram.h"
#include "core/files/data_folder.h"
#include "core/files/help_location.h"
#include "core/input/hints.h"
#include "core/input/input_window_texts.h"
#include "core/input/truck_commands.h"
#include "gui/common/help_window.h"
#include "gui/common/twips.h"
#include "gui/common/user_choices.h"
#include "gui/ui/input/input_grid.h"
#include "gui/ui/input/input_page.h"
#include "gui/ui/input/input_pages.h"
#include "gui/ui/input/live_results_pane.h"
#include "gui/ui/input/reference_line_bar.h"
#include "gui/ui/input/sections_page.h"
#include "gui/ui/input/tolva_exchange.h"
#include "gui/widgets/display_list_view.h"

namespace tev::gui {

namespace {

// The window's size when the program starts, in twips.
constexpr int kStartWidth = 9795;
constexpr int kStartHeight = 7845;

// The status bar's hint: one line, elided at its end when the window is too narrow for it, the
// whole text then in its tool tip.
class HintLabel : public QLabel {
 public:
  HintLabel() {
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setMinimumWidth(1);
  }

  void setHint(const QString& text) {
    full_ = text;
    showFitting();
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QLabel::resizeEvent(event);
    showFitting();
  }

 private:
  void showFitting() {
    const QString shown = fontMetrics().elidedText(full_, Qt::ElideRight, std::max(width(), 1));
    setText(shown);
    setToolTip(shown == full_ ? QString() : full_);
  }

  QString full_;
};

}  // namespace

InputWindow::InputWindow(BeamModel& model, Settings& settings, RunSettings& run, Prompter& prompter,
                         SettingsPlaces places, QWidget* parent)
    : QMainWindow(parent),
      model_(model),
      settings_(settings),
      run_(run),
      prompter_(prompter),
      places_(std::move(places)),
      session_(settings),
      context_(model, prompter) {
  setObjectName(QStringLiteral("mainform"));
  setAcceptDrops(true);
  emptyClipboardOfExchangeText(*QGuiApplication::clipboard());
  const bool firstStart = !hasSettingsFile(places_);
  startUp(places_, model_, settings_);
  // The saved state is the project as started, in the units of the settings.
  session_.startWith(model_);
  history_.reset(model_);

  tolva_ = new TolvaExchange(context_, settings_, *QGuiApplication::clipboard(), this);
  QStringList helpPlaces;
  for (const std::string& dir :
       helpDirectoryCandidates(QCoreApplication::applicationDirPath().toStdString())) {
    helpPlaces << QString::fromStdString(dir);
  }
  help_ = std::make_unique<HelpContents>(prompter_, helpPlaces, this);
  buildCentre();
  live_ = new LiveResultsPane(model_, run_, this);
  addDockWidget(Qt::RightDockWidgetArea, live_);
  live_->setVisible(storedUserChoice(places_, kLiveResultsChoice));
  connect(live_, &LiveResultsPane::switchedByUser, this, [this](bool on) {
    storeUserChoice(places_, kLiveResultsChoice, on);
    if (on) {
      widenForLivePane();
    }
  });
  buildMenus();
  auto* hint = new HintLabel;
  hint_ = hint;
  hint_->setObjectName(QStringLiteral("hintPanel"));
  statusBar()->addWidget(hint_, 1);
  connect(&context_, &InputContext::hint, hint_,
          [hint](const QString& text) { hint->setHint(text); });
  connect(&context_, &InputContext::committed, this, &InputWindow::onCommitted);
  connect(&context_, &InputContext::viewChanged, this, &InputWindow::redrawBeam);

  showWholeModel();
  placeAtSavedPosition();
  if (firstStart) {
    static_cast<HintLabel*>(hint_)->setHint(QString::fromStdString(firstStartHint(
        findDataFolder(QCoreApplication::applicationDirPath().toStdString(), "examples"))));
  }
}

InputWindow::~InputWindow() = default;

void InputWindow::buildCentre() {
  tabs_ = new QTabWidget;
  tabs_->setObjectName(QStringLiteral("tabInput"));
  pages_ = createInputPages(context_, tabs_);
  const char* const captions[] = {
      "Project Identification", "Supports",           "Sections", "Hinges", "Point Loads",
      "Distributed Loads",      "Truck Configuration"};
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    tabs_->addTab(pages_[i], QString::fromLatin1(captions[i]));
  }
  tabs_->tabBar()->setMouseTracking(true);
  tabs_->tabBar()->installEventFilter(this);
  connect(tabs_, &QTabWidget::currentChanged, this, &InputWindow::redrawBeam);
  auto* sections = static_cast<SectionsPage*>(pages_[tabIndex(InputTab::Sections)]);
  connect(sections, &SectionsPage::rowMenuAboutToShow, this,
          [this, sections](QMenu* menu, int row) {
            tolva_->addRowMenuItems(menu, row);
            // A paste changes the section's cells and maybe the modulus: show them again after it.
            if (auto* paste = menu->findChild<QAction*>(QStringLiteral("pasteTolvaData"))) {
              connect(paste, &QAction::triggered, sections, &SectionsPage::refill);
            }
          });

  beam_ = new DisplayListView;
  beam_->setObjectName(QStringLiteral("vsdrawBeam"));
  beam_->setMinimumHeight(twipsToPixels(1950, *this));
  beam_->setBuilder([this](int width, int height) {
    const int tab = tabs_->currentIndex();
    drawing::BeamDiagramState state;
    state.refLinePos = context_.refLinePos();
    state.activeTruck = context_.activeTruck();
    state.highlight =
        tab >= 0 ? drawing::highlightOfTab(static_cast<InputTab>(tab)) : drawing::Highlight::None;
    state.row = tab >= 0 ? pages_[static_cast<std::size_t>(tab)]->currentRow() : 0;
    return drawing::drawBeamDiagram(model_, state, width, height);
  });
  beam_->setMouseTracking(true);
  beam_->installEventFilter(this);
  refLine_ = new ReferenceLineBar(context_);

  auto* lower = new QWidget;
  auto* lowerLayout = new QVBoxLayout(lower);
  lowerLayout->setContentsMargins(0, 0, 0, 0);
  lowerLayout->addWidget(beam_, 1);
  lowerLayout->addWidget(refLine_);

  auto* splitter = new QSplitter(Qt::Vertical);
  splitter->addWidget(tabs_);
  splitter->addWidget(lower);
  splitter->setStretchFactor(0, 3);
  splitter->setStretchFactor(1, 2);
  splitter->setChildrenCollapsible(false);
  setCentralWidget(splitter);
  setTabOrder(tabs_, refLine_);
}

void InputWindow::placeAtSavedPosition() {
  // The window starts at its customary size, but wide enough that every tab's caption shows.
  const int tabsWidth = tabs_->tabBar()->sizeHint().width() + 16;
  resize(std::max(twipsToPixels(kStartWidth, *this), tabsWidth) +
             (live_->isHidden() ? 0 : live_->sizeHint().width()),
         twipsToPixels(kStartHeight, *this));
  const QPoint saved(twipsToPixels(settings_.windowPlacement.inputLeft, *this),
                     twipsToPixels(settings_.windowPlacement.inputTop, *this));
  // A position on a screen that is no longer there would hide the window.
  if (QGuiApplication::screenAt(saved + QPoint(20, 20)) != nullptr) {
    move(saved);
  }
}

void InputWindow::widenForLivePane() {
  if (isMaximized() || isFullScreen()) {
    return;
  }
  resize(width() + live_->sizeHint().width(), height());
}

void InputWindow::showTab(InputTab tab) {
  tabs_->setCurrentIndex(tabIndex(tab));
}

void InputWindow::showWholeModel() {
  if (const int active = activeTruckOfReplacedModel(model_, context_.activeTruck());
      active != context_.activeTruck()) {
    context_.setActiveTruck(active);
  }
  for (InputPage* page : pages_) {
    page->refill();
  }
  updateTitle();
  updateRecentFiles();
  showUnitsMenu(model_.unitSystem);
  updateUndoActions();
  redrawBeam();
  live_->projectChanged();
}

void InputWindow::toFirstCells() {
  for (InputGrid* grid : findChildren<InputGrid*>()) {
    grid->setCurrentItemCell(1, 1);
    grid->scrollToTop();
  }
  redrawBeam();
}

void InputWindow::onCommitted() {
  history_.record(model_);
  updateUndoActions();
  redrawBeam();
  live_->projectChanged();
}

void InputWindow::redrawBeam() {
  beam_->refresh();
}

void InputWindow::updateTitle() {
  setWindowTitle(QString::fromStdString(session_.title()));
}

void InputWindow::closeEvent(QCloseEvent* event) {
  if (!confirmReplace()) {
    event->ignore();
    return;
  }
  const QPoint at = frameGeometry().topLeft();
  settings_.windowPlacement.inputLeft = pixelsToTwips(at.x(), *this);
  settings_.windowPlacement.inputTop = pixelsToTwips(at.y(), *this);
  if (const auto failure = shutDown(places_, model_, settings_)) {
    prompter_.message(QString::fromStdString(*failure));
  }
  event->accept();
}

void InputWindow::dragEnterEvent(QDragEnterEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  if (urls.size() == 1 && urls.first().isLocalFile()) {
    event->acceptProposedAction();
  }
}

void InputWindow::dropEvent(QDropEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  if (urls.size() == 1 && urls.first().isLocalFile()) {
    event->acceptProposedAction();
    openProject(urls.first().toLocalFile());
  }
}

bool InputWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == tabs_->tabBar()) {
    if (event->type() == QEvent::MouseMove) {
      context_.showHint(QString());
    } else if (event->type() == QEvent::ToolTip) {
      // The tab strip names the tab under the pointer.
      auto* help = static_cast<QHelpEvent*>(event);
      const int index = tabs_->tabBar()->tabAt(help->pos());
      const QString tip = index >= 0 ? tabs_->tabText(index) : QString();
      if (tip.isEmpty()) {
        QToolTip::hideText();
      } else {
        QToolTip::showText(help->globalPos(), tip, tabs_->tabBar());
      }
      return true;
    }
  } else if (watched == beam_ && event->type() == QEvent::MouseMove) {
    context_.showHint(QString::fromStdString(hintText(HintTarget::BeamDiagram)));
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace tev::gui
