#include "gui/ui/input/truck_page.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/files/data_folder.h"
#include "core/input/counts.h"
#include "core/input/live_load_edits.h"
#include "core/input/truck_commands.h"
#include "core/text/number_text.h"
#include "gui/ui/input/bound_field.h"
#include "gui/ui/input/counted_table.h"
#include "gui/ui/input/hint_tracker.h"
#include "gui/ui/input/input_grid.h"
#include "gui/ui/input/live_load_group.h"
#include "gui/ui/input/page_button.h"

namespace tev::gui {

namespace {

QString qText(const std::string& text) {
  return QString::fromStdString(text);
}

QLabel* captionFor(QWidget* field, const char* caption, QWidget* parent) {
  auto* label = new QLabel(QString::fromLatin1(caption), parent);
  label->setBuddy(field);
  return label;
}

QToolButton* arrowButton(Qt::ArrowType arrow, const char* name, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setArrowType(arrow);
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

}  // namespace

TruckPage::TruckPage(InputContext& context, QWidget* parent)
    : InputPage(parent),
      context_(context),
      // The truck dialogs start in the shipped vehicle library until a file has been chosen.
      vehicleFolder_(QString::fromStdString(
          findDataFolder(QCoreApplication::applicationDirPath().toStdString(), "vehicles"))),
      seriesName_(new BoundField(context, ValueField::TruckSeriesName, this)),
      factor_(new BoundField(context, ValueField::DistributionFactor, this)),
      numTrucks_(new InputField(CharFilter::Digits, this)),
      activeCaption_(new QLabel(QStringLiteral("Active Truck Number"), this)),
      activeNumber_(new QLabel(this)),
      up_(arrowButton(Qt::UpArrow, "cmdTruckUp", this)),
      down_(arrowButton(Qt::DownArrow, "cmdTruckDown", this)),
      getSeries_(pageButton("Get Truck Series", "cmdGetTruckSeries", this)),
      saveSeries_(pageButton("Save Truck Series", "cmdSaveTruckSeries", this)),
      truckFrame_(new QGroupBox(QStringLiteral("Active Truck"), this)),
      truckName_(new BoundField(context, ValueField::TruckName, truckFrame_)),
      axles_(new CountedTable(context, InputTable::TruckAxles, truckFrame_)),
      getTruck_(pageButton("Get Truck", "cmdGetTruck", truckFrame_)),
      saveTruck_(pageButton("Save Truck", "cmdSaveTruck", truckFrame_)),
      liveLoad_(new LiveLoadGroup(context, this)) {
  seriesName_->setObjectName(QStringLiteral("txtTruckSeriesName"));
  factor_->setObjectName(QStringLiteral("txtDistributionFactor"));
  numTrucks_->setObjectName(QStringLiteral("txtNumTrucks"));
  activeCaption_->setObjectName(QStringLiteral("lblActiveTruckCaption"));
  activeNumber_->setObjectName(QStringLiteral("lblActiveTruck"));
  truckFrame_->setObjectName(QStringLiteral("fraTruck"));
  truckName_->setObjectName(QStringLiteral("txtTruckName"));
  factor_->setFixedWidth(digitFieldWidth(*factor_, 10));
  numTrucks_->setFixedWidth(digitFieldWidth(*numTrucks_, 5));
  activeNumber_->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral(" 00")) + 8);

  auto* series = new QGridLayout;
  series->addWidget(captionFor(seriesName_, "Truck Series Name", this), 0, 0);
  series->addWidget(seriesName_, 0, 1, 1, 5);
  series->addWidget(captionFor(factor_, "Distribution Factor", this), 1, 0);
  series->addWidget(factor_, 1, 1);
  series->addWidget(captionFor(numTrucks_, "Number of Trucks in Series", this), 2, 0);
  series->addWidget(numTrucks_, 2, 1);
  auto* active = new QHBoxLayout;
  active->addWidget(activeCaption_);
  active->addWidget(activeNumber_);
  active->addWidget(up_);
  active->addWidget(down_);
  series->addLayout(active, 2, 3);
  series->setColumnStretch(2, 1);
  series->setColumnStretch(5, 1);
  auto* seriesButtons = new QHBoxLayout;
  seriesButtons->addWidget(getSeries_);
  seriesButtons->addWidget(saveSeries_);
  seriesButtons->addStretch(1);

