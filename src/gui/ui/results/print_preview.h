#pragma once

#include <QDialog>
#include <QPrinter>

#include "core/model/settings.h"
#include "core/output/report_document.h"
#include "gui/common/prompter.h"

class QLabel;
class QPrintPreviewWidget;
class QSpinBox;

namespace tev::gui {

// The Print Preview window (`print_preview`): the report's pages with zoom and page navigation,
// printing through the print dialog and export to a PDF file. It opens at the stored placement
// and zoom and stores them back when it closes.
class PrintPreview : public QDialog {
  Q_OBJECT

 public:
  PrintPreview(report::ReportDocument document, Settings& settings, Prompter& prompter,
               QWidget* parent = nullptr);

  QPrintPreviewWidget* pages() const { return preview_; }
  // Asks for a file name and writes the report there as a PDF; a failure is reported.
  void exportPdf();
  // Opens the print dialog and prints the report on the chosen printer.
  void printReport();

 protected:
  void done(int result) override;

 private:
  void paintPages(QPrinter* printer);
  void showPageNumber();
  void storePlacement();

  report::ReportDocument document_;
  Settings& settings_;
  Prompter& prompter_;
  QPrinter printer_;
  QPrintPreviewWidget* preview_ = nullptr;
  QSpinBox* pageBox_ = nullptr;
  QLabel* pageCount_ = nullptr;
};

// "&Print Preview": shows the report in the Print Preview window, modal over `parent`.
void showPrintPreview(const report::ReportDocument& document, Settings& settings,
                      Prompter& prompter, QWidget* parent);

}  // namespace tev::gui
