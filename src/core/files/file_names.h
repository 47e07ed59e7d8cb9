#pragma once

#include <string>
#include <string_view>

namespace tev {

// What a file dialog offers: its filter in the "Name (*.x)|*.x|All Files (*.*)|*.*" form and the
// extension added to a name typed without one.
struct FileKind {
  const char* filter;
  const char* extension;
};

inline constexpr FileKind kProjectFiles{"Data Files (*.dat)|*.dat|All Files (*.*)|*.*", "dat"};
inline constexpr FileKind kGetTruckFiles{" Truck Data Files (*.trk)|*.trk|All Files (*.*)|*.*",
                                         "trk"};
inline constexpr FileKind kSaveTruckFiles{"Truck Data Files (*.trk)|*.trk|All Files (*.*)|*.*",
                                          "trk"};
inline constexpr FileKind kGetTruckSeriesFiles{
    " Truck Series Data Files (*.srs)|*.srs|All Files (*.*)|*.*", "srs"};
inline constexpr FileKind kSaveTruckSeriesFiles{
    "Truck Data Files (*.srs)|*.srs|All Files (*.*)|*.*", "srs"};
inline constexpr FileKind kExportFiles{"Truck Data Files (*.csv)|*.csv|All Files (*.*)|*.*", "csv"};
inline constexpr FileKind kReportFiles{"PDF Files (*.pdf)|*.pdf|All Files (*.*)|*.*", "pdf"};
inline constexpr FileKind kDiagramFiles{"SVG Drawing (*.svg)|*.svg|PNG Image (*.png)|*.png", "svg"};
inline constexpr FileKind kTolvaProgramFiles{"Data Files (*.exe)|*.exe|", "exe"};

// The files proposed beside the project file for what a run produces: the project's folder and
// name (up to its last dot) with the new ending, "./" before a path without a folder. Without a
// project file: no proposal for the export, "report.pdf" for the report, the diagram's own name.
std::string exportFileProposal(std::string_view projectPath);
std::string reportFileProposal(std::string_view projectPath);
std::string diagramFileProposal(std::string_view projectPath, std::string_view diagramName);

}  // namespace tev
