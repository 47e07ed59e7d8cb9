#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/engine/run_results.h"
#include "core/influence/latest_task_runner.h"
#include "core/influence/row_influence.h"
#include "core/influence/step_check.h"
#include "core/model/beam_model.h"
#include "core/results/result_headings.h"
#include "gui/widgets/display_list_view.h"

namespace tev::gui {

// The Influence Line view of the Results Window (`vsdrawInfluence`): for the selected row of a
// result table, the influence line of its quantity at its station (reactions: at its support)
// with the truck behind the row standing on it, the row's value as the fixed loads plus that
// truck, and the sweep-step check of the row. The line shows at once; the check, which searches
// every truck, runs on a thread of its own and shows when ready, a newer row superseding it.
class InfluenceView : public QWidget {
  Q_OBJECT

 public:
  // `results` is read only after prepare().
  InfluenceView(const BeamModel& model, const RunResults& results, QWidget* parent = nullptr);
  ~InfluenceView() override;

  // After a completed run: the basis of the beam's lines, built once, and the results the checks
  // read. Shows no row.
  void prepare();
  // Shows row `row` (from 1) of the table of `quantity`; after a truck run its bound `bound`.
  void showRow(Quantity quantity, Bound bound, int row);
  // Shows no row, only the hint to select one.
  void clear();

  // The row shown, if any.
  const std::optional<influence::RowInfluence>& row() const { return row_; }
  // The row's check is still to come.
  bool checkPending() const { return pending_; }
  DisplayListView* surface() const { return surface_; }

 Q_SIGNALS:
  // What the line gives under the pointer; empty off the beam.
  void pointerText(const QString& text);
  void pointerLeft();
  // The left button went down over the line at `distance` along the beam.
  void clickedAt(tev::Quantity quantity, float distance);
  // The check of the row shown is on screen.
  void checkShown();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  using Checks = std::array<influence::StepCheck, 2>;
  void showCheck();
  void takeCheck(std::pair<int, int> key, const Checks& checks);
  void onPointerMoved(QPointF point);
  float distanceAt(QPointF point) const;

  const BeamModel& model_;
  const RunResults& results_;
  std::shared_ptr<const influence::InfluenceBasis> basis_;
  std::shared_ptr<const RunResults> checked_;  // the copy of a truck run the checks read
  std::vector<float> grid_;
  std::optional<influence::RowInfluence> row_;
  Quantity quantity_ = Quantity::Reaction;
  Bound bound_ = Bound::Upper;
  int index_ = 0;
  // Both bounds of every row checked so far, by quantity and row: a switch of bound or a
  // return to a row shows its check at once, and the check of a row the user has left is kept
  // but not shown.
  std::map<std::pair<int, int>, Checks> checks_;
  bool pending_ = false;
  bool checkWanted_ = false;  // the row's check waits until the view shows

  DisplayListView* surface_;
  QLabel* value_;
  QLabel* check_;
  influence::LatestTaskRunner runner_;  // last: its thread ends before the rest goes
};

}  // namespace tev::gui
