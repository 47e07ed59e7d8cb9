#include "core/output/results_export.h"

#include <initializer_list>
#include <string_view>

#include "core/files/file_io.h"
#include "core/files/record_writer.h"
#include "core/model/limits.h"
#include "core/results/live_load_table.h"
#include "core/results/result_headings.h"
#include "core/results/result_tables.h"
#include "core/text/number_text.h"
#include "core/text/version_text.h"

namespace tev {

namespace {

std::string lengthUnit(bool metric) {
  return "(" + lengthUnitLabel(metric) + ")";
}

// The metric per-beam heading ends in a semicolon, the US one does not.
std::string perBeamHeading(Units u) {
  return "Magnitude (" + forceUnitLabel(u) + "/Beam)" + (u.metric ? ";" : "");
}

// The export writes the metric base unit of shear with a period, and "Degrees" for rotation.
std::string shearHeading(Units u) {
  return u.metric && !u.kilo ? "Shear (N.)" : staticValueHeading(Quantity::Shear, u);
}
constexpr const char* kRotationHeading = "Rotation (Degrees)";

// The bound tables are always in base units; their moment reads "lbs.*ft." in US units.
std::string boundHeading(Quantity q, Bound b, bool metric) {
  if (q == Quantity::Moment && !metric) {
    return std::string(b == Bound::Upper ? "Upper" : "Lower") + " Bound Moment (lbs.*ft.)";
  }
  return boundValueHeading(q, b, {metric, false});
}

class ExportWriter {
 public:
  ExportWriter(const BeamModel& model, const RunResults& results)
      : m_(model), r_(results), u_(unitsOf(model)) {}

  std::string compose(const ExportHead& head) {
    writeHead(head);
    writeInput();
    writeResults();
    return w_.bytes();
  }

 private:
  void textLine(std::string_view text) {
    w_.text(text);
    w_.endRecord();
  }
  void blankLine() { textLine(""); }
  void emptyLine() { w_.endRecord(); }
  void textFields(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) {
      w_.text(t);
    }
    w_.endRecord();
  }
  RecordWriter& number(float value) { return w_.numeric(plainNumberText(value)); }
  RecordWriter& force(float held) { return number(displayForce(held, u_.kilo)); }

  void writeHead(const ExportHead& head) {
    textLine(versionHeading());
    textLine("File Name = " + head.projectPath);
    textFields({"Date", "Time"});
    textFields({head.date, head.time});
    textLine(std::string("Support for this software is available on the internet @ ") +
             kSupportWebAddress);
    blankLine();
  }

  void writeInput() {
    textLine("INPUT");
    textLine("Structure Number = " + m_.structureId);
    textLine("Project Description = " + m_.projectDescription);
    textLine("Project Notes = " + m_.projectNotes);
    blankLine();
    textFields({"Number of Supports", "Number of Sections", "Number of Hinges",
                "Number of Point Loads", "Number of Distributed Loads",
                "Number of Trucks In Series"});
    for (int count : {m_.numSupports, m_.numSections, m_.numHinges, m_.numPointLoads,
                      m_.numDistLoads, m_.numTrucks}) {
      w_.integer(count);
    }
    w_.endRecord();
    writeSupports();
    writeSections();
    emptyLine();
    writeHinges();
    writePointLoads();
    writeDistLoads();
    writeTrucks();
    writeLiveLoad();
  }

  // Support number and distance are written as number text (with the leading blank) in quotes.
  void writeSupports() {
    blankLine();
    textLine("Supports");
    textFields({"Support Number", "Description", distanceHeading(u_.metric)});
    for (int i = 1; i <= m_.numSupports; ++i) {
      w_.text(numberText(static_cast<double>(i)))
          .text(m_.supportDesc[i])
          .text(numberText(m_.supportDist[i]));
      w_.endRecord();
    }
  }

