#include "cli/run_command.h"

#include <gtest/gtest.h>

#include <QGuiApplication>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/influence_command.h"
#include "core/engine/analysis_run.h"
#include "run_test_support.h"

namespace tev::cli {
namespace {

using namespace test_support;

// Project files written by the test to its scratch folder.
class RunCommand : public ScratchFolder {
 protected:
  std::string write(const std::string& name, const std::vector<std::string>& records) {
    std::string bytes;
    for (const auto& r : records) {
      bytes += r + "\r\n";
    }
    const fs::path path = dir_ / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }

  // A simple 10 m span written to `name`; `header` is record 5 and `section` record 7.
  std::string span(const std::string& name, const std::string& header,
                   const std::string& section = "\"\",10,4E+08,0,0,\"\"",
                   const std::vector<std::string>& more = {"\"\",5,50000"}) {
    std::vector<std::string> records = {"\"TEV3.3\"", "\"\"",   "\"\"",    "\"\"",
                                        header,       "\"\",0", "\"\",10", section};
    records.insert(records.end(), more.begin(), more.end());
    return write(name, records);
  }
};

TEST_F(RunCommand, EveryExampleRuns) {
  int projects = 0;
  for (const auto& entry : fs::directory_iterator(kSource / "examples")) {
    if (entry.path().extension() != ".dat") {
      continue;
    }
    ++projects;
    for (const char* weight : {"", "--include-weight"}) {
      std::vector<std::string> args = {"run", entry.path().string(), "--csv",
                                       (dir_ / "out.csv").string()};
      if (*weight != '\0') {
        args.push_back(weight);
      }
      const Outcome o = run(args);
      EXPECT_EQ(o.status, kSuccess) << entry.path() << o.err;
      EXPECT_TRUE(o.err.empty()) << o.err;
      EXPECT_NE(readBytes(dir_ / "out.csv").find("\"RESULTS\""), std::string::npos);
    }
  }
  EXPECT_GE(projects, 3);
}

TEST_F(RunCommand, ExitStatusesAndMessages) {
  const std::string good = span("span.dat", "2,1,0,1,0,200000,#TRUE#,0,#TRUE#,0");
  const struct {
    std::vector<std::string> args;
    int status;
    std::string message;  // the start of what standard error says
  } cases[] = {
      {{"run", good}, kSuccess, ""},
      {{"run", span("weak.dat", "2,1,0,1,0,0,#TRUE#,0,#TRUE#,0")},
       kValidationFailed,
       "The modulus of elasticity must be greater than zero. \n"},
      // A file may hold a single support, which no increment can analyse.
      {{"run", write("one.dat",
                     {"\"TEV3.3\"", "\"\"", "\"\"", "\"\"", "1,1,0,1,0,200000,#TRUE#,0,#TRUE#,0",
                      "\"\",0", "\"\",10,4E+08,0,0,\"\"", "\"\",5,50000"})},
       kValidationFailed,
       "The minimum number of supports = 2. \n"},
      // A modulus typed in the wrong units: the deflections overflow single precision.
      {{"run", span("tiny-e.dat", "2,1,0,1,0,1E-45,#TRUE#,0,#TRUE#,0")},
       kValidationFailed,
       "The analysis was stopped because the deflection at 0.5 m is too large to be held as a "
       "number."},
      {{"run", good, "--increment", "0.01"},
       kUsageError,
       "Smallest legal increment to solve the shear, moment, and deflection =  0.02032521\n"},
      {{"run", (dir_ / "missing.dat").string()},
       kProjectUnreadable,
       "An error occurred while trying to load the data file."},
      {{"run", write("lower.dat", {"\"tev3.3\""})},
       kProjectUnreadable,
       "The data file is not a TEV file."},
      // Two supports at the same place: the equations cannot be solved.
      {{"run", write("twin.dat",
                     {"\"TEV3.3\"", "\"\"", "\"\"", "\"\"", "3,1,0,1,0,200000,#TRUE#,0,#TRUE#,0",
                      "\"\",0", "\"\",10", "\"\",10", "\"\",10,4E+08,0,0,\"\"", "\"\",5,50000"})},
       kSingularSystem,
       std::string(kSingularSystemMessage) + "\n"},
      // An axle 30,000 km behind the front one: the step no longer moves the truck.
      {{"run",
        write("long.dat",
              {"\"TEV3.3\"", "\"\"", "\"\"", "\"\"", "2,1,0,0,0,200000,#TRUE#,1,#TRUE#,0", "\"\",0",
               "\"\",10", "\"\",10,4E+08,0,0,\"\"", "\"\",1", "\"\",2", "0,1000", "3E+07,1000"})},
       kValidationFailed,
       "Truck 1 is too long to be moved across the beam in steps of 0.5 meters. Please check the "
       "distances of its axles, or choose a larger increment.\n"},
      {{"run", good, "--csv", (dir_ / "no" / "such" / "out.csv").string()},
       kExportUnwritable,
       "Could not write"},
  };
  for (const auto& c : cases) {
    const Outcome o = run(c.args);
    EXPECT_EQ(o.status, c.status) << c.args[1] << "\n" << o.err;
    EXPECT_EQ(o.err.substr(0, c.message.size()), c.message);
    if (c.status != kSuccess) {
      EXPECT_TRUE(o.out.empty());
    }
  }
  EXPECT_FALSE(fs::exists(dir_ / "no"));
}

TEST_F(RunCommand, WatchWarnsOnlyAboveTheValue) {
  const std::string project = span("span.dat", "2,1,0,1,0,200000,#TRUE#,0,#TRUE#,0");
  const Outcome quiet = run({"run", project, "--watch", "1"});
  EXPECT_EQ(quiet.status, kSuccess);
  EXPECT_TRUE(quiet.err.empty()) << quiet.err;
  const Outcome warned = run({"run", project, "--watch", "-1"});
  EXPECT_EQ(warned.status, kSuccess);
  EXPECT_EQ(warned.err.rfind("WARNING! - The calculated maximum reaction error (", 0), 0u)
      << warned.err;
  EXPECT_NE(warned.err.find("watch value set for maximum reaction error (-1)."), std::string::npos);
}

TEST_F(RunCommand, DefaultIncrementIsATwentiethOfTheAverageSpan) {
  const Outcome o = run({"run", span("span.dat", "2,1,0,1,0,200000,#TRUE#,0,#TRUE#,0")});
  ASSERT_EQ(o.status, kSuccess) << o.err;
  // Stations every 0.5 m on the 10 m span, plus the pairs at the load and the right support.
  EXPECT_NE(o.out.find("\r\n0.5,25,"), std::string::npos);
  EXPECT_NE(o.out.find("\r\n9.5,-25,"), std::string::npos);
}

// The check goes to standard error, one line per quantity; the export stays byte for byte.
TEST_F(RunCommand, CheckStepTellsEachQuantityAndLeavesTheExport) {
  const std::string project = (kSource / "examples" / "three-span-girder-us.dat").string();
  const Outcome plain = run({"run", project});
  const Outcome checked = run({"run", project, "--check-step"});
  ASSERT_EQ(checked.status, kSuccess) << checked.err;
  EXPECT_EQ(checked.out, plain.out);
  std::istringstream lines(checked.err);
  std::string line;
  int told = 0;
  for (const char* name : {"Reaction", "Shear", "Moment", "Deflection", "Rotation"}) {
    ASSERT_TRUE(std::getline(lines, line));
    EXPECT_EQ(line.rfind(std::string("Sweep-step check, ") + name + ": the ", 0), 0u) << line;
    told += line.find(" falls short by ") != std::string::npos;
  }
  EXPECT_GT(told, 0);
  const Outcome still =
      run({"run", span("span.dat", "2,1,0,1,0,200000,#TRUE#,0,#TRUE#,0"), "--check-step"});
  EXPECT_EQ(still.err, "Sweep-step check: the project has no trucks.\n");
}

// Exact envelopes fill the same export: line for line the same layout and input, the bound rows
// of the same stations and supports with other values where the steps fall short, and the
// sweep-step check then finds nothing short.
TEST_F(RunCommand, ExactEnvelopesKeepTheExportLayout) {
  const std::string project = (kSource / "examples" / "three-span-girder-us.dat").string();
  const Outcome stepped = run({"run", project});
  const Outcome exact = run({"run", project, "--envelopes", "exact", "--check-step"});
  ASSERT_EQ(exact.status, kSuccess) << exact.err;
  std::istringstream a(stepped.out), b(exact.out);
  std::string x, y;
  int differ = 0, lines = 0;
  while (std::getline(a, x)) {
    ASSERT_TRUE(std::getline(b, y)) << "the exact export ends early";
    ++lines;
    if (x == y) {
      continue;
    }
    ++differ;
    EXPECT_EQ(x.substr(0, x.find(',')), y.substr(0, y.find(','))) << y;
    EXPECT_EQ(std::count(x.begin(), x.end(), ','), std::count(y.begin(), y.end(), ',')) << y;
  }
  EXPECT_FALSE(std::getline(b, y)) << "the exact export runs on";
  EXPECT_GT(differ, 0);
  EXPECT_LT(differ, lines);
  std::istringstream told(exact.err);
  std::string line;
  for (const char* name : {"Reaction", "Shear", "Moment", "Deflection", "Rotation"}) {
    ASSERT_TRUE(std::getline(told, line));
    EXPECT_EQ(line, std::string("Sweep-step check, ") + name +
                        ": no bound falls short of what the trucks reach between the steps.");
  }
}

Outcome influence(const std::vector<std::string>& args) {
  const ParsedCommand parsed = parseCommandLine(args);
  EXPECT_EQ(parsed.kind, ParsedCommand::Kind::Influence) << parsed.error;
  std::ostringstream out, err;
  const int status = influenceProject(parsed.influence, out, err);
  return {status, out.str(), err.str()};
}

TEST_F(RunCommand, InfluenceWritesTheLine) {
  // Kilonewtons: a 10 m span, moment at 4 for a force of 1 kN, peak 4 x 6 / 10 = 2.4 m.
  const std::string project = span("span.dat", "2,1,0,1,0,200000,#TRUE#,0,#TRUE#,0");
  const Outcome moment = influence({"influence", project, "--at", "4", "--quantity", "moment"});
  ASSERT_EQ(moment.status, kSuccess) << moment.err;
  EXPECT_EQ(moment.out.rfind("position,value\r\n0,0\r\n0.5,0.3\r\n", 0), 0u) << moment.out;
  EXPECT_NE(moment.out.find("\r\n4,2.4\r\n"), std::string::npos);
  EXPECT_EQ(moment.out.substr(moment.out.size() - 8), "\r\n10,0\r\n");
  const fs::path file = dir_ / "line.csv";
  const Outcome toFile = influence(
      {"influence", project, "--support", "2", "--quantity", "reaction", "--csv", file.string()});
  EXPECT_EQ(toFile.status, kSuccess);
  EXPECT_TRUE(toFile.out.empty());
  EXPECT_NE(readBytes(file).find("\r\n5,0.5\r\n"), std::string::npos);

  const struct {
    std::vector<std::string> args;
    int status;
    std::string message;
  } refused[] = {
      {{"influence", project, "--support", "3", "--quantity", "reaction"},
       kUsageError,
       "tev-cli: the project has 2 supports, not 3\n"},
      {{"influence", project, "--at", "10.5", "--quantity", "shear"},
       kUsageError,
       "tev-cli: --at must lie on the beam, from 0 to 10\n"},
      {{"influence", project, "--at", "1", "--quantity", "shear", "--truck", "1"},
       kUsageError,
       "tev-cli: the project has 0 trucks, not 1\n"},
      {{"influence", span("weak.dat", "2,1,0,1,0,0,#TRUE#,0,#TRUE#,0"), "--at", "1", "--quantity",
        "shear"},
       kValidationFailed,
       "The modulus of elasticity must be greater than zero. \n"},
      {{"influence", project, "--at", "1", "--quantity", "shear", "--csv",
        (dir_ / "no" / "line.csv").string()},
       kExportUnwritable,
       "Could not write"},
  };
  for (const auto& c : refused) {
    const Outcome o = influence(c.args);
    EXPECT_EQ(o.status, c.status) << o.err;
    EXPECT_EQ(o.err.substr(0, c.message.size()), c.message);
    EXPECT_TRUE(o.out.empty());
  }
}

// Standard output on a disk that fills up: it takes `room` bytes, then fails as a full disk does.
class FillingOutput : public std::streambuf {
 public:
  explicit FillingOutput(std::size_t room) : room_(room) {}
  const std::string& taken() const { return taken_; }

