#include "gui/common/user_choices.h"

#include <QDir>
#include <QSettings>

namespace tev::gui {

namespace {

constexpr const char* kFileName = "tev-run.ini";

QString choiceFile(const SettingsPlaces& places) {
  return QDir(QString::fromStdString(places.userConfigDir))
      .filePath(QString::fromLatin1(kFileName));
}

}  // namespace

bool storedUserChoice(const SettingsPlaces& places, const char* key) {
  return QSettings(choiceFile(places), QSettings::IniFormat)
      .value(QString::fromLatin1(key), false)
      .toBool();
}

void storeUserChoice(const SettingsPlaces& places, const char* key, bool on) {
  QSettings(choiceFile(places), QSettings::IniFormat).setValue(QString::fromLatin1(key), on);
}

}  // namespace tev::gui
