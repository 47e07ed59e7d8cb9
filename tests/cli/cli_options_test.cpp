#include "cli/cli_options.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tev::cli {
namespace {

TEST(CliOptions, ReadsEveryOption) {
  const ParsedCommand parsed =
      parseCommandLine({"run", "beam.dat", "--increment", "0.5", "--include-weight", "--csv",
                        "out.csv", "--watch", "1e-6", "--engine", "reference", "--report",
                        "out.pdf", "--json", "out.json", "--diagrams", "pictures"});
  ASSERT_EQ(parsed.kind, ParsedCommand::Kind::Run) << parsed.error;
  EXPECT_EQ(parsed.run.project, "beam.dat");
  EXPECT_EQ(parsed.run.increment, 0.5f);
  EXPECT_TRUE(parsed.run.includeWeight);
  EXPECT_EQ(parsed.run.csv, "out.csv");
  EXPECT_EQ(parsed.run.report, "out.pdf");
  EXPECT_EQ(parsed.run.watch, 1e-6f);
  EXPECT_EQ(parsed.run.engine, EngineChoice::Reference);
  EXPECT_EQ(parsed.run.json, "out.json");
  EXPECT_EQ(parsed.run.diagrams, "pictures");
  // "-" is the project on standard input.
  EXPECT_EQ(parseCommandLine({"run", "-"}).run.project, "-");
  EXPECT_EQ(
      parseCommandLine({"influence", "-", "--at", "1", "--quantity", "shear"}).influence.project,
      "-");

  const ParsedCommand plain = parseCommandLine({"run", "beam.dat"});
  EXPECT_FALSE(plain.run.csv.has_value());
  EXPECT_TRUE(plain.run.report.empty());
  EXPECT_FALSE(plain.run.increment.has_value());
  EXPECT_FALSE(plain.run.json.has_value());
  EXPECT_EQ(plain.run.engine, EngineChoice::Fast);
}

TEST(CliOptions, RefusesWhatItCannotRead) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> bad = {
      {{}, "no command given"},
      {{"walk", "beam.dat"}, "unknown command \"walk\""},
      {{"run"}, "no project file given"},
      {{"run", "a.dat", "b.dat"}, "only one project file may be given"},
      {{"run", "a.dat", "--increment"}, "--increment needs a value"},
      {{"run", "a.dat", "--increment", "0.5m"}, "--increment needs a number, not \"0.5m\""},
      {{"run", "a.dat", "--watch", "1e999"}, "--watch needs a number, not \"1e999\""},
      {{"run", "a.dat", "--engine", "quick"}, "--engine is reference or fast, not \"quick\""},
      {{"run", "a.dat", "--colour"}, "unknown option \"--colour\""},
      {{"run", "a.dat", "--report"}, "--report needs a value"},
      {{"run", "a.dat", "--report", ""}, "--report needs a file name"},
      {{"run", "a.dat", "--csv", ""}, "--csv needs a file name"},
      {{"run", "a.dat", "--csv", "-", "--report", "-"},
       "only one of --csv, --json and --report can write to standard output"},
      {{"influence", "a.dat", "--at", "1", "--quantity", "shear", "--csv", ""},
       "--csv needs a file name"},
      {{"run", "a.dat", "--json"}, "--json needs a value"},
      {{"run", "a.dat", "--json", ""}, "--json needs a file name"},
      {{"run", "a.dat", "--csv", "-", "--json", "-"},
       "only one of --csv, --json and --report can write to standard output"},
      {{"run", "a.dat", "--json", "-", "--report", "-"},
       "only one of --csv, --json and --report can write to standard output"},
      {{"run", "a.dat", "--envelopes", "fine"}, "--envelopes is exact or stepped, not \"fine\""},
      {{"run", "a.dat", "--envelopes"}, "--envelopes needs a value"},
      {{"run", "a.dat", "--envelopes", "exact", "--engine", "reference"},
       "--engine reference steps the trucks; it does not go with --envelopes exact"},
      // The diagrams are several files: a folder, never standard output.
      {{"run", "a.dat", "--diagrams"}, "--diagrams needs a value"},
      {{"run", "a.dat", "--diagrams", ""}, "--diagrams needs a folder name"},
      {{"run", "a.dat", "--diagrams", "-"}, "--diagrams needs a folder name"},
      {{"influence", "a.dat", "--at", "1", "--quantity", "shear", "--diagrams", "-"},
       "--diagrams needs a folder name"},
  };
  for (const auto& [args, error] : bad) {
    const ParsedCommand parsed = parseCommandLine(args);
    EXPECT_EQ(parsed.kind, ParsedCommand::Kind::Error) << ::testing::PrintToString(args);
    EXPECT_EQ(parsed.error, error) << ::testing::PrintToString(args);
  }
  EXPECT_EQ(parseCommandLine({"--help"}).kind, ParsedCommand::Kind::Help);
  EXPECT_EQ(parseCommandLine({"--version"}).kind, ParsedCommand::Kind::Version);
  EXPECT_EQ(parseCommandLine({"run", "a.dat", "--report", "-"}).run.report, "-");
  EXPECT_TRUE(parseCommandLine({"run", "a.dat", "--check-step"}).run.checkStep);
  EXPECT_EQ(parseCommandLine({"run", "a.dat"}).run.envelopes, EnvelopeChoice::Stepped);
  EXPECT_EQ(parseCommandLine({"run", "a.dat", "--envelopes", "exact"}).run.envelopes,
            EnvelopeChoice::Exact);
  EXPECT_EQ(parseCommandLine({"run", "a.dat", "--envelopes", "stepped"}).run.envelopes,
            EnvelopeChoice::Stepped);
  EXPECT_EQ(parseCommandLine({"run", "a.dat", "-h"}).kind, ParsedCommand::Kind::Help);
}