 protected:
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    const std::size_t take = std::min(static_cast<std::size_t>(n), room_ - taken_.size());
    taken_.append(s, take);
    if (take < static_cast<std::size_t>(n)) {
      errno = ENOSPC;
    }
    return static_cast<std::streamsize>(take);
  }
  int_type overflow(int_type c) override {
    const char ch = traits_type::to_char_type(c);
    return traits_type::eq_int_type(c, traits_type::eof()) || xsputn(&ch, 1) == 1
               ? traits_type::not_eof(c)
               : traits_type::eof();
  }

 private:
  std::size_t room_;
  std::string taken_;
};

// A command of either kind with standard output on a disk of `room` bytes.
Outcome onFillingDisk(const std::vector<std::string>& args, std::size_t room) {
  const ParsedCommand parsed = parseCommandLine(args);
  EXPECT_NE(parsed.kind, ParsedCommand::Kind::Error) << parsed.error;
  FillingOutput disk(room);
  std::ostream out(&disk);
  std::ostringstream err;
  const int status = parsed.kind == ParsedCommand::Kind::Run
                         ? runProject(parsed.run, out, err, false, fixedTime())
                         : influenceProject(parsed.influence, out, err);
  return {status, disk.taken(), err.str()};
}

// Whatever standard output cannot take (a full disk, here after the first 100 bytes) ends the
// command with status 5 and the reason, never with success and a file cut short.
TEST_F(RunCommand, StandardOutputThatFailsIsAFailure) {
  const std::string project = span("span.dat", "2,1,0,1,0,200000,#TRUE#,0,#TRUE#,0");
  for (const std::vector<std::string>& args : {
           std::vector<std::string>{"run", project},
           {"run", project, "--csv", "-"},
           {"run", project, "--json", "-"},
           {"influence", project, "--at", "4", "--quantity", "moment"},
       }) {
    SCOPED_TRACE(::testing::PrintToString(args));
    const Outcome full = onFillingDisk(args, 100);
    EXPECT_EQ(full.status, kExportUnwritable);
    EXPECT_EQ(full.err, "Could not write to standard output: No space left on device.\n");
    const Outcome roomy = onFillingDisk(args, std::size_t{1} << 30);
    EXPECT_EQ(roomy.status, kSuccess) << roomy.err;
    EXPECT_GT(roomy.out.size(), 100u);
  }
}

// A result of the line that single precision cannot hold is refused as a run's is: a modulus
// given in the wrong units, or axle loads whose sum overflows.
TEST_F(RunCommand, InfluenceRefusesValuesTooLargeToHold) {
  const std::string soft =
      span("soft.dat", "2,1,0,1,0,1E-38,#TRUE#,0,#TRUE#,0", "\"\",10,1,0,0,\"\"");
  const std::string heavy =
      write("heavy.dat",
            {"\"TEV3.3\"", "\"\"", "\"\"", "\"\"", "2,1,0,0,0,200000,#TRUE#,1,#TRUE#,0", "\"\",0",
             "\"\",10", "\"\",10,4E+08,0,0,\"\"", "\"\",1", "\"\",2", "0,3E+38", "1,3E+38"});
  const struct {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{"influence", soft, "--at", "5", "--quantity", "deflection"},
       "The influence line cannot be shown because its deflection for a force at 0.5 m is too "
       "large to be held as a number. The modulus of elasticity or a moment of inertia is "
       "probably far too small: please check that they are given in MPa and mm^4.\n"},
      {{"influence", heavy, "--at", "5", "--quantity", "moment", "--truck", "1"},
       "The influence line cannot be shown because the moment that truck 1 facing Left gives is "
       "too large to be held as a number. A load is probably far too large: please check the "
       "loads and their units.\n"},
  };
  for (const auto& c : cases) {
    const Outcome o = influence(c.args);
    EXPECT_EQ(o.status, kValidationFailed);
    EXPECT_EQ(o.err, c.message);
    EXPECT_TRUE(o.out.empty());
  }
}

