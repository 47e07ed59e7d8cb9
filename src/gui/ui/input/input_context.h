#pragma once

#include <QObject>
#include <QString>

#include "core/model/beam_model.h"
#include "gui/common/prompter.h"

namespace tev::gui {

// What the parts of the Input Window share: the one project, the Prompter, the reference line and
// the active truck. Parts change the model only through the core and then say so here, so that
// the window redraws the beam, records an undo step and marks the project as changed.
class InputContext : public QObject {
  Q_OBJECT

 public:
  InputContext(BeamModel& model, Prompter& prompter) : model_(model), prompter_(prompter) {}

  BeamModel& model() { return model_; }
  const BeamModel& model() const { return model_; }
  Prompter& prompter() { return prompter_; }

  // Position of the reference line, in the project's unit of length; not part of the project.
  float refLinePos() const { return refLinePos_; }
  void setRefLinePos(float pos) {
    refLinePos_ = pos;
    Q_EMIT viewChanged();
  }

  // The truck whose axles the Truck Configuration tab shows, 1 .. numTrucks; 0 when there is none.
  int activeTruck() const { return activeTruck_; }
  void setActiveTruck(int truck) {
    activeTruck_ = truck;
    Q_EMIT viewChanged();
  }

  // A part committed a change of the model (a cell, a field, a count, a row command, a loaded
  // truck or series).
  void notifyCommitted() { Q_EMIT committed(); }
  // Only what the beam diagram shows changed: the current row, the tab, the reference line.
  void notifyViewChanged() { Q_EMIT viewChanged(); }
  // The status-bar hint for what the pointer is over; an empty text clears it.
  void showHint(const QString& text) { Q_EMIT hint(text); }

 Q_SIGNALS:
  void committed();
  void viewChanged();
  void hint(const QString& text);

 private:
  BeamModel& model_;
  Prompter& prompter_;
  float refLinePos_ = 0.0f;
  int activeTruck_ = 0;
};

}  // namespace tev::gui
