#include "core/files/file_names.h"

#include <gtest/gtest.h>

#include <string>

#include "core/text/file_filter.h"

namespace tev {
namespace {

TEST(FileNames, RunFilesAreProposedBesideTheProject) {
  struct Case {
    const char* project;
    const char* csv;
    const char* pdf;
    const char* shear;
  };
  const Case cases[] = {
      {"", "", "report.pdf", "shear.svg"},
      {"/work/bridge.dat", "/work/bridge.csv", "/work/bridge.pdf", "/work/bridge-shear.svg"},
      // A dot in a folder's name is not the project's extension.
      {"/work/v1.2/bridge", "/work/v1.2/bridge.csv", "/work/v1.2/bridge.pdf",
       "/work/v1.2/bridge-shear.svg"},
      // Only the last dot of the name goes.
      {"/work/bridge.old.dat", "/work/bridge.old.csv", "/work/bridge.old.pdf",
       "/work/bridge.old-shear.svg"},
      // Already the ending asked for: the same file is proposed.
      {"/work/bridge.csv", "/work/bridge.csv", "/work/bridge.pdf", "/work/bridge-shear.svg"},
      {"/bridge.dat", "/bridge.csv", "/bridge.pdf", "/bridge-shear.svg"},
      {"bridge.dat", "./bridge.csv", "./bridge.pdf", "./bridge-shear.svg"},
      {"/work/.dat", "/work/.csv", "/work/.pdf", "/work/-shear.svg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.project);
    EXPECT_EQ(exportFileProposal(c.project), c.csv);
    EXPECT_EQ(reportFileProposal(c.project), c.pdf);
    EXPECT_EQ(diagramFileProposal(c.project, "shear"), c.shear);
  }
}

// Every dialog offers its own files first, with the extension it adds to a bare name.
TEST(FileNames, EveryKindOffersItsExtensionFirst) {
  for (const FileKind& kind :
       {kProjectFiles, kGetTruckFiles, kSaveTruckFiles, kGetTruckSeriesFiles, kSaveTruckSeriesFiles,
        kExportFiles, kReportFiles, kDiagramFiles, kTolvaProgramFiles}) {
    SCOPED_TRACE(kind.filter);
    const std::string first = dialogFilterNames(kind.filter).front();
    EXPECT_TRUE(first.ends_with("(*." + std::string(kind.extension) + ")"));
  }
}

}  // namespace
}  // namespace tev
