#pragma once

#include <QLineEdit>

#include "core/input/char_filter.h"

namespace tev::gui {

namespace detail {
class CharFilterValidator;
}

// A one-line field of the Input Window: it takes only the characters of its filter, whether typed,
// pasted or dropped, and tells its page about the keys and the focus change that store its text.
// The filter applies to what the user adds, never to a text the program shows (setText): a
// modulus of 29007.6 or a factor of -0.5 shows as it is held. Undo and Redo keys (Ctrl+Z,
// Ctrl+Shift+Z, Ctrl+Y) are the window's Edit > Undo and Redo, not the field's own.
class InputField : public QLineEdit {
  Q_OBJECT

 public:
  InputField(CharFilter filter, QWidget* parent);

  // Which characters the field takes from now on; the text it holds stays.
  void setFilter(CharFilter filter);

  // Shows `text` whole, whatever the filter (hides QLineEdit::setText).
  void setText(const QString& text);

 Q_SIGNALS:
  // The focus went to another control of the window (not to a menu or another window).
  void focusLeft();
  void enterPressed();
  void escapePressed();
  void upPressed();
  void downPressed();

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  detail::CharFilterValidator* validator_;
};

// The width of a field that shows `digits` digits.
int digitFieldWidth(const QWidget& field, int digits);

}  // namespace tev::gui