// The report needs Qt's GUI module as tev-cli starts it: offscreen, without any window.
void startGuiOnce() {
  static int argc = 3;
  static char program[] = "tev_cli_tests", platform[] = "-platform", offscreen[] = "offscreen";
  static char* argv[] = {program, platform, offscreen, nullptr};
  // Kept to the end of the process: Qt's own clean-up must not run after main has returned.
  [[maybe_unused]] static QGuiApplication* app = new QGuiApplication(argc, argv);
}

TEST_F(RunCommand, ReportIsWrittenBesideAnExportThatStaysTheSame) {
  startGuiOnce();
  for (const char* example : {"three-span-girder-us.dat", "simple-span-metric.dat"}) {
    SCOPED_TRACE(example);
    const std::string project = (kSource / "examples" / example).string();
    const std::string plainCsv = (dir_ / "plain.csv").string();
    const std::string bothCsv = (dir_ / "both.csv").string();
    const fs::path pdf = dir_ / "report.pdf";
    ASSERT_EQ(run({"run", project, "--csv", plainCsv}).status, kSuccess);

    const Outcome both = run({"run", project, "--csv", bothCsv, "--report", pdf.string()});
    EXPECT_EQ(both.status, kSuccess) << both.err;
    EXPECT_EQ(readBytes(bothCsv), readBytes(plainCsv));
    EXPECT_EQ(readBytes(pdf).substr(0, 5), "%PDF-");
    fs::remove(pdf);

    // Without --csv the report alone is written; "-" still sends the export to standard output.
    const Outcome alone = run({"run", project, "--report", pdf.string()});
    EXPECT_EQ(alone.status, kSuccess) << alone.err;
    EXPECT_TRUE(alone.out.empty());
    EXPECT_TRUE(fs::exists(pdf));
    const Outcome piped = run({"run", project, "--csv", "-", "--report", pdf.string()});
    EXPECT_EQ(piped.out, readBytes(plainCsv));

    // "--report -" sends the PDF to standard output, and a failure there is one.
    const Outcome toOutput = run({"run", project, "--report", "-", "--csv", bothCsv});
    EXPECT_EQ(toOutput.status, kSuccess) << toOutput.err;
    EXPECT_EQ(toOutput.out.substr(0, 5), "%PDF-");
    EXPECT_EQ(onFillingDisk({"run", project, "--report", "-"}, 1000).status, kExportUnwritable);
  }
}

