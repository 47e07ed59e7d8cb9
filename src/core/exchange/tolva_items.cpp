#include "core/exchange/tolva_items.h"

namespace tev {

namespace {

std::string withFile(const char* caption, const std::string& file) {
  return std::string(caption) + ", File: " + file;
}

}  // namespace

TolvaMenuItems tolvaMenuItems(const BeamModel& model, int section,
                              const std::optional<TransferRecord>& examined) {
  const std::string& file = model.sectionTolvaFile[section];
  TolvaMenuItems items;
  items.paste = examined ? MenuItem{withFile("Paste Tolva Data", examined->file), true}
                         : MenuItem{"Paste Tolva Data", false};
  items.copy = file.empty() ? MenuItem{"Copy Tolva Data", false}
                            : MenuItem{withFile("Copy Tolva Data", file), true};
  items.goTo = {file.empty() ? std::string("Go To Tolva") : withFile("Go To Tolva", file), true};
  return items;
}

TolvaLocationTexts tolvaLocationTexts() {
  return {"Tolva File Location",
          "TEV currently looks in the directory shown below for the executable file [Tolva.exe]. "
          "This file is typically located in the \"c:\\Program Files\\Tolva\" directory",
          "Change Directions to Tolva.exe", "Exit"};
}

void useDefaultTolvaPathIfEmpty(Settings& settings) {
  if (settings.tolvaExePath.empty()) {
    settings.tolvaExePath = kDefaultTolvaPath;
  }
}

}  // namespace tev
