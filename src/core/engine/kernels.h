#pragma once

#include <vector>

#include "core/model/beam_model.h"

namespace tev {

// The flexibility kernels of the beam taken as a free body from its left end. All of them are
// E x I1 times a displacement, with I1 the inertia of section 1; each section boundary k adds
// flexStep[k] to the relative flexibility I1 / I(s) to its right. Every kernel is zero for
// x <= a: a force standing exactly at x does not act on x.

// flexStep[k] = (1 / I(k+1) - 1 / I(k)) x I1 for k = 1 .. numSections - 1 (slot 0 unused).
std::vector<double> flexSteps(const BeamModel& model);

// g(x, a): deflection at x, from the tangent at a, under a unit force at a.
double kernelG(const BeamModel& model, const std::vector<double>& flexStep, double x, double a);

// q(x, a): the same under a unit uniform load from a on to the right without end.
double kernelQ(const BeamModel& model, const std::vector<double>& flexStep, double x, double a);

// g'(x, a) and q'(x, a): the slopes of g and q with respect to x.
double kernelGSlope(const BeamModel& model, const std::vector<double>& flexStep, double x,
                    double a);
double kernelQSlope(const BeamModel& model, const std::vector<double>& flexStep, double x,
                    double a);

}  // namespace tev
