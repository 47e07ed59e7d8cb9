#include "cli_options.h"

#include <gtest/gtest.h>

namespace tev::cli {
namespace {

TEST(CliOptions, ReadsEveryOption) {
  const ParsedCommand parsed = parseCommandLine(
      {"run", "beam.dat", "--increment", "0.5", "--include-weight", "--csv", "out.csv", "--watch",
       "1e-6", "--engine", "reference", "--report", "out.pdf"});
  ASSERT_EQ(parsed.kind, ParsedCommand::Kind::Run) << parsed.error;
  EXPECT_EQ(parsed.run.project, "beam.dat");
  EXPECT_EQ(parsed.run.increment, 0.5f);
  EXPECT_TRUE(parsed.run.includeWeight);
  EXPECT_EQ(parsed.run.csv, "out.csv");
  EXPECT_EQ(parsed.run.report, "out.pdf");
  EXPECT_EQ(parsed.run.watch, 1e-6f);
  EXPECT_EQ(parsed.run.engine, EngineChoice::Reference);

  const ParsedCommand plain = parseCommandLine({"run", "beam.dat"});
  EXPECT_FALSE(plain.run.csv.has_value());
  EXPECT_TRUE(plain.run.report.empty());
  EXPECT_FALSE(plain.run.increment.has_value());
  EXPECT_EQ(plain.run.engine, EngineChoice::Fast);
}

TEST(CliOptions, RefusesWhatItCannotRead) {
  const std::vector<std::vector<std::string>> bad = {
      {},
      {"walk", "beam.dat"},
      {"run"},
      {"run", "a.dat", "b.dat"},
      {"run", "a.dat", "--increment"},
      {"run", "a.dat", "--increment", "0.5m"},
      {"run", "a.dat", "--watch", "1e999"},
      {"run", "a.dat", "--engine", "quick"},
      {"run", "a.dat", "--colour"},
      {"run", "a.dat", "--report"},
      {"run", "a.dat", "--report", ""},
  };
  for (const auto& args : bad) {
    const ParsedCommand parsed = parseCommandLine(args);
    EXPECT_EQ(parsed.kind, ParsedCommand::Kind::Error) << ::testing::PrintToString(args);
    EXPECT_FALSE(parsed.error.empty());
  }
  EXPECT_EQ(parseCommandLine({"--help"}).kind, ParsedCommand::Kind::Help);
  EXPECT_EQ(parseCommandLine({"run", "a.dat", "-h"}).kind, ParsedCommand::Kind::Help);
}

}  // namespace
}  // namespace tev::cli