  auto* name = new QHBoxLayout;
  name->addWidget(captionFor(truckName_, "Truck Name", truckFrame_));
  name->addWidget(truckName_, 1);
  axles_->countRow()->addWidget(getTruck_);
  axles_->countRow()->addWidget(saveTruck_);
  auto* frame = new QVBoxLayout(truckFrame_);
  frame->addLayout(name);
  frame->addWidget(axles_, 1);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(series);
  layout->addLayout(seriesButtons);
  layout->addWidget(truckFrame_, 1);
  layout->addWidget(liveLoad_, 1);
  // Keeps the series at the top while no truck shows.
  layout->addStretch(0);

  auto* hints = new HintTracker(context, this);
  hints->addBackground(truckFrame_);
  hints->addBackground(axles_);
  hints->add(seriesName_, HintTarget::TruckSeriesName);
  hints->add(factor_, HintTarget::DistributionFactor);
  hints->add(activeNumber_, HintTarget::ActiveTruckNumber);
  hints->add(up_, HintTarget::ActiveTruckUp);
  hints->add(down_, HintTarget::ActiveTruckDown);
  hints->add(getSeries_, HintTarget::GetTruckSeries);
  hints->add(saveSeries_, HintTarget::SaveTruckSeries);
  hints->addBackground(liveLoad_);
  liveLoad_->addHints(*hints);

  // Tab follows the rows: the axle count, its two buttons, then the axles.
  setTabOrder(axles_->countField(), getTruck_);
  setTabOrder(getTruck_, saveTruck_);
  setTabOrder(saveTruck_, axles_->grid());

  connect(numTrucks_, &InputField::enterPressed, this, [this] { applyTruckCount(true); });
  connect(numTrucks_, &InputField::downPressed, this, [this] { applyTruckCount(true); });
  connect(numTrucks_, &InputField::focusLeft, this, [this] { applyTruckCount(false); });
  connect(numTrucks_, &InputField::escapePressed, this, &TruckPage::showTruckCount);
  connect(up_, &QToolButton::clicked, this, &TruckPage::activeTruckUp);
  connect(down_, &QToolButton::clicked, this, &TruckPage::activeTruckDown);
  connect(getTruck_, &QPushButton::clicked, this, &TruckPage::getTruck);
  connect(getSeries_, &QPushButton::clicked, this, &TruckPage::getTruckSeries);
  connect(saveTruck_, &QPushButton::clicked, this, &TruckPage::saveTruck);
  connect(saveSeries_, &QPushButton::clicked, this, &TruckPage::saveTruckSeries);
  connect(liveLoad_, &LiveLoadGroup::seriesReplaced, this, [this] {
    // A new series starts at its first truck.
    context_.setActiveTruck(validActiveTruck(context_.model(), 1));
    refill();
  });
  refill();
}

void TruckPage::refill() {
  seriesName_->showValue();
  factor_->showValue();
  showTruckCount();
  const int active = validActiveTruck(context_.model(), context_.activeTruck());
  if (active != context_.activeTruck()) {
    context_.setActiveTruck(active);
  }
  showActiveTruck();
  liveLoad_->refill();
}

void TruckPage::commitPending() {
  axles_->commitPending();
  liveLoad_->commitPending();
  for (BoundField* field : {seriesName_, factor_, truckName_}) {
    if (field->hasFocus()) {
      field->store();
    }
  }
  if (numTrucks_->hasFocus()) {
    applyTruckCount(false);
  }
}

int TruckPage::currentRow() const {
  return axles_->currentRow();
}

void TruckPage::activeTruckUp() {
  stepActiveTruck(true);
}

void TruckPage::activeTruckDown() {
  stepActiveTruck(false);
}

void TruckPage::stepActiveTruck(bool up) {
  commitPending();
  const int active = tev::stepActiveTruck(context_.model(), context_.activeTruck(), up);
  if (active != context_.activeTruck()) {
    context_.setActiveTruck(active);
    showActiveTruck();
  }
}

