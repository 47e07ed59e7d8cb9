#pragma once

#include <QEventLoop>
#include <QObject>
#include <QTimer>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "core/engine/analysis_run.h"
#include "core/engine/run_results.h"
#include "core/model/beam_model.h"
#include "core/model/settings.h"

namespace tev::gui {

// One truck position as the animation draws it, held for the window: the run's state of that
// position (the truck, its direction, front-axle position and axles on the beam, the stations
// with shear, moment and deflection, the fixed scales of the diagrams) and how far the run has
// come.
struct AnimationFrame {
  RunResults position;
  long done = 0;
  long planned = 0;
};

// Runs the analysis on a worker thread while the window stays responsive to painting: the latest
// truck position is handed over about 30 times a second (the engine never waits on drawing), or
// for exact envelopes, which move no truck in steps, how many rows are done,
// Escape stops the run at its next position, and no other input reaches any window until the run
// has ended.
class AnimatedRun : public QObject {
  Q_OBJECT

 public:
  struct Outcome {
    RunStatus status = RunStatus::Completed;
    std::string failure;  // a refusal or an internal error that ended the run; empty otherwise
  };

  AnimatedRun(const BeamModel& model, const RunSettings& settings, QObject* parent = nullptr);
  ~AnimatedRun() override;

  // Runs to the end in a local event loop and fills `results` (empty unless Completed).
  Outcome run(RunResults& results);

  // Every position becomes a frame and the engine waits until the window has taken it: a slow
  // motion run in which an Escape pressed at a given frame stops the run right there.
  void setPaced(bool paced) { paced_ = paced; }

 Q_SIGNALS:
  void frameReady(const tev::gui::AnimationFrame& frame);
  void progressed(long done, long planned);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void keepFrame(const RunFrame& frame, const RunResults& results);
  void takeFrame();

  const BeamModel& model_;
  const RunSettings& settings_;
  bool paced_ = false;
  QEventLoop loop_;
  QTimer timer_;

  std::atomic<bool> stop_{false};
  std::atomic<bool> frameWanted_{true};
  std::atomic<long> done_{0};
  std::atomic<long> planned_{0};
  std::mutex mutex_;
  std::condition_variable taken_;
  bool frameWaiting_ = false;  // guarded by mutex_
  AnimationFrame frame_;       // guarded by mutex_
};

}  // namespace tev::gui
