/*
 * Offers each results diagram for saving through a "Save Diagram" menu and through a context-menu
 * action on the diagram's own surface. Both lead to save, which asks for a path, picks SVG or PNG
 * from its extension and writes the display list that saved builds. saved renders the surface at
 * the fixed result-diagram size and adds what the screen leaves out: a distance scale for the
 * beam, value labels for shear, moment and deflection, and influence labels while a row is shown.
 * The influence line can be saved only while the InfluenceView has a row: its menu entry is
 * re-enabled each time the menu opens, and save checks again.
 */
#include "gui/ui/results/diagram_saving.h"

#include <QAction>

#include "core/drawing/diagram_labels.h"
#include "core/drawing/result_diagrams.h"
#include "gui/ui/results/influence_view.h"
#include "gui/ui/results/result_diagrams_panel.h"
#include "paint/display_list_file.h"

namespace tev::gui {

namespace {

// Told when the chosen name has no extension that imageFormatOf recognises; nothing is written
// then.
constexpr const char* kWhichFormat =
    "A diagram is saved as an SVG drawing (.svg) or a PNG image (.png): please give the file name "
    "one of these extensions.";

struct Entry {
  DiagramSaving::Diagram diagram;
  const char* caption;
  const char* objectName;
  const char* fileName;  // the file proposed, after the project's name
};
// save indexes this array by the Diagram value, and the constructor takes its last entry as the
// influence line. The order must therefore match the enum: Beam, Shear, Moment, Deflection,
// InfluenceLine.
constexpr std::array<Entry, 5> kEntries{{
    {DiagramSaving::Diagram::Beam, "&Beam Diagram...", "mnuSaveBeam", "beam"},
    {DiagramSaving::Diagram::Shear, "&Shear Diagram...", "mnuSaveShear", "shear"},
    {DiagramSaving::Diagram::Moment, "&Moment Diagram...", "mnuSaveMoment", "moment"},
    {DiagramSaving::Diagram::Deflection, "D&eflection Diagram...", "mnuSaveDeflection",
     "deflection"},
    {DiagramSaving::Diagram::InfluenceLine, "&Influence Line...", "mnuSaveInfluenceLine",
     "influence-line"},
}};

// InfluenceLine breaks out of the switch, so the influence view's surface is returned after it.
DisplayListView* surfaceOf(const ResultDiagramsPanel& panel, const InfluenceView& influence,
                           DiagramSaving::Diagram diagram) {
  using Surface = ResultDiagramsPanel::Surface;
  switch (diagram) {
    case DiagramSaving::Diagram::Beam:
      return panel.surface(Surface::Beam);
    case DiagramSaving::Diagram::Shear:
      return panel.surface(Surface::Shear);
    case DiagramSaving::Diagram::Moment:
      return panel.surface(Surface::Moment);
    case DiagramSaving::Diagram::Deflection:
      return panel.surface(Surface::Deflection);
    case DiagramSaving::Diagram::InfluenceLine:
      break;
  }
  return influence.surface();
}

}  // namespace

DiagramSaving::DiagramSaving(const BeamModel& model, const RunResults& results,
                             const ResultDiagramsPanel& diagrams, const InfluenceView& influence,
                             Prompter& prompter, QString projectPath, QWidget* window)
    : QObject(window),
      model_(model),
      results_(results),
      diagrams_(diagrams),
      influence_(influence),
      prompter_(prompter),
      projectPath_(std::move(projectPath)),
      menu_(new QMenu(tr("Save &Diagram"), window)) {
  menu_->setObjectName(QStringLiteral("mnuSaveDiagram"));
  for (const Entry& entry : kEntries) {
    QAction* action = menu_->addAction(tr(entry.caption));
    action->setObjectName(QString::fromLatin1(entry.objectName));
    // The diagram is captured by value, so each action saves its own diagram no matter when it
    // fires.
    connect(action, &QAction::triggered, this, [this, d = entry.diagram] { save(d); });
    // The same command on the surface itself, by the right mouse button.
    DisplayListView* surface = surfaceOf(diagrams_, influence_, entry.diagram);
    // Parented to the surface, the action lives and dies with it, and ActionsContextMenu makes a
    // right click list the surface's actions.
    auto* onSurface = new QAction(tr("Save Diagram &As..."), surface);
    onSurface->setObjectName(QStringLiteral("actSaveDiagramAs"));
    connect(onSurface, &QAction::triggered, this, [this, d = entry.diagram] { save(d); });
    surface->addAction(onSurface);
    surface->setContextMenuPolicy(Qt::ActionsContextMenu);
  }
  // The influence line is there to save only while a row's line is shown.
  QAction* influenceEntry = menu_->actions().last();
  connect(menu_, &QMenu::aboutToShow, this,
          [this, influenceEntry] { influenceEntry->setEnabled(influence_.row().has_value()); });
}

drawing::DisplayList DiagramSaving::saved(Diagram diagram) const {
  // The surface is drawn at the report's diagram size, not at its size on screen, so the saved
  // file has the same size however the window is sized.
  drawing::DisplayList list =
      surfaceOf(diagrams_, influence_, diagram)
          ->drawnAt(drawing::kResultDiagramWidth, drawing::kResultDiagramHeight);
  switch (diagram) {
    case Diagram::Beam:
      drawing::addBeamScale(list, model_);
      break;
    case Diagram::Shear:
      drawing::addRunDiagramLabels(list, model_, results_, Quantity::Shear);
      break;
    case Diagram::Moment:
      drawing::addRunDiagramLabels(list, model_, results_, Quantity::Moment);
      break;
    case Diagram::Deflection:
      drawing::addRunDiagramLabels(list, model_, results_, Quantity::Deflection);
      break;
    case Diagram::InfluenceLine:
      // saved can be called directly, so the row is checked here as well as in save.
      if (influence_.row()) {
        drawing::addInfluenceLabels(list, model_, influence_.row()->line, influence_.grid());
      }
      break;
  }
  return list;
}

void DiagramSaving::save(Diagram diagram) {
  if (diagram == Diagram::InfluenceLine && !influence_.row()) {
    return;
  }
  // The enum value is the array index: Moment is 2, which proposes a file ending in "moment".
  const char* name = kEntries[static_cast<std::size_t>(diagram)].fileName;
  const QString path = prompter_.saveFile(
      kDiagramFiles, QString::fromStdString(diagramFileProposal(projectPath_.toStdString(), name)));
  if (path.isEmpty()) {
    return;
  }
  const auto format = imageFormatOf(path.toStdString());
  if (!format) {
    prompter_.message(QString::fromLatin1(kWhichFormat));
    return;
  }
  // writeImageFile gives a message only on failure; a successful save tells nothing.
  if (const auto failure = writeImageFile(saved(diagram), path.toStdString(), *format)) {
    prompter_.message(QString::fromStdString(*failure));
  }
}

}  // namespace tev::gui
