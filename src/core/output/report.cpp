#include "core/output/report.h"

#include <utility>
#include <vector>

#include "core/model/limits.h"
#include "core/results/live_load_table.h"
#include "core/results/result_headings.h"
#include "core/results/result_tables.h"
#include "core/text/number_text.h"
#include "core/text/version_text.h"

namespace tev {

namespace {

using report::Align;
using report::Font;
using report::TableStyle;

constexpr Font kHeadingFont{14, true};
constexpr Font kBodyFont{10, false};
constexpr int kHeadingSpace = 360;  // sets INPUT and RESULTS apart from what stands above

std::string countText(int n) {
  return numberText(static_cast<double>(n));
}

std::string inParentheses(const std::string& unit) {
  return " (" + unit + ")";
}

// Header strings: the cells joined by "|" and closed by ";".
std::string headerOf(const std::vector<std::string>& cells) {
  std::string header;
  for (const std::string& cell : cells) {
    if (!header.empty()) {
      header += '|';
    }
    header += cell;
  }
  return header + ';';
}

std::string boundWord(Bound b) {
  return b == Bound::Upper ? "Upper" : "Lower";
}

class ReportComposer {
 public:
  ReportComposer(const BeamModel& model, const RunResults& results)
      : m_(model), r_(results), u_(unitsOf(model)) {}

  report::ReportDocument compose(const ExportHead& head, const drawing::RunDiagrams& diagrams) {
    doc_.pageHeader = reportPageHeader(head);
    doc_.pageFooter = std::string("Support for this software is available on the internet @ ") +
                      kSupportWebAddress;
    doc_.paper = u_.metric ? report::Paper::A4 : report::Paper::Letter;
    writeInput();
    writeResults();
    writeDiagrams(diagrams);
    return std::move(doc_);
  }

 private:
  void paragraph(std::string text) {
    doc_.blocks.push_back(report::Paragraph{std::move(text), kBodyFont, Align::Left});
  }
  void blank() { paragraph(""); }
  void heading(std::string text) {
    doc_.blocks.push_back(
        report::Paragraph{std::move(text), kHeadingFont, Align::Centre, kHeadingSpace});
  }
  void rule() { doc_.blocks.push_back(report::Rule{}); }
  void check(double fraction) { doc_.blocks.push_back(report::PageBreakCheck{fraction}); }
  void title(std::string format, std::string text) {
    doc_.blocks.push_back(report::Table{TableStyle::Title, std::move(format), std::move(text), {}});
  }
  void table(std::string format, std::string header, std::vector<std::vector<std::string>> rows) {
    doc_.blocks.push_back(
        report::Table{TableStyle::Data, std::move(format), std::move(header), std::move(rows)});
  }
  std::string number(float value) const { return numberText(value); }
  std::string force(float held) const { return numberText(displayForce(held, u_.kilo)); }
  std::string distance() const { return distanceHeading(u_.metric); }
  std::string lengthUnit() const { return inParentheses(lengthUnitLabel(u_.metric)); }

  void writeInput() {
    heading("INPUT");
    rule();
    paragraph("Structure Number = " + m_.structureId);
    blank();
    paragraph("Project Description = " + m_.projectDescription);
    blank();
    paragraph("Project Notes = " + m_.projectNotes);
    rule();
    const std::pair<const char*, int> counts[] = {
        {"Number of Supports = ", m_.numSupports},
        {"Number of Sections = ", m_.numSections},
        {"Number of Hinges = ", m_.numHinges},
        {"Number of Point Loads = ", m_.numPointLoads},
        {"Number of Distributed Loads = ", m_.numDistLoads},
        {"Number of Trucks In Series = ", m_.numTrucks},
    };
    for (const auto& [label, count] : counts) {
      paragraph(label + countText(count));
    }
    rule();
    blank();
    writeSupports();
    writeSections();
    writeHinges();
    writePointLoads();
    writeDistLoads();
    writeTrucks();
    writeLiveLoad();
  }

  void writeSupports() {
    // The Supports title alone is passed as the body of its one-cell table.
    doc_.blocks.push_back(report::Table{TableStyle::Title, "+^6000;", "", {{"Supports"}}});
    std::vector<std::vector<std::string>> rows;
    for (int i = 1; i <= m_.numSupports; ++i) {
      rows.push_back({countText(i), m_.supportDesc[i], number(m_.supportDist[i])});
    }
    table("+1000|+^3000|+^2000;", headerOf({"Support Number", "Description", distance()}),
          std::move(rows));
    blank();
    check(0.8);
  }

