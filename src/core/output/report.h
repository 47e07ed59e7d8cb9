#pragma once

#include "drawing/display_list.h"
#include "engine/run_results.h"
#include "model/beam_model.h"
#include "output/report_document.h"
#include "output/results_export.h"

namespace tev {

// The four diagram surfaces of the Results Window as they stand when the report is made.
struct ReportDiagrams {
  drawing::DisplayList beam, shear, moment, deflection;
};

// The printed report of the project and its run: the input, the results (the fixed-load tables or
// the ten bound tables of a truck run) and the four diagrams on the last two pages. The head names
// the project file and the run's date and time as the export does.
report::ReportDocument composeReport(const BeamModel& model, const RunResults& results,
                                     const ExportHead& head, const ReportDiagrams& diagrams);

// The page header: version, file name, run date and time and "Input By:" on the left,
// "Checked By:" in the centre, the page number and "Date Checked:" on the right.
std::string reportPageHeader(const ExportHead& head);

}  // namespace tev
