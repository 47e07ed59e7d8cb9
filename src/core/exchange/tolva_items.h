#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/exchange/transfer_record.h"
#include "core/model/beam_model.h"
#include "core/model/settings.h"

namespace tev {

struct MenuItem {
  std::string caption;
  bool enabled = false;
};

// The three Tolva items of the sections table's row menu, for section `section` (1 ..
// numSections) and the record found when the clipboard was examined (none when it held none).
struct TolvaMenuItems {
  MenuItem paste;  // enabled with the record's file when there is a record
  MenuItem copy;   // enabled with the section's Tolva file when it came from Tolva
  MenuItem goTo;   // always enabled; names the section's Tolva file when there is one
};
TolvaMenuItems tolvaMenuItems(const BeamModel& model, int section,
                              const std::optional<TransferRecord>& examined);

// Where Go To Tolva of the row menu looks when no location was chosen.
inline constexpr std::string_view kDefaultTolvaPath = "c:\\program files\\tolva\\tolva.exe";

// Asked when Tolva cannot be started; Yes opens the dialog that locates its program file.
inline constexpr std::string_view kTolvaNotStartedQuestion =
    "TEV was unable to locate the executable file for Tolva. Would you like to try and locate "
    "this file? ";

// The dialog of Tools > Tolva File Location, which shows where Tolva is looked for and lets the
// user choose its program file.
struct TolvaLocationTexts {
  std::string caption;
  std::string explanation;
  std::string changeButton;
  std::string exitButton;
};
TolvaLocationTexts tolvaLocationTexts();

// Go To Tolva of the row menu: an empty location becomes the default one (the Tools menu's
// entry leaves it empty, so that the start fails and the user is asked to locate the program).
void useDefaultTolvaPathIfEmpty(Settings& settings);

}  // namespace tev
