#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QStringList>

#include "gui/common/prompter.h"

class QLineEdit;
class QTextBrowser;

namespace tev::gui {

// The program's help pages in a window of their own: links between pages, back and forward,
// the contents, find in the page, and larger or smaller text.
class HelpWindow : public QMainWindow {
  Q_OBJECT

 public:
  // `helpDir` holds the pages; the window opens at the contents page.
  explicit HelpWindow(const QString& helpDir, QWidget* parent = nullptr);

  QTextBrowser* browser() const { return browser_; }
  void showContents();
  // Finds the text of the find field after (or, backwards, before) the cursor, from the top (or
  // bottom) of the page when it is not found there.
  void findNext(bool backwards = false);

 private:
  QString contentsPage_;
  QTextBrowser* browser_;
  QLineEdit* find_;
};

// Help > Contents: opens the help window at the contents, or brings the open one to the front
// at the contents. When no candidate directory holds the pages, a message names where it looked.
class HelpContents {
 public:
  // `candidates` as helpDirectoryCandidates gives them; the window is a window of its own that
  // closes with `parent`.
  HelpContents(Prompter& prompter, QStringList candidates, QWidget* parent);

  void show();
  HelpWindow* window() const { return window_; }

 private:
  Prompter& prompter_;
  QStringList candidates_;
  QPointer<QWidget> parent_;
  QPointer<HelpWindow> window_;
};

}  // namespace tev::gui