  void writeSections() {
    blankLine();
    textLine("Sections");
    textLine(u_.metric ? "Modulus of Elasticity (MPa)" : "Modulus of Elasticity (ksi.)");
    number(m_.modulusE);
    w_.endRecord();
    textLine(std::string(u_.metric ? "Section weight" : "Section Weight") +
             (m_.includeWeight ? " is included in this analysis."
                               : " is not included in this analysis."));
    w_.text("Section Number").text("Description").text(distanceHeading(u_.metric));
    w_.text(u_.metric ? "Moment of Inertia (mm^4)" : "Moment of Inertia (inch^4)");
    if (m_.includeWeight) {
      w_.text("Section Weight (" + forcePerLengthUnitLabel(u_) + ")");
    }
    w_.endRecord();
    for (int i = 1; i <= m_.numSections; ++i) {
      w_.integer(i).text(m_.sectionDesc[i]);
      number(m_.sectionEnd[i]);
      number(m_.sectionInertia[i]);
      if (m_.includeWeight) {
        force(m_.sectionWeight[i]);
      }
      w_.endRecord();
    }
  }

  void writeHinges() {
    if (m_.numHinges <= 0) {
      return;
    }
    textLine("Hinges");
    textFields({"Hinge Number", "Description", distanceHeading(u_.metric)});
    for (int i = 1; i <= m_.numHinges; ++i) {
      w_.integer(i).text(m_.hingeDesc[i]);
      number(m_.hingeDist[i]);
      w_.endRecord();
    }
  }

  void writePointLoads() {
    if (m_.numPointLoads <= 0) {
      return;
    }
    textLine("Point Loads");
    textFields({"Point Load Number", "Description", distanceHeading(u_.metric),
                "Magnitude (" + forceUnitLabel(u_) + ")"});
    for (int i = 1; i <= m_.numPointLoads; ++i) {
      w_.integer(i).text(m_.pointLoadDesc[i]);
      number(m_.pointLoadDist[i]);
      force(m_.pointLoadMag[i]);
      w_.endRecord();
    }
  }

  void writeDistLoads() {
    if (m_.numDistLoads <= 0) {
      return;
    }
    textLine("Distributed Loads");
    textFields({"Distributed Load Number", "Description",
                "Distance to left End " + lengthUnit(u_.metric),
                "Distance to Right End " + lengthUnit(u_.metric),
                "Magnitude (" + forcePerLengthUnitLabel(u_) + ")"});
    for (int i = 1; i <= m_.numDistLoads; ++i) {
      w_.integer(i).text(m_.distLoadDesc[i]);
      number(m_.distLoadLeft[i]);
      number(m_.distLoadRight[i]);
      force(m_.distLoadMag[i]);
      w_.endRecord();
    }
  }

  void writeTrucks() {
    if (m_.numTrucks <= 0) {
      return;
    }
    textFields({"Truck Series Name", "Number of Trucks In Series", "Distribution Factor"});
    w_.text(m_.truckSeriesName).integer(m_.numTrucks);
    number(m_.distributionFactor);
    w_.endRecord();
    for (int t = 1; t <= m_.numTrucks; ++t) {
      emptyLine();
      textFields({"Truck Number", "Truck Name", "Number of Axles"});
      w_.integer(t).text(m_.truckName[t]).integer(m_.truckNumAxles[t]);
      w_.endRecord();
      textFields({"Axle Number", "Distance from Front Axle " + lengthUnit(u_.metric),
                  "Magnitude (" + forceUnitLabel(u_) + ")", perBeamHeading(u_)});
      for (int j = 1; j <= m_.truckNumAxles[t]; ++j) {
        w_.integer(j);
        number(m_.axleDist[t][j]);
        force(m_.axleLoad[t][j]);
        force(m_.axleLoad[t][j] * m_.distributionFactor);
        w_.endRecord();
      }
    }
  }

