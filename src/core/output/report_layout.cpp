#include "core/output/report_layout.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace tev::report {

namespace {

constexpr Font kPageFont{10, false};
constexpr int kHeaderGap = 240;  // below the page header, before the body
constexpr int kRuleSpace = 120;  // a rule stands in the middle of this height
constexpr int kCellPadX = 60;
constexpr int kCellPadY = 30;

bool startsCodePoint(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}

// A piece of a line between its blanks.
struct Word {
  std::size_t begin = 0, end = 0;  // in the line
  int blanksBefore = 0;
  int width = 0;
};

// Wraps one line without line feeds, keeping its blanks where it fits whole. Each word is
// measured once, so that wrapping a long text takes time in proportion to its length: a line's
// width is taken as the sum of its words and blanks, and checked with the measurer once its words
// are chosen.
class LineWrapper {
 public:
  LineWrapper(std::string_view text, Font font, int width, const TextMeasurer& m)
      : text_(text), font_(font), width_(width), m_(m), blank_(m.textWidth(" ", font)) {}

  void wrap(std::vector<std::string>& lines) {
    measureWords();
    // The line's start: its leading blanks are kept on the first line only.
    std::size_t start = 0;
    for (std::size_t i = 0; i < words_.size();) {
      const int lead = start < words_[i].begin ? words_[i].blanksBefore * blank_ : 0;
      if (lead + restWidth_[i] <= width_ && fits(start, text_.size())) {
        lines.emplace_back(text_.substr(start));
        return;
      }
      int width = lead + words_[i].width;
      std::size_t j = i + 1;
      bool fitting = false;
      if (width <= width_) {
        while (j < words_.size() && width + spaced(j) <= width_) {
          width += spaced(j++);
        }
        while (!(fitting = fits(start, words_[j - 1].end)) && j > i + 1) {
          --j;
        }
      }
      if (fitting) {
        lines.emplace_back(text_.substr(start, words_[j - 1].end - start));
        i = j;
        start = i < words_.size() ? words_[i].begin : text_.size();
        continue;
      }
      // A word wider than the line: as many characters as fit, at least one, until the rest of
      // the word fits; the rest then starts the next line. Leading blanks that do not fit give
      // one line, and the rest of them go.
      start = breakWord(start, words_[i].end, lines, start < words_[i].begin);
      words_[i].begin = std::max(start, words_[i].begin);
      start = words_[i].begin;
      words_[i].blanksBefore = 0;
      words_[i].width = m_.textWidth(text_.substr(start, words_[i].end - start), font_);
      restWidth_[i] = words_[i].width + after(i);
      if (start == words_[i].end) {
        ++i;
        start = i < words_.size() ? words_[i].begin : text_.size();
      }
    }
    if (words_.empty()) {
      // Blanks alone: the line if it fits, else as many blanks as fit.
      if (fits(0, text_.size())) {
        lines.emplace_back(text_);
      } else {
        breakWord(0, text_.size(), lines, true);
      }
    }
  }

 private:
  int spaced(std::size_t j) const { return words_[j].blanksBefore * blank_ + words_[j].width; }

  bool fits(std::size_t from, std::size_t to) const {
    return m_.textWidth(text_.substr(from, to - from), font_) <= width_;
  }

  void measureWords() {
    std::size_t pos = 0;
    while (pos < text_.size()) {
      const std::size_t begin = text_.find_first_not_of(' ', pos);
      if (begin == std::string_view::npos) {
        trailing_ = static_cast<int>(text_.size() - pos) * blank_;
        break;
      }
      const std::size_t end = std::min(text_.find(' ', begin), text_.size());
      // A word that comes again is not measured again.
      const std::string_view word = text_.substr(begin, end - begin);
      auto known = widths_.find(word);
      if (known == widths_.end()) {
        known = widths_.emplace(word, m_.textWidth(word, font_)).first;
      }
      words_.push_back({begin, end, static_cast<int>(begin - pos), known->second});
      pos = end;
    }
    restWidth_.assign(words_.size(), 0);
    for (std::size_t i = words_.size(); i-- > 0;) {
      restWidth_[i] = words_[i].width + after(i);
    }
  }

