#include "gui/ui/input/hint_tracker.h"

#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QWidget>

namespace tev::gui {

HintTracker::HintTracker(InputContext& context, QWidget* page) : QObject(page), context_(context) {
  addBackground(page);
}

void HintTracker::addBackground(QWidget* panel) {
  backgrounds_.insert(panel);
  panel->setMouseTracking(true);
  panel->installEventFilter(this);
}

void HintTracker::add(QWidget* widget, HintTarget target) {
  targets_.insert(widget, target);
  widget->setMouseTracking(true);
  widget->installEventFilter(this);
}

bool HintTracker::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::MouseMove) {
    return false;
  }
  if (const auto target = targets_.constFind(watched); target != targets_.constEnd()) {
    context_.showHint(QString::fromStdString(hintText(*target)));
  } else if (backgrounds_.contains(watched)) {
    const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
    const QWidget* child = static_cast<QWidget*>(watched)->childAt(at);
    // A control's own move reaches the panel behind it too when the control leaves it unhandled
    // (a label): the control's hint stays.
    for (const QWidget* w = child; w && w != watched; w = w->parentWidget()) {
      if (targets_.contains(const_cast<QWidget*>(w))) {
        return false;
      }
    }
    if (!child || qobject_cast<const QLabel*>(child) || qobject_cast<const QGroupBox*>(child)) {
      context_.showHint(QString::fromStdString(hintText(HintTarget::Background)));
    }
  }
  return false;
}

}  // namespace tev::gui
