#pragma once

#include <QMainWindow>
#include <array>
#include <memory>
#include <vector>

#include "core/files/start_up.h"
#include "core/input/input_tabs.h"
#include "core/input/project_session.h"
#include "core/input/undo_history.h"
#include "core/model/beam_model.h"
#include "core/model/settings.h"
#include "gui/common/prompter.h"
#include "gui/ui/input/input_context.h"

class QAction;
class QMenu;
class QLabel;
class QTabWidget;

namespace tev::gui {

class DisplayListView;
class HelpContents;
class InputPage;
class LiveResultsPane;
class ResultsWindow;
class ReferenceLineBar;
class TolvaExchange;

// The Input Window, `mainform`: the project in seven tabs, the beam drawn beneath them, the
// reference line, the menus and the status bar. It reads the settings when it is made and writes
// them when it closes; it owns the project for the life of the program.
class InputWindow : public QMainWindow {
  Q_OBJECT

 public:
  InputWindow(BeamModel& model, Settings& settings, RunSettings& run, Prompter& prompter,
              SettingsPlaces places, QWidget* parent = nullptr);
  ~InputWindow() override;

  // Opens `path` as File > Open does after its dialog (the command line, a dropped file). The
  // changed project is offered for saving first. False when nothing was opened.
  bool openProject(const QString& path);
  void showTab(InputTab tab);
  // Opens the Results Window, which runs the validated project at the increments of the run
  // settings, and hides this window while it is open. The Results Window when the run gave
  // results; nothing when it ended without (it has then closed and this window shows again).
  ResultsWindow* openResults();
  InputContext& context() { return context_; }
  LiveResultsPane* liveResults() const { return live_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildMenus();
  void buildCentre();
  void placeAtSavedPosition();
  // The live results pane is about to be turned on: the window grows by the pane, so that the
  // tables keep their room.
  void widenForLivePane();

  // File menu.
  void newProject();
  void openWithDialog();
  void openRecent(int k);
  bool save();
  bool saveAs();
  // Offers a changed project for saving; false when the user cancels (or the save failed).
  bool confirmReplace();
  bool openPath(const QString& path);
  // Where the project dialogs start: the current file, else the folder of the last project file
  // (never the folder a vehicle file was chosen in).
  QString projectProposal() const;

  // Commits what is still being typed in a cell or field before the model is read or replaced.
  void commitEdits();

  // Units, Options, Edit, Run.
  void chooseUnits(bool metric);
  void reactionErrorOption();
  void undo();
  void redo();
  void run();

  // The model was replaced (new, open, undo, unit switch): show all of it again.
  void showWholeModel();
  // A new or opened project: every table's current cell is row 1, column 1.
  void toFirstCells();
  void onCommitted();
  void redrawBeam();
  void updateTitle();
  void updateRecentFiles();
  void showUnitsMenu(bool metric);
  void updateUndoActions();

  BeamModel& model_;
  Settings& settings_;
  RunSettings& run_;
  Prompter& prompter_;
  SettingsPlaces places_;
  ProjectSession session_;
  UndoHistory history_;
  InputContext context_;

  TolvaExchange* tolva_ = nullptr;
  std::unique_ptr<HelpContents> help_;

  QTabWidget* tabs_ = nullptr;
  std::vector<InputPage*> pages_;
  DisplayListView* beam_ = nullptr;
  LiveResultsPane* live_ = nullptr;
  ReferenceLineBar* refLine_ = nullptr;
  QLabel* hint_ = nullptr;
  std::array<QAction*, 4> recent_{};
  QAction* english_ = nullptr;
  QAction* metric_ = nullptr;
  QAction* undo_ = nullptr;
  QAction* redo_ = nullptr;
};

}  // namespace tev::gui
