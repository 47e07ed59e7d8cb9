#pragma once

#include <string>
#include <vector>

#include "core/model/ask_yes_no.h"

namespace tev::test {

// Answers every question with `answer` and keeps the questions asked.
struct ScriptedAnswer {
  bool answer = true;
  std::vector<std::string> asked;
  AskYesNo ask() {
    return [this](const std::string& q) {
      asked.push_back(q);
      return answer;
    };
  }
};

}  // namespace tev::test
