/*
 * Checks the message runFailureMessage gives for an exception that stopped a run. A RunRefused
 * passes on its refusal text unchanged, and any other exception becomes an internal-error line
 * that includes its what() text.
 */
#include "core/results/run_failure.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

#include "core/engine/run_refusal.h"

namespace tev {
namespace {

TEST(RunFailure, ARefusalIsToldInItsOwnWords) {
  // The refusal pairs a reason with the text shown to the user.
  const RunRefused refused({RunRefusal::Reason::BeamLength, "The beam length must be positive."});
  EXPECT_EQ(runFailureMessage(refused), "The beam length must be positive.");
}

TEST(RunFailure, AnyOtherExceptionIsAnInternalErrorNamingWhatWentWrong) {
  const std::invalid_argument misuse("index out of range");
  const std::bad_alloc memory;
  for (const std::exception* failure :
       {static_cast<const std::exception*>(&misuse), static_cast<const std::exception*>(&memory)}) {
    const std::string message = runFailureMessage(*failure);
    // rfind from position 0 can only match at the start, so this checks a prefix.
    EXPECT_EQ(message.rfind("Internal error: the run stopped (", 0), 0u) << message;
    EXPECT_NE(message.find(failure->what()), std::string::npos) << message;
  }
}

}  // namespace
}  // namespace tev
