#include "gui/ui/input/live_results_pane.h"

#include <QAction>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QEventLoop>
#include <QLabel>
#include <QStackedWidget>
#include <QTimer>

#include "core/influence/latest_task_runner.h"
#include "gui/widgets/display_list_view.h"

namespace tev::gui {

namespace {

constexpr std::array<const char*, 2> kViewNames{"liveMoment", "liveShear"};

// How often the progress of a long computation is shown.
constexpr int kProgressIntervalMs = 250;

// The smallest surface on which a diagram and its title still read.
constexpr QSize kLeastSize(320, 130);

}  // namespace

LiveResultsPane::LiveResultsPane(const BeamModel& model, const RunSettings& run, QWidget* parent)
    : QDockWidget(QStringLiteral("Live Results"), parent),
      model_(model),
      run_(run),
      runner_(std::make_unique<influence::LatestTaskRunner>()) {
  setObjectName(QStringLiteral("dockLiveResults"));
  QAction* toggle = toggleViewAction();
  toggle->setText(QStringLiteral("&Live Results"));
  toggle->setObjectName(QStringLiteral("mnuLiveResults"));
  toggle->setShortcut(QKeySequence(QStringLiteral("Ctrl+L")));
  // Turned on, the entry changes before the pane shows (its Show event sets it too, once shown);
  // turned off, after the pane was hidden. The window's own hiding may clear the entry as well.
  connect(toggle, &QAction::toggled, this, [this](bool on) {
    if (on && isHidden()) {
      Q_EMIT switchedByUser(true);
    }
  });
  connect(toggle, &QAction::triggered, this, [this](bool on) {
    if (!on) {
      Q_EMIT switchedByUser(false);
    }
  });

  heading_ = new QLabel;
  heading_->setObjectName(QStringLiteral("lblLiveHeading"));
  updatingLabel_ = new QLabel;
  updatingLabel_->setObjectName(QStringLiteral("lblLiveUpdating"));
  updatingLabel_->setVisible(false);
  progressTimer_ = new QTimer(this);
  progressTimer_->setInterval(kProgressIntervalMs);
  connect(progressTimer_, &QTimer::timeout, this, &LiveResultsPane::showProgress);
  auto* top = new QHBoxLayout;
  top->addWidget(heading_);
  top->addStretch();
  top->addWidget(updatingLabel_);

  message_ = new QLabel;
  message_->setObjectName(QStringLiteral("lblLiveMessage"));
  message_->setWordWrap(true);
  message_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  message_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  diagramsPage_ = new QWidget;
  diagramsLayout_ = new QBoxLayout(QBoxLayout::TopToBottom, diagramsPage_);
  diagramsLayout_->setContentsMargins(0, 0, 0, 0);
  for (std::size_t k = 0; k < views_.size(); ++k) {
    views_[k] = new DisplayListView;
    views_[k]->setObjectName(QString::fromLatin1(kViewNames[k]));
    views_[k]->setMinimumSize(kLeastSize);
    diagramsLayout_->addWidget(views_[k], 1);
  }
  stack_ = new QStackedWidget;
  stack_->addWidget(message_);
  stack_->addWidget(diagramsPage_);

  auto* contents = new QWidget;
  auto* layout = new QVBoxLayout(contents);
  layout->setContentsMargins(4, 2, 4, 4);
  layout->addLayout(top);
  layout->addWidget(stack_, 1);
  setWidget(contents);
  connect(this, &QDockWidget::dockLocationChanged, this, &LiveResultsPane::followDockArea);
}

LiveResultsPane::~LiveResultsPane() {
  // The computation under way stops at its next question and is waited for, so that it never
  // reports to a pane that is gone.
  ++newest_;
  runner_.reset();
}

QSize LiveResultsPane::sizeHint() const {
  return {minimumSizeHint().width(), QDockWidget::sizeHint().height()};
}

void LiveResultsPane::projectChanged() {
  if (isVisible()) {
    start();
  } else {
    // Stops a computation under way; the next showing starts the newest.
    outdated_ = true;
    ++newest_;
    setUpdating(false);
  }
}

void LiveResultsPane::waitForNewest() {
  while (updating_) {
    QEventLoop loop;
    connect(this, &LiveResultsPane::updated, &loop, &QEventLoop::quit);
    loop.exec();
  }
}

void LiveResultsPane::showEvent(QShowEvent* event) {
  QDockWidget::showEvent(event);
  if (outdated_) {
    start();
  }
}

void LiveResultsPane::closeEvent(QCloseEvent* event) {
  QDockWidget::closeEvent(event);
  if (event->isAccepted()) {
    Q_EMIT switchedByUser(false);
  }
}

void LiveResultsPane::start() {
  outdated_ = false;
  const std::uint64_t state = ++newest_;
  done_ = planned_ = 0;
  setUpdating(true);
  runner_->submit([this, state, model = model_, run = run_] {
    auto live = drawing::computeLiveResults(model, run, [this, state](long done, long planned) {
      if (newest_ != state) {
        return false;
      }
      done_ = done;
      planned_ = planned;
      return true;
    });
    if (!live) {
      return;
    }
    QMetaObject::invokeMethod(
        this,
        [this, state, shared = std::make_shared<const drawing::LiveResults>(std::move(*live))] {
          receive(state, shared);
        },
        Qt::QueuedConnection);
  });
}

void LiveResultsPane::receive(std::uint64_t state,
                              std::shared_ptr<const drawing::LiveResults> live) {
  if (state != newest_) {
    return;  // an older state's, overtaken by a change since
  }
  shown_ = std::move(live);
  setUpdating(false);
  heading_->setText(QString::fromStdString(drawing::liveHeading(*shown_)));
  if (!shown_->message.empty()) {
    message_->setText(QString::fromStdString(shown_->message));
    stack_->setCurrentWidget(message_);
  } else {
    for (std::size_t k = 0; k < views_.size(); ++k) {
      views_[k]->setBuilder(
          [live = shown_, q = drawing::kLiveQuantities[k]](int width, int height) {
            return drawing::drawLiveDiagram(*live, q, width, height);
          });
    }
    stack_->setCurrentWidget(diagramsPage_);
  }
  Q_EMIT updated();
}

void LiveResultsPane::setUpdating(bool updating) {
  updating_ = updating;
  if (updating) {
    showProgress();
    progressTimer_->start();
  } else {
    progressTimer_->stop();
  }
  updatingLabel_->setVisible(updating);
}

void LiveResultsPane::showProgress() {
  updatingLabel_->setText(QString::fromStdString(drawing::liveUpdatingText(done_, planned_)));
}

void LiveResultsPane::followDockArea(Qt::DockWidgetArea area) {
  // Beside the tables the diagrams stand one above the other, below or above them side by side.
  const bool beside = area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea;
  diagramsLayout_->setDirection(beside ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
}

}  // namespace tev::gui
