#pragma once

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QString>
#include <QTabWidget>
#include <array>

#include "core/engine/run_results.h"
#include "core/model/beam_model.h"
#include "core/model/settings.h"
#include "core/output/results_export.h"
#include "core/results/result_headings.h"
#include "gui/common/prompter.h"

namespace tev::gui {

class ResultTab;
class ResultDiagramsPanel;
class InfluenceView;
class DiagramSaving;
class StepNoticeBar;
struct AnimationFrame;

// The Results Window: runs the analysis as it opens, then shows the five result tables, the beam
// and the shear, moment and deflection diagrams or in their place the Influence Line view of the
// selected row, and offers export, print preview, the diagram increment and the diagnostic
// windows. The results live as long as the window.
class ResultsWindow : public QMainWindow {
  Q_OBJECT

 public:
  ResultsWindow(const BeamModel& model, Settings& settings, RunSettings& runSettings,
                Prompter& prompter, QString projectPath, QWidget* parent = nullptr);
  ~ResultsWindow() override;

  // Runs the analysis while the window opens (the status line in bold, the window's placement
  // and caption, the animation of a truck run, Escape). Returns false when the run ended without
  // results (singular system, refused, Escape), after its message; the window has then closed
  // itself. When it returns true the window shows the final tables and diagrams, so grab() gives
  // the finished Results Window.
  bool runAnalysis();
  // Runs the analysis again with exact envelopes, whatever the Run command chose; as runAnalysis.
  bool runExactAgain();
  // Selects the tab of `q` and, after a truck run, the upper or lower bound on it.
  void showTab(Quantity q, bool lower);
  // The Influence Line view in place of the four diagrams, or the diagrams again.
  void showInfluenceLine(bool shown);
  // Selects row `row` (from 1) of the tab shown, as a click on it does.
  void selectRow(int row);

  const RunResults& results() const { return results_; }
  ResultDiagramsPanel* diagrams() const { return diagrams_; }
  InfluenceView* influenceView() const { return influence_; }
  DiagramSaving* diagramSaving() const { return saving_; }
  StepNoticeBar* stepNotice() const { return notice_; }

  // Every truck position becomes a frame and the run waits until the window has drawn it: a slow
  // motion run, for watching a position closely (and for tests).
  void setPacedAnimation(bool paced) { paced_ = paced; }

 Q_SIGNALS:
  // Return or the close box: the placement is stored; the Input Window shows itself again.
  void closed();
  // A truck position was drawn during the run.
  void frameShown(int truck, tev::Direction direction, float frontAxlePos);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildMenus();
  void placeWindow();
  void setRunStatus(bool running);
  void showStatus(const QString& text, bool bold = false);
  void showFrame(const AnimationFrame& frame);
  void showExactProgress(long done, long planned);
  void onPointerAt(int surface, float distance);
  void onDiagramClicked(int surface, float distance);
  // Selects the row of `q` nearest to `distance`: its station, or its support for reactions.
  void selectNearest(Quantity q, float distance);
  // The quantity a diagram surface reads: its own, or for the beam that of the current tab.
  Quantity quantityOf(int surface) const;
  // The quantity of the table tab shown.
  Quantity currentQuantity() const;
  void showResults();
  // Widens the window (within the screen) until every table shows all its columns.
  void fitWidthToTables();
  void refillBound(Quantity q, Bound b);
  void onRowSelected(Quantity q, int row);
  // The head of the export and the report: the project and the date and time now.
  ExportHead headNow() const;
  void printPreview();
  void exportResults();
  void diagramOptions();
  void showInitialMatrix();
  void showReactionError();
  ResultTab* tab(Quantity q) const { return tabs_[static_cast<std::size_t>(q)]; }

  const BeamModel& model_;
  Settings& settings_;
  RunSettings& runSettings_;
  Prompter& prompter_;
  QString projectPath_;
  RunResults results_;
  bool running_ = false;
  QString selectionStatus_;  // the status line of the selected row, shown again when the pointer
                             // leaves the diagrams
  bool paced_ = false;
  bool exactOnce_ = false;  // runExactAgain's run
  // The increment the diagrams were last drawn with by Diagram Options: 0 at first, so that its
  // first OK draws again even when the increment did not change.
  float lastGraphIncrement_ = 0.0f;

  QTabWidget* tabWidget_;
  std::array<ResultTab*, 5> tabs_{};
  QTabWidget* views_;  // the diagrams, or the Influence Line view
  ResultDiagramsPanel* diagrams_;
  InfluenceView* influence_;
  DiagramSaving* saving_ = nullptr;
  QLabel* status_;
  QProgressBar* progress_;
  StepNoticeBar* notice_;
  QAction* diagramOptionsAction_ = nullptr;
  QAction* initialMatrixAction_ = nullptr;
  QAction* influenceAction_ = nullptr;
};

}  // namespace tev::gui
