// SPDX-FileCopyrightText: 2026 TEV developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_options.h"
#include "cli/run_command.h"

// What the tests of tev-cli's commands share: the source tree, a fixed time of the run, running
// `tev-cli run` in the process, and a scratch folder per test.
namespace tev::cli::test_support {

namespace fs = std::filesystem;

inline const fs::path kSource = TEV_SOURCE_DIR;

inline std::tm fixedTime() {
  std::tm t{};
  t.tm_year = 127;  // 2027
  t.tm_mon = 0;
  t.tm_mday = 2;
  t.tm_hour = 3;
  t.tm_min = 4;
  t.tm_sec = 5;
  return t;
}

inline std::string readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

// tev-cli with `args` (after the program name), at fixedTime(), without a progress line.
inline Outcome run(const std::vector<std::string>& args) {
  const ParsedCommand parsed = parseCommandLine(args);
  EXPECT_EQ(parsed.kind, ParsedCommand::Kind::Run) << parsed.error;
  std::ostringstream out, err;
  const int status = runProject(parsed.run, out, err, false, fixedTime());
  return {status, out.str(), err.str()};
}

// A scratch folder for the files a test writes, removed afterwards.
class ScratchFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process number keeps runs of the same test in other checkouts out of each other's way.
    dir_ =
        fs::temp_directory_path() /
        ("tev-cli-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
         "-" + std::to_string(getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path dir_;
};

}  // namespace tev::cli::test_support
