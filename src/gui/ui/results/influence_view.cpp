/*
 * Shows the selected result row's influence line on a DisplayListView with the row's truck drawn
 * on it, together with the row's value and its sweep-step check. prepare must run after a
 * completed run: it builds the influence basis, keeps a shared copy of a truck run's results and
 * sets the grid. showRow then computes the row and installs a builder that redraws the line at any
 * size. Finished checks are cached by quantity and row. A missing check goes to runner_, and its
 * result returns through a queued call to takeCheck on the GUI thread; it is displayed only if the
 * same row is still on screen. A check asked for while the view is hidden waits for showEvent.
 */
#include "gui/ui/results/influence_view.h"

#include <QVBoxLayout>
#include <cmath>

#include "core/drawing/diagram_frame.h"
#include "core/drawing/influence_diagram.h"
#include "core/influence/finite_line.h"
#include "core/influence/step_check_text.h"

namespace tev::gui {

namespace {

// The smallest surface on which the line still reads.
constexpr QSize kLeastSize(300, 120);

// A number and its per cent sign stay on one line where the label wraps.
QString qs(const std::string& text) {
  // Only a space directly before a per cent sign is replaced, so "12.5 %" cannot wrap between the
  // number and its sign.
  return QString::fromStdString(text).replace(QStringLiteral(" %"), QStringLiteral("\u00A0%"));
}

// Plain text keeps any text built from the model from being read as markup; mouse selection lets
// the user copy values.
QLabel* textLabel(const char* name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  label->setContentsMargins(6, 0, 6, 0);
  return label;
}

}  // namespace

InfluenceView::InfluenceView(const BeamModel& model, const RunResults& results, QWidget* parent)
    : QWidget(parent),
      model_(model),
      results_(results),
      surface_(new DisplayListView(this)),
      value_(textLabel("lblInfluenceValue", this)),
      check_(textLabel("lblStepCheck", this)) {
  surface_->setObjectName(QStringLiteral("vsdrawInfluence"));
  surface_->setMinimumSize(kLeastSize);
  surface_->setCursor(Qt::CrossCursor);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 4);
  layout->setSpacing(4);
  layout->addWidget(surface_, 1);
  layout->addWidget(value_);
  layout->addWidget(check_);
  connect(surface_, &DisplayListView::pointerMoved, this, &InfluenceView::onPointerMoved);
  connect(surface_, &DisplayListView::pointerLeft, this, &InfluenceView::pointerLeft);
  // Clicks are passed on only while a row is shown; distanceAt turns the x coordinate into a
  // distance along the beam.
  connect(surface_, &DisplayListView::clicked, this, [this](QPointF point) {
    if (row_) {
      Q_EMIT clickedAt(quantity_, distanceAt(point));
    }
  });
  clear();
}

InfluenceView::~InfluenceView() = default;

void InfluenceView::prepare() {
  auto basis = influence::InfluenceBasis::of(model_);
  // When no basis can be built for the model, basis_ stays null and showRow shows only the hint.
  basis_ = basis ? std::make_shared<const influence::InfluenceBasis>(std::move(*basis)) : nullptr;
  // The results are copied behind a shared pointer, so a running check keeps its own copy alive.
  // The pointer is null when there was no truck run, and showCheck then reports that there is
  // nothing to check.
  checked_ = results_.truckRun ? std::make_shared<const RunResults>(results_) : nullptr;
  grid_ = influence::viewGrid(model_);
  // Cached checks belong to the earlier results and are dropped.
  checks_.clear();
  clear();
}

