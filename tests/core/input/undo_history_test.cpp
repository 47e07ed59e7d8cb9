/*
 * Exercises UndoHistory, which keeps whole BeamModel snapshots. reset sets the starting state with
 * nothing to undo. record adds a step only when the model differs from the current one, and a
 * record after an undo drops the redo steps. A capacity passed to the constructor keeps only the
 * newest steps.
 */
#include "core/input/undo_history.h"

#include <gtest/gtest.h>

namespace tev {
namespace {

BeamModel withModulus(float e) {
  BeamModel m;
  initNewProject(m);
  m.modulusE = e;
  return m;
}

TEST(UndoHistory, StepsBackAndForthThroughRecordedChanges) {
  UndoHistory history;
  history.reset(withModulus(1));
  EXPECT_FALSE(history.canUndo());
  history.record(withModulus(2));
  history.record(withModulus(2));  // no change, no step
  history.record(withModulus(3));
  EXPECT_EQ(history.undo(), withModulus(2));
  EXPECT_EQ(history.undo(), withModulus(1));
  EXPECT_FALSE(history.canUndo());
  EXPECT_EQ(history.redo(), withModulus(2));
  // A new change after an undo drops what could have been redone.
  history.record(withModulus(9));
  EXPECT_FALSE(history.canRedo());
  EXPECT_EQ(history.undo(), withModulus(2));
}

TEST(UndoHistory, KeepsTheNewestStepsWhenFull) {
  UndoHistory history(3);
  history.reset(withModulus(0));
  for (int i = 1; i <= 5; ++i) {
    history.record(withModulus(static_cast<float>(i)));
  }
  // With capacity 3, states 0 through 5 leave 5 current and three undo steps to 4, 3 and 2; states
  // 1 and 0 are dropped.
  EXPECT_EQ(history.undo(), withModulus(4));
  EXPECT_EQ(history.undo(), withModulus(3));
  EXPECT_EQ(history.undo(), withModulus(2));
  EXPECT_FALSE(history.canUndo());
}

}  // namespace
}  // namespace tev
