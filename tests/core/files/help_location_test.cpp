/*
 * Checks where the help pages are looked for and the pages shipped in docs/help.
 * helpDirectoryCandidates lists the help folder beside the program, then share/tev/help under its
 * parent. findHelpDirectory returns the first candidate holding the contents page index.html, and
 * helpMissingMessage lists every candidate tried. The HelpPages fixture reads the source tree
 * through TEV_SOURCE_DIR. It checks that each file there is listed in the GUI build file and that
 * each page is linked from the contents. Every page must carry a title and the shared stylesheet,
 * with no script and no outside link, and each link must lead to an existing file.
 */
#include "core/files/help_location.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "temp_dir.h"

namespace tev {
namespace {

namespace fs = std::filesystem;

// Creates the parent folders first, so a page can be placed in a folder that does not yet exist.
void touch(const fs::path& file) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << "<html></html>";
}

// A file that cannot be opened reads as an empty string, which then fails the find checks rather
// than throwing.
std::string readAll(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(HelpLocation, LooksBesideTheProgramThenInItsInstalledShareFolder) {
  EXPECT_EQ(helpDirectoryCandidates("/opt/tev/bin"),
            (std::vector<std::string>{"/opt/tev/bin/help", "/opt/tev/share/tev/help"}));
}

TEST(HelpLocation, TakesTheFirstCandidateThatHoldsTheContentsPage) {
  test::TempDir dir;
  const fs::path bin = dir.path() / "bin";
  fs::create_directories(bin / "help");  // a folder without the contents page does not count
  const std::vector<std::string> candidates = helpDirectoryCandidates(bin.string());
  // Neither candidate holds index.html yet, so nothing is found.
  EXPECT_EQ(findHelpDirectory(candidates), std::nullopt);

  touch(dir.path() / "share" / "tev" / "help" / "index.html");
  EXPECT_EQ(findHelpDirectory(candidates), candidates[1]);
  touch(bin / "help" / "index.html");
  // With both folders holding the page, the folder beside the program wins over the share folder.
  EXPECT_EQ(findHelpDirectory(candidates), candidates[0]);
}

TEST(HelpLocation, TheMissingMessageNamesEveryPlaceLookedIn) {
  EXPECT_EQ(helpMissingMessage({"/a/help", "/b/help"}),
            "The help file \"index.html\" could not be found. TEV looked for it in:\n/a/help\n"
            "/b/help\nReinstalling the program puts the help files back in place.");
}

// The pages shipped in docs/help: every link leads to a page that exists, every page is reached
// from the contents, and each topic an engineer looks for has its page.
class HelpPages : public ::testing::Test {
 protected:
  const fs::path dir = fs::path(TEV_SOURCE_DIR) / "docs" / "help";

  std::set<std::string> links(const std::string& page) const {
    // Group 1 is the target file, up to a quote or a '#'; group 2 is the fragment and is dropped.
    // A same-page anchor such as href="#top" leaves group 1 empty and is skipped below. The regex
    // is static, so it is built only once.
    static const std::regex href(R"re(href="([^"#]*)(#[^"]*)?")re");
    const std::string html = readAll(dir / page);
    std::set<std::string> out;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), href);
         it != std::sregex_iterator(); ++it) {
      if (!(*it)[1].str().empty()) {
        out.insert((*it)[1].str());
      }
    }
    return out;
  }
};

TEST_F(HelpPages, EveryLinkLeadsToAPageAndEveryPageIsInTheContents) {
  // The source folder itself must pass the same lookup the program makes, so it holds the contents
  // page.
  ASSERT_EQ(findHelpDirectory({dir.string()}), dir.string());
  // Every file of the folder is copied beside the program and installed with it.
  const std::string build = readAll(fs::path(TEV_SOURCE_DIR) / "src" / "gui" / "CMakeLists.txt");
  std::set<std::string> pages;
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    // Each name must appear on its own line indented four spaces, ending either in a newline or,
    // for the last entry of a list, in a closing parenthesis.
    EXPECT_TRUE(build.find("    " + name + "\n") != std::string::npos ||
                build.find("    " + name + ")") != std::string::npos)
        << name << " is not installed";
    if (entry.path().extension() == ".html") {
      pages.insert(name);
    }
  }
  const std::set<std::string> contents = links(kHelpContentsPage);
  for (const std::string& page : pages) {
    SCOPED_TRACE(page);
    if (page != kHelpContentsPage) {
      EXPECT_TRUE(contents.count(page)) << "not linked from the contents";
    }
    const std::string html = readAll(dir / page);
    EXPECT_NE(html.find("<title>"), std::string::npos);
    EXPECT_NE(html.find("href=\"help.css\""), std::string::npos);
    EXPECT_EQ(html.find("<script"), std::string::npos);
    // Any occurrence of "http" fails, even in plain text, not only in links.
    EXPECT_EQ(html.find("http"), std::string::npos) << "no outside resources or links";
    for (const std::string& target : links(page)) {
      SCOPED_TRACE(target);
      // Targets are resolved against the help folder, since the pages link to one another by bare
      // file name.
      EXPECT_TRUE(fs::is_regular_file(dir / target)) << "a link to a missing file";
    }
  }
}

TEST_F(HelpPages, EachTopicHasItsPage) {
  const struct {
    const char* page;
    const char* mustSay;
  } topics[] = {
      {"getting-started.html", "Run"},
      {"input-window.html", "Undo"},
      {"project-identification.html", "Structure Identification"},
      {"supports.html", "between 2 and 12"},
      {"sections.html", "Include Weight"},
      {"sections.html", "Modulus of Elasticity"},
      {"hinges.html", "number of supports minus two"},
      {"point-loads.html", "Magnitude"},
      {"distributed-loads.html", "right End"},
      {"trucks.html", "Get Truck Series"},
      {"trucks.html", "Save Truck Series"},
      {"trucks.html", "Distribution factor"},
      {"editing-tables.html", "Insert Row"},
      {"units.html", "Loading Units Option"},
      {"reference-line.html", "r+"},
      {"running.html", "minimum allowable increment"},
      {"running.html", "No  loads have been placed on the beam."},
      {"results.html", "Show Upper Bound Values"},
      {"envelopes.html", "--------"},
      {"envelopes.html", "Front Axle Location"},
      {"diagrams.html", "MOMENT ENVELOPE"},
      {"report.html", "Print Preview"},
      {"report.html", "PDF"},
      {"export.html", "Export Results"},
      {"file-formats.html", "tev33.utl"},
      {"file-formats.html", ".srs"},
      {"reaction-error.html", "Reaction Error"},
      {"tolva.html", "Paste Tolva Data"},
      {"tolva.html", "Tolva File Location"},
      {"shortcuts.html", "Ctrl+Shift+S"},
      {"shortcuts.html", "Esc"},
  };
  // Each phrase is matched as an exact substring, so the doubled space in "No  loads" must appear
  // in the page.
  for (const auto& topic : topics) {
    SCOPED_TRACE(topic.page);
    ASSERT_TRUE(fs::is_regular_file(dir / topic.page));
    EXPECT_NE(readAll(dir / topic.page).find(topic.mustSay), std::string::npos)
        << "should explain \"" << topic.mustSay << "\"";
  }
}

}  // namespace
}  // namespace tev
