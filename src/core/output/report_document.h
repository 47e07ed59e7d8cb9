#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/drawing/display_list.h"

namespace tev::report {

// A font of the report: the document names the face, a block its size (points) and weight.
struct Font {
  int size = 10;
  bool bold = false;
  bool operator==(const Font&) const = default;
};

enum class Align { Left, Centre, Right };

// One paragraph: its lines at the current position, then the position moves below them. An empty
// text is a blank line; a line feed starts a new line.
struct Paragraph {
  std::string text;
  Font font;
  Align align = Align::Left;
  int spaceBefore = 0;  // twips left free above it, except at the top of a page
  bool operator==(const Paragraph&) const = default;
};

// A horizontal rule across the printable width.
struct Rule {
  bool operator==(const Rule&) const = default;
};

// A framed one-cell title, or a data table ruled between every row and column.
enum class TableStyle { Title, Data };

// A table as the report adds it: the column format ("+1000|+^3000|+^2000;": widths in twips, "^"
// centred, "<" or nothing left), the header ("a|b|c;", none when empty) and the body rows, whose
// cells are kept apart so that a "|" typed in a description stays text.
struct Table {
  TableStyle style = TableStyle::Data;
  std::string format;
  std::string header;
  std::vector<std::vector<std::string>> rows;
  // A data table continued on a new page repeats this title (format, text) above its header
  // there, as a framed one-cell title; none when empty.
  std::string continuedTitleFormat = {};
  std::string continuedTitle = {};
  bool operator==(const Table&) const = default;
};

// Starts a new page when the current position lies below `fraction` of the page height.
struct PageBreakCheck {
  double fraction = 0.8;
  bool operator==(const PageBreakCheck&) const = default;
};

struct NewPage {
  bool operator==(const NewPage&) const = default;
};

// A diagram across the printable width at the proportions of its drawing, framed, `spaceAbove`
// twips below the current position.
struct Picture {
  drawing::DisplayList drawing;
  int spaceAbove = 0;
  bool operator==(const Picture&) const = default;
};

using Block = std::variant<Paragraph, Rule, Table, PageBreakCheck, NewPage, Picture>;

// The paper the report is written for when the output device does not choose it (a PDF file).
enum class Paper { Letter, A4 };

struct ReportDocument {
  std::string fontName = "Arial";
  // Left, centre and right parts separated by "|"; "%d" is the page number (see pageHeaderParts).
  std::string pageHeader;
  std::string pageFooter;
  Paper paper = Paper::Letter;
  std::vector<Block> blocks;
  bool operator==(const ReportDocument&) const = default;
};

struct ColumnFormat {
  int width = 0;  // twips
  Align align = Align::Left;
  bool operator==(const ColumnFormat&) const = default;
};

// The columns of a table format such as "+1000|+^3000|+^2000;".
std::vector<ColumnFormat> parseTableFormat(std::string_view format);

// The cells of a header or body string such as "a|b|c;" (the closing ";" is dropped).
std::vector<std::string> splitTableCells(std::string_view text);

// The page header's three parts for one page: split at the last two "|", "%d" in the centre and
// right parts replaced by the page number.
struct HeaderParts {
  std::string left, centre, right;
  bool operator==(const HeaderParts&) const = default;
};
HeaderParts pageHeaderParts(std::string_view header, int page);

}  // namespace tev::report
