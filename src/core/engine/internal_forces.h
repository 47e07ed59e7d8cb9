#pragma once

#include <vector>

#include "core/engine/run_results.h"
#include "core/model/beam_model.h"

namespace tev {

// Values at distance x for the load case of `solution` (reactions, A, B, hinge kinks, from 1):
// the beam is cut at x and what lies to the left counts. Shear and moment count a force standing
// exactly at x (the value just to its right); deflection and rotation only forces strictly left.
// Shear and moment in the model's force units, deflection in mm or inch, rotation in degrees.

// Sum of the upward forces left of the cut.
float shearAt(const BeamModel& model, const std::vector<double>& solution, const AxlesOnBeam& axles,
              float x);

// Bending moment, positive when it sags the beam.
float momentAt(const BeamModel& model, const std::vector<double>& solution,
               const AxlesOnBeam& axles, float x);

// Deflection, positive upward.
float deflectionAt(const BeamModel& model, const std::vector<double>& flexStep,
                   const std::vector<double>& solution, const AxlesOnBeam& axles, float x);

// Slope of the deflection line, positive when the beam rises to the right.
float rotationAt(const BeamModel& model, const std::vector<double>& flexStep,
                 const std::vector<double>& solution, const AxlesOnBeam& axles, float x);

// The same four before they are rounded to single precision.
double shearValue(const BeamModel& model, const std::vector<double>& solution,
                  const AxlesOnBeam& axles, float x);
double momentValue(const BeamModel& model, const std::vector<double>& solution,
                   const AxlesOnBeam& axles, float x);
double deflectionValue(const BeamModel& model, const std::vector<double>& flexStep,
                       const std::vector<double>& solution, const AxlesOnBeam& axles, float x);
double rotationValue(const BeamModel& model, const std::vector<double>& flexStep,
                     const std::vector<double>& solution, const AxlesOnBeam& axles, float x);

// Factors from the solver's E x I1 displacement and slope sums to mm or inch and to degrees.
double deflectionScale(const BeamModel& model);
double rotationScale(const BeamModel& model);

}  // namespace tev
