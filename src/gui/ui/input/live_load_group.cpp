#include "gui/ui/input/live_load_group.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include "gui/ui/input/hint_tracker.h"
#include "gui/ui/input/input_field.h"
#include "gui/ui/input/page_button.h"

namespace tev::gui {

namespace detail {

// Edits a cell of the combinations: a list of its choices for the allowance and the region, a
// field that takes the column's characters for the others. What the editor holds goes to the core
// through the group, never straight into the cell.
class LiveLoadCellDelegate : public QStyledItemDelegate {
 public:
  explicit LiveLoadCellDelegate(LiveLoadGroup& group)
      : QStyledItemDelegate(&group), group_(group) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                        const QModelIndex& index) const override {
    const auto column = static_cast<LiveLoadColumn>(index.column());
    const std::vector<std::string> choices = liveLoadChoices(column);
    QWidget* editor = nullptr;
    if (choices.empty()) {
      editor = new InputField(liveLoadFilter(column), parent);
    } else {
      auto* box = new QComboBox(parent);
      for (const std::string& choice : choices) {
        box->addItem(QString::fromStdString(choice));
      }
      // A choice is made when it is picked: it commits at once.
      // (createEditor is const, the delegate's signals are not.)
      auto* self = const_cast<LiveLoadCellDelegate*>(this);
      connect(box, &QComboBox::activated, self, [self, box] {
        Q_EMIT self->commitData(box);
        Q_EMIT self->closeEditor(box);
      });
      editor = box;
    }
    open_ = editor;
    return editor;
  }

  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    const QString text = index.data().toString();
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
      box->setCurrentText(text);
    } else if (auto* field = qobject_cast<InputField*>(editor)) {
      field->setText(text);
      field->selectAll();
    }
  }

  void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override {
    const auto* box = qobject_cast<QComboBox*>(editor);
    const auto* field = qobject_cast<InputField*>(editor);
    const QString text = box ? box->currentText() : field ? field->text() : QString();
    // A refusal's message takes the focus from the editor, which commits it once more: the first
    // commit is the one that counts.
    if (committing_) {
      return;
    }
    committing_ = true;
    open_ = nullptr;
    group_.commitCell(index.row() + 1, static_cast<LiveLoadColumn>(index.column()), text);
    committing_ = false;
  }

  // Commits and closes the editor that is open, if any.
  void commitOpen() {
    if (QWidget* editor = open_) {
      Q_EMIT commitData(editor);
      Q_EMIT closeEditor(editor);
    }
  }

 private:
  LiveLoadGroup& group_;
  mutable QPointer<QWidget> open_;
  mutable bool committing_ = false;
};

}  // namespace detail

namespace {}  // namespace

LiveLoadGroup::LiveLoadGroup(InputContext& context, QWidget* parent)
    : QGroupBox(QStringLiteral("Live Load"), parent),
      context_(context),
      preset_(new QComboBox(this)),
      allowance_(new InputField(CharFilter::Decimal, this)),
      table_(new QTableWidget(0, kLiveLoadColumnCount, this)),
      delegate_(new detail::LiveLoadCellDelegate(*this)),
      add_(pageButton("Add Combination", "cmdAddCombination", this)),
      remove_(pageButton("Remove Combination", "cmdRemoveCombination", this)) {
  setObjectName(QStringLiteral("fraLiveLoad"));
  preset_->setObjectName(QStringLiteral("cboLiveLoadPreset"));
  allowance_->setObjectName(QStringLiteral("txtAllowance"));
  table_->setObjectName(QStringLiteral("grdLiveLoad"));
  for (LiveLoadPreset preset : kLiveLoadPresets) {
    preset_->addItem(QString::fromStdString(std::string(liveLoadPresetName(preset))));
  }
  // Shown once the model no longer is the preset it was filled from.
  preset_->setPlaceholderText(QStringLiteral("Edited"));
  allowance_->setFixedWidth(digitFieldWidth(*allowance_, 8));

  table_->setItemDelegate(delegate_);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
  table_->setContextMenuPolicy(Qt::CustomContextMenu);
  table_->setWordWrap(false);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table_->horizontalHeader()->setStretchLastSection(true);
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  table_->installEventFilter(this);

  auto* top = new QHBoxLayout;
  auto* presetLabel = new QLabel(QStringLiteral("Design Code"), this);
  presetLabel->setBuddy(preset_);
  auto* allowanceLabel = new QLabel(QStringLiteral("Dynamic Load Allowance"), this);
  allowanceLabel->setBuddy(allowance_);
  top->addWidget(presetLabel);
  top->addWidget(preset_);
  top->addSpacing(fontMetrics().horizontalAdvance(QStringLiteral("MM")));
  top->addWidget(allowanceLabel);
  top->addWidget(allowance_);
  top->addStretch(1);
  top->addWidget(add_);
  top->addWidget(remove_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(table_, 1);

  connect(preset_, &QComboBox::activated, this, &LiveLoadGroup::choosePreset);
  connect(allowance_, &InputField::enterPressed, this, &LiveLoadGroup::storeAllowance);
  connect(allowance_, &InputField::focusLeft, this, &LiveLoadGroup::storeAllowance);
  connect(allowance_, &InputField::escapePressed, this, &LiveLoadGroup::showAllowance);
  connect(add_, &QPushButton::clicked, this, &LiveLoadGroup::addCombination);
  connect(remove_, &QPushButton::clicked, this, &LiveLoadGroup::removeCombination);
  connect(table_, &QTableWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    QMenu menu(this);
    menu.addAction(add_->text(), this, &LiveLoadGroup::addCombination);
    menu.addAction(remove_->text(), this, &LiveLoadGroup::removeCombination)
        ->setEnabled(table_->rowCount() > 0);
    menu.exec(table_->viewport()->mapToGlobal(at));
  });
  refill();
}