  void writeSections() {
    const bool weight = m_.includeWeight;
    const std::string width = weight ? "+^10000;" : "+^8000;";
    title(width, "Sections");
    title(width, "Modulus of Elasticity = " + number(m_.modulusE) + (u_.metric ? " MPa" : " ksi.") +
                     "\n" +
                     (weight ? "Section weight is included in this analysis."
                             : "Section weight is not included in this analysis."));
    std::string header = "Section Number|Description|" + distance() + "|Moment of Inertia" +
                         inParentheses(u_.metric ? "mm^4" : "inch^4");
    if (weight) {
      header += "|Section Weight" + inParentheses(forcePerLengthUnitLabel(u_));
    }
    std::vector<std::vector<std::string>> rows;
    for (int i = 1; i <= m_.numSections; ++i) {
      std::vector<std::string> row = {countText(i), m_.sectionDesc[i], number(m_.sectionEnd[i]),
                                      number(m_.sectionInertia[i])};
      if (weight) {
        row.push_back(force(m_.sectionWeight[i]));
      }
      rows.push_back(std::move(row));
    }
    table(weight ? "+1000|+^3000|+^2000|+^2000|+^2000;" : "+1000|+^3000|+^2000|+^2000;",
          header + ';', std::move(rows));
    check(0.8);
  }

  // An optional item table: printed only when the model holds items of its kind; the page-break
  // check follows either way.
  template <typename RowOf>
  void itemTable(int count, const char* titleFormat, const char* titleText, const char* format,
                 std::string header, RowOf rowOf) {
    if (count > 0) {
      blank();
      title(titleFormat, titleText);
      std::vector<std::vector<std::string>> rows;
      for (int i = 1; i <= count; ++i) {
        rows.push_back(rowOf(i));
      }
      table(format, std::move(header), std::move(rows));
    }
    check(0.8);
  }

  void writeHinges() {
    itemTable(
        m_.numHinges, "+^6000;", "Hinges", "+1000|+^3000|+^2000;",
        headerOf({"Hinge Number", "Description", distance()}), [this](int i) {
          return std::vector<std::string>{countText(i), m_.hingeDesc[i], number(m_.hingeDist[i])};
        });
  }

  void writePointLoads() {
    itemTable(m_.numPointLoads, "+^8000;", "Point Loads", "+1000|+^3000|+^2000|+^2000;",
              headerOf({"Point Load Number", "Description", distance(),
                        "Magnitude" + inParentheses(forceUnitLabel(u_))}),
              [this](int i) {
                return std::vector<std::string>{countText(i), m_.pointLoadDesc[i],
                                                number(m_.pointLoadDist[i]),
                                                force(m_.pointLoadMag[i])};
              });
  }

  void writeDistLoads() {
    // The US thousands unit of a distributed load reads "Kip/ft." in the report.
    const std::string magnitude = !u_.metric && u_.kilo ? "Kip/ft." : forcePerLengthUnitLabel(u_);
    itemTable(
        m_.numDistLoads, "+^10100;", "Distributed Loads", "+1100|+^3000|+^2000|+^2000|+^2000;",
        headerOf({"Distributed Load Number", "Description", "Distance to Left End" + lengthUnit(),
                  "Distance to Right End" + lengthUnit(), "Magnitude" + inParentheses(magnitude)}),
        [this](int i) {
          return std::vector<std::string>{countText(i), m_.distLoadDesc[i],
                                          number(m_.distLoadLeft[i]), number(m_.distLoadRight[i]),
                                          force(m_.distLoadMag[i])};
        });
  }

  void writeTrucks() {
    if (m_.numTrucks <= 0) {
      return;
    }
    blank();
    rule();
    paragraph("     Truck Series Name = " + m_.truckSeriesName);
    paragraph("     Number of Trucks In Series = " + countText(m_.numTrucks));
    paragraph("     Distribution Factor = " + number(m_.distributionFactor));
    const std::string forceUnit = forceUnitLabel(u_);
    const std::string header = headerOf({"Axle Number", "Distance from Front Axle" + lengthUnit(),
                                         "Magnitude" + inParentheses(forceUnit),
                                         "Magnitude" + inParentheses(forceUnit + "/Beam")});
    for (int t = 1; t <= m_.numTrucks; ++t) {
      check(0.8);
      blank();
      const std::string truckTitle =
          "Truck Number " + countText(t) + " - Truck Name: " + m_.truckName[t];
      title("+^8000;", truckTitle);
      title("+<8000;", "Number of Axles = " + countText(m_.truckNumAxles[t]));
      std::vector<std::vector<std::string>> rows;
      for (int j = 1; j <= m_.truckNumAxles[t]; ++j) {
        const float load = m_.axleLoad[t][j];
        rows.push_back({countText(j), number(m_.axleDist[t][j]), force(load),
                        force(load * m_.distributionFactor)});
      }
      table("+1000|+^3000|+^2000|+^2000;", header, std::move(rows));
      // Continued on a new page, the axles say again whose they are.
      auto& axles = std::get<report::Table>(doc_.blocks.back());
      axles.continuedTitleFormat = "+^8000;";
      axles.continuedTitle = truckTitle + " (continued)";
    }
  }

  void writeLiveLoad() {
    if (m_.liveLoad.empty()) {
      return;
    }
    check(0.8);
    blank();
    rule();
    paragraph("     " + liveLoadSummary(m_));
    blank();
    title("+^10000;", "Live-Load Combinations");
    ResultTable combinations = liveLoadTable(m_);
    table("+700|+^2600|+^1000|+^900|+^1000|+^1100|+^800|+^1900;", headerOf(combinations.heading),
          std::move(combinations.rows));
  }

