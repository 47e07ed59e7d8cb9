#include "gui/common/help_window.h"

#include <QAction>
#include <QDir>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QStyle>
#include <QTextBrowser>
#include <QToolBar>
#include <string>
#include <vector>

#include "core/files/help_location.h"

namespace tev::gui {

namespace {

QAction* addTool(QToolBar* bar, QStyle::StandardPixmap icon, const QString& text,
                 const QList<QKeySequence>& keys) {
  QAction* action = bar->addAction(bar->style()->standardIcon(icon), text);
  action->setShortcuts(keys);
  action->setToolTip(keys.isEmpty()
                         ? text
                         : text + QStringLiteral(" (") +
                               keys.first().toString(QKeySequence::NativeText) + QLatin1Char(')'));
  return action;
}

}  // namespace

HelpWindow::HelpWindow(const QString& helpDir, QWidget* parent)
    : QMainWindow(parent, Qt::Window),
      contentsPage_(QDir(helpDir).filePath(QLatin1String(kHelpContentsPage))),
      browser_(new QTextBrowser(this)),
      find_(new QLineEdit(this)) {
  setObjectName(QStringLiteral("helpWindow"));
  setAttribute(Qt::WA_DeleteOnClose);
  browser_->setObjectName(QStringLiteral("helpBrowser"));
  browser_->setSearchPaths({helpDir});
  browser_->document()->setDocumentMargin(fontMetrics().averageCharWidth() * 2);
  setCentralWidget(browser_);

  QToolBar* bar = addToolBar(QStringLiteral("Help"));
  bar->setObjectName(QStringLiteral("helpToolBar"));
  bar->setMovable(false);
  bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  QAction* back = addTool(bar, QStyle::SP_ArrowBack, QStringLiteral("Back"),
                          QKeySequence::keyBindings(QKeySequence::Back));
  QAction* forward = addTool(bar, QStyle::SP_ArrowForward, QStringLiteral("Forward"),
                             QKeySequence::keyBindings(QKeySequence::Forward));
  QAction* contents = addTool(bar, QStyle::SP_DirHomeIcon, QStringLiteral("Contents"),
                              {QKeySequence(Qt::ALT | Qt::Key_Home)});
  back->setObjectName(QStringLiteral("backAction"));
  forward->setObjectName(QStringLiteral("forwardAction"));
  contents->setObjectName(QStringLiteral("contentsAction"));
  back->setEnabled(false);
  forward->setEnabled(false);
  connect(back, &QAction::triggered, browser_, &QTextBrowser::backward);
  connect(forward, &QAction::triggered, browser_, &QTextBrowser::forward);
  connect(contents, &QAction::triggered, this, &HelpWindow::showContents);
  connect(browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);

  bar->addSeparator();
  QAction* larger = bar->addAction(QStringLiteral("Larger"));
  larger->setShortcuts(QKeySequence::ZoomIn);
  connect(larger, &QAction::triggered, browser_, [this] { browser_->zoomIn(1); });
  QAction* smaller = bar->addAction(QStringLiteral("Smaller"));
  smaller->setShortcuts(QKeySequence::ZoomOut);
  connect(smaller, &QAction::triggered, browser_, [this] { browser_->zoomOut(1); });

  bar->addSeparator();
  bar->addWidget(new QLabel(QStringLiteral(" Find: "), bar));
  find_->setObjectName(QStringLiteral("findField"));
  find_->setClearButtonEnabled(true);
  find_->setMaximumWidth(fontMetrics().averageCharWidth() * 30);
  bar->addWidget(find_);
  connect(find_, &QLineEdit::returnPressed, this, [this] { findNext(); });

  // Keys without a button.
  QAction* find = new QAction(this);
  find->setShortcuts(QKeySequence::Find);
  connect(find, &QAction::triggered, this, [this] {
    find_->setFocus();
    find_->selectAll();
  });
  QAction* next = new QAction(this);
  next->setShortcuts(QKeySequence::FindNext);
  connect(next, &QAction::triggered, this, [this] { findNext(); });
  QAction* previous = new QAction(this);
  previous->setShortcuts(QKeySequence::FindPrevious);
  connect(previous, &QAction::triggered, this, [this] { findNext(true); });
  QAction* close = new QAction(this);
  close->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(QKeySequence::Close)});
  connect(close, &QAction::triggered, this, &QWidget::close);
  addActions({find, next, previous, close});

  connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
    const QString title = browser_->documentTitle();
    setWindowTitle(title.isEmpty() ? QStringLiteral("TEV Help")
                                   : QStringLiteral("TEV Help - ") + title);
  });
  connect(browser_, qOverload<const QUrl&>(&QTextBrowser::highlighted), this,
          [this](const QUrl& link) { statusBar()->showMessage(link.fileName()); });

  resize(fontMetrics().averageCharWidth() * 130, fontMetrics().height() * 48);
  showContents();
}

void HelpWindow::showContents() {
  browser_->setSource(QUrl::fromLocalFile(contentsPage_));
}

void HelpWindow::findNext(bool backwards) {
  const QString text = find_->text();
  if (text.isEmpty()) {
    return;
  }
  const QTextDocument::FindFlags flags =
      backwards ? QTextDocument::FindBackward : QTextDocument::FindFlags();
  if (browser_->find(text, flags)) {
    statusBar()->clearMessage();
    return;
  }
  QTextCursor cursor = browser_->textCursor();
  cursor.movePosition(backwards ? QTextCursor::End : QTextCursor::Start);
  browser_->setTextCursor(cursor);
  if (!browser_->find(text, flags)) {
    statusBar()->showMessage(QStringLiteral("\"%1\" is not on this page.").arg(text));
  }
}

HelpContents::HelpContents(Prompter& prompter, QStringList candidates, QWidget* parent)
    : prompter_(prompter), candidates_(std::move(candidates)), parent_(parent) {}

void HelpContents::show() {
  if (window_) {
    window_->showContents();
  } else {
    std::vector<std::string> dirs;
    for (const QString& dir : candidates_) {
      dirs.push_back(dir.toStdString());
    }
    const std::optional<std::string> found = findHelpDirectory(dirs);
    if (!found) {
      prompter_.message(QString::fromStdString(helpMissingMessage(dirs)));
      return;
    }
    window_ = new HelpWindow(QString::fromStdString(*found), parent_);
  }
  window_->show();
  window_->raise();
  window_->activateWindow();
}

}  // namespace tev::gui
