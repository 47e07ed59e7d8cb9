// Both engines on a valid model decoded from the bytes: the same outcome, results that are finite
// or refused with nothing kept, and, on models of ordinary proportions, envelopes that agree
// within the equivalence test's tolerance. Extreme models (sizes and stiffnesses a million times
// apart) must only run or be refused.
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/engine/analysis_run.h"
#include "core/engine/stations.h"
#include "core/engine/truck_run.h"
#include "core/input/validation.h"
#include "engine/engine_agreement.h"
#include "fuzz_checks.h"
#include "fuzz_input.h"

using namespace tev;

namespace {

// Draws the parts of a beam from the bytes; the validation decides whether it may run.
class ModelDecoder {
 public:
  explicit ModelDecoder(fuzz::FuzzInput& in) : in_(in) {}

  BeamModel decode() {
    BeamModel m;
    m.unitSystem = in_.flag();
    m.forceUnit = in_.flag();
    m.includeWeight = in_.flag();
    extreme_ = in_.number(0, 3) == 3;
    spread_ = extreme_ ? 1e6 : 1.0;
    m.modulusE = magnitude(m.unitSystem ? 2e5 : 3e4, 10.0);
    const double inertia = m.unitSystem ? 4e9 : 1e4;

    m.numSupports = static_cast<int16_t>(in_.number(2, 6));
    double at = in_.flag() ? 0.0 : magnitude(2.0, 5.0);
    for (int j = 1; j <= m.numSupports; ++j) {
      m.supportDist[j] = static_cast<float>(at);
      // Now and then two supports at one place: a singular system.
      at += in_.number(0, 31) == 31 ? 0.0 : magnitude(20.0, 4.0);
    }
    const double last = m.supportDist[m.numSupports];
    const float length = static_cast<float>(in_.flag() ? last + magnitude(3.0, 5.0) : last);

    m.numSections = static_cast<int16_t>(in_.number(1, 5));
    std::vector<float> ends;
    for (int k = 1; k < m.numSections; ++k) {
      ends.push_back(static_cast<float>(fraction() * length));
    }
    std::sort(ends.begin(), ends.end());
    ends.push_back(length);
    for (int k = 1; k <= m.numSections; ++k) {
      m.sectionEnd[k] = ends[k - 1];
      m.sectionInertia[k] = magnitude(inertia, 10.0);
      m.sectionWeight[k] = signedMagnitude(m.unitSystem ? 1e4 : 700.0);
    }

    // Hinges as the rules allow: at most one in an end span, two in another, none in neighbours.
    const int spans = m.numSupports - 1;
    for (int span = 1; span <= spans && m.numHinges < m.numSupports - 2; ++span) {
      const bool endSpan = span == 1 || span == spans;
      const int count = in_.number(0, endSpan ? 1 : 2);
      const double left = m.supportDist[span];
      const double right = m.supportDist[span + 1];
      for (int c = 0; c < count && m.numHinges < m.numSupports - 2; ++c) {
        const double share = (c + 0.2 + 0.6 * fraction()) / count;
        m.hingeDist[++m.numHinges] = static_cast<float>(left + (right - left) * share);
      }
      span += count > 0 ? 1 : 0;
    }

    const double force = m.unitSystem ? 1e5 : 2e4;
    m.numPointLoads = static_cast<int16_t>(in_.number(0, 3));
    for (int i = 1; i <= m.numPointLoads; ++i) {
      m.pointLoadDist[i] = in_.flag() ? m.supportDist[in_.number(1, int{m.numSupports})]
                                      : static_cast<float>(fraction() * length);
      m.pointLoadMag[i] = signedMagnitude(force);
    }
    m.numDistLoads = static_cast<int16_t>(in_.number(0, 2));
    for (int i = 1; i <= m.numDistLoads; ++i) {
      const double a = fraction() * length;
      m.distLoadLeft[i] = static_cast<float>(a);
      m.distLoadRight[i] = static_cast<float>(a + fraction() * (length - a));
      m.distLoadMag[i] = signedMagnitude(force / 10);
    }

    m.numTrucks = static_cast<int16_t>(in_.number(0, 2));
    m.distributionFactor = magnitude(0.7, 3.0);
    for (int t = 1; t <= m.numTrucks; ++t) {
      const int axles = in_.number(1, 4);
      m.truckNumAxles[t] = static_cast<int16_t>(axles);
      double d = 0.0;
      for (int a = 1; a <= axles; ++a) {
        m.axleDist[t][a] = static_cast<float>(d);
        m.axleLoad[t][a] = signedMagnitude(force);
        d += magnitude(4.0, 3.0);
      }
    }
    return m;
  }