  void writeResults() {
    check(0.6);
    heading("RESULTS");
    rule();
    blank();
    if (r_.exactEnvelopes) {
      paragraph(kExactEnvelopesNote);
      blank();
    }
    if (r_.truckRun) {
      writeBoundTables();
    } else {
      writeStaticTables();
    }
  }

  void writeStaticTables() {
    title("+^6000;", "Reactions");
    std::vector<std::vector<std::string>> reactions;
    for (int i = 1; i <= m_.numSupports; ++i) {
      // The reactions are the one double-precision column.
      reactions.push_back({countText(i), number(m_.supportDist[i]),
                           numberText(displayForce(r_.solution[i], u_.kilo))});
    }
    // The report writes the metric distance to a support as "(m.)".
    table(
        "+1000|+^3000|+^2000;",
        headerOf({"Support Number", "Distance to Support" + inParentheses(u_.metric ? "m." : "ft."),
                  staticValueHeading(Quantity::Reaction, u_)}),
        std::move(reactions));
    blank();
    std::vector<std::vector<std::string>> stations;
    for (int i = 1; i <= r_.numStations; ++i) {
      stations.push_back({number(r_.stationDist[i]), force(r_.shear[i]), force(r_.moment[i]),
                          number(r_.deflection[i]), number(r_.rotation[i])});
    }
    table("+1000|+^2000|+^2000|+^2000|+^2000;",
          headerOf({distance(), stationShearHeading(), staticValueHeading(Quantity::Moment, u_),
                    staticValueHeading(Quantity::Deflection, u_), "Rotation (Degrees)"}),
          std::move(stations));
  }

  // The station table's shear heading carries a period in two unit settings: "Shear (N.)" and
  // "Shear (Kips.)".
  std::string stationShearHeading() const {
    if (u_.metric) {
      return u_.kilo ? "Shear (kN)" : "Shear (N.)";
    }
    return u_.kilo ? "Shear (Kips.)" : "Shear (lbs.)";
  }

  void writeBoundTables() {
    for (const BoundTableEntry& entry : kBoundTableOrder) {
      const bool reaction = entry.quantity == Quantity::Reaction;
      if (!reaction) {
        blank();
        blank();
        check(0.8);
      } else if (entry.bound == Bound::Upper) {
        blank();
      }
      // The bound tables use the unit forms of the fixed-load tables, converted like them.
      const std::string value =
          boundWord(entry.bound) + " Bound " + staticValueHeading(entry.quantity, u_);
      std::vector<std::string> cells =
          reaction ? std::vector<std::string>{"Support Number",
                                              "Distance to Support",
                                              value,
                                              "Truck Name",
                                              frontAxleHeading(u_.metric),
                                              "Direction Facing"}
                   : std::vector<std::string>{distance(), value, "Truck Name",
                                              frontAxleHeading(u_.metric), "Direction Facing"};
      // With a live-load model the governing combination takes a column of the same width.
      const bool liveLoad = !m_.liveLoad.empty();
      if (liveLoad) {
        cells.push_back(kCombinationHeading);
      }
      title(liveLoad ? "+^10000;" : reaction ? "+^9000;" : "+^8000;", entry.title);
      const char* format = liveLoad ? (reaction ? "+800|+^1200|+^1500|+^2000|+^1300|+^1000|+^2200;"
                                                : "+1200|+^1500|+^2200|+^1300|+^1300|+^2500;")
                                    : (reaction ? "+1000|+^1500|+^1500|+^2000|+^1500|+^1500;"
                                                : "+1500|+^1500|+^2000|+^1500|+^1500;");
      table(format, headerOf(cells), boundResultTable(entry.quantity, entry.bound, m_, r_).rows);
    }
  }

  void writeDiagrams(const drawing::RunDiagrams& d) {
    doc_.blocks.push_back(report::NewPage{});
    doc_.blocks.push_back(report::Picture{d.beam, 400});
    doc_.blocks.push_back(report::Picture{d.shear, 1000});
    doc_.blocks.push_back(report::NewPage{});
    doc_.blocks.push_back(report::Picture{d.moment, 400});
    doc_.blocks.push_back(report::Picture{d.deflection, 1000});
  }

  const BeamModel& m_;
  const RunResults& r_;
  const Units u_;
  report::ReportDocument doc_;
};

}  // namespace

std::string reportPageHeader(const ExportHead& head) {
  return versionHeading() + "\nFile Name = " + head.projectPath + "\nRun Date = " + head.date +
         "\nRun Time = " + head.time + "\nInput By:" + "|Checked By:      |Page %d" + "\n\n\n\n" +
         "Date Checked:           ";
}

report::ReportDocument composeReport(const BeamModel& model, const RunResults& results,
                                     const ExportHead& head, const drawing::RunDiagrams& diagrams) {
  return ReportComposer(model, results).compose(head, diagrams);
}

}  // namespace tev
