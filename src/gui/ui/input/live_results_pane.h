#pragma once

#include <QDockWidget>
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>

#include "core/drawing/live_results.h"
#include "core/model/beam_model.h"
#include "core/model/settings.h"

class QBoxLayout;
class QLabel;
class QStackedWidget;
class QTimer;

namespace tev::influence {
class LatestTaskRunner;
}

namespace tev::gui {

class DisplayListView;

// The key under which the user's choices remember whether the pane is on.
inline constexpr const char* kLiveResultsChoice = "view/liveResults";

// The Input Window's live results pane (`dockLiveResults`): the moment and shear diagrams of the
// project as it stands, or the message of why there are none. While the pane is on, every change
// starts a computation on a thread of its own; a change while one runs stops it and starts the
// newest, and what an older state gave is never shown.
class LiveResultsPane : public QDockWidget {
  Q_OBJECT

 public:
  // `model` and `run` are copied when a computation starts, on this thread.
  LiveResultsPane(const BeamModel& model, const RunSettings& run, QWidget* parent = nullptr);
  ~LiveResultsPane() override;

  // The project or the run settings changed: computes again at once while the pane shows, else
  // when it shows next.
  void projectChanged();

  // The results on show; nothing before the first arrive.
  const drawing::LiveResults* shown() const { return shown_.get(); }
  // Whether a state not yet on show is being computed.
  bool isUpdating() const { return updating_; }
  // Returns once the newest state is on show, handling events meanwhile (for the screenshot mode,
  // tests and benchmarks, which have no user to wait).
  void waitForNewest();
  DisplayListView* diagram(std::size_t k) const { return views_[k]; }
  // As narrow as the diagrams allow, so that the tables keep their room.
  QSize sizeHint() const override;

 Q_SIGNALS:
  // The newest state's diagrams or message are on show.
  void updated();
  // The user turns the pane on or off: on by its View menu entry or the entry's key, just before
  // the pane shows; off by the entry, its key or the pane's close button, just after it hid.
  void switchedByUser(bool on);

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void start();
  void receive(std::uint64_t state, std::shared_ptr<const drawing::LiveResults> live);
  void setUpdating(bool updating);
  void showProgress();
  void followDockArea(Qt::DockWidgetArea area);

  const BeamModel& model_;
  const RunSettings& run_;
  // The number of the newest state; a computation for an older one stops at its next question.
  std::atomic<std::uint64_t> newest_{0};
  // How far the newest state's run has come: truck positions solved and planned.
  std::atomic<long> done_{0};
  std::atomic<long> planned_{0};
  QTimer* progressTimer_ = nullptr;
  bool outdated_ = true;  // changed since the last computation started
  bool updating_ = false;
  std::shared_ptr<const drawing::LiveResults> shown_;

  QLabel* heading_ = nullptr;
  QLabel* updatingLabel_ = nullptr;
  QLabel* message_ = nullptr;
  QWidget* diagramsPage_ = nullptr;
  QBoxLayout* diagramsLayout_ = nullptr;
  QStackedWidget* stack_ = nullptr;
  std::array<DisplayListView*, drawing::kLiveQuantities.size()> views_{};
  std::unique_ptr<influence::LatestTaskRunner> runner_;
};

}  // namespace tev::gui
