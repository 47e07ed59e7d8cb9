/*
 * Parses the report's bar-separated strings: table column formats, header and body cells, and the
 * page header, which is split into left, centre and right parts with the page number filled in.
 * All three rest on splitAtBars, which keeps empty parts. The first two drop one closing semicolon
 * before splitting.
 */
#include "core/output/report_document.h"

#include <algorithm>

#include "core/text/number_parse.h"

namespace tev::report {

namespace {

// Always returns at least one part: an empty text gives one empty part, and empty parts between or
// after bars are kept, e.g. "a|" gives "a" and "".
std::vector<std::string_view> splitAtBars(std::string_view text) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t bar = text.find('|', start);
    parts.push_back(text.substr(start, bar == std::string_view::npos ? bar : bar - start));
    if (bar == std::string_view::npos) {
      return parts;
    }
    start = bar + 1;
  }
}

// Drops only one closing ";", so "a;;" keeps "a;".
std::string_view withoutClosingSemicolon(std::string_view text) {
  if (!text.empty() && text.back() == ';') {
    text.remove_suffix(1);
  }
  return text;
}

void replaceAll(std::string& text, std::string_view what, std::string_view with) {
  for (std::size_t at = text.find(what); at != std::string::npos;
       at = text.find(what, at + with.size())) {
    text.replace(at, what.size(), with);
  }
}

}  // namespace

std::vector<ColumnFormat> parseTableFormat(std::string_view format) {
  std::vector<ColumnFormat> columns;
  for (std::string_view entry : splitAtBars(withoutClosingSemicolon(format))) {
    ColumnFormat column;
    // Prefix characters may come in any order: "+" and "<" leave the column left-aligned, and the
    // last "^" or ">" decides. For example, "+^3000" gives Centre with width 3000.
    while (!entry.empty() && (entry.front() == '+' || entry.front() == '^' ||
                              entry.front() == '<' || entry.front() == '>')) {
      if (entry.front() == '^') {
        column.align = Align::Centre;
      } else if (entry.front() == '>') {
        column.align = Align::Right;
      }
      entry.remove_prefix(1);
    }
    // A negative number becomes width 0.
    column.width = std::max(0, static_cast<int>(parseLeadingNumber(entry)));
    columns.push_back(column);
  }
  return columns;
}

std::vector<std::string> splitTableCells(std::string_view text) {
  std::vector<std::string> cells;
  for (std::string_view cell : splitAtBars(withoutClosingSemicolon(text))) {
    cells.emplace_back(cell);
  }
  return cells;
}

HeaderParts pageHeaderParts(std::string_view header, int page) {
  // The centre and right parts are the program's own text: splitting at the last two bars and
  // numbering only there keeps a "|" or "%d" in the file name of the left part as it stands.
  HeaderParts parts;
  const std::size_t second = header.rfind('|');
  // With no bar, the whole header is the left part and no "%d" is replaced.
  if (second == std::string_view::npos) {
    parts.left = header;
    return parts;
  }
  // The second == 0 test keeps second - 1 from wrapping below zero.
  const std::size_t first = second == 0 ? std::string_view::npos : header.rfind('|', second - 1);
  if (first == std::string_view::npos) {
    parts.left = header.substr(0, second);
    parts.centre = header.substr(second + 1);
  } else {
    parts.left = header.substr(0, first);
    parts.centre = header.substr(first + 1, second - first - 1);
    parts.right = header.substr(second + 1);
  }
  const std::string number = std::to_string(page);
  replaceAll(parts.centre, "%d", number);
  replaceAll(parts.right, "%d", number);
  return parts;
}

}  // namespace tev::report
