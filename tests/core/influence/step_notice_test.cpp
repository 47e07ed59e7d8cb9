#include "core/influence/step_notice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/engine/analysis_run.h"
#include "core/influence/exact_envelopes.h"
#include "core/influence/live_load_run.h"
#include "core/influence/row_influence.h"
#include "core/influence/step_check_text.h"
#include "engine/beam_fixtures.h"

namespace tev::influence {
namespace {

using tev::testing::addTruck;
using tev::testing::beamOn;

// A simple span of 20 swept in steps of 1 by a two-axle truck whose spacing (4.3) the step never
// matches: the largest moments fall well short, the reactions not at all.
struct SteppedSpan : ::testing::Test {
  void SetUp() override {
    model = beamOn({0.0f, 20.0f}, 20.0f);
    addTruck(model, {0.0f, 4.3f}, {10000.0f, 2000.0f});
    settings.graphIncrement = settings.truckIncrement = 1.0f;
    ASSERT_EQ(runAnalysis(model, settings, results), RunStatus::Completed);
    basis = InfluenceBasis::of(model);
    ASSERT_TRUE(basis.has_value());
  }
  BeamModel model;
  RunSettings settings;
  RunResults results;
  std::optional<InfluenceBasis> basis;
};

TEST_F(SteppedSpan, NamesEveryQuantityThatFallsShortAndOnlyThose) {
  const auto worst = checkRun(*basis, results);
  const auto notice = stepShortfallNotice(model, results, worst);
  ASSERT_TRUE(notice.has_value());
  EXPECT_EQ(notice->rfind(kNoticeHeading, 0), 0u);
  EXPECT_NE(notice->find("\nMoment: the Upper Bound at "), std::string::npos) << *notice;
  EXPECT_NE(notice->find(" falls short by "), std::string::npos);
  EXPECT_EQ(notice->find("Reaction:"), std::string::npos) << *notice;
}

// A live-load model's bounds hold factors and lane loads that no truck position reaches alone:
// the check measures none of them and says so, and the view explains a bound by its combination.
TEST_F(SteppedSpan, ALiveLoadRunIsNotMeasuredAgainstItsTrucksAndSaysSo) {
  model.liveLoad.allowance = 0.33f;
  model.liveLoad.combinations.push_back({"Truck + lane", {1}, 1.0f, true, 500.0f, 0.9f});
  RunResults live;
  ASSERT_EQ(runSteppedAnalysis(model, settings, live), RunStatus::Completed);
  const auto basisOfLive = InfluenceBasis::of(model);
  ASSERT_TRUE(basisOfLive.has_value());

  const auto worst = checkRun(*basisOfLive, live);
  for (const WorstRow& row : worst) {
    EXPECT_EQ(row.check.shortfall, 0.0);
  }
  EXPECT_EQ(stepShortfallNotice(model, live, worst), std::string(kLiveLoadNotice));
  EXPECT_EQ(stepCheckSummary(model, live, Quantity::Moment, worst[2]),
            "Sweep-step check, Moment: not made for a live-load model; its exact envelopes give "
            "the true extremes.");

  const int middle = (live.numStations + 1) / 2;
  const RowInfluence row = rowInfluence(*basisOfLive, live, Quantity::Moment, Bound::Upper, middle);
  EXPECT_EQ(rowCheckText(model, live, Quantity::Moment, Bound::Upper, middle, {}),
            kLiveLoadNotChecked);
  ASSERT_EQ(row.combination, 1);
  EXPECT_NEAR(row.value(), live.momentUpper.value[middle], 1e-3);
  const std::string text = rowValueText(model, live, Bound::Upper, row);
  EXPECT_NE(text.find("+ combination \"Truck + lane\" "), std::string::npos) << text;
  EXPECT_NE(text.find(", of which its truck on the line "), std::string::npos) << text;
}

// The rule is the shortfall against the peak of its bound, strictly more than 0.5 %.
TEST_F(SteppedSpan, CountsOnlyShortfallsAboveHalfAPerCentOfThePeak) {
  const auto measured = checkRun(*basis, results);
  const std::size_t moment = static_cast<std::size_t>(Quantity::Moment);
  ASSERT_EQ(measured[moment].bound, Bound::Upper);
  double peak = 0.0;
  for (int i = 1; i <= results.numStations; ++i) {
    peak = std::max(peak, std::fabs(static_cast<double>(results.momentUpper.value[i])));
  }
  for (const auto& [share, shown] : {std::pair{0.0049, false}, {0.005, false}, {0.0051, true}}) {
    std::array<WorstRow, 5> worst{};
    worst[moment] = measured[moment];
    worst[moment].check.shortfall = share * peak;
    EXPECT_EQ(stepShortfallNotice(model, results, worst).has_value(), shown) << share;
  }
  EXPECT_FALSE(stepShortfallNotice(model, results, {}).has_value());
}

TEST_F(SteppedSpan, SaysNothingAfterAnExactRunOrARunWithoutTrucks) {
  RunResults exact;
  ASSERT_EQ(runExactAnalysis(model, settings, exact), RunStatus::Completed);
  EXPECT_FALSE(stepShortfallNotice(model, exact, checkRun(*basis, results)).has_value());
  // The exact bounds themselves leave nothing for the check to find.
  EXPECT_FALSE(stepShortfallNotice(model, results, checkRun(*basis, exact)).has_value());
  model.numTrucks = 0;
  RunResults fixedOnly;
  ASSERT_EQ(runAnalysis(model, settings, fixedOnly), RunStatus::Completed);
  EXPECT_FALSE(stepShortfallNotice(model, fixedOnly, checkRun(*basis, fixedOnly)).has_value());
}

}  // namespace
}  // namespace tev::influence
