#pragma once

#include <cstddef>
#include <deque>

#include "core/model/beam_model.h"

namespace tev {

// Undo and redo of the committed changes of the model, by whole-model snapshots. The present
// state is the last snapshot recorded; undo steps back to the one before it.
class UndoHistory {
 public:
  explicit UndoHistory(std::size_t steps = 200) : steps_(steps) {}

  // Forgets every step and takes `model` as the present state (a new or opened project).
  void reset(const BeamModel& model);
  // Takes `model` as the new present state after a committed change; a model equal to the present
  // state is no step. Clears what could be redone. The oldest step goes when there are too many.
  void record(const BeamModel& model);

  bool canUndo() const { return present_ > 0; }
  bool canRedo() const { return present_ + 1 < states_.size(); }
  // Steps back or forward and returns the state to show. Only when canUndo() / canRedo().
  const BeamModel& undo();
  const BeamModel& redo();

 private:
  std::size_t steps_;
  std::deque<BeamModel> states_;
  std::size_t present_ = 0;
};

}  // namespace tev
