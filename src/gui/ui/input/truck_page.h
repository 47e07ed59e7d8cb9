#pragma once

#include <QString>
#include <optional>
#include <string>

#include "core/files/file_names.h"
#include "core/files/truck_file.h"
#include "gui/ui/input/input_context.h"
#include "gui/ui/input/input_page.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace tev::gui {

class BoundField;
class CountedTable;
class InputField;
class LiveLoadGroup;

// The Truck Configuration tab: the truck series (name, distribution factor, number of trucks),
// the active truck with its name and axle table, the truck and series files, and the live-load
// model.
class TruckPage : public InputPage {
  Q_OBJECT

 public:
  TruckPage(InputContext& context, QWidget* parent);

  void refill() override;
  void commitPending() override;
  int currentRow() const override;

  CountedTable* axles() const { return axles_; }
  LiveLoadGroup* liveLoad() const { return liveLoad_; }

 public Q_SLOTS:
  void activeTruckUp();
  void activeTruckDown();
  void getTruck();
  void getTruckSeries();
  void saveTruck();
  void saveTruckSeries();

 private:
  void applyTruckCount(bool fromKey);
  void showTruckCount();
  // Shows the active truck, or hides its frame and buttons while the series has no trucks.
  void showActiveTruck();
  void stepActiveTruck(bool up);
  struct FileCommand {
    FileKind kind;
    bool save;
    bool activeTruck;  // acts on the active truck, so needs one
  };
  // Commits what is being typed and asks for the command's file; empty when there is no active
  // truck to act on or the user cancels.
  std::string chooseFile(FileCommand command);
  // Takes a loaded truck or series into the page, or shows why it was not loaded.
  void finishLoad(const TruckReadResult& result);
  void reportWrite(const std::optional<std::string>& error);
  AskYesNo askYesNo();

  InputContext& context_;
  // The folder the truck and series dialogs start in: the vehicle library until a vehicle file
  // has been chosen, then that file's folder (never a file of the other kind).
  QString vehicleFolder_;
  BoundField* seriesName_;
  BoundField* factor_;
  InputField* numTrucks_;
  QLabel* activeCaption_;
  QLabel* activeNumber_;
  QToolButton* up_;
  QToolButton* down_;
  QPushButton* getSeries_;
  QPushButton* saveSeries_;
  QGroupBox* truckFrame_;
  BoundField* truckName_;
  CountedTable* axles_;
  QPushButton* getTruck_;
  QPushButton* saveTruck_;
  LiveLoadGroup* liveLoad_;
};

}  // namespace tev::gui