TEST_F(RunCommand, AReportThatCannotBeWrittenFailsLikeTheExport) {
  startGuiOnce();
  const std::string project = (kSource / "examples" / "simple-span-metric.dat").string();
  const std::string pdf = (dir_ / "missing" / "report.pdf").string();
  const Outcome o = run({"run", project, "--report", pdf});
  EXPECT_EQ(o.status, kExportUnwritable);
  EXPECT_NE(o.err.find(pdf), std::string::npos) << o.err;
  EXPECT_FALSE(fs::exists(pdf));
}

// Hand-checked exports: a folder per case holds the project, the arguments and the file that the
// reference engine writes ("expected.csv"). The default engine writes the same but for the noise
// of values that are zero up to rounding, such as the deflection at a support; where it differs
// at all, its own file ("expected-fast.csv") pins it.
class ExportGolden : public ::testing::TestWithParam<std::tuple<const char*, EngineChoice>> {};

TEST_P(ExportGolden, MatchesTheExpectedFileByteForByte) {
  const auto [name, engine] = GetParam();
  const fs::path folder = kSource / "tests" / "cli" / "golden" / name;
  std::istringstream argsText(readBytes(folder / "args.txt"));
  std::string increment, weight;
  argsText >> increment >> weight;
  // The export names the project as given: run from its folder with the bare name.
  const fs::path before = fs::current_path();
  fs::current_path(folder);
  std::vector<std::string> args = {"run", "project.dat", "--increment", increment};
  if (!weight.empty()) {
    args.push_back(weight);
  }
  const bool reference = engine == EngineChoice::Reference;
  if (reference) {
    args.insert(args.end(), {"--engine", "reference"});
  }
  const Outcome o = run(args);
  EXPECT_EQ(o.status, kSuccess) << o.err;
  const bool ownFile = !reference && fs::exists("expected-fast.csv");
  EXPECT_EQ(o.out, readBytes(ownFile ? "expected-fast.csv" : "expected.csv"));
  fs::current_path(before);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExportGolden,
                         ::testing::Combine(::testing::Values("static-metric-kn", "static-us-lbs",
                                                              "truck-us-lbs", "truck-metric-kn"),
                                            ::testing::Values(EngineChoice::Reference,
                                                              EngineChoice::Fast)));

}  // namespace
}  // namespace tev::cli