TEST(CliOptions, ReadsAnInfluenceLine) {
  const ParsedCommand at = parseCommandLine({"influence", "beam.dat", "--at", "12.5", "--quantity",
                                             "shear", "--truck", "2", "--csv", "line.csv"});
  ASSERT_EQ(at.kind, ParsedCommand::Kind::Influence) << at.error;
  EXPECT_EQ(at.influence.project, "beam.dat");
  EXPECT_EQ(at.influence.quantity, Quantity::Shear);
  EXPECT_EQ(at.influence.at, 12.5f);
  EXPECT_EQ(at.influence.truck, 2);
  EXPECT_EQ(at.influence.csv, "line.csv");
  EXPECT_TRUE(at.influence.diagrams.empty());
  EXPECT_EQ(parseCommandLine({"influence", "beam.dat", "--at", "1", "--quantity", "shear",
                              "--diagrams", "lines"})
                .influence.diagrams,
            "lines");
  const ParsedCommand support =
      parseCommandLine({"influence", "beam.dat", "--support", "3", "--quantity", "reaction"});
  ASSERT_EQ(support.kind, ParsedCommand::Kind::Influence) << support.error;
  EXPECT_EQ(support.influence.support, 3);
  EXPECT_EQ(support.influence.quantity, Quantity::Reaction);
  EXPECT_EQ(support.influence.csv, "-");

  const std::vector<std::pair<std::vector<std::string>, std::string>> bad = {
      {{"influence", "beam.dat", "--at", "1"}, "--quantity is needed"},
      {{"influence", "beam.dat", "--quantity", "moment"},
       "either --support N or --at X is needed, not both"},
      {{"influence", "beam.dat", "--at", "1", "--support", "1", "--quantity", "moment"},
       "either --support N or --at X is needed, not both"},
      {{"influence", "beam.dat", "--support", "1", "--quantity", "moment"},
       "--support goes with --quantity reaction, --at with the other quantities"},
      {{"influence", "beam.dat", "--at", "1", "--quantity", "reaction"},
       "--support goes with --quantity reaction, --at with the other quantities"},
      {{"influence", "beam.dat", "--at", "1", "--quantity", "torque"},
       "--quantity is reaction, shear, moment, deflection or rotation, not \"torque\""},
      {{"influence", "beam.dat", "--support", "0", "--quantity", "reaction"},
       "--support needs a number from 1, not \"0\""},
      {{"influence", "beam.dat", "--support", "1.5", "--quantity", "reaction"},
       "--support needs a number from 1, not \"1.5\""},
      {{"influence", "--at", "1", "--quantity", "moment"}, "no project file given"},
      {{"influence", "beam.dat", "--at", "1", "--quantity", "moment", "--truck"},
       "--truck needs a value"},
  };
  for (const auto& [args, error] : bad) {
    const ParsedCommand parsed = parseCommandLine(args);
    EXPECT_EQ(parsed.kind, ParsedCommand::Kind::Error) << ::testing::PrintToString(args);
    EXPECT_EQ(parsed.error, error) << ::testing::PrintToString(args);
  }
}

// The manual page keeps up with the help: every option the help names is in the page.
TEST(CliOptions, ManualPageNamesEveryOptionOfTheHelp) {
  std::ifstream in(std::string(TEV_SOURCE_DIR) + "/docs/man/tev-cli.1");
  std::string page((std::istreambuf_iterator<char>(in)), {});
  ASSERT_FALSE(page.empty());
  page = std::regex_replace(page, std::regex(R"(\\-)"), "-");  // roff's minus signs
  const std::string help = helpText();
  const std::regex option("--[a-z-]+");
  std::set<std::string> options;
  for (auto it = std::sregex_iterator(help.begin(), help.end(), option);
       it != std::sregex_iterator(); ++it) {
    options.insert(it->str());
  }
  EXPECT_GE(options.size(), 13u);
  for (const std::string& name : options) {
    EXPECT_NE(page.find(name), std::string::npos) << name << " is not in tev-cli.1";
  }
}

}  // namespace
}  // namespace tev::cli
