// tev-cli as a user calls it: the built program, its exact standard output and standard error,
// and its exit status.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli/cli_options.h"

// The child gets the test process's own environment through this.
extern char** environ;

namespace tev::cli {
namespace {

namespace fs = std::filesystem;

// The golden folders hold a project.dat and the outputs expected from it.
const fs::path kSource = TEV_SOURCE_DIR;
const fs::path kGolden = kSource / "tests" / "cli" / "golden";

// The file is read in binary, so \r\n line ends survive the comparison. A file that cannot be
// opened reads as an empty string.
std::string readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The status stays -1 unless the child was spawned and exited normally.
struct Outcome {
  std::string out;
  std::string err;
  int status = -1;
};

// Runs tev-cli in `folder` with `args`, standard output and standard error caught in files.
Outcome runProgram(const std::vector<std::string>& args, const fs::path& folder) {
  // One folder per test: ctest runs the tests of this program side by side.
  const fs::path scratch = fs::path(::testing::TempDir()) / "tev-cli-program" /
                           ::testing::UnitTest::GetInstance()->current_test_info()->name();
  // The folder may already exist from an earlier case of the same test. O_TRUNC below empties out
  // and err for each call.
  fs::create_directories(scratch);
  const std::string outPath = (scratch / "out").string();
  const std::string errPath = (scratch / "err").string();
  // The program path comes first, as argv[0]. argv points into the strings of words, so words must
  // outlive the spawn.
  std::vector<std::string> words = {TEV_CLI_PROGRAM};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& word : words) {
    argv.push_back(word.data());
  }
  // posix_spawn needs argv to end with a null pointer.
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Standard input is /dev/null, so a program that tries to read input gets end of file instead of
  // waiting.
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  const fs::path before = fs::current_path();
  // posix_spawn has no working-directory argument here, so the whole test process moves to folder
  // for the call and moves back right after. This lets relative names such as project.dat resolve
  // inside the golden folder.
  fs::current_path(folder);
  pid_t child = 0;
  // posix_spawn takes argv[0] as a path and does not search PATH, so TEV_CLI_PROGRAM must name the
  // built file.
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  fs::current_path(before);
  posix_spawn_file_actions_destroy(&actions);
  Outcome outcome;
  int wait = 0;
  // A child killed by a signal, or a failed wait, leaves status at -1, so the status check of the
  // case fails.
  if (spawned == 0 && waitpid(child, &wait, 0) == child && WIFEXITED(wait)) {
    outcome.status = WEXITSTATUS(wait);
  }
  outcome.out = readBytes(outPath);
  outcome.err = readBytes(errPath);
  return outcome;
}

// The export's fourth line holds the date and time of the run: the golden file's stand in.
std::string withGoldenTime(std::string exportText, const std::string& golden) {
  const auto lineStart = [](const std::string& text, int line) {
    std::size_t at = 0;
    for (int k = 1; k < line; ++k) {
      at = text.find('\n', at) + 1;
    }
    return at;
  };
  const std::size_t from = lineStart(exportText, 4), to = lineStart(exportText, 5);
  const std::size_t goldenFrom = lineStart(golden, 4), goldenTo = lineStart(golden, 5);
  return exportText.replace(from, to - from, golden, goldenFrom, goldenTo - goldenFrom);
}

// Each case names the exact standard output, standard error and exit status expected, so text
// written to the wrong stream fails just as wrong text does.
TEST(Program, AnswersOnTheRightStreamWithTheRightStatus) {
  struct Case {
    std::vector<std::string> args;
    std::string out;
    std::string err;
    int status;
  };
  // Every usage error ends with this hint after its message.
  const std::string tryHelp = "\nTry 'tev-cli --help'.\n";
  const Case cases[] = {
      {{"--version"}, versionText(), "", kSuccess},
      {{"--help"}, helpText(), "", kSuccess},
      {{}, "", "tev-cli: no command given" + tryHelp, kUsageError},
      {{"--frobnicate"}, "", "tev-cli: unknown command \"--frobnicate\"" + tryHelp, kUsageError},
      {{"run", "project.dat", "other.dat"},
       "",
       "tev-cli: only one project file may be given" + tryHelp,
       kUsageError},
      {{"run", "none.dat"},
       "",
       "An error occurred while trying to load the data file. Could not open \"none.dat\": No "
       "such file or directory. The current project was not changed. If you continue to get this "
       "error, please contact the program developer at support@tev-beam.org.\n",
       kProjectUnreadable},
      {{"run", "project.dat", "--increment", "0"},
       "",
       "Smallest legal increment to solve the shear, moment, and deflection =  0.02032521\n",
       kUsageError},
  };
  // The command line is rebuilt as text only to label a failing case.
  for (const Case& c : cases) {
    std::string call = "tev-cli";
    for (const std::string& arg : c.args) {
      call += " " + arg;
    }
    // Every case runs in the same golden folder, where project.dat exists and none.dat does not.
    const Outcome o = runProgram(c.args, kGolden / "static-metric-kn");
    EXPECT_EQ(o.out, c.out) << call;
    EXPECT_EQ(o.err, c.err) << call;
    EXPECT_EQ(o.status, c.status) << call;
  }
}

TEST(Program, WritesTheExportToStandardOutputOrToTheFileNamed) {
  const fs::path folder = kGolden / "static-metric-kn";
  const std::string golden = readBytes(folder / "expected.csv");

  // Without --csv, the export goes to standard output and standard error stays empty.
  const Outcome toOutput = runProgram({"run", "project.dat", "--increment", "2.5"}, folder);
  EXPECT_EQ(toOutput.status, kSuccess);
  EXPECT_EQ(toOutput.err, "");
  EXPECT_EQ(withGoldenTime(toOutput.out, golden), golden);

  // The file is removed first, so a file left by an earlier run cannot pass the check below.
  const fs::path file = fs::path(::testing::TempDir()) / "tev-cli-program" / "export.csv";
  fs::remove(file);
  const Outcome toFile =
      runProgram({"run", "project.dat", "--increment", "2.5", "--csv", file.string()}, folder);
  EXPECT_EQ(toFile.status, kSuccess);
  EXPECT_EQ(toFile.out, "");
  EXPECT_EQ(toFile.err, "");
  EXPECT_EQ(withGoldenTime(readBytes(file), golden), golden);
}

// A 100 ft simple span with forces in Kips: the HL-93 preset, exact (1.33 x 1520.0 + 800 = 2821.6
// kip-ft at midspan), and its own truck with an allowance of 0.33 and a lane load of 0.64 Kips/ft.
TEST(Program, RunsWithALiveLoadModelFromTheCommandLine) {
  // Both cases share the project and the increment of 10 and differ only in their live-load
  // options; each is compared with its own golden file.
  const fs::path folder = kGolden / "live-load-us-kips";
  struct Case {
    std::vector<std::string> options;
    const char* golden;
  };
  const Case cases[] = {
      {{"--live-load", "hl93", "--envelopes", "exact"}, "expected-hl93.csv"},
      {{"--impact", "0.33", "--lane", "0.64"}, "expected-impact-lane.csv"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"run", "project.dat", "--increment", "10"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const std::string golden = readBytes(folder / c.golden);
    const Outcome o = runProgram(args, folder);
    EXPECT_EQ(o.status, kSuccess) << c.golden;
    EXPECT_EQ(o.err, "") << c.golden;
    EXPECT_EQ(withGoldenTime(o.out, golden), golden) << c.golden;
  }
  // The golden file itself must hold the midspan row. The test comment's 2821.6 kip-ft is written
  // there as 2821600, so a regenerated golden with another value fails here.
  EXPECT_NE(readBytes(folder / "expected-hl93.csv")
                .find("50,2821600,1,64,\"Right\",\"Design truck + lane\"\r\n"),
            std::string::npos);

  const std::string tryHelp = "\nTry 'tev-cli --help'.\n";
  // Each refused option is paired with the exact message that must follow "tev-cli: ".
  const std::pair<std::vector<std::string>, std::string> refused[] = {
      {{"--live-load", "hs20"}, "--live-load is hl93, cl625, lm1 or none, not \"hs20\""},
      {{"--impact", "-0.1"}, "--impact needs a number of 0 or more, not \"-0.1\""},
      {{"--lane", "heavy"}, "--lane needs a number of 0 or more, not \"heavy\""},
      {{"--lane"}, "--lane needs a value"},
  };
  for (const auto& [options, message] : refused) {
    std::vector<std::string> args = {"run", "project.dat"};
    args.insert(args.end(), options.begin(), options.end());
    // A refused option must give a usage error and nothing on standard output.
    const Outcome o = runProgram(args, folder);
    EXPECT_EQ(o.status, kUsageError) << message;
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err, "tev-cli: " + message + tryHelp);
  }
}

}  // namespace
}  // namespace tev::cli