  // The live-load model after the series: its summary line, then one row per combination.
  void writeLiveLoad() {
    if (m_.liveLoad.empty()) {
      return;
    }
    emptyLine();
    textLine(liveLoadSummary(m_));
    textFields(liveLoadHeading(m_));
    const auto& combinations = m_.liveLoad.combinations;
    for (std::size_t c = 0; c < combinations.size(); ++c) {
      const LiveLoadCombination& k = combinations[c];
      w_.integer(static_cast<long long>(c + 1)).text(k.name).text(combinationTrucksText(k));
      number(k.truckFactor);
      w_.text(k.allowance ? "Yes" : "No");
      force(k.laneLoad);
      number(k.factor);
      w_.text(regionText(k.region));
      w_.endRecord();
    }
  }

  void writeResults() {
    blankLine();
    blankLine();
    textLine("RESULTS");
    blankLine();
    if (r_.truckRun) {
      writeBoundTables();
    } else {
      writeStaticTables();
    }
  }

  void writeStaticTables() {
    textLine("Reactions");
    textFields({"Support Number", supportDistanceHeading(u_.metric),
                staticValueHeading(Quantity::Reaction, u_)});
    for (int i = 1; i <= m_.numSupports; ++i) {
      w_.integer(i);
      number(m_.supportDist[i]);
      // The reactions are the one double-precision column.
      w_.numeric(plainNumberText(displayForce(r_.solution[i], u_.kilo)));
      w_.endRecord();
    }
    blankLine();
    textFields({distanceHeading(u_.metric), shearHeading(u_),
                staticValueHeading(Quantity::Moment, u_),
                staticValueHeading(Quantity::Deflection, u_), kRotationHeading});
    for (int i = 1; i <= r_.numStations; ++i) {
      number(r_.stationDist[i]);
      force(r_.shear[i]);
      force(r_.moment[i]);
      number(r_.deflection[i]);
      number(r_.rotation[i]);
      w_.endRecord();
    }
  }

  void writeBoundTables() {
    for (const BoundTableEntry& table : kBoundTableOrder) {
      // One blank text line between the two reaction tables, two before each of the others.
      if (table.quantity == Quantity::Reaction) {
        if (table.bound == Bound::Upper) {
          blankLine();
        }
      } else {
        blankLine();
        blankLine();
      }
      writeBoundTable(table.quantity, table.bound, table.title);
    }
  }

  void writeBoundTable(Quantity q, Bound b, const char* title) {
    const bool reaction = q == Quantity::Reaction;
    textLine(title);
    const bool liveLoad = !m_.liveLoad.empty();
    std::vector<std::string> heading = {reaction ? "Support Number" : distanceHeading(u_.metric),
                                        boundHeading(q, b, u_.metric), "Truck Number",
                                        frontAxleHeading(u_.metric), "Facing"};
    if (liveLoad) {
      heading.push_back(kCombinationHeading);
    }
    textFields(heading);
    const Envelope& bound = envelopeOf(r_, q, b);
    const int count = reaction ? m_.numSupports : r_.numStations;
    for (int i = 1; i <= count; ++i) {
      if (reaction) {
        w_.integer(i);
      } else {
        number(r_.stationDist[i]);
      }
      number(bound.value[i]);
      w_.integer(bound.truck[i]);
      if (bound.truck[i] == 0) {
        w_.text(kNoTruckField).text(kNoTruckField);
      } else {
        number(bound.pos[i]);
        w_.text(directionText(bound.dir[i]));
      }
      if (liveLoad) {
        w_.text(combinationName(m_, bound.combination[i]));
      }
      w_.endRecord();
    }
  }

  const BeamModel& m_;
  const RunResults& r_;
  const Units u_;
  RecordWriter w_;
};

}  // namespace

std::string composeResultsExport(const BeamModel& model, const RunResults& results,
                                 const ExportHead& head) {
  return ExportWriter(model, results).compose(head);
}

std::optional<std::string> writeResultsExport(const std::string& path, const BeamModel& model,
                                              const RunResults& results, const ExportHead& head) {
  return writeFileAtomically(path, composeResultsExport(model, results, head));
}

}  // namespace tev
