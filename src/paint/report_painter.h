#pragma once

#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>

#include <optional>
#include <string>

#include "core/output/report_document.h"
#include "core/output/report_layout.h"

namespace tev::gui {

// The page setup for a device's paper.
report::PageSetup pageSetupOf(const QPagedPaintDevice& device);

// Paints one laid-out page; the painter's coordinates are twips from the paper's top left corner.
void paintReportPage(QPainter& painter, const report::Page& page,
                     const report::ReportDocument& document);

// Lays the report out on the device's paper and paints every page, starting new device pages as
// it goes. False when the device cannot be painted on.
bool paintReport(const report::ReportDocument& document, QPagedPaintDevice& device);

// One page of the report on the paper of the document, as an image of `dotsPerInch`.
QImage renderReportPage(const report::ReportDocument& document, int pageIndex, int dotsPerInch);

// The report as the bytes of a PDF file; nothing when it cannot be drawn.
std::optional<std::string> reportPdfBytes(const report::ReportDocument& document);

// The report as a PDF file: text stays text, diagrams stay vectors. Written through a temporary
// file, so that a failure never destroys an earlier file; returns the error (path and reason).
std::optional<std::string> writeReportPdf(const report::ReportDocument& document,
                                          const std::string& path);

}  // namespace tev::gui
