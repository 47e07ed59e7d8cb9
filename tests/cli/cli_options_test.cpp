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
      {"run", "a.dat", "--envelopes", "fine"},
      {"run", "a.dat", "--envelopes"},
      {"run", "a.dat", "--envelopes", "exact", "--engine", "reference"},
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
  const ParsedCommand support =
      parseCommandLine({"influence", "beam.dat", "--support", "3", "--quantity", "reaction"});
  ASSERT_EQ(support.kind, ParsedCommand::Kind::Influence) << support.error;
  EXPECT_EQ(support.influence.support, 3);
  EXPECT_EQ(support.influence.quantity, Quantity::Reaction);
  EXPECT_EQ(support.influence.csv, "-");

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

}  // namespace
}  // namespace tev::cli