void LiveLoadGroup::addHints(HintTracker& hints) {
  hints.add(preset_, HintTarget::LiveLoadPreset);
  hints.add(allowance_, HintTarget::LiveLoadAllowance);
  hints.add(table_, HintTarget::LiveLoadCombinations);
  hints.add(add_, HintTarget::AddCombination);
  hints.add(remove_, HintTarget::RemoveCombination);
}

void LiveLoadGroup::refill() {
  showPreset();
  showAllowance();
  QStringList headings;
  for (int c = 0; c < kLiveLoadColumnCount; ++c) {
    // The unit goes on a line of its own, as in the other tables, to keep the columns narrow.
    headings << QString::fromStdString(
                    liveLoadHeading(context_.model(), static_cast<LiveLoadColumn>(c)))
                    .replace(QStringLiteral(" ("), QStringLiteral("\n("));
  }
  table_->setHorizontalHeaderLabels(headings);
  // Room for the three combinations of the longest code model without scrolling.
  table_->setMinimumHeight(table_->horizontalHeader()->sizeHint().height() +
                           3 * table_->verticalHeader()->defaultSectionSize() +
                           2 * table_->frameWidth());
  showRows(table_->currentRow() + 1);
}

void LiveLoadGroup::commitPending() {
  delegate_->commitOpen();
  if (allowance_->hasFocus()) {
    storeAllowance();
  }
}

void LiveLoadGroup::showPreset() {
  const std::optional<LiveLoadPreset> chosen = chosenPreset(context_.model());
  preset_->setCurrentIndex(chosen ? static_cast<int>(*chosen) : -1);
}

void LiveLoadGroup::showAllowance() {
  allowance_->setText(QString::fromStdString(allowanceText(context_.model())));
  // Without a combination there is nothing for the allowance to act on, nor is it kept.
  allowance_->setEnabled(!context_.model().liveLoad.empty());
}

void LiveLoadGroup::showRows(int currentRow) {
  const BeamModel& model = context_.model();
  const int rows = static_cast<int>(model.liveLoad.combinations.size());
  table_->setRowCount(rows);
  for (int r = 1; r <= rows; ++r) {
    for (int c = 0; c < kLiveLoadColumnCount; ++c) {
      const auto column = static_cast<LiveLoadColumn>(c);
      auto* item = new QTableWidgetItem(QString::fromStdString(liveLoadCellText(model, r, column)));
      const bool number = liveLoadFilter(column) == CharFilter::Decimal;
      item->setTextAlignment(Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft));
      table_->setItem(r - 1, c, item);
    }
  }
  if (rows > 0) {
    table_->setCurrentCell(std::clamp(currentRow, 1, rows) - 1,
                           std::max(table_->currentColumn(), 0));
  }
  remove_->setEnabled(rows > 0);
}

void LiveLoadGroup::commitCell(int row, LiveLoadColumn column, const QString& text) {
  const CellCommit commit = commitLiveLoadCell(context_.model(), row, column, text.toStdString());
  if (QTableWidgetItem* item = table_->item(row - 1, static_cast<int>(column))) {
    item->setText(QString::fromStdString(commit.shown));
  }
  if (!commit.message.empty()) {
    context_.prompter().message(QString::fromStdString(commit.message));
  }
  if (commit.changed) {
    showPreset();
    context_.notifyCommitted();
  }
}

void LiveLoadGroup::storeAllowance() {
  const FieldStore store = tev::storeAllowance(context_.model(), allowance_->text().toStdString());
  if (!store.message.empty()) {
    showAllowance();
    context_.prompter().message(QString::fromStdString(store.message));
  }
  if (store.changed) {
    showPreset();
    context_.notifyCommitted();
  }
}

void LiveLoadGroup::choosePreset(int index) {
  commitPending();
  if (index < 0 || index >= static_cast<int>(kLiveLoadPresets.size())) {
    return;
  }
  if (tev::choosePreset(context_.model(), kLiveLoadPresets[static_cast<std::size_t>(index)])) {
    refill();
    Q_EMIT seriesReplaced();
    context_.notifyCommitted();
  } else {
    showPreset();
  }
}

void LiveLoadGroup::addCombination() {
  commitPending();
  finishRowCommand(addLiveLoadCombination(context_.model()));
}

void LiveLoadGroup::removeCombination() {
  commitPending();
  finishRowCommand(removeLiveLoadCombination(context_.model(), table_->currentRow() + 1));
}

void LiveLoadGroup::finishRowCommand(const RowOutcome& outcome) {
  if (!outcome.message.empty()) {
    context_.prompter().message(QString::fromStdString(outcome.message));
  }
  if (outcome.done) {
    showPreset();
    showAllowance();
    showRows(outcome.currentRow);
    table_->setFocus(Qt::OtherFocusReason);
    context_.notifyCommitted();
  }
}

bool LiveLoadGroup::eventFilter(QObject* watched, QEvent* event) {
  // Enter edits the current cell, as in the other tables (an open editor takes its own keys).
  if (watched == table_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && table_->currentIndex().isValid()) {
      table_->edit(table_->currentIndex());
      return true;
    }
  }
  return QGroupBox::eventFilter(watched, event);
}

}  // namespace tev::gui
