#include "core/input/undo_history.h"

namespace tev {

void UndoHistory::reset(const BeamModel& model) {
  states_.clear();
  states_.push_back(model);
  present_ = 0;
}

void UndoHistory::record(const BeamModel& model) {
  if (states_.empty()) {
    reset(model);
    return;
  }
  if (states_[present_] == model) {
    return;
  }
  states_.erase(states_.begin() + static_cast<std::ptrdiff_t>(present_) + 1, states_.end());
  states_.push_back(model);
  if (states_.size() > steps_ + 1) {
    states_.pop_front();
  }
  present_ = states_.size() - 1;
}

const BeamModel& UndoHistory::undo() {
  return states_[--present_];
}

const BeamModel& UndoHistory::redo() {
  return states_[++present_];
}

}  // namespace tev
