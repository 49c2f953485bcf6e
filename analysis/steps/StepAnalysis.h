#pragma once
// The construction-step analysis: each step analyses the structure of that step
// (its active joints, members and restraints) under the loads newly applied in
// it, and adds the increment to the results of the step before, as staged
// construction proceeds: a member built in a later step carries nothing of the
// earlier loads. A load counts in a step when its case is applied in the step
// and its joint or member is active; one that was counted before and is no
// longer is taken off again on the current structure. Factored cases only
// repeat other cases' loads and take no part.
//
// What is not built in a step shows no results in it, and a joint built later
// starts from zero displacement. Taking a member or a support away does not put
// the forces it carried back onto the structure: its share stays where the
// earlier steps left it.
#include <string>

#include "analysis/static/LinearStatic.h"

namespace bw {

class TSectionLibrary;

class TFrameModel;
class TStepManager;

// Why a staged solution stopped besides the static solution's reasons.
namespace StepCode {
constexpr int NoSteps = 20;          // fewer than one step
constexpr int SupportDisplacement = 21;  // prescribed support displacements are not staged
constexpr int FileNotWritten = 22;   // the step results file could not be written
}  // namespace StepCode

struct TStepAnalysisResult {
    TAnalysisFailure failure;  // code: AnalysisCode or StepCode; step: the failing step
    int step = 0;
};

// Analyses steps 1..Count of `steps` on `model` into the step results file at
// `path` (replaced only when every step succeeded), marks the step results
// present, and leaves the model in its current step's state. 0 (AnalysisCode::Ok)
// or the code of what stopped it, with the step results as they were.
int SolveConstructionSteps(TFrameModel& model, const TSectionLibrary& sections, TStepManager& steps,
                           const std::string& path, const TAbortPoll& abort, TStepAnalysisResult& result,
                           bool planeFrame = false);

// The text of what stopped a staged solution, as the run shows it.
std::string StepFailureText(const TStepAnalysisResult& result, const std::string& path);

}  // namespace bw