  // The width of what follows word i: the next word with its blanks and all after it, or the
  // blanks that end the line.
  int after(std::size_t i) const {
    return i + 1 < words_.size() ? words_[i + 1].blanksBefore * blank_ + restWidth_[i + 1]
                                 : trailing_;
  }

  // Lines of as many characters of [from, to) as fit, each at least one: one such line, then more
  // until what is left fits (unless `once`). Returns where what is left begins.
  std::size_t breakWord(std::size_t from, std::size_t to, std::vector<std::string>& lines,
                        bool once = false) {
    std::vector<std::pair<std::size_t, int>> points;  // each code point's start and width
    for (std::size_t p = from; p < to;) {
      std::size_t next = p + 1;
      while (next < to && !startsCodePoint(text_[next])) {
        ++next;
      }
      points.emplace_back(p, m_.textWidth(text_.substr(p, next - p), font_));
      p = next;
    }
    int left = 0;
    for (const auto& point : points) {
      left += point.second;
    }
    std::size_t k = 0;
    do {
      std::size_t end = k + 1;
      int width = points[k].second;
      while (end < points.size() && width + points[end].second <= width_) {
        width += points[end++].second;
      }
      const auto at = [&](std::size_t n) { return n < points.size() ? points[n].first : to; };
      while (end > k + 1 && !fits(points[k].first, at(end))) {
        width -= points[--end].second;
      }
      lines.emplace_back(text_.substr(points[k].first, at(end) - points[k].first));
      left -= width;
      k = end;
    } while (!once && k < points.size() && left > width_);
    return k < points.size() ? points[k].first : to;
  }

  std::string_view text_;
  Font font_;
  int width_;
  const TextMeasurer& m_;
  int blank_;
  std::vector<Word> words_;
  std::unordered_map<std::string_view, int> widths_;
  std::vector<int> restWidth_;  // from each word's start to the line's end
  int trailing_ = 0;            // the blanks after the last word
};

// Lays the blocks out one after another, starting a page wherever the next piece does not fit.
class Paginator {
 public:
  Paginator(const ReportDocument& doc, const PageSetup& setup, const TextMeasurer& measurer)
      : doc_(doc), setup_(setup), m_(measurer) {}

  std::vector<Page> run() {
    startPage();
    for (std::size_t i = 0; i < doc_.blocks.size(); ++i) {
      index_ = i;
      std::visit([this](const auto& block) { place(block); }, doc_.blocks[i]);
    }
    return std::move(pages_);
  }

 private:
  struct Column {
    int x = 0;
    int width = 0;
    Align align = Align::Left;
  };
  struct Row {
    std::vector<std::vector<std::string>> cells;  // lines of each cell
    std::size_t lineCount = 1;
  };

  int bodyBottom() const { return setup_.height - setup_.marginBottom; }
  bool pageHasBody() const { return y_ > bodyTop_; }
  std::vector<PageItem>& items() { return pages_.back().items; }

  void text(Box box, std::string s, Font font, Align align) {
    items().emplace_back(PlacedText{box, std::move(s), font, align});
  }
  void line(int x1, int y1, int x2, int y2) { items().emplace_back(PlacedLine{x1, y1, x2, y2}); }

