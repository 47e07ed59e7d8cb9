#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/output/report_document.h"

namespace tev::report {

// Measures text in twips for the paginator: the screen measures real fonts, the core and its
// tests use fixed sizes. Both feed the same layout, so decisions tested here hold when printed.
class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  // Distance from one line to the next.
  virtual int lineHeight(Font font) const = 0;
  // Width of one line of text (UTF-8, no line feed).
  virtual int textWidth(std::string_view text, Font font) const = 0;
};

// Lines 1.2 times the font size high; every character 0.55 times the size wide.
class FixedTextMeasurer : public TextMeasurer {
 public:
  int lineHeight(Font font) const override;
  int textWidth(std::string_view text, Font font) const override;
};

// The lines of `text` within `width`: a line feed breaks the line, words wrap at blanks, a word
// wider than the width breaks between characters. An empty text is one empty line.
std::vector<std::string> wrapText(std::string_view text, Font font, int width,
                                  const TextMeasurer& measurer);

// Paper size and margins in twips. The page header stands at `headerTop`, the footer's last line
// ends `footerBottom` above the bottom edge; the body runs between the margins.
struct PageSetup {
  int width = 12240;
  int height = 15840;
  int marginLeft = 1000;
  int marginRight = 1000;
  int marginTop = 2300;
  int marginBottom = 1300;
  int headerTop = 600;
  int footerBottom = 600;

  int printableWidth() const { return width - marginLeft - marginRight; }
  bool operator==(const PageSetup&) const = default;
};
// A page of the given size with margins that leave the report's widest table (10240 twips) room
// where the paper allows.
PageSetup pageSetupForSize(int width, int height);
PageSetup pageSetupFor(Paper paper);

struct Box {
  int x = 0, y = 0, width = 0, height = 0;
  int bottom() const { return y + height; }
  int right() const { return x + width; }
  bool operator==(const Box&) const = default;
};

// One line of text in its box, aligned within the box's width and centred in its height.
struct PlacedText {
  Box box;
  std::string text;
  Font font;
  Align align = Align::Left;
  bool operator==(const PlacedText&) const = default;
};

// A straight line (rules, table grids and frames).
struct PlacedLine {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool operator==(const PlacedLine&) const = default;
};

// The drawing of the document's Picture block number `block`, scaled into `box`.
struct PlacedPicture {
  Box box;
  std::size_t block = 0;
  bool operator==(const PlacedPicture&) const = default;
};

using PageItem = std::variant<PlacedText, PlacedLine, PlacedPicture>;

struct Page {
  int number = 1;
  std::vector<PageItem> items;  // header and footer first, then the body in reading order
};

// Lays the document out on pages of `setup`.
std::vector<Page> layoutReport(const ReportDocument& document, const PageSetup& setup,
                               const TextMeasurer& measurer);

}  // namespace tev::report
