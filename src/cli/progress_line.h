#pragma once

#include <chrono>
#include <ostream>
#include <string>
#include <utility>

namespace tev::cli {

// Redraws "label: done of planned" on one terminal line at most ten times a second.
class ProgressLine {
 public:
  ProgressLine(std::ostream& err, std::string label) : err_(err), label_(std::move(label)) {}
  ~ProgressLine() {
    if (shown_) {
      err_ << '\r' << std::string(60, ' ') << '\r' << std::flush;
    }
  }
  bool operator()(long done, long planned) {
    const auto now = std::chrono::steady_clock::now();
    if (now - last_ >= std::chrono::milliseconds(100)) {
      last_ = now;
      shown_ = true;
      const long percent = planned > 0 ? done * 100 / planned : 0;
      err_ << '\r' << label_ << ": " << done << " of " << planned << " (" << percent << "%)"
           << std::flush;
    }
    return true;
  }

 private:
  std::ostream& err_;
  std::string label_;
  std::chrono::steady_clock::time_point last_{};
  bool shown_ = false;
};

}  // namespace tev::cli
