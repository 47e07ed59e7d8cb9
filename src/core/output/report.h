#pragma once

#include "core/drawing/run_diagrams.h"
#include "core/engine/run_results.h"
#include "core/model/beam_model.h"
#include "core/output/report_document.h"
#include "core/output/results_export.h"

namespace tev {

// The printed report of the project and its run: the input, the results (the fixed-load tables or
// the ten bound tables of a truck run, after exact envelopes with kExactEnvelopesNote under the
// heading) and the four diagrams, as the Results Window's surfaces show them, on the last two
// pages. The head names the project file and the run's date and time as the export does.
// What a report of exact envelopes says of its bound tables.
inline constexpr const char* kExactEnvelopesNote =
    "Exact envelopes: each bound is the largest or smallest value over every front-axle position "
    "of every truck, not only over the steps of the increment.";

report::ReportDocument composeReport(const BeamModel& model, const RunResults& results,
                                     const ExportHead& head, const drawing::RunDiagrams& diagrams);

// The page header: version, file name, run date and time and "Input By:" on the left,
// "Checked By:" in the centre, the page number and "Date Checked:" on the right.
std::string reportPageHeader(const ExportHead& head);

}  // namespace tev
