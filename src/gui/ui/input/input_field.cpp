#include "gui/ui/input/input_field.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QValidator>
#include <algorithm>
#include <limits>

namespace tev::gui {

namespace detail {

// Drops the characters the filter refuses from what the user adds, so that a refused key does
// nothing and a paste keeps only what the filter takes. What the field held before the change
// stays as it was: the added part is what lies between the text's common start and common end
// with the text before.
class CharFilterValidator : public QValidator {
 public:
  CharFilterValidator(CharFilter filter, QObject* parent) : QValidator(parent), filter_(filter) {}

  void setFilter(CharFilter filter) { filter_ = filter; }
  // The field's text as it stands, before the change under validation.
  void setHeld(const QString& text) { held_ = text; }
  // While set, every text is taken whole: the program shows a value.
  void setShowing(bool showing) { showing_ = showing; }

  State validate(QString& input, int& pos) const override {
    if (showing_) {
      return Acceptable;
    }
    const qsizetype common = std::min(input.size(), held_.size());
    qsizetype head = 0;
    while (head < common && input.at(head) == held_.at(head)) {
      ++head;
    }
    qsizetype tail = 0;
    while (tail < common - head &&
           input.at(input.size() - 1 - tail) == held_.at(held_.size() - 1 - tail)) {
      ++tail;
    }
    const qsizetype addedEnd = input.size() - tail;
    QString kept;
    kept.reserve(input.size());
    int keptBeforeCaret = 0;
    for (qsizetype i = 0; i < input.size(); ++i) {
      const bool added = i >= head && i < addedEnd;
      if (!added || acceptsChar(filter_, input.at(i).unicode())) {
        kept += input.at(i);
        if (i < pos) {
          ++keptBeforeCaret;
        }
      }
    }
    input = kept;
    pos = keptBeforeCaret;
    return Acceptable;
  }

 private:
  CharFilter filter_;
  QString held_;
  bool showing_ = false;
};

}  // namespace detail

InputField::InputField(CharFilter filter, QWidget* parent)
    : QLineEdit(parent), validator_(new detail::CharFilterValidator(filter, this)) {
  setValidator(validator_);
  // Texts have no length limit. A line edit cuts off what it shows at 32767 characters unless
  // told otherwise, and the field would then store the cut text over the whole one.
  setMaxLength(std::numeric_limits<int>::max());
  connect(this, &QLineEdit::textChanged, this,
          [this](const QString& text) { validator_->setHeld(text); });
}

void InputField::setFilter(CharFilter filter) {
  validator_->setFilter(filter);
}

void InputField::setText(const QString& text) {
  validator_->setShowing(true);
  QLineEdit::setText(text);
  validator_->setShowing(false);
  validator_->setHeld(QLineEdit::text());
}

namespace {

// Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y: the keys of Edit > Undo and Redo.
bool isUndoOrRedoKey(const QKeyEvent& key) {
  const QKeyCombination combination = key.keyCombination();
  return key.matches(QKeySequence::Undo) || key.matches(QKeySequence::Redo) ||
         combination == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z) ||
         combination == QKeyCombination(Qt::ControlModifier, Qt::Key_Y);
}

}  // namespace

bool InputField::event(QEvent* event) {
  // A line edit claims the undo keys for its own undo; the window's Edit > Undo and Redo own them.
  if (event->type() == QEvent::ShortcutOverride &&
      isUndoOrRedoKey(*static_cast<QKeyEvent*>(event))) {
    event->ignore();
    return true;
  }
  return QLineEdit::event(event);
}

int digitFieldWidth(const QWidget& field, int digits) {
  return field.fontMetrics().horizontalAdvance(QString(digits, QLatin1Char('0'))) + 16;
}

void InputField::keyPressEvent(QKeyEvent* event) {
  if (isUndoOrRedoKey(*event)) {
    // No window action took the key (nothing to undo, or no window with an Edit menu): the
    // field's own undo stays out of it.
    event->accept();
    return;
  }
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      Q_EMIT enterPressed();
      return;
    case Qt::Key_Escape:
      Q_EMIT escapePressed();
      return;
    case Qt::Key_Up:
      Q_EMIT upPressed();
      return;
    case Qt::Key_Down:
      Q_EMIT downPressed();
      return;
    default:
      QLineEdit::keyPressEvent(event);
  }
}

void InputField::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason) {
    Q_EMIT focusLeft();
  }
}

}  // namespace tev::gui
