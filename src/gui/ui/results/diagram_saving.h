#pragma once

#include <QMenu>
#include <QObject>
#include <QString>
#include <array>

#include "core/drawing/display_list.h"
#include "core/engine/run_results.h"
#include "core/model/beam_model.h"
#include "gui/common/prompter.h"

namespace tev::gui {

class ResultDiagramsPanel;
class InfluenceView;

// Saving the Results Window's diagrams as SVG or PNG files: the "Save &Diagram" menu with an entry
// per diagram, and "Save Diagram As..." on each surface's context menu. A diagram is saved as its
// surface shows it (the truck and the marker of a selected row included) at the printed report's
// size, with what the screen leaves to the pointer: its extremes labelled with their values,
// stations and units, or for the beam a scale of distances.
class DiagramSaving : public QObject {
  Q_OBJECT

 public:
  enum class Diagram { Beam, Shear, Moment, Deflection, InfluenceLine };

  DiagramSaving(const BeamModel& model, const RunResults& results,
                const ResultDiagramsPanel& diagrams, const InfluenceView& influence,
                Prompter& prompter, QString projectPath, QWidget* window);

  QMenu* menu() const { return menu_; }

  // Asks for the file name (".svg" or ".png") and writes the diagram there; a failure is told.
  void save(Diagram diagram);
  // The diagram as it is saved.
  drawing::DisplayList saved(Diagram diagram) const;

 private:
  const BeamModel& model_;
  const RunResults& results_;
  const ResultDiagramsPanel& diagrams_;
  const InfluenceView& influence_;
  Prompter& prompter_;
  QString projectPath_;
  QMenu* menu_;
};

}  // namespace tev::gui
