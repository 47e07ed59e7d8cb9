#pragma once

#include <QObject>
#include <QPointer>
#include <optional>

#include "core/exchange/transfer_record.h"
#include "core/model/settings.h"
#include "gui/ui/input/input_context.h"

class QClipboard;
class QMenu;
class QWidget;

namespace tev::gui {

// The exchange of sections with Tolva through the clipboard (text only), and the start of Tolva.
// The Input Window connects the sections page's row menu to addRowMenuItems and its Tools menu
// entry "Go to Tolva" to goToTolvaFromTools.
class TolvaExchange : public QObject {
  Q_OBJECT

 public:
  // Dialogs open over `dialogParent`, which also owns the exchange when one is given.
  TolvaExchange(InputContext& context, Settings& settings, QClipboard& clipboard,
                QWidget* dialogParent);

  // Just before the sections table's row menu shows for section `section`: reads the clipboard
  // (emptying it when it holds a transfer record or a request, and only then) and adds the items
  // "Paste Tolva Data", "Copy Tolva Data" and "Go To Tolva" with their captions and states.
  void addRowMenuItems(QMenu* menu, int section);

  // The three items. Paste writes the record found by the last addRowMenuItems into the section
  // and tells the context; Copy places the section's record on the clipboard; Go To Tolva places
  // the request and starts Tolva, looking in the default location when none was chosen.
  void pasteTolvaData(int section);
  void copyTolvaData(int section);
  void goToTolva(int section);
  // Tools > Go to Tolva: as the row menu's item, but an empty location is not replaced.
  void goToTolvaFromTools(int section);

 private:
  void startTolva(int section);

  InputContext& context_;
  Settings& settings_;
  QClipboard& clipboard_;
  QPointer<QWidget> dialogParent_;
  std::optional<TransferRecord> examined_;
};

// Start-up: empties the clipboard when it holds a transfer record or a request left from an
// earlier exchange; anything else the user copied stays.
void emptyClipboardOfExchangeText(QClipboard& clipboard);

}  // namespace tev::gui
