#include "ui/results/animated_run.h"

#include <QApplication>
#include <QKeyEvent>
#include <exception>
#include <stdexcept>
#include <thread>

namespace tev::gui {

namespace {

// About 30 frames a second.
constexpr int kFrameIntervalMs = 33;

bool isUserInput(QEvent::Type type) {
  switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
    case QEvent::Close:
      return true;
    default:
      return false;
  }
}

}  // namespace

AnimatedRun::AnimatedRun(const BeamModel& model, const RunSettings& settings, QObject* parent)
    : QObject(parent), model_(model), settings_(settings) {
  connect(&timer_, &QTimer::timeout, this, &AnimatedRun::takeFrame);
}

AnimatedRun::~AnimatedRun() = default;

AnimatedRun::Outcome AnimatedRun::run(RunResults& results) {
  stop_ = false;
  frameWanted_ = true;
  Outcome outcome;
  qApp->installEventFilter(this);
  timer_.start(paced_ ? 0 : kFrameIntervalMs);
  std::thread worker([&] {
    const RunProgress progress = [&](long done, long planned) {
      return onPosition(results, done, planned);
    };
    try {
      outcome.status = runAnalysis(model_, settings_, results, progress, RunEngine::Fast, 1);
    } catch (const std::exception& refused) {
      results = RunResults{};
      outcome.status = RunStatus::Aborted;
      outcome.refusal = refused.what();
    }
    QMetaObject::invokeMethod(&loop_, &QEventLoop::quit, Qt::QueuedConnection);
  });
  loop_.exec();
  worker.join();
  timer_.stop();
  qApp->removeEventFilter(this);
  {
    // A frame still waiting belongs to a run that is over.
    const std::lock_guard lock(mutex_);
    frameWaiting_ = false;
  }
  return outcome;
}

bool AnimatedRun::onPosition(const RunResults& results, long done, long planned) {
  if (stop_) {
    return false;
  }
  if (paced_ || frameWanted_.exchange(false)) {
    std::unique_lock lock(mutex_);
    frame_.truck = results.currentTruck;
    frame_.direction = results.truckDirection;
    frame_.frontAxlePos = results.frontAxlePos;
    frame_.axles = results.axles;
    frame_.stationDist = results.stationDist;
    frame_.shear = results.shear;
    frame_.moment = results.moment;
    frame_.deflection = results.deflection;
    frame_.maxShear = results.diagramMaxShear;
    frame_.maxMoment = results.diagramMaxMoment;
    frame_.maxDeflection = results.diagramMaxDeflection;
    frame_.done = done;
    frame_.planned = planned;
    frameWaiting_ = true;
    if (paced_) {
      taken_.wait(lock, [&] { return !frameWaiting_ || stop_; });
    }
  }
  return !stop_;
}

void AnimatedRun::takeFrame() {
  RunFrame frame;
  {
    const std::lock_guard lock(mutex_);
    if (!frameWaiting_) {
      return;
    }
    frame = frame_;
  }
  Q_EMIT frameReady(frame);
  {
    const std::lock_guard lock(mutex_);
    frameWaiting_ = false;
  }
  taken_.notify_all();
  frameWanted_ = true;
}

bool AnimatedRun::eventFilter(QObject* watched, QEvent* event) {
  if (!isUserInput(event->type())) {
    return QObject::eventFilter(watched, event);
  }
  if (event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    stop_ = true;
    taken_.notify_all();
  }
  // An event swallowed here must not count as accepted: a window asked to close stays open.
  event->ignore();
  return true;
}

}  // namespace tev::gui
