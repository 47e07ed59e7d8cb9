#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QString>

#include <map>
#include <utility>

#include "core/output/report_layout.h"

namespace tev::gui {

// The report's fonts in twips: a font of `size` points is 20 * size twips high, so that the same
// measures hold on the screen, a printer and a PDF file, whatever their resolution.
QFont reportFont(const QString& family, report::Font font);

// Measures the report's text with the real fonts (the face asked for, or the platform's
// substitute), in twips.
class ReportTextMeasurer : public report::TextMeasurer {
 public:
  explicit ReportTextMeasurer(QString family) : family_(std::move(family)) {}

  int lineHeight(report::Font font) const override;
  int textWidth(std::string_view text, report::Font font) const override;

 private:
  const QFontMetricsF& metrics(report::Font font) const;

  QString family_;
  mutable std::map<std::pair<int, bool>, QFontMetricsF> metrics_;  // by size and weight
};

}  // namespace tev::gui