void TruckPage::applyTruckCount(bool fromKey) {
  const TruckCountOutcome outcome = tev::applyTruckCount(
      context_.model(), numTrucks_->text().toStdString(), context_.activeTruck());
  showTruckCount();
  if (!outcome.accepted) {
    context_.prompter().message(qText(outcome.message));
    numTrucks_->setFocus(Qt::OtherFocusReason);
    numTrucks_->selectAll();
    return;
  }
  if (outcome.changed) {
    if (outcome.activeTruck != context_.activeTruck()) {
      context_.setActiveTruck(outcome.activeTruck);
    }
    showActiveTruck();
    context_.notifyCommitted();
  }
  if (fromKey && truckFrame_->isVisible()) {
    truckName_->setFocus(Qt::TabFocusReason);
  }
}

void TruckPage::showTruckCount() {
  numTrucks_->setText(QString::number(context_.model().numTrucks));
}

void TruckPage::showActiveTruck() {
  const bool any = context_.model().numTrucks > 0;
  for (QWidget* w : {static_cast<QWidget*>(truckFrame_), static_cast<QWidget*>(activeCaption_),
                     static_cast<QWidget*>(activeNumber_), static_cast<QWidget*>(up_),
                     static_cast<QWidget*>(down_)}) {
    w->setVisible(any);
  }
  activeNumber_->setText(qText(numberText(static_cast<float>(context_.activeTruck()))));
  truckName_->showValue();
  axles_->refill();
}

AskYesNo TruckPage::askYesNo() {
  return
      [this](const std::string& question) { return context_.prompter().askYesNo(qText(question)); };
}

std::string TruckPage::chooseFile(FileCommand command) {
  commitPending();
  if (command.activeTruck) {
    if (const auto refusal = noActiveTruckMessage(context_.model(), context_.activeTruck())) {
      context_.prompter().message(qText(*refusal));
      return {};
    }
  }
  const QString path = command.save ? context_.prompter().saveFile(command.kind, vehicleFolder_)
                                    : context_.prompter().openFile(command.kind, vehicleFolder_);
  if (!path.isEmpty()) {
    vehicleFolder_ = QFileInfo(path).absolutePath();
  }
  return path.toStdString();
}

void TruckPage::getTruck() {
  const std::string path = chooseFile({kGetTruckFiles, false, true});
  if (!path.empty()) {
    finishLoad(readTruckFile(path, context_.model(), context_.activeTruck(), askYesNo()));
  }
}

void TruckPage::getTruckSeries() {
  const std::string path = chooseFile({kGetTruckSeriesFiles, false, false});
  if (path.empty()) {
    return;
  }
  const TruckReadResult result = readTruckSeriesFile(path, context_.model(), askYesNo());
  if (result.status == TruckReadStatus::Loaded) {
    // A new series starts at its first truck.
    context_.setActiveTruck(validActiveTruck(context_.model(), 1));
  }
  finishLoad(result);
}

void TruckPage::finishLoad(const TruckReadResult& result) {
  if (result.status == TruckReadStatus::Loaded) {
    // A smaller series than before leaves no combination naming a truck it lost.
    keepTrucksOfSeries(context_.model());
    refill();
    context_.notifyCommitted();
  } else if (!result.message.empty()) {
    context_.prompter().message(qText(result.message));
  }
}

void TruckPage::saveTruck() {
  const std::string path = chooseFile({kSaveTruckFiles, true, true});
  if (!path.empty()) {
    reportWrite(writeTruckFile(path, context_.model(), context_.activeTruck()));
  }
}

void TruckPage::saveTruckSeries() {
  const std::string path = chooseFile({kSaveTruckSeriesFiles, true, false});
  if (!path.empty()) {
    reportWrite(writeTruckSeriesFile(path, context_.model()));
  }
}

void TruckPage::reportWrite(const std::optional<std::string>& error) {
  if (error) {
    context_.prompter().message(qText(*error));
  }
}

}  // namespace tev::gui
