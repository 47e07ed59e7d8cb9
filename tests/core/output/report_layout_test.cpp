#include "core/output/report_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tev::report {
namespace {

const PageSetup kPage = pageSetupFor(Paper::Letter);
const FixedTextMeasurer kMeasurer;
constexpr Font kBody{10, false};

TEST(ReportFormat, TableFormatsAndCellStrings) {
  EXPECT_EQ(
      parseTableFormat("+1000|+^3000|+<2000;"),
      (std::vector<ColumnFormat>{{1000, Align::Left}, {3000, Align::Centre}, {2000, Align::Left}}));
  EXPECT_EQ(parseTableFormat("+^10100;"), (std::vector<ColumnFormat>{{10100, Align::Centre}}));
  EXPECT_EQ(splitTableCells("Support Number|Description|Distance (m);"),
            (std::vector<std::string>{"Support Number", "Description", "Distance (m)"}));
  EXPECT_EQ(splitTableCells("|a||"), (std::vector<std::string>{"", "a", "", ""}));
}

TEST(ReportWrap, WrapsAtBlanksKeepsLeadingBlanksAndBreaksLongWords) {
  // The fixed measurer gives a 10-point character 110 twips.
  struct Case {
    std::string text;
    int chars;  // width in characters
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"     Truck Series Name = A", 40, {"     Truck Series Name = A"}},
      {"Distance to Support (m.)", 11, {"Distance to", "Support", "(m.)"}},
      {"abcdefghij", 4, {"abcd", "efgh", "ij"}},
      {"Modulus\nSection weight", 40, {"Modulus", "Section weight"}},
      {"", 10, {""}},
      {"a\n\nb", 10, {"a", "", "b"}},
      // Two-byte characters are never split.
      {"\xC3\xA4\xC3\xB6\xC3\xBC", 2, {"\xC3\xA4\xC3\xB6", "\xC3\xBC"}},
      // Leading blanks that do not fit make one line; the rest of them go.
      {"    ab cd", 2, {"  ", "ab", "cd"}},
      {"   ", 2, {"  "}},
      // Blanks at the end stay where the line fits whole, and go where it wraps.
      {"ab  ", 4, {"ab  "}},
      {"ab   ", 4, {"ab"}},
      {"ab   cdefghij  k", 4, {"ab", "cdef", "ghij", "k"}},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(wrapText(k.text, kBody, k.chars * 110, kMeasurer), k.lines) << k.text;
  }
}

