#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include "run_test_support.h"

namespace tev::cli {
namespace {

using namespace test_support;

// Runs `act` with standard input reading `path`.
Outcome withStandardInput(const fs::path& path, const std::function<Outcome()>& act) {
  const int saved = ::dup(STDIN_FILENO);
  const int fd = ::open(path.c_str(), O_RDONLY);
  EXPECT_GE(fd, 0) << path;
  ::dup2(fd, STDIN_FILENO);
  ::close(fd);
  Outcome outcome = act();
  ::dup2(saved, STDIN_FILENO);
  ::close(saved);
  return outcome;
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const auto at = text.find(from);
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// "-" reads the project from standard input: the results are those of the file, the export naming
// the project as the command line does.
TEST(StandardInput, RunAndInfluenceReadTheProjectFromStandardInput) {
  const fs::path project = kSource / "examples" / "three-span-girder-us.dat";
  const Outcome fromFile = run({"run", project.string()});
  ASSERT_EQ(fromFile.status, kSuccess) << fromFile.err;
  const Outcome piped = withStandardInput(project, [] { return run({"run", "-"}); });
  EXPECT_EQ(piped.status, kSuccess) << piped.err;
  EXPECT_EQ(piped.out, replaced(fromFile.out, "File Name = " + project.string(), "File Name = -"));

  const std::vector<std::string> line = {"--at", "30", "--quantity", "moment", "--truck", "1"};
  std::vector<std::string> args = {"influence", project.string()};
  args.insert(args.end(), line.begin(), line.end());
  const Outcome lineFromFile = influence(args);
  ASSERT_EQ(lineFromFile.status, kSuccess) << lineFromFile.err;
  args[1] = "-";
  const Outcome linePiped = withStandardInput(project, [&] { return influence(args); });
  EXPECT_EQ(linePiped.status, kSuccess) << linePiped.err;
  EXPECT_EQ(linePiped.out, lineFromFile.out);
}

// What is not a project on standard input is refused as a file would be.
TEST(StandardInput, WhatIsNoProjectIsRefused) {
  const struct {
    fs::path input;
    std::string message;
  } cases[] = {
      {"/dev/null", "Record 1 should hold the version tag, but the file ends there."},
      {kSource / "examples", "Could not read standard input: Is a directory."},
  };
  for (const auto& c : cases) {
    const Outcome o = withStandardInput(c.input, [] { return run({"run", "-"}); });
    EXPECT_EQ(o.status, kProjectUnreadable) << c.input;
    EXPECT_NE(o.err.find(c.message), std::string::npos) << o.err;
    EXPECT_TRUE(o.out.empty());
  }
}

}  // namespace
}  // namespace tev::cli
