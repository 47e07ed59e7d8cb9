#include "gui/common/exact_choice.h"

#include <QDir>
#include <QSettings>

namespace tev::gui {

namespace {

constexpr const char* kFileName = "tev-run.ini";
constexpr const char* kKey = "run/exactEnvelopes";

QString choiceFile(const SettingsPlaces& places) {
  return QDir(QString::fromStdString(places.userConfigDir))
      .filePath(QString::fromLatin1(kFileName));
}

}  // namespace

bool storedExactChoice(const SettingsPlaces& places) {
  return QSettings(choiceFile(places), QSettings::IniFormat)
      .value(QString::fromLatin1(kKey), false)
      .toBool();
}

void storeExactChoice(const SettingsPlaces& places, bool exact) {
  QSettings(choiceFile(places), QSettings::IniFormat).setValue(QString::fromLatin1(kKey), exact);
}

}  // namespace tev::gui