// A text is measured in proportion to its length, not to its length times its lines: each word
// once, each line once more to check it, each character of a word too long for a line once.
TEST(ReportWrap, ALongTextIsMeasuredInProportionToItsLength) {
  struct Counting : FixedTextMeasurer {
    int textWidth(std::string_view text, Font font) const override {
      measured += text.size();
      return FixedTextMeasurer::textWidth(text, font);
    }
    mutable std::size_t measured = 0;
  };
  std::string words;
  for (int i = 0; words.size() < 200'000; ++i) {
    words += "w" + std::to_string(i) + "  ";
  }
  for (const std::string& text : {words, std::string(200'000, 'x')}) {
    const Counting measurer;
    const std::vector<std::string> lines = wrapText(text, kBody, 40 * 110, measurer);
    EXPECT_GT(lines.size(), 4000u);
    EXPECT_LT(measurer.measured, 4 * text.size());
  }
}

ReportDocument linesThenBlocks(int lineCount, std::vector<Block> after) {
  ReportDocument doc;
  for (int i = 0; i < lineCount; ++i) {
    doc.blocks.push_back(Paragraph{"line " + std::to_string(i), kBody, Align::Left});
  }
  doc.blocks.insert(doc.blocks.end(), after.begin(), after.end());
  return doc;
}

struct Found {
  int page = 0;
  Box box;
};

std::vector<Found> findAll(const std::vector<Page>& pages, const std::string& text) {
  std::vector<Found> found;
  for (const Page& p : pages) {
    for (const PageItem& item : p.items) {
      if (const auto* t = std::get_if<PlacedText>(&item); t && t->text == text) {
        found.push_back({p.number, t->box});
      }
    }
  }
  return found;
}

Found find(const std::vector<Page>& pages, const std::string& text) {
  const std::vector<Found> all = findAll(pages, text);
  EXPECT_EQ(all.size(), 1u) << text;
  return all.empty() ? Found{} : all.front();
}

// A check breaks the page only when the position lies below its fraction of the page height.
TEST(ReportLayout, PageBreakChecksCompareThePositionWithTheirFraction) {
  const int lh = kMeasurer.lineHeight(kBody);
  for (const double fraction : {0.6, 0.8}) {
    // The last line count whose end stays at or above the fraction, and the one after it.
    const int fitting = static_cast<int>((fraction * kPage.height - kPage.marginTop) / lh);
    for (const int lines : {fitting, fitting + 1}) {
      const std::vector<Page> pages =
          layoutReport(linesThenBlocks(lines, {PageBreakCheck{fraction}, Paragraph{"next", kBody}}),
                       kPage, kMeasurer);
      const bool below = kPage.marginTop + lines * lh > fraction * kPage.height;
      EXPECT_EQ(find(pages, "next").page, below ? 2 : 1) << fraction << " " << lines;
      EXPECT_EQ(lines == fitting, !below);
    }
  }
}

TEST(ReportLayout, NewPageStartsAPageUnlessTheCurrentOneIsEmpty) {
  const std::vector<Page> pages = layoutReport(
      linesThenBlocks(1, {NewPage{}, NewPage{}, Paragraph{"after", kBody}}), kPage, kMeasurer);
  EXPECT_EQ(pages.size(), 2u);
  EXPECT_EQ(find(pages, "after").page, 2);
  EXPECT_EQ(find(pages, "after").box.y, kPage.marginTop);
}

TEST(ReportLayout, EveryPageCarriesHeaderPartsAndFooter) {
  ReportDocument doc = linesThenBlocks(120, {});
  doc.pageHeader = "Left one\nLeft two|Centre|Page %d\n\nRight two";
  doc.pageFooter = "Footer";
  const std::vector<Page> pages = layoutReport(doc, kPage, kMeasurer);
  ASSERT_GE(pages.size(), 3u);
  EXPECT_EQ(findAll(pages, "Footer").size(), pages.size());
  EXPECT_EQ(findAll(pages, "Centre").size(), pages.size());
  for (const Page& p : pages) {
    const Found number = find({p}, "Page " + std::to_string(p.number));
    const Found left = find({p}, "Left two");
    const Found right = find({p}, "Right two");
    EXPECT_EQ(right.box.y, left.box.y + kMeasurer.lineHeight(kBody));
    EXPECT_EQ(number.box.y, kPage.headerTop);
    EXPECT_LE(find({p}, "Footer").box.bottom(), kPage.height - kPage.footerBottom);
  }
}

Table dataTable(int rows, std::string format = "+1000|+^3000|+^2000;") {
  Table t{TableStyle::Data, std::move(format), "Number|Description|Distance (m);", {}};
  for (int i = 1; i <= rows; ++i) {
    t.rows.push_back({" " + std::to_string(i), "row " + std::to_string(i), " 0"});
  }
  return t;
}

TEST(ReportLayout, ALongTableContinuesOnTheNextPageWithItsHeaderRepeated) {
  const std::vector<Page> pages =
      layoutReport(linesThenBlocks(0, {dataTable(150)}), kPage, kMeasurer);
  ASSERT_GE(pages.size(), 3u);
  const std::vector<Found> headers = findAll(pages, "Description");
  ASSERT_EQ(headers.size(), pages.size());
  int expectedRow = 1;
  for (const Page& p : pages) {
    int headerY = -1;
    int lastY = -1;
    for (const PageItem& item : p.items) {
      const auto* t = std::get_if<PlacedText>(&item);
      if (t == nullptr) {
        continue;
      }
      if (t->text == "Description") {
        headerY = t->box.y;
      } else if (t->text.rfind("row ", 0) == 0) {
        // Every row once, in order, below the header of its page and above the bottom margin.
        EXPECT_EQ(t->text, "row " + std::to_string(expectedRow++));
        EXPECT_GT(t->box.y, headerY);
        EXPECT_GT(t->box.y, lastY);
        EXPECT_LE(t->box.bottom(), kPage.height - kPage.marginBottom);
        lastY = t->box.y;
      }
    }
    EXPECT_EQ(headerY, kPage.marginTop + 30) << "page " << p.number;
  }
  EXPECT_EQ(expectedRow, 151);
}

// A table that names a continued title repeats it above the header on every page after its first.
TEST(ReportLayout, AContinuedTableRepeatsItsTitle) {
  Table t = dataTable(150);
  t.continuedTitleFormat = "+^6000;";
  t.continuedTitle = "Truck Number 3 - Truck Name: HS20 (continued)";
  const std::vector<Page> pages = layoutReport(
      linesThenBlocks(0, {Table{TableStyle::Title, "+^6000;", "Truck Number 3", {}}, t}), kPage,
      kMeasurer);
  ASSERT_GE(pages.size(), 3u);
  const std::vector<Found> titles = findAll(pages, t.continuedTitle);
  ASSERT_EQ(titles.size(), pages.size() - 1);
  const std::vector<Found> headers = findAll(pages, "Description");
  ASSERT_EQ(headers.size(), pages.size());
  for (std::size_t i = 0; i < titles.size(); ++i) {
    EXPECT_EQ(titles[i].page, static_cast<int>(i) + 2);
    EXPECT_LT(titles[i].box.y, headers[i + 1].box.y);
  }
  // Every row still once.
  for (int row : {1, 75, 150}) {
    EXPECT_EQ(findAll(pages, "row " + std::to_string(row)).size(), 1u);
  }
}

// A row taller than a whole page is split between pages, each part under the repeated header.
TEST(ReportLayout, ARowTallerThanAPageContinuesOnTheNextPage) {
  Table t = dataTable(2);
  std::string description;
  for (int i = 0; i < 400; ++i) {
    description += (i > 0 ? " w" : "w") + std::to_string(i);
  }
  t.rows[0][1] = description;
  const std::vector<Page> pages = layoutReport(linesThenBlocks(5, {t}), kPage, kMeasurer);
  ASSERT_GE(pages.size(), 2u);
  std::string rebuilt;
  for (const Page& p : pages) {
    for (const PageItem& item : p.items) {
      if (const auto* text = std::get_if<PlacedText>(&item); text && text->text[0] == 'w') {
        rebuilt += (rebuilt.empty() ? "" : " ") + text->text;
        EXPECT_LE(text->box.bottom(), kPage.height - kPage.marginBottom);
      }
    }
  }
  EXPECT_EQ(rebuilt, description);
  EXPECT_EQ(findAll(pages, "Description").size(), pages.size());
  EXPECT_EQ(find(pages, "row 2").page, static_cast<int>(pages.size()));
}

TEST(ReportLayout, ATitleMovesWithTheFirstRowsOfItsTable) {
  const int lh = kMeasurer.lineHeight(kBody);
  const int bottom = kPage.height - kPage.marginBottom;
  // Room for the title (one line) and the header, not for the first row.
  const int lines = (bottom - kPage.marginTop - 2 * (lh + 60) - 10) / lh;
  Table title{TableStyle::Title, "+^6000;", "", {{"Supports"}}};
  const std::vector<Page> pages =
      layoutReport(linesThenBlocks(lines, {title, dataTable(3)}), kPage, kMeasurer);
  EXPECT_EQ(find(pages, "Supports").page, 2);
  EXPECT_EQ(find(pages, "row 1").page, 2);

  // With room for the first row as well, both stay on the first page.
  const std::vector<Page> roomy =
      layoutReport(linesThenBlocks(lines - 2, {title, dataTable(3)}), kPage, kMeasurer);
  EXPECT_EQ(find(roomy, "Supports").page, 1);
  EXPECT_EQ(find(roomy, "row 1").page, 1);
}

TEST(ReportLayout, CellTextWrapsInsideItsColumnAndWideTablesStayInsideTheMargins) {
  Table t = dataTable(1, "+1100|+^3000|+^2000|+^2000|+^4000;");
  t.header = "Distributed Load Number|Description|Left|Right|Magnitude (kN/m);";
  t.rows[0] = {" 1", "A description long enough to need three lines or more here", " 0", " 9",
               " 1.5"};
  const std::vector<Page> pages = layoutReport(linesThenBlocks(0, {t}), kPage, kMeasurer);
  int rightmost = 0;
  int descriptionLines = 0;
  for (const PageItem& item : pages.at(0).items) {
    if (const auto* l = std::get_if<PlacedLine>(&item)) {
      rightmost = std::max({rightmost, l->x1, l->x2});
      EXPECT_GE(std::min(l->x1, l->x2), kPage.marginLeft);
    }
    if (const auto* text = std::get_if<PlacedText>(&item); text && text->box.y >= kPage.marginTop) {
      EXPECT_LE(kMeasurer.textWidth(text->text, text->font), text->box.width) << text->text;
      descriptionLines += text->text.find("description") != std::string::npos ||
                          text->text.find("lines") != std::string::npos;
    }
  }
  EXPECT_EQ(rightmost, kPage.width - kPage.marginRight);
  EXPECT_GE(descriptionLines, 2);
}

// A column too narrow for a number borrows room from a column with width to spare, so that the
// number never breaks across lines.
TEST(ReportLayout, NumbersNeverBreakWhenTheTableHasRoom) {
  const Table t{
      TableStyle::Data, "+700|+^3000;", "Distance (m)|Shear (kN);", {{" 9.599999", " 1"}}};
  const std::vector<Page> pages = layoutReport(linesThenBlocks(0, {t}), kPage, kMeasurer);
  const Found number = find(pages, " 9.599999");
  EXPECT_LE(kMeasurer.textWidth(" 9.599999", kBody), number.box.width);
  // The table keeps its width.
  int right = 0;
  for (const PageItem& item : pages.at(0).items) {
    if (const auto* l = std::get_if<PlacedLine>(&item)) {
      right = std::max({right, l->x1, l->x2});
    }
  }
  EXPECT_EQ(right, kPage.marginLeft + 3700);
}

TEST(ReportLayout, PicturesSpanThePrintableWidthAtTheirDrawingsProportions) {
  drawing::DisplayList wide;
  wide.width = 9000;
  wide.height = 3000;
  const std::vector<Page> pages = layoutReport(
      linesThenBlocks(2, {NewPage{}, Picture{wide, 400}, Picture{wide, 1000}}), kPage, kMeasurer);
  ASSERT_EQ(pages.size(), 2u);
  std::vector<PlacedPicture> placed;
  for (const PageItem& item : pages[1].items) {
    if (const auto* p = std::get_if<PlacedPicture>(&item)) {
      placed.push_back(*p);
    }
  }
  ASSERT_EQ(placed.size(), 2u);
  const int width = kPage.printableWidth();
  const int h1 = (width + 1) / 3;  // 10240 * 3000 / 9000, rounded
  EXPECT_EQ(placed[0].box, (Box{kPage.marginLeft, kPage.marginTop + 400, width, h1}));
  EXPECT_EQ(placed[1].box, (Box{kPage.marginLeft, kPage.marginTop + 400 + h1 + 1000, width, h1}));
  EXPECT_EQ(placed[0].block, 3u);
}

}  // namespace
}  // namespace tev::report
