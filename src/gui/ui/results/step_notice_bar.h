#pragma once

#include <QFrame>
#include <atomic>
#include <memory>

#include "core/engine/run_results.h"
#include "core/influence/latest_task_runner.h"
#include "core/model/beam_model.h"

class QLabel;
class QPushButton;

namespace tev::gui {

// The notice above the result tables after a stepped truck run whose sweep step falls short of
// what the trucks reach between the steps: what falls short, where and by how much, and a button
// to run again with exact envelopes. The check runs on a thread of its own; the bar stays hidden
// until it finds a shortfall worth telling.
class StepNoticeBar : public QFrame {
  Q_OBJECT

 public:
  explicit StepNoticeBar(QWidget* parent = nullptr);
  ~StepNoticeBar() override;

  // Hides the notice and drops a check still running.
  void clear();
  // Hides the notice and checks the run anew (nothing to check after an exact run or a run
  // without trucks).
  void check(const BeamModel& model, const RunResults& results);
  bool checkPending() const { return pending_; }
  // The notice shown, its heading and lines; empty while hidden.
  QString text() const;

 Q_SIGNALS:
  void exactRunWanted();
  // The check is over, with or without a notice.
  void checked();

 private:
  void takeNotice(quint64 generation, const QString& notice);

  QLabel* heading_;
  QLabel* text_;  // a line for each quantity that falls short
  QPushButton* rerun_;
  bool pending_ = false;
  quint64 generation_ = 0;
  // Tells a check still running that its window has moved on or is closing.
  std::shared_ptr<std::atomic<bool>> cancel_;
  influence::LatestTaskRunner runner_;  // last: its thread ends before the rest goes
};

}  // namespace tev::gui
