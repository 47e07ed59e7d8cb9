/*
 * Installs a Qt message handler that drops every message except critical and fatal ones, which go
 * to standard error.
 */
#include "paint/headless_messages.h"

#include <QString>
#include <QtGlobal>
#include <iostream>

namespace tev::gui {

void keepOnlyQtErrors() {
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
      std::cerr << text.toStdString() << '\n';
    }
  });
}

}  // namespace tev::gui
