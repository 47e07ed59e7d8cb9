#include "gui/common/exact_choice.h"

#include "gui/common/user_choices.h"

namespace tev::gui {

namespace {

constexpr const char* kKey = "run/exactEnvelopes";

}  // namespace

bool storedExactChoice(const SettingsPlaces& places) {
  return storedUserChoice(places, kKey);
}

void storeExactChoice(const SettingsPlaces& places, bool exact) {
  storeUserChoice(places, kKey, exact);
}

}  // namespace tev::gui
