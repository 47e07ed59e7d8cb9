/*
 * Evaluates shear, moment, deflection and rotation at a cut x from a solution vector and the loads
 * of one case, summing every reaction, point load, axle, distributed load and section weight left
 * of the cut. Shear and moment are plain statics. Deflection and rotation go through deflectionSum
 * with the kernels, add the unknowns that follow the reactions in the solution, then turn E x I1
 * units into output units. The scale functions expose the same conversion factors, and the *At
 * functions narrow the double values to float.
 */
#include "core/engine/internal_forces.h"

#include "core/engine/kernels.h"
#include "core/engine/load_items.h"
#include "core/engine/powers.h"

namespace tev {

namespace {

using detail::square;

// Degrees per radian as the results have always been converted, seven digits.
constexpr double kDegreesPerRadian = 57.29578;

// E x I1 in the units that turn the solver's E x I1 displacements into mm or inch.
double deflectionStiffness(const BeamModel& model) {
  const double inertia = model.sectionInertia[1];
  const double modulus = model.modulusE;
  if (model.unitSystem) {
    // 1e12 takes mm^4 to m^4, since (1e-3)^4 = 1e-12.
    return inertia / 1e12 * modulus * 1000;
  }
  // 20736 = 12^4 takes inch^4 to ft^4 and 144 = 12^2 takes ksi to kips per square foot.
  return inertia / 20736 * modulus * 144 * 1000;
}

// E x I1 in the units that turn the solver's E x I1 slopes into radians.
double rotationStiffness(const BeamModel& model) {
  const double inertia = model.sectionInertia[1];
  const double modulus = model.modulusE;
  if (model.unitSystem) {
    // Differs from deflectionStiffness only by 1e6 in place of 1000 in metric units; the US branch
    // is the same.
    return inertia / 1e12 * modulus * 1e6;
  }
  return inertia / 20736 * modulus * 144 * 1000;
}

// The sums of the deflection line for the kernels g and q (deflection) or g' and q' (rotation),
// with `hinge` the effect of a unit kink at y. All in E x I1 units, without A and B.
template <typename G, typename Q, typename H>
double deflectionSum(const BeamModel& model, const std::vector<double>& solution,
                     const AxlesOnBeam& axles, double x, G g, Q q, H hinge) {
  double sum = 0.0;
  for (int j = 1; j <= model.numSupports; ++j) {
    // Reactions enter with a plus sign, while loads, downward when positive, enter with a minus
    // sign.
    sum += solution[j] * g(model.supportDist[j]);
  }
  forEachPointLoad(model, [&](double p, double a) { sum -= p * g(a); });
  forEachAxle(axles, [&](double w, double p) { sum -= w * g(p); });
  // A uniform load from a to b is one from a without end minus one from b without end, hence q(a)
  // - q(b).
  const auto uniform = [&](double w, double a, double b) { sum -= w * (q(a) - q(b)); };
  forEachDistLoad(model, uniform);
  forEachSectionWeight(model, uniform);
  // The kinks follow the reactions and the two unknowns numSupports + 1 and + 2, so kink h is
  // solution[numSupports + 2 + h]; with 3 supports, kink 1 is solution[6].
  const int kinks = model.numSupports + 2;
  for (int h = 1; h <= model.numHinges; ++h) {
    const double y = model.hingeDist[h];
    if (x > y) {
      sum += solution[kinks + h] * hinge(y);
    }
  }
  return sum;
}

}  // namespace

double shearValue(const BeamModel& model, const std::vector<double>& solution,
                  const AxlesOnBeam& axles, float x) {
  const double at = x;
  double sum = 0.0;
  for (int j = 1; j <= model.numSupports; ++j) {
    if (at >= model.supportDist[j]) {
      sum += solution[j];
    }
  }
  const auto point = [&](double p, double a) {
    if (at >= a) {
      sum -= p;
    }
  };
  forEachPointLoad(model, point);
  forEachAxle(axles, point);
  const auto uniform = [&](double w, double a, double b) {
    if (at >= a) {
      // The second term removes the load past b: with w 2, a 1, b 4 and the cut at 5, -2 x 4 + 2 x
      // 1 = -6 = -w x (b - a).
      sum -= w * (at - a);
    }
    if (at >= b) {
      sum += w * (at - b);
    }
  };
  forEachDistLoad(model, uniform);
  forEachSectionWeight(model, uniform);
  return sum;
}

double momentValue(const BeamModel& model, const std::vector<double>& solution,
                   const AxlesOnBeam& axles, float x) {
  const double at = x;
  double sum = 0.0;
  for (int j = 1; j <= model.numSupports; ++j) {
    const double s = model.supportDist[j];
    if (at >= s) {
      sum += solution[j] * (at - s);
    }
  }
  const auto point = [&](double p, double a) {
    if (at >= a) {
      sum -= p * (at - a);
    }
  };
  forEachPointLoad(model, point);
  forEachAxle(axles, point);
  const auto uniform = [&](double w, double a, double b) {
    if (at >= a) {
      sum -= w * square(at - a) / 2;
    }
    if (at >= b) {
      sum += w * square(at - b) / 2;
    }
  };
  forEachDistLoad(model, uniform);
  forEachSectionWeight(model, uniform);
  return sum;
}

double deflectionValue(const BeamModel& model, const std::vector<double>& flexStep,
                       const std::vector<double>& solution, const AxlesOnBeam& axles, float x) {
  const double at = x;
  const double s = deflectionSum(
      model, solution, axles, at, [&](double a) { return kernelG(model, flexStep, at, a); },
      [&](double a) { return kernelQ(model, flexStep, at, a); }, [&](double y) { return at - y; });
  const int ns = model.numSupports;
  // The two unknowns after the reactions form a straight line in x, the first times x and the
  // second as a constant; rotationValue adds only the first, the slope of that line.
  double y = solution[ns + 1] * at + s + solution[ns + 2];
  if (!model.unitSystem) {
    // The same factor 12 that deflectionScale applies in US units.
    y = y * 12;
  }
  return y / deflectionStiffness(model);
}

double rotationValue(const BeamModel& model, const std::vector<double>& flexStep,
                     const std::vector<double>& solution, const AxlesOnBeam& axles, float x) {
  const double at = x;
  const double s = deflectionSum(
      model, solution, axles, at, [&](double a) { return kernelGSlope(model, flexStep, at, a); },
      [&](double a) { return kernelQSlope(model, flexStep, at, a); }, [](double) { return 1.0; });
  const double slope = s + solution[model.numSupports + 1];
  return slope * kDegreesPerRadian / rotationStiffness(model);
}

double deflectionScale(const BeamModel& model) {
  return (model.unitSystem ? 1.0 : 12.0) / deflectionStiffness(model);
}

double rotationScale(const BeamModel& model) {
  return kDegreesPerRadian / rotationStiffness(model);
}

float shearAt(const BeamModel& model, const std::vector<double>& solution, const AxlesOnBeam& axles,
              float x) {
  return static_cast<float>(shearValue(model, solution, axles, x));
}

float momentAt(const BeamModel& model, const std::vector<double>& solution,
               const AxlesOnBeam& axles, float x) {
  return static_cast<float>(momentValue(model, solution, axles, x));
}

float deflectionAt(const BeamModel& model, const std::vector<double>& flexStep,
                   const std::vector<double>& solution, const AxlesOnBeam& axles, float x) {
  return static_cast<float>(deflectionValue(model, flexStep, solution, axles, x));
}

float rotationAt(const BeamModel& model, const std::vector<double>& flexStep,
                 const std::vector<double>& solution, const AxlesOnBeam& axles, float x) {
  return static_cast<float>(rotationValue(model, flexStep, solution, axles, x));
}

}  // namespace tev
