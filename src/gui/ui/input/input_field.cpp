#include "ui/input/input_field.h"

#include <QKeyEvent>
#include <QValidator>

namespace tev::gui {

namespace detail {

// Drops the characters the filter refuses, so that a refused key does nothing and a paste keeps
// only what the filter takes.
class CharFilterValidator : public QValidator {
 public:
  CharFilterValidator(CharFilter filter, QObject* parent) : QValidator(parent), filter_(filter) {}

  void setFilter(CharFilter filter) { filter_ = filter; }

  State validate(QString& input, int& pos) const override {
    QString kept;
    kept.reserve(input.size());
    int keptBeforeCaret = 0;
    for (int i = 0; i < input.size(); ++i) {
      if (acceptsChar(filter_, input.at(i).unicode())) {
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
};

}  // namespace detail

InputField::InputField(CharFilter filter, QWidget* parent)
    : QLineEdit(parent), validator_(new detail::CharFilterValidator(filter, this)) {
  setValidator(validator_);
}

void InputField::setFilter(CharFilter filter) {
  validator_->setFilter(filter);
}

int digitFieldWidth(const QWidget& field, int digits) {
  return field.fontMetrics().horizontalAdvance(QString(digits, QLatin1Char('0'))) + 16;
}

void InputField::keyPressEvent(QKeyEvent* event) {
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
