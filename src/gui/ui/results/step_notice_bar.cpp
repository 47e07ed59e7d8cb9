/*
 * Checks a stepped truck run for a sweep-step shortfall off the window's thread and shows what it
 * finds as a heading, a block of lines and a rerun button. check() first clears, then hands the
 * runner a task holding its own copies of the model and results. The task finds the worst
 * shortfall and posts the notice back to takeNotice as a queued call. Each clear() raises
 * generation_ and sets the shared cancel flag, so an older task either stops early or delivers a
 * notice that takeNotice drops. checked() is emitted when a check ends, or at once when there is
 * nothing to check.
 */
#include "gui/ui/results/step_notice_bar.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "core/influence/step_check.h"
#include "core/influence/step_notice.h"

namespace tev::gui {

StepNoticeBar::StepNoticeBar(QWidget* parent)
    : QFrame(parent),
      heading_(new QLabel(this)),
      text_(new QLabel(this)),
      rerun_(new QPushButton(this)) {
  setObjectName(QStringLiteral("stepNotice"));
  setFrameShape(QFrame::StyledPanel);
  text_->setObjectName(QStringLiteral("lblStepNotice"));
  text_->setWordWrap(true);
  text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  rerun_->setObjectName(QStringLiteral("cmdExactRerun"));
  rerun_->setText(QString::fromLatin1(influence::kExactRerunCommand));
  connect(rerun_, &QPushButton::clicked, this, &StepNoticeBar::exactRunWanted);
  heading_->setObjectName(QStringLiteral("lblStepNoticeHeading"));
  heading_->setWordWrap(true);
  // The button beside the heading leaves the lines of each quantity the whole width.
  auto* layout = new QGridLayout(this);
  layout->addWidget(heading_, 0, 0);
  layout->addWidget(rerun_, 0, 1);
  layout->addWidget(text_, 1, 0, 1, 2);
  layout->setColumnStretch(0, 1);
  // Hidden until takeNotice receives a non-empty notice.
  setVisible(false);
}

StepNoticeBar::~StepNoticeBar() {
  // Sets the cancel flag of a task still running before the members go.
  clear();
}

void StepNoticeBar::clear() {
  // cancel_ is null until the first check; the task reads the same flag from its own thread.
  if (cancel_) {
    *cancel_ = true;
  }
  setVisible(false);
  heading_->clear();
  text_->clear();
  // A notice posted by an earlier check still carries the old generation, so takeNotice ignores
  // it.
  ++generation_;
  pending_ = false;
}

void StepNoticeBar::check(const BeamModel& model, const RunResults& results) {
  clear();
  // An exact run or a run without trucks has no step to fall short; checked() is still emitted,
  // with the bar hidden.
  if (!results.truckRun || results.exactEnvelopes) {
    Q_EMIT checked();
    return;
  }
  pending_ = true;
  // Each check gets a new flag, because the flag an older task holds stays set by clear().
  cancel_ = std::make_shared<std::atomic<bool>>(false);
  // The runner's thread ends before the bar goes, and a queued call to a bar that has gone is
  // dropped: the task may name the bar.
  runner_.submit([this, generation = generation_, cancel = cancel_, model,
                  results = std::make_shared<const RunResults>(results)] {
    // The lambda captures the model by value and the results through a shared copy, so the task
    // never reads the caller's objects.
    QString notice;
    // Without an influence basis the notice stays empty, and the bar stays hidden when it arrives.
    if (const auto basis = influence::InfluenceBasis::of(model)) {
      const auto worst = influence::checkRun(
          *basis, *results, [&](long, long) { return !*cancel; }, 0);
      if (!*cancel) {
        notice = QString::fromStdString(
            influence::stepShortfallNotice(model, *results, worst).value_or(std::string()));
      }
    }
    // A cancelled check posts nothing.
    if (*cancel) {
      return;
    }
    QMetaObject::invokeMethod(
        this, [this, generation, notice] { takeNotice(generation, notice); }, Qt::QueuedConnection);
  });
}

QString StepNoticeBar::text() const {
  // isVisibleTo(parentWidget()) asks whether the bar itself was made visible, so text() answers
  // even before the window is shown.
  return isVisibleTo(parentWidget()) ? heading_->text() + QLatin1Char('\n') + text_->text()
                                     : QString();
}

void StepNoticeBar::takeNotice(quint64 generation, const QString& notice) {
  // The notice comes from a check that a later clear() replaced.
  if (generation != generation_) {
    return;
  }
  pending_ = false;
  // The first line is the heading; for "M short\nat 3 m" indexOf gives 7, so the heading is "M
  // short" and the text "at 3 m".
  const qsizetype lines = notice.indexOf(QLatin1Char('\n'));
  heading_->setText(notice.left(lines));
  text_->setText(notice.mid(lines + 1));
  setVisible(!notice.isEmpty());
  Q_EMIT checked();
}

}  // namespace tev::gui
