/*
 * Shows a report in a QPrintPreviewWidget inside a resizable dialog, with a tool bar for printing,
 * PDF export, zoom and page navigation. The widget repaints through paintPages, which paints the
 * held document onto the printer it is given, and printReport uses the same paintReport on the
 * real printer. Position, size and zoom are read from the settings when the dialog is built and
 * written back in done, converted between twips and pixels with the window's logical DPI.
 * showPrintPreview builds the dialog under a wait cursor and runs it through the prompter.
 */
#include "gui/ui/results/print_preview.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QSpinBox>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include <cmath>
#include <memory>

#include "core/model/limits.h"
#include "core/model/twips.h"
#include "core/output/preview_placement.h"
#include "paint/report_painter.h"

namespace tev::gui {

namespace {

// Each zoom step multiplies or divides by this factor: 100 % becomes 125 %, then 156.25 %.
constexpr double kZoomStep = 1.25;

// The busy pointer while the report is laid out and painted.
class BusyPointer {
 public:
  // The override cursor is set on construction and restored on destruction, so it is restored even
  // when an exception leaves the scope. Copying is deleted so that each set is matched by exactly
  // one restore.
  BusyPointer() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyPointer() { QGuiApplication::restoreOverrideCursor(); }
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;
};

}  // namespace

PrintPreview::PrintPreview(report::ReportDocument document, Settings& settings, Prompter& prompter,
                           QWidget* parent)
    : QDialog(parent),
      document_(std::move(document)),
      settings_(settings),
      prompter_(prompter),
      printer_(QPrinter::HighResolution) {
  setObjectName(QStringLiteral("print_preview"));
  setWindowTitle(QString::fromUtf8(kVersionTag) +
                 QStringLiteral(" - Print Preview Window.     File Name = ") +
                 QString::fromStdString(settings_.currentFilePath));
  setSizeGripEnabled(true);

  // With a full page, the painter's origin is the paper's corner rather than the printable area's.
  printer_.setFullPage(true);
  // Paper values other than A4 get Letter.
  printer_.setPageSize(
      QPageSize(document_.paper == report::Paper::A4 ? QPageSize::A4 : QPageSize::Letter));
  preview_ = new QPrintPreviewWidget(&printer_, this);
  preview_->setObjectName(QStringLiteral("previewPages"));
  connect(preview_, &QPrintPreviewWidget::paintRequested, this, &PrintPreview::paintPages);
  // previewChanged follows every repaint or change of page, keeping the page box and the page
  // count in step.
  connect(preview_, &QPrintPreviewWidget::previewChanged, this, &PrintPreview::showPageNumber);

  auto* bar = new QToolBar(this);
  bar->setObjectName(QStringLiteral("previewToolBar"));
  // The tool tip drops the '&' mnemonic and adds the shortcut when there is one, for example
  // "Print (Ctrl+P)".
  const auto addAction = [&](const char* name, const QString& text, const QKeySequence& key,
                             auto slot) {
    QAction* action = bar->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(key);
    const QString tip = QString(text).remove(QLatin1Char('&'));
    action->setToolTip(key.isEmpty()
                           ? tip
                           : tip + QStringLiteral(" (") + key.toString(QKeySequence::NativeText) +
                                 QStringLiteral(")"));
    connect(action, &QAction::triggered, this, slot);
    return action;
  };
  addAction("actionPrint", tr("&Print..."), QKeySequence::Print, &PrintPreview::printReport);
  addAction("actionExportPdf", tr("&Export PDF..."), QKeySequence(Qt::CTRL | Qt::Key_E),
            &PrintPreview::exportPdf);
  bar->addSeparator();
  // The zoom buttons carry short texts; the full ones are their tool tips.
  addAction("actionZoomIn", tr("Zoom &In"), QKeySequence::ZoomIn, [this] {
    preview_->zoomIn(kZoomStep);
  })->setIconText(QStringLiteral("+"));
  addAction("actionZoomOut", tr("Zoom &Out"), QKeySequence::ZoomOut, [this] {
    preview_->zoomOut(kZoomStep);
  })->setIconText(QString(QChar(0x2212)));
  addAction("actionFitWidth", tr("Fit &Width"), QKeySequence(), [this] {
    preview_->fitToWidth();
  })->setIconText(tr("Width"));
  addAction("actionWholePage", tr("Whole Pa&ge"), QKeySequence(), [this] {
    preview_->fitInView();
  })->setIconText(tr("Page"));
  bar->addSeparator();
  // Page navigation shows arrows; the texts stay as tool tips.
  const auto withIcon = [this](QAction* action, QStyle::StandardPixmap icon) {
    action->setIcon(style()->standardIcon(icon));
  };
  withIcon(addAction("actionFirstPage", tr("First Page"), QKeySequence(Qt::CTRL | Qt::Key_Home),
                     [this] { preview_->setCurrentPage(1); }),
           QStyle::SP_MediaSkipBackward);
  withIcon(addAction("actionPreviousPage", tr("Previous Page"), QKeySequence(Qt::Key_PageUp),
                     [this] { preview_->setCurrentPage(preview_->currentPage() - 1); }),
           QStyle::SP_ArrowLeft);
  pageBox_ = new QSpinBox(bar);
  pageBox_->setObjectName(QStringLiteral("pageNumber"));
  // Without keyboard tracking, the page changes only when the number is confirmed, not on every
  // digit typed.
  pageBox_->setKeyboardTracking(false);
  bar->addWidget(pageBox_);
  pageCount_ = new QLabel(bar);
  bar->addWidget(pageCount_);
  // showPageNumber blocks this box's signals while it sets the box, so moving the preview does not
  // feed back into setCurrentPage.
  connect(pageBox_, &QSpinBox::valueChanged, preview_, &QPrintPreviewWidget::setCurrentPage);
  withIcon(addAction("actionNextPage", tr("Next Page"), QKeySequence(Qt::Key_PageDown),
                     [this] { preview_->setCurrentPage(preview_->currentPage() + 1); }),
           QStyle::SP_ArrowRight);
  withIcon(addAction("actionLastPage", tr("Last Page"), QKeySequence(Qt::CTRL | Qt::Key_End),
                     [this] { preview_->setCurrentPage(preview_->pageCount()); }),
           QStyle::SP_MediaSkipForward);

  // The pages fill the window below the tool bar and follow its size.
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(bar);
  layout->addWidget(preview_, 1);

  // The placement is in twips, 1440 to the inch, so a left of 1440 at 96 DPI puts the window 96
  // pixels in.
  const PreviewPlacement placement = openPreviewPlacement(settings_.windowPlacement);
  const int dpiX = logicalDpiX();
  const int dpiY = logicalDpiY();
  move(::tev::twipsToPixels(placement.left, dpiX), ::tev::twipsToPixels(placement.top, dpiY));
  resize(::tev::twipsToPixels(placement.width, dpiX), ::tev::twipsToPixels(placement.height, dpiY));
  preview_->setZoomMode(QPrintPreviewWidget::CustomZoom);
  // The zoom is stored as a percentage: 150 becomes a factor of 1.5.
  preview_->setZoomFactor(placement.zoom / 100.0);
  // updatePreview emits paintRequested, which lays out and paints the pages through paintPages.
  preview_->updatePreview();
}

void PrintPreview::paintPages(QPrinter* printer) {
  paintReport(document_, *printer);
}

void PrintPreview::showPageNumber() {
  const QSignalBlocker blocker(pageBox_);
  // The range is at least 1, so a report without pages still leaves the box a valid range.
  pageBox_->setRange(1, std::max(1, preview_->pageCount()));
  pageBox_->setValue(preview_->currentPage());
  pageCount_->setText(tr(" of %1 ").arg(preview_->pageCount()));
}

void PrintPreview::exportPdf() {
  const QString path = prompter_.saveFile(
      kReportFiles, QString::fromStdString(reportFileProposal(settings_.currentFilePath)));
  if (path.isEmpty()) {
    return;
  }
  // The wait cursor covers only writing the PDF, not the file dialog before it.
  const BusyPointer busy;
  if (const auto failure = writeReportPdf(document_, path.toStdString())) {
    prompter_.message(QString::fromStdString(*failure));
  }
}

void PrintPreview::printReport() {
  QPrintDialog dialog(&printer_, this);
  if (prompter_.showDialog(dialog) != QDialog::Accepted) {
    return;
  }
  {
    const BusyPointer busy;
    // paintReport reports failure with false, and the message names the printer chosen in the
    // dialog.
    if (!paintReport(document_, printer_)) {
      prompter_.message(
          tr("The report could not be printed on \"%1\".").arg(printer_.printerName()));
    }
  }
  // The print dialog changed printer_, which the preview shares, so the pages are laid out again
  // for its settings.
  preview_->updatePreview();
}

void PrintPreview::storePlacement() {
  const int dpiX = logicalDpiX();
  const int dpiY = logicalDpiY();
  // The values are passed in the order left, top, height, width, zoom.
  storePreviewPlacement(
      settings_.windowPlacement,
      {::tev::pixelsToTwips(pos().x(), dpiX), ::tev::pixelsToTwips(pos().y(), dpiY),
       ::tev::pixelsToTwips(height(), dpiY), ::tev::pixelsToTwips(width(), dpiX),
       static_cast<int>(std::lround(preview_->zoomFactor() * 100.0))});
}

// Both accept and reject end in done, so the placement is stored however the dialog closes.
void PrintPreview::done(int result) {
  storePlacement();
  QDialog::done(result);
}

void showPrintPreview(const report::ReportDocument& document, Settings& settings,
                      Prompter& prompter, QWidget* parent) {
  // The constructor's updatePreview lays out the whole report, so the dialog is built under the
  // wait cursor. The cursor is restored before the dialog runs, and the unique_ptr deletes the
  // dialog on return.
  std::unique_ptr<PrintPreview> preview;
  {
    const BusyPointer busy;
    preview = std::make_unique<PrintPreview>(document, settings, prompter, parent);
  }
  prompter.showDialog(*preview);
}

}  // namespace tev::gui