  void startPage() {
    Page page;
    page.number = static_cast<int>(pages_.size()) + 1;
    pages_.push_back(std::move(page));
    const int lh = m_.lineHeight(kPageFont);
    const int left = setup_.marginLeft;
    const int width = setup_.printableWidth();
    // The three header parts share the top lines; each keeps its own line breaks.
    const HeaderParts parts = pageHeaderParts(doc_.pageHeader, pages_.back().number);
    int headerBottom = setup_.headerTop;
    const std::pair<const std::string*, Align> columns[] = {
        {&parts.left, Align::Left}, {&parts.centre, Align::Centre}, {&parts.right, Align::Right}};
    for (const auto& [part, align] : columns) {
      int y = setup_.headerTop;
      if (part->empty()) {
        continue;
      }
      for (std::string& l : wrapText(*part, kPageFont, width, m_)) {
        text({left, y, width, lh}, std::move(l), kPageFont, align);
        y += lh;
      }
      headerBottom = std::max(headerBottom, y);
    }
    if (!doc_.pageFooter.empty()) {
      std::vector<std::string> lines = wrapText(doc_.pageFooter, kPageFont, width, m_);
      int y = setup_.height - setup_.footerBottom - static_cast<int>(lines.size()) * lh;
      for (std::string& l : lines) {
        text({left, y, width, lh}, std::move(l), kPageFont, Align::Centre);
        y += lh;
      }
    }
    bodyTop_ = std::max(setup_.marginTop, headerBottom + kHeaderGap);
    y_ = bodyTop_;
  }

  void breakIfBelow(int height) {
    if (y_ + height > bodyBottom() && pageHasBody()) {
      startPage();
    }
  }

  void place(const Paragraph& p) {
    const int lh = m_.lineHeight(p.font);
    if (pageHasBody()) {
      y_ += p.spaceBefore;
    }
    for (std::string& l : wrapText(p.text, p.font, setup_.printableWidth(), m_)) {
      breakIfBelow(lh);
      text({setup_.marginLeft, y_, setup_.printableWidth(), lh}, std::move(l), p.font, p.align);
      y_ += lh;
    }
  }

  void place(const Rule&) {
    breakIfBelow(kRuleSpace);
    const int y = y_ + kRuleSpace / 2;
    line(setup_.marginLeft, y, setup_.width - setup_.marginRight, y);
    y_ += kRuleSpace;
  }

  void place(const PageBreakCheck& check) {
    if (y_ > check.fraction * setup_.height) {
      startPage();
    }
  }

  void place(const NewPage&) {
    if (pageHasBody()) {
      startPage();
    }
  }

  void place(const Picture& picture) {
    const drawing::DisplayList& d = picture.drawing;
    if (d.width <= 0 || d.height <= 0) {
      return;
    }
    const auto boxAt = [&](int top) {
      Box box{setup_.marginLeft, top, setup_.printableWidth(), 0};
      box.height =
          static_cast<int>(std::nearbyint(static_cast<double>(box.width) * d.height / d.width));
      const int room = bodyBottom() - top;
      if (box.height > room && room > 0) {
        // A drawing taller than the page keeps its proportions and shrinks to the room left.
        const int narrower = static_cast<int>(static_cast<double>(box.width) * room / box.height);
        box.x += (box.width - narrower) / 2;
        box.width = narrower;
        box.height = room;
      }
      return box;
    };
    Box box = boxAt(y_ + picture.spaceAbove);
    if (box.width < setup_.printableWidth() / 2 && pageHasBody()) {
      startPage();
      box = boxAt(y_ + picture.spaceAbove);
    }
    frame(box);
    items().emplace_back(PlacedPicture{box, index_});
    y_ = box.bottom();
  }

  void frame(const Box& b) {
    line(b.x, b.y, b.right(), b.y);
    line(b.right(), b.y, b.right(), b.bottom());
    line(b.right(), b.bottom(), b.x, b.bottom());
    line(b.x, b.bottom(), b.x, b.y);
  }

