#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/model/beam_model.h"
#include "core/model/model_limits.h"
#include "files/sample_models.h"

// What the fuzz targets check, and how a broken rule is reported: its message and an abort, which
// libFuzzer keeps as a crash input.
namespace tev::fuzz {

inline void require(bool holds, std::string_view rule) {
  if (!holds) {
    std::fprintf(stderr, "Broken: %.*s\n", static_cast<int>(rule.size()), rule.data());
    std::abort();
  }
}

inline std::string_view bytesOf(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// What a loaded or pasted model must be: within every limit the model sets itself.
inline bool withinLimits(const BeamModel& m) {
  return !modelLimitViolation(m).has_value();
}

// The model a load starts from: every list in use, texts beyond Windows-1252, so that a failed
// load that touched anything shows.
inline BeamModel modelInUse() {
  BeamModel m = test::everyListProject();
  m.includeWeight = true;
  return m;
}

}  // namespace tev::fuzz
