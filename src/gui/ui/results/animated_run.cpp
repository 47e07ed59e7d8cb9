#include "gui/ui/results/animated_run.h"

#include <QApplication>
#include <QKeyEvent>
#include <exception>
#include <stdexcept>
#include <thread>

#include "core/influence/exact_envelopes.h"
#include "core/influence/live_load_run.h"
#include "core/results/run_failure.h"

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
  done_ = planned_ = 0;
  Outcome outcome;
  qApp->installEventFilter(this);
  timer_.start(paced_ ? 0 : kFrameIntervalMs);
  std::thread worker([&] {
    const RunProgress goOn = [&](long, long) { return !stop_; };
    const RunFrames frames{[&] { return paced_ || frameWanted_.load(std::memory_order_relaxed); },
                           [&](const RunFrame& frame) { keepFrame(frame, results); }};
    // An exact run, and the run of a live-load model, show no frames: they report the work done
    // instead.
    const RunProgress counted = [&](long done, long planned) {
      done_ = done;
      planned_ = planned;
      return !stop_;
    };
    try {
      outcome.status = settings_.exactEnvelopes
                           ? influence::runExactAnalysis(model_, settings_, results, counted, 0)
                           : influence::runSteppedAnalysis(model_, settings_, results,
                                                           model_.liveLoad.empty() ? goOn : counted,
                                                           RunEngine::Fast, 1, frames);
    } catch (const std::exception& failure) {
      results = RunResults{};
      outcome.status = RunStatus::Aborted;
      outcome.failure = runFailureMessage(failure);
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

// On the worker thread, between positions: copies the frame (its station arrays live only during
// the call) with the fixed scales of the run, and in slow motion waits until the window took it.
void AnimatedRun::keepFrame(const RunFrame& frame, const RunResults& results) {
  frameWanted_ = false;
  std::unique_lock lock(mutex_);
  RunResults& position = frame_.position;
  position.truckRun = true;
  position.beamLength = results.beamLength;
  position.currentTruck = frame.truck;
  position.truckDirection = frame.direction;
  position.frontAxlePos = frame.frontAxlePos;
  position.axles = frame.axles != nullptr ? *frame.axles : AxlesOnBeam{};
  position.numStations = static_cast<int>(frame.stationDist.size());
  // Station arrays are indexed from 1.
  const auto fromOne = [](std::vector<float>& to, std::span<const float> from) {
    to.assign(1, 0.0f);
    to.insert(to.end(), from.begin(), from.end());
  };
  fromOne(position.stationDist, frame.stationDist);
  fromOne(position.shear, frame.shear);
  fromOne(position.moment, frame.moment);
  fromOne(position.deflection, frame.deflection);
  position.diagramMaxShear = results.diagramMaxShear;
  position.diagramMaxMoment = results.diagramMaxMoment;
  position.diagramMaxDeflection = results.diagramMaxDeflection;
  frame_.done = frame.done;
  frame_.planned = frame.planned;
  frameWaiting_ = true;
  if (paced_) {
    taken_.wait(lock, [&] { return !frameWaiting_ || stop_; });
  }
}

void AnimatedRun::takeFrame() {
  if (settings_.exactEnvelopes) {
    if (planned_ > 0) {
      Q_EMIT progressed(done_, planned_);
    }
    return;
  }
  AnimationFrame frame;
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