  std::vector<Column> columnsOf(const Table& t) const {
    const std::vector<ColumnFormat> formats = parseTableFormat(t.format);
    std::vector<int> widths;
    int total = 0;
    for (const ColumnFormat& f : formats) {
      total += f.width;
    }
    // A table wider than the printable width narrows every column in proportion.
    const double scale = total > setup_.printableWidth()
                             ? static_cast<double>(setup_.printableWidth()) / total
                             : 1.0;
    int sum = 0;
    for (const ColumnFormat& f : formats) {
      const int before = static_cast<int>(std::lround(sum * scale));
      sum += f.width;
      widths.push_back(static_cast<int>(std::lround(sum * scale)) - before);
    }
    widenForWords(t, widths);
    std::vector<Column> columns;
    int x = setup_.marginLeft;
    for (std::size_t c = 0; c < formats.size(); ++c) {
      columns.push_back({x, widths[c], formats[c].align});
      x += widths[c];
    }
    return columns;
  }

  // A column too narrow for its longest word (a number such as " 9.599999") would break the word
  // across lines. It takes the room it needs from columns with width to spare; the table keeps
  // its width.
  void widenForWords(const Table& t, std::vector<int>& widths) const {
    std::vector<int> need(widths.size(), 0);
    const auto consider = [&](const std::vector<std::string>& cells) {
      for (std::size_t c = 0; c < std::min(cells.size(), widths.size()); ++c) {
        need[c] = std::max(need[c], widestWord(cells[c]) + 3 * kCellPadX);
      }
    };
    consider(splitTableCells(t.header));
    for (const auto& row : t.rows) {
      consider(row);
    }
    int deficit = 0;
    int spare = 0;
    for (std::size_t c = 0; c < widths.size(); ++c) {
      deficit += std::max(0, need[c] - widths[c]);
      spare += std::max(0, widths[c] - need[c]);
    }
    if (deficit == 0 || spare == 0) {
      return;
    }
    const double given = std::min(1.0, static_cast<double>(spare) / deficit);
    const double taken = std::min(1.0, static_cast<double>(deficit) / spare);
    int change = 0;
    for (std::size_t c = 0; c < widths.size(); ++c) {
      const int delta = need[c] > widths[c]
                            ? static_cast<int>((need[c] - widths[c]) * given)
                            : -static_cast<int>(std::ceil((widths[c] - need[c]) * taken));
      widths[c] += delta;
      change += delta;
    }
    // Rounding leaves a few twips over, which the widest column gives back.
    *std::max_element(widths.begin(), widths.end()) -= change;
  }

  // The widest word of a text; a line's leading blanks belong to its first word, since the
  // wrapping keeps them.
  int widestWord(std::string_view text) const {
    int widest = 0;
    std::size_t start = 0;
    bool lineStart = true;
    while (start < text.size()) {
      std::size_t from = start;
      if (lineStart) {
        from = text.find_first_not_of(' ', start);
        from = from == std::string_view::npos ? text.size() : from;
      }
      std::size_t end = text.find_first_of(" \n", from);
      end = end == std::string_view::npos ? text.size() : end;
      if (end > start) {
        widest = std::max(widest, m_.textWidth(text.substr(start, end - start), kPageFont));
      }
      lineStart = end < text.size() && text[end] == '\n';
      start = end + 1;
    }
    return widest;
  }

  Row measureRow(const std::vector<std::string>& cells, const std::vector<Column>& columns) const {
    Row row;
    for (std::size_t c = 0; c < columns.size(); ++c) {
      const std::string cell = c < cells.size() ? cells[c] : std::string();
      row.cells.push_back(
          wrapText(cell, kPageFont, std::max(1, columns[c].width - 2 * kCellPadX), m_));
      row.lineCount = std::max(row.lineCount, row.cells.back().size());
    }
    return row;
  }

  int rowHeight(std::size_t lines) const {
    return static_cast<int>(lines) * m_.lineHeight(kPageFont) + 2 * kCellPadY;
  }

