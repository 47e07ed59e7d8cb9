/*
 * Tests parseCommandLine for the run and influence commands. Each option must land in its own
 * field, and options left out must keep their defaults. Malformed command lines must come back as
 * Error with a non-empty message. A last test keeps the manual page in step with helpText by
 * checking that every long option the help names also appears in the page.
 */
#include "cli/cli_options.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>

namespace tev::cli {
namespace {

TEST(CliOptions, ReadsEveryOption) {
  // One command line gives every run option at once, so a parser that swaps or drops a field fails
  // one of the checks below.
  const ParsedCommand parsed = parseCommandLine(
      {"run", "beam.dat", "--increment", "0.5", "--include-weight", "--csv", "out.csv", "--watch",
       "1e-6", "--engine", "reference", "--report", "out.pdf", "--json", "out.json"});
  // ASSERT stops the test here, so the field checks never read a run that was not filled in; the
  // parser's error is printed to show why.
  ASSERT_EQ(parsed.kind, ParsedCommand::Kind::Run) << parsed.error;
  EXPECT_EQ(parsed.run.project, "beam.dat");
  // The increment and the watch value are compared exactly with float literals, so the parser must
  // produce the same float that the literal does.
  EXPECT_EQ(parsed.run.increment, 0.5f);
  EXPECT_TRUE(parsed.run.includeWeight);
  EXPECT_EQ(parsed.run.csv, "out.csv");
  EXPECT_EQ(parsed.run.report, "out.pdf");
  EXPECT_EQ(parsed.run.watch, 1e-6f);
  EXPECT_EQ(parsed.run.engine, EngineChoice::Reference);
  EXPECT_EQ(parsed.run.json, "out.json");

  // With no options, csv, increment and json stay empty optionals, report stays an empty string,
  // and the engine defaults to Fast.
  const ParsedCommand plain = parseCommandLine({"run", "beam.dat"});
  EXPECT_FALSE(plain.run.csv.has_value());
  EXPECT_TRUE(plain.run.report.empty());
  EXPECT_FALSE(plain.run.increment.has_value());
  EXPECT_FALSE(plain.run.json.has_value());
  EXPECT_EQ(plain.run.engine, EngineChoice::Fast);
}

TEST(CliOptions, RefusesWhatItCannotRead) {
  // Each command line fails for one reason. The reasons are: no words at all, an unknown command,
  // a missing or extra project, an option with no value, a value that is not a number or overflows
  // a float, an unknown choice word, exact envelopes with the reference engine, an empty file
  // name, and two outputs that both claim standard output through "-".
  const std::vector<std::vector<std::string>> bad = {
      {},
      {"walk", "beam.dat"},
      {"run"},
      {"run", "a.dat", "b.dat"},
      {"run", "a.dat", "--increment"},
      {"run", "a.dat", "--increment", "0.5m"},
      {"run", "a.dat", "--watch", "1e999"},
      {"run", "a.dat", "--engine", "quick"},
      {"run", "a.dat", "--envelopes", "fine"},
      {"run", "a.dat", "--envelopes"},
      {"run", "a.dat", "--envelopes", "exact", "--engine", "reference"},
      {"run", "a.dat", "--colour"},
      {"run", "a.dat", "--report"},
      {"run", "a.dat", "--report", ""},
      {"run", "a.dat", "--csv", ""},
      {"run", "a.dat", "--csv", "-", "--report", "-"},
      {"influence", "a.dat", "--at", "1", "--quantity", "shear", "--csv", ""},
      {"run", "a.dat", "--json"},
      {"run", "a.dat", "--json", ""},
      {"run", "a.dat", "--csv", "-", "--json", "-"},
      {"run", "a.dat", "--json", "-", "--report", "-"},
  };
  // The arguments are printed with a failure, so it is clear which command line was accepted when
  // it should not have been.
  for (const auto& args : bad) {
    const ParsedCommand parsed = parseCommandLine(args);
    EXPECT_EQ(parsed.kind, ParsedCommand::Kind::Error) << ::testing::PrintToString(args);
    EXPECT_FALSE(parsed.error.empty());
  }
  // Help and version are kinds of their own rather than errors, even though no command is given.
  EXPECT_EQ(parseCommandLine({"--help"}).kind, ParsedCommand::Kind::Help);
  EXPECT_EQ(parseCommandLine({"--version"}).kind, ParsedCommand::Kind::Version);
  EXPECT_EQ(parseCommandLine({"run", "a.dat", "--csv", ""}).error, "--csv needs a file name");
  // "-" for the report alone is accepted; it is only refused when another output also takes
  // standard output.
  EXPECT_EQ(parseCommandLine({"run", "a.dat", "--report", "-"}).run.report, "-");
  EXPECT_TRUE(parseCommandLine({"run", "a.dat", "--check-step"}).run.checkStep);
  EXPECT_EQ(parseCommandLine({"run", "a.dat"}).run.envelopes, EnvelopeChoice::Stepped);
  EXPECT_EQ(parseCommandLine({"run", "a.dat", "--envelopes", "exact"}).run.envelopes,
            EnvelopeChoice::Exact);
  EXPECT_EQ(parseCommandLine({"run", "a.dat", "--envelopes", "stepped"}).run.envelopes,
            EnvelopeChoice::Stepped);
  // -h after a command still gives Help, not an unknown option.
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
  const ParsedCommand support =
      parseCommandLine({"influence", "beam.dat", "--support", "3", "--quantity", "reaction"});
  ASSERT_EQ(support.kind, ParsedCommand::Kind::Influence) << support.error;
  EXPECT_EQ(support.influence.support, 3);
  EXPECT_EQ(support.influence.quantity, Quantity::Reaction);
  // Without --csv, the influence line goes to standard output as "-". The run command differs:
  // there, csv stays unset.
  EXPECT_EQ(support.influence.csv, "-");

  // The refusals here are: a missing quantity or position, both --at and --support, a quantity
  // that does not fit the kind of position (moment at a support, reaction at a point), an unknown
  // quantity, a support of 0 or one that is not a whole number, no project, and --truck with no
  // value.
  const std::vector<std::vector<std::string>> bad = {
      {"influence", "beam.dat", "--at", "1"},
      {"influence", "beam.dat", "--quantity", "moment"},
      {"influence", "beam.dat", "--at", "1", "--support", "1", "--quantity", "moment"},
      {"influence", "beam.dat", "--support", "1", "--quantity", "moment"},
      {"influence", "beam.dat", "--at", "1", "--quantity", "reaction"},
      {"influence", "beam.dat", "--at", "1", "--quantity", "torque"},
      {"influence", "beam.dat", "--support", "0", "--quantity", "reaction"},
      {"influence", "beam.dat", "--support", "1.5", "--quantity", "reaction"},
      {"influence", "--at", "1", "--quantity", "moment"},
      {"influence", "beam.dat", "--at", "1", "--quantity", "moment", "--truck"},
  };
  for (const auto& args : bad) {
    const ParsedCommand parsed = parseCommandLine(args);
    EXPECT_EQ(parsed.kind, ParsedCommand::Kind::Error) << ::testing::PrintToString(args);
    EXPECT_FALSE(parsed.error.empty());
  }
}

// The manual page keeps up with the help: every option the help names is in the page.
TEST(CliOptions, ManualPageNamesEveryOptionOfTheHelp) {
  // If the page cannot be opened, it reads as empty and the ASSERT below fails, instead of the
  // option checks passing against nothing.
  std::ifstream in(std::string(TEV_SOURCE_DIR) + "/docs/man/tev-cli.1");
  std::string page((std::istreambuf_iterator<char>(in)), {});
  ASSERT_FALSE(page.empty());
  // roff writes hyphens as \-, so they are turned back into plain hyphens before a name such as
  // --csv is searched for.
  page = std::regex_replace(page, std::regex(R"(\\-)"), "-");  // roff's minus signs
  const std::string help = helpText();
  // The pattern matches long options: two hyphens followed by lowercase letters and hyphens. The
  // set keeps each name once, however often the help repeats it.
  const std::regex option("--[a-z-]+");
  std::set<std::string> options;
  for (auto it = std::sregex_iterator(help.begin(), help.end(), option);
       it != std::sregex_iterator(); ++it) {
    options.insert(it->str());
  }
  // A floor on the count catches a help text whose options stopped matching the pattern; otherwise
  // the loop below would check nothing.
  EXPECT_GE(options.size(), 13u);
  for (const std::string& name : options) {
    EXPECT_NE(page.find(name), std::string::npos) << name << " is not in tev-cli.1";
  }
}

}  // namespace
}  // namespace tev::cli
