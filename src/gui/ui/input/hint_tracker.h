#pragma once

#include <QHash>
#include <QObject>
#include <QSet>

#include "core/input/hints.h"
#include "gui/ui/input/input_context.h"

class QWidget;

namespace tev::gui {

// Shows the status-bar hint of each control of a page as the pointer moves over it; the page's
// background, the bare parts of its panels and its plain labels clear the hint.
class HintTracker : public QObject {
  Q_OBJECT

 public:
  HintTracker(InputContext& context, QWidget* page);

  void add(QWidget* widget, HintTarget target);
  // A panel whose bare parts and plain labels clear the hint, as the page's do.
  void addBackground(QWidget* panel);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  InputContext& context_;
  QHash<QObject*, HintTarget> targets_;
  QSet<QObject*> backgrounds_;
};

}  // namespace tev::gui