  bool extreme() const { return extreme_; }
  // Result stations: between 4 and 30 steps along the beam.
  int steps() { return in_.number(4, 30); }

 private:
  double fraction() { return in_.fraction(); }
  // Spread about `typical` by up to `spread` either way (times the extreme spread), log-uniform.
  float magnitude(double typical, double spread) {
    const double reach = std::log(spread * spread_);
    return static_cast<float>(typical * std::exp(reach * (2 * in_.fraction() - 1)));
  }
  float signedMagnitude(double typical) {
    const float value = magnitude(typical, 10.0);
    return in_.number(0, 3) == 3 ? -value : value;
  }

  fuzz::FuzzInput& in_;
  bool extreme_ = false;
  double spread_ = 1.0;
};

bool refusedWithNothingKept(const RunResults& r) {
  RunResults message;
  message.message = r.message;
  return !r.message.empty() && r == message;
}

bool envelopesFinite(const RunResults& r) {
  for (const Envelope* e : {&r.reactionUpper, &r.reactionLower, &r.shearUpper, &r.shearLower,
                            &r.momentUpper, &r.momentLower, &r.deflectionUpper, &r.deflectionLower,
                            &r.rotationUpper, &r.rotationLower}) {
    for (std::size_t i = 1; i < e->value.size(); ++i) {
      if (!std::isfinite(e->value[i])) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzInput in(data, size);
  ModelDecoder decoder(in);
  const BeamModel model = decoder.decode();
  if (validateInput(model)) {
    return 0;
  }
  RunSettings settings;
  settings.graphIncrement =
      std::max(minimumIncrement(model), model.beamLength() / static_cast<float>(decoder.steps()));
  settings.truckIncrement = settings.graphIncrement;
  // Long trucks on short beams make many positions; the fuzzer wants quick runs.
  try {
    if (plannedTruckPositions(model, settings.truckIncrement) > 1500) {
      return 0;
    }
  } catch (const std::invalid_argument&) {
    return 0;
  }

  RunResults ref, fast;
  const RunStatus refStatus = runAnalysis(model, settings, ref, {}, RunEngine::Reference);
  const RunStatus fastStatus = runAnalysis(model, settings, fast, {}, RunEngine::Fast);
  for (const auto& [status, results] : {std::pair{refStatus, &ref}, std::pair{fastStatus, &fast}}) {
    fuzz::require(status == RunStatus::Completed || refusedWithNothingKept(*results),
                  "a refused run keeps nothing but its message");
    fuzz::require(status != RunStatus::Completed || envelopesFinite(*results),
                  "a completed run has finite results");
    fuzz::require(results->numStations <= kStationCapacity, "the stations fit their list");
  }
  // A result at the edge of single precision may overflow in one engine's rounding only.
  const bool overflowing = refStatus == RunStatus::NotFinite || fastStatus == RunStatus::NotFinite;
  fuzz::require(refStatus == fastStatus || overflowing, "both engines end the same way");
  if (refStatus != RunStatus::Completed || fastStatus != RunStatus::Completed) {
    return 0;
  }
  if (model.numTrucks == 0) {
    fuzz::require(ref == fast, "a run without trucks is the reference's own");
  } else if (!decoder.extreme()) {
    const std::optional<std::string> disagreement = testing::engineDisagreement(model, ref, fast);
    fuzz::require(!disagreement, disagreement.value_or(""));
  }
  return 0;
}