  int tableHeight(const Table& t) const {
    const std::vector<Column> columns = columnsOf(t);
    int height = 0;
    if (!t.header.empty()) {
      height += rowHeight(measureRow(splitTableCells(t.header), columns).lineCount);
    }
    for (const auto& cells : t.rows) {
      height += rowHeight(measureRow(cells, columns).lineCount);
    }
    return height;
  }

  // The header and the first row of a data table, which stay together; a first row taller than a
  // page is split anyway, so then its first line.
  int openingHeight(const Table& t, const std::vector<Column>& columns) const {
    const int header =
        t.header.empty() ? 0 : rowHeight(measureRow(splitTableCells(t.header), columns).lineCount);
    if (t.rows.empty()) {
      return header;
    }
    const int firstRow = rowHeight(measureRow(t.rows.front(), columns).lineCount);
    return header + firstRow > bodyBottom() - bodyTop_ ? header + rowHeight(1) : header + firstRow;
  }

  // The height a title needs on its page: itself, the titles after it and the header and first
  // row of the data table they name, so that no title stands alone at the foot of a page.
  int keptTogetherHeight(const Table& title) const {
    int height = tableHeight(title);
    for (std::size_t i = index_ + 1; i < doc_.blocks.size(); ++i) {
      const Table* next = std::get_if<Table>(&doc_.blocks[i]);
      if (next == nullptr) {
        break;
      }
      if (next->style == TableStyle::Title) {
        height += tableHeight(*next);
        continue;
      }
      height += openingHeight(*next, columnsOf(*next));
      break;
    }
    return height;
  }

  void place(const Table& t) {
    const std::vector<Column> columns = columnsOf(t);
    if (columns.empty()) {
      return;
    }
    const bool title = t.style == TableStyle::Title;
    const bool hasHeader = !t.header.empty();
    const Row header = measureRow(splitTableCells(t.header), columns);
    const int headerHeight = hasHeader ? rowHeight(header.lineCount) : 0;
    if (title) {
      breakIfBelow(keptTogetherHeight(t));
    } else {
      breakIfBelow(openingHeight(t, columns));
    }
    const int left = columns.front().x;
    const int right = columns.back().x + columns.back().width;
    // The title a continued data table repeats on each page after its first.
    const Table continued{TableStyle::Title, t.continuedTitleFormat, t.continuedTitle, {}};
    const std::vector<Column> continuedColumns =
        title || t.continuedTitle.empty() ? std::vector<Column>{} : columnsOf(continued);
    const Row continuedRow = measureRow(splitTableCells(continued.header), continuedColumns);
    const int continuedHeight = continuedColumns.empty() ? 0 : rowHeight(continuedRow.lineCount);
    bool firstSegment = true;
    const auto openSegment = [&] {
      if (!firstSegment && !continuedColumns.empty()) {
        const int titleLeft = continuedColumns.front().x;
        const int titleRight = continuedColumns.back().x + continuedColumns.back().width;
        line(titleLeft, y_, titleRight, y_);
        placeRowLines(continuedRow, continuedColumns, 0, continuedRow.lineCount, true);
        line(titleLeft, y_, titleRight, y_);
      }
      firstSegment = false;
      line(left, y_, right, y_);
      if (hasHeader) {
        placeRowLines(header, columns, 0, header.lineCount, title);
      }
      segmentTop_ = y_;
    };
    const auto closeSegment = [&] {
      if (title) {
        line(left, y_, right, y_);
      }
    };
    openSegment();
    const int lh = m_.lineHeight(kPageFont);
    for (const auto& cells : t.rows) {
      const Row row = measureRow(cells, columns);
      std::size_t done = 0;
      while (done < row.lineCount) {
        const std::size_t remaining = row.lineCount - done;
        const int room = bodyBottom() - y_ - 2 * kCellPadY;
        std::size_t fit = room > 0 ? static_cast<std::size_t>(room / lh) : 0;
        if (y_ == segmentTop_) {
          fit = std::max<std::size_t>(fit, 1);  // a page too short for one line still moves on
        }
        if (fit >= remaining) {
          placeRowLines(row, columns, done, row.lineCount, title);
          break;
        }
        // A row that would fit on a fresh page moves there whole; a taller one is split.
        const int freshRoom =
            bodyBottom() - bodyTop_ - continuedHeight - headerHeight - 2 * kCellPadY;
        const bool splits = done > 0 || static_cast<int>(remaining) * lh > freshRoom;
        if (splits && fit > 0) {
          placeRowLines(row, columns, done, done + fit, title);
          done += fit;
        }
        closeSegment();
        startPage();
        openSegment();
      }
    }
    closeSegment();
  }

