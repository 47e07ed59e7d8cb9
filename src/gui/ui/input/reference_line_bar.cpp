#include "gui/ui/input/reference_line_bar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolButton>

#include "core/input/hints.h"
#include "core/input/reference_line.h"
#include "core/input/typed_number.h"
#include "core/text/number_text.h"
#include "gui/common/twips.h"

namespace tev::gui {

ReferenceLineBar::ReferenceLineBar(InputContext& context, QWidget* parent)
    : QWidget(parent), context_(context) {
  auto* label = new QLabel(QStringLiteral("Reference Line"));
  field_ = new QLineEdit;
  field_->setObjectName(QStringLiteral("txtRefLine"));
  field_->setMouseTracking(true);
  field_->installEventFilter(this);
  auto* left = new QToolButton;
  left->setObjectName(QStringLiteral("cmdRefLineLeft"));
  left->setArrowType(Qt::LeftArrow);
  left->setToolTip(QStringLiteral("Move the reference line to the next object on the left"));
  auto* right = new QToolButton;
  right->setObjectName(QStringLiteral("cmdRefLineRight"));
  right->setArrowType(Qt::RightArrow);
  right->setToolTip(QStringLiteral("Move the reference line to the next object on the right"));
  for (QToolButton* button : {left, right}) {
    button->setMouseTracking(true);
    button->installEventFilter(this);
  }
  connect(field_, &QLineEdit::editingFinished, this, &ReferenceLineBar::takeField);
  connect(left, &QToolButton::clicked, this, [this] { step(true); });
  connect(right, &QToolButton::clicked, this, [this] { step(false); });

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  field_->setMaximumWidth(
      field_->fontMetrics().horizontalAdvance(QStringLiteral("-0.0000000E+00")) + 16);
  layout->addWidget(label);
  layout->addWidget(left);
  layout->addWidget(field_);
  layout->addWidget(right);
  layout->addStretch();
  setTabOrder(left, field_);
  setTabOrder(field_, right);
  showPosition();
}

void ReferenceLineBar::showPosition() {
  field_->setText(QString::fromStdString(numberText(context_.refLinePos())));
}

void ReferenceLineBar::takeField() {
  const std::string text = field_->text().toStdString();
  if (const std::optional<float> pos = typedNumber(text)) {
    context_.setRefLinePos(*pos);
    return;
  }
  // The line stays where it was, as a cell keeps its value.
  showPosition();
  context_.prompter().message(QString::fromStdString(numberTooLargeMessage(text)));
}

void ReferenceLineBar::step(bool left) {
  const BeamModel& model = context_.model();
  const float pos = context_.refLinePos();
  const int truck = context_.activeTruck();
  context_.setRefLinePos(left ? stepRefLineLeft(model, pos, truck)
                              : stepRefLineRight(model, pos, truck));
  showPosition();
}

bool ReferenceLineBar::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
    auto* widget = static_cast<QWidget*>(watched);
    std::string hint;
    if (widget == field_) {
      const int x = event->type() == QEvent::MouseMove
                        ? static_cast<QMouseEvent*>(event)->position().toPoint().x()
                        : 0;
      hint = refLineFieldHint(pixelsToTwips(x, *widget), pixelsToTwips(widget->width(), *widget));
    } else {
      hint = hintText(widget->objectName() == QStringLiteral("cmdRefLineLeft")
                          ? HintTarget::RefLineLeft
                          : HintTarget::RefLineRight);
    }
    context_.showHint(QString::fromStdString(hint));
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace tev::gui
