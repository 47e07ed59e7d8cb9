#include "gui/ui/input/tolva_exchange.h"

#include <QAction>
#include <QClipboard>
#include <QFileInfo>
#include <QMenu>
#include <QProcess>

#include "core/exchange/tolva_items.h"
#include "core/exchange/tolva_paste.h"
#include "gui/ui/input/tolva_location_dialog.h"

namespace tev::gui {

namespace {

// Object names of the three items, so that a menu shown again gets them once.
const char* const kItemNames[] = {"pasteTolvaData", "copyTolvaData", "goToTolva"};

QString menuText(const std::string& caption) {
  // An ampersand in a file name is shown, not taken as the item's shortcut letter.
  return QString::fromStdString(caption).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

}  // namespace

TolvaExchange::TolvaExchange(InputContext& context, Settings& settings, QClipboard& clipboard,
                             QWidget* dialogParent)
    : QObject(dialogParent),
      context_(context),
      settings_(settings),
      clipboard_(clipboard),
      dialogParent_(dialogParent) {}

void TolvaExchange::addRowMenuItems(QMenu* menu, int section) {
  const std::string text = clipboard_.text().toStdString();
  examined_ = parseTransferRecord(text);
  if (isExchangeText(text)) {
    clipboard_.clear();
  }
  if (section < 1 || section > context_.model().numSections) {
    return;
  }
  for (const char* name : kItemNames) {
    delete menu->findChild<QAction*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
  }
  const TolvaMenuItems items = tolvaMenuItems(context_.model(), section, examined_);
  const struct {
    const MenuItem& item;
    void (TolvaExchange::*command)(int);
  } entries[] = {{items.paste, &TolvaExchange::pasteTolvaData},
                 {items.copy, &TolvaExchange::copyTolvaData},
                 {items.goTo, &TolvaExchange::goToTolva}};
  menu->addSeparator();
  for (std::size_t i = 0; i < std::size(entries); ++i) {
    QAction* action = menu->addAction(menuText(entries[i].item.caption));
    action->setObjectName(QLatin1String(kItemNames[i]));
    action->setEnabled(entries[i].item.enabled);
    const auto command = entries[i].command;
    connect(action, &QAction::triggered, this,
            [this, command, section] { (this->*command)(section); });
  }
}

void TolvaExchange::pasteTolvaData(int section) {
  if (!examined_) {
    return;
  }
  Prompter& prompter = context_.prompter();
  const PasteOutcome outcome = pasteTransferRecord(
      *examined_, context_.model(), section,
      [&prompter](const std::string& q) { return prompter.askYesNo(QString::fromStdString(q)); });
  if (!outcome.pasted) {
    prompter.message(QString::fromStdString(outcome.message));
    return;
  }
  context_.notifyCommitted();
}

void TolvaExchange::copyTolvaData(int section) {
  clipboard_.setText(QString::fromStdString(
      transferRecordText(transferRecordOfSection(context_.model(), section))));
}

void TolvaExchange::goToTolva(int section) {
  useDefaultTolvaPathIfEmpty(settings_);
  startTolva(section);
}

void TolvaExchange::goToTolvaFromTools(int section) {
  startTolva(section);
}

void TolvaExchange::startTolva(int section) {
  clipboard_.setText(QString::fromStdString(tolvaRequest(context_.model(), section)));
  // The path itself is the program: no shell and no arguments; Tolva runs on by itself.
  const QString program = QString::fromStdString(settings_.tolvaExePath);
  if (!program.isEmpty() &&
      QProcess::startDetached(program, {}, QFileInfo(program).absolutePath())) {
    return;
  }
  if (context_.prompter().askYesNo(
          QString::fromUtf8(kTolvaNotStartedQuestion.data(), kTolvaNotStartedQuestion.size()))) {
    showTolvaLocationDialog(settings_, context_.prompter(), dialogParent_);
  }
}

void emptyClipboardOfExchangeText(QClipboard& clipboard) {
  if (isExchangeText(clipboard.text().toStdString())) {
    clipboard.clear();
  }
}

}  // namespace tev::gui