  void placeRowLines(const Row& row, const std::vector<Column>& columns, std::size_t from,
                     std::size_t to, bool title) {
    const int lh = m_.lineHeight(kPageFont);
    const int height = rowHeight(to - from);
    for (std::size_t c = 0; c < columns.size(); ++c) {
      const Column& col = columns[c];
      const std::vector<std::string>& lines = row.cells[c];
      // Cells with fewer lines than the row stand in the middle of it.
      const std::size_t shown = std::min(to, lines.size()) - std::min(from, lines.size());
      int y = y_ + kCellPadY;
      if (from == 0 && to == row.lineCount) {
        y += static_cast<int>(row.lineCount - shown) * lh / 2;
      }
      for (std::size_t l = from; l < to && l < lines.size(); ++l) {
        text({col.x + kCellPadX, y, col.width - 2 * kCellPadX, lh}, lines[l], kPageFont, col.align);
        y += lh;
      }
    }
    const int left = columns.front().x;
    const int right = columns.back().x + columns.back().width;
    line(left, y_, left, y_ + height);
    if (!title) {
      for (const Column& col : columns) {
        line(col.x + col.width, y_, col.x + col.width, y_ + height);
      }
      line(left, y_ + height, right, y_ + height);
    } else {
      line(right, y_, right, y_ + height);
    }
    y_ += height;
  }

  const ReportDocument& doc_;
  const PageSetup& setup_;
  const TextMeasurer& m_;
  std::vector<Page> pages_;
  std::size_t index_ = 0;
  int bodyTop_ = 0;
  int y_ = 0;
  int segmentTop_ = 0;  // where the body rows of the table part on this page begin
};

}  // namespace

int FixedTextMeasurer::lineHeight(Font font) const {
  return font.size * 24;
}

int FixedTextMeasurer::textWidth(std::string_view text, Font font) const {
  const auto chars = std::count_if(text.begin(), text.end(), startsCodePoint);
  return static_cast<int>(chars) * font.size * 11;
}

std::vector<std::string> wrapText(std::string_view text, Font font, int width,
                                  const TextMeasurer& measurer) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (;;) {
    const std::size_t feed = text.find('\n', start);
    std::string_view part =
        text.substr(start, feed == std::string_view::npos ? feed : feed - start);
    if (!part.empty() && part.back() == '\r') {
      part.remove_suffix(1);
    }
    if (part.empty()) {
      lines.emplace_back();
    } else {
      LineWrapper(part, font, width, measurer).wrap(lines);
    }
    if (feed == std::string_view::npos) {
      return lines;
    }
    start = feed + 1;
  }
}

std::vector<Page> layoutReport(const ReportDocument& document, const PageSetup& setup,
                               const TextMeasurer& measurer) {
  return Paginator(document, setup, measurer).run();
}

PageSetup pageSetupForSize(int width, int height) {
  PageSetup setup;
  setup.width = width;
  setup.height = height;
  setup.marginLeft = setup.marginRight = std::clamp((width - 10240) / 2, 720, 1000);
  return setup;
}

PageSetup pageSetupFor(Paper paper) {
  return paper == Paper::A4 ? pageSetupForSize(11906, 16838) : pageSetupForSize(12240, 15840);
}

}  // namespace tev::report