void InfluenceView::showRow(Quantity quantity, Bound bound, int row) {
  if (!basis_) {
    clear();
    return;
  }
  quantity_ = quantity;
  bound_ = bound;
  index_ = row;
  row_ = influence::rowInfluence(*basis_, results_, quantity, bound, row);
  // A line too large to be held is told, never drawn.
  if (const auto tooLarge = influence::lineTooLargeMessage(model_, row_->line, grid_, 0)) {
    clear();
    value_->setText(qs(*tooLarge));
    return;
  }
  const drawing::TruckOnLine truck{row_->truck, row_->direction, row_->frontAxlePos};
  // The builder reads row_ each time it draws, which is why clear removes the builder together
  // with row_.
  surface_->setBuilder([this, truck](int width, int height) {
    return drawing::drawInfluenceDiagram(model_, row_->line, grid_, truck, width, height);
  });
  value_->setText(qs(influence::rowValueText(model_, results_, bound, *row_)));
  showCheck();
}

void InfluenceView::clear() {
  row_.reset();
  pending_ = false;
  checkWanted_ = false;
  // The builder is dropped with row_ because it dereferences row_ when drawing.
  surface_->setBuilder({});
  surface_->setDisplayList({});
  value_->setText(QString::fromLatin1(influence::kInfluenceViewHint));
  check_->clear();
  check_->setStyleSheet(QString());
}

void InfluenceView::showCheck() {
  pending_ = false;
  checkWanted_ = false;
  check_->setStyleSheet(QString());
  if (!checked_) {
    check_->setText(QString::fromLatin1(influence::kNothingToCheck));
    Q_EMIT checkShown();
    return;
  }
  // The quantity as an int plus the row number form the same key that takeCheck matches and
  // checks_ stores.
  const std::pair key{static_cast<int>(quantity_), index_};
  if (const auto found = checks_.find(key); found != checks_.end()) {
    // Index 0 holds the upper bound and 1 the lower. Both come from one check, so switching bound
    // needs no new task.
    const influence::StepCheck& check = found->second[bound_ == Bound::Upper ? 0 : 1];
    check_->setText(
        qs(influence::rowCheckText(model_, *checked_, quantity_, bound_, index_, check)));
    // A bound that falls short is what the engineer must not overlook.
    check_->setStyleSheet(check.shortfall > 0.0 ? QStringLiteral("color: #a00000;") : QString());
    Q_EMIT checkShown();
    return;
  }
  check_->setText(QString::fromLatin1(influence::kRowCheckPending));
  pending_ = true;
  // No task is started for a hidden view; showEvent calls showCheck once the view appears.
  if (!isVisible()) {
    checkWanted_ = true;
    return;
  }
  // The task holds the basis and the results itself, and reaches back only through the event
  // loop: the runner's thread ends before this view goes.
  runner_.submit([this, basis = basis_, results = checked_, key] {
    const Checks checks =
        influence::checkRow(*basis, *results, static_cast<Quantity>(key.first), key.second);
    QMetaObject::invokeMethod(
        this, [this, key, checks] { takeCheck(key, checks); }, Qt::QueuedConnection);
  });
}

// A result is cached even if the user has moved on, so returning to that row shows it at once. It
// is displayed only when a row is shown and its key matches.
void InfluenceView::takeCheck(std::pair<int, int> key, const Checks& checks) {
  checks_[key] = checks;
  if (row_ && key == std::pair{static_cast<int>(quantity_), index_}) {
    showCheck();
  }
}

void InfluenceView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (checkWanted_) {
    showCheck();
  }
}

void InfluenceView::onPointerMoved(QPointF point) {
  if (!row_) {
    return;
  }
  // What one pixel spans along the beam, to read the pointer no finer than that.
  const double resolution = std::fabs(distanceAt(surface_->toDrawing(QPointF(1.0, 0.0))) -
                                      distanceAt(surface_->toDrawing(QPointF(0.0, 0.0))));
  const auto text = influence::pointerOnLineText(model_, row_->line, distanceAt(point), resolution);
  Q_EMIT pointerText(text ? qs(*text) : QString());
}

// The frame is built from the list last drawn, so the mapping follows the surface's current size.
float InfluenceView::distanceAt(QPointF point) const {
  const drawing::DisplayList& list = surface_->displayList();
  return drawing::DiagramFrame(model_.beamLength(), list.width, list.height).distanceAt(point.x());
}

}  // namespace tev::gui
