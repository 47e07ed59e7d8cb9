/*
 * Builds the report's fonts at twenty pixels per point, so one pixel is one twip, and measures
 * text with them in twips. It caches one QFontMetricsF per size and weight, so repeated measures
 * of a font reuse its metrics.
 */
#include "paint/report_text_measurer.h"

#include <cmath>

namespace tev::gui {

QFont reportFont(const QString& family, report::Font font) {
  QFont f(family);
  // For example, a 10-point font gets a pixel size of 200, which is 200 twips.
  f.setPixelSize(font.size * 20);
  f.setBold(font.bold);
  f.setItalic(false);
  // Unhinted outlines measure the same at every resolution.
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

const QFontMetricsF& ReportTextMeasurer::metrics(report::Font font) const {
  // Italic is left out of the key because reportFont always turns italic off.
  const std::pair<int, bool> key{font.size, font.bold};
  auto found = metrics_.find(key);
  if (found == metrics_.end()) {
    // std::map nodes stay where they are when later entries are added, so the reference returned
    // below stays valid across later calls.
    found = metrics_.emplace(key, QFontMetricsF(reportFont(family_, font))).first;
  }
  return found->second;
}

int ReportTextMeasurer::lineHeight(report::Font font) const {
  // Rounding up means a line is never given less height than the font's spacing, and text is never
  // given less width than its advance.
  return static_cast<int>(std::ceil(metrics(font).lineSpacing()));
}

int ReportTextMeasurer::textWidth(std::string_view text, report::Font font) const {
  const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  return static_cast<int>(std::ceil(metrics(font).horizontalAdvance(s)));
}

}  // namespace tev::gui
