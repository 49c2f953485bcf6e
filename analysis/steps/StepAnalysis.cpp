/*
 * Builds up the results of staged construction by superposing linear solutions. For each step it
 * finds which loads count, solves those that are new and those that have gone on that step's
 * structure, and adds or subtracts the outcome in one running total, which is written as the
 * step's result. The choice of loads reaches the solver through the Active flags of the model's
 * own load records, so the model is changed throughout the run. SolveConstructionSteps does the
 * checks and preparation, owns the results file and brings the model back to its current step
 * afterwards.
 */
#include "analysis/steps/StepAnalysis.h"

#include <vector>

#include "analysis/RunAnalysis.h"
#include "results/ResultsStore.h"
#include "analysis/static/ActiveDof.h"
#include "results/StepResultsFile.h"
#include "model/records/FrameModel.h"
#include "core/strings/StringLists.h"
#include "mechanics/geometry/MemberGeometry.h"
#include "model/steps/StepManager.h"
#include "resources/StringIds.h"

namespace bw {

namespace {

// Which loads of the model count in one step: per case, per load family, per load.
struct TCountedLoads {
    // Indexed [case - 1][load - 1] in the order of the model's lists, with an entry for loads that
    // do not count too. The lists must not change length between CountedIn and SwitchOnDifference.
    std::vector<std::vector<char>> joint, member, thermal;
};

// A joint is there in a step when it is active and an active member or spring member
// ends at it; a load on a joint that nothing holds yet waits for it.
std::vector<char> JointsPresent(const TFrameModel& model, const TStep& step) {
    // One entry more than there are joints, so that a joint number is its own index; entry 0 stays
    // unmarked.
    const int J = model.Joints.Count();
    std::vector<char> present(static_cast<std::size_t>(J) + 1, 0);
    const auto jointActive = [&](int j) { return j >= 1 && j <= J && j <= step.Joints.Count() && step.Joints.At(j).Active(); };
    const auto mark = [&](const TMemberCommon& r) {
        // Both ends must be active, otherwise the member marks neither of them.
        if (!jointActive(r.EndJoint(1)) || !jointActive(r.EndJoint(2))) return;
        present[r.EndJoint(1)] = present[r.EndJoint(2)] = 1;
    };
    for (int m = 1; m <= model.Members.Count() && m <= step.Members.Count(); ++m)
        if (step.Members.At(m).Active()) mark(model.Members.At(m));
    // Spring members are not asked for a state of their own in the step: two active end joints are
    // enough.
    for (const TSpringMember& s : model.SpringMembers) mark(s);
    return present;
}

// With a null step nothing counts, but the lists still get their full lengths. That is the state
// before step 1, which the first comparison needs.
TCountedLoads CountedIn(const TFrameModel& model, const TStep* step) {
    TCountedLoads counted;
    const int C = model.LoadCases.Count();
    counted.joint.resize(C);
    counted.member.resize(C);
    counted.thermal.resize(C);
    const std::vector<char> joints = step ? JointsPresent(model, *step) : std::vector<char>{};
    const auto jointPresent = [&](int j) { return j >= 1 && j < static_cast<int>(joints.size()) && joints[j]; };
    const auto memberActive = [&](int m) {
        // A member number out of range gives joint 0, which is never present, so its load does not
        // count.
        const int a = m >= 1 && m <= model.Members.Count() ? model.Members.At(m).EndJoint(1) : 0;
        const int b = m >= 1 && m <= model.Members.Count() ? model.Members.At(m).EndJoint(2) : 0;
        return m >= 1 && m <= step->Members.Count() && step->Members.At(m).Active() && jointPresent(a) &&
               jointPresent(b);
    };
    for (int c = 1; c <= C; ++c) {
        const TLoadCase& lc = model.LoadCases.Case(c);
        // `applied` also guards the dereference of `step` in memberActive: it is false for a null
        // step, and the && below then does not call the lambda.
        const bool applied = step != nullptr && !lc.IsFactored() && step->CaseActive(c);
        for (const TJointLoad& l : lc.JointLoads) counted.joint[c - 1].push_back(applied && jointPresent(l.Joint));
        for (const TMemberLoad& l : lc.MemberLoads) counted.member[c - 1].push_back(applied && memberActive(l.Member));
        for (const TThermalLoad& l : lc.ThermalLoads)
            counted.thermal[c - 1].push_back(applied && memberActive(l.Member));
    }
    return counted;
}

// Switches on the loads counted in `now` and not in `before`; true when there is any.
bool SwitchOnDifference(TFrameModel& model, const TCountedLoads& now, const TCountedLoads& before) {
    // Writes every load's flag, whatever it held before. A load counted in both sets is switched
    // off, since its effect is already in the total: (now, before) = (1, 0) gives 1, while (1, 1),
    // (0, 1) and (0, 0) give 0. Calling with the two sets exchanged picks the loads that have
    // gone.
    bool any = false;
    const auto set = [&](uint8_t& active, char a, char b) {
        active = a && !b ? 1 : 0;
        any = any || active != 0;
    };
    for (int c = 1; c <= model.LoadCases.Count(); ++c) {
        TLoadCase& lc = model.LoadCases.Case(c);
        for (int i = 1; i <= lc.JointLoads.Count(); ++i)
            set(lc.JointLoads.At(i).Active, now.joint[c - 1][i - 1], before.joint[c - 1][i - 1]);
        for (int i = 1; i <= lc.MemberLoads.Count(); ++i)
            set(lc.MemberLoads.At(i).Active, now.member[c - 1][i - 1], before.member[c - 1][i - 1]);
        for (int i = 1; i <= lc.ThermalLoads.Count(); ++i)
            set(lc.ThermalLoads.At(i).Active, now.thermal[c - 1][i - 1], before.thermal[c - 1][i - 1]);
    }
    return any;
}

void AddScaled(std::vector<float>& total, const std::vector<float>& part, double sign) {
    // The sum is formed in double and rounded to float once per addition. The shorter of the two
    // lists sets the range.
    for (std::size_t i = 0; i < total.size() && i < part.size(); ++i)
        total[i] = static_cast<float>(total[i] + sign * part[i]);
}

void AddSlot(TResultSlot& total, const TResultSlot& part, double sign) {
    AddScaled(total.displacements, part.displacements, sign);
    AddScaled(total.reactions, part.reactions, sign);
    AddScaled(total.memberActions, part.memberActions, sign);
    AddScaled(total.memberShapes, part.memberShapes, sign);
    for (int k = 0; k < 6; ++k)
        total.reactionTotals[k] = static_cast<float>(total.reactionTotals[k] + sign * part.reactionTotals[k]);
}

// What is not built in the step carries nothing, and starts from nothing when it is.
void ClearInactive(TResultSlot& total, const TStep& step) {
    // Values sit in fixed strides of 6 per joint, 12 and 16 per member, so the actions of member 3
    // begin at index 24. The step's lists are not checked against the total here and must match
    // the model it was sized for.
    for (int j = 1; j <= step.Joints.Count(); ++j) {
        if (step.Joints.At(j).Active()) continue;
        std::fill_n(total.displacements.begin() + 6 * (j - 1), 6, 0.0f);
        std::fill_n(total.reactions.begin() + 6 * (j - 1), 6, 0.0f);
    }
    for (int m = 1; m <= step.Members.Count(); ++m) {
        if (step.Members.At(m).Active()) continue;
        std::fill_n(total.memberActions.begin() + 12 * (m - 1), 12, 0.0f);
        std::fill_n(total.memberShapes.begin() + 16 * (m - 1), 16, 0.0f);
    }
}

bool HasSupportDisplacement(const TFrameModel& model) {
    for (const TJointSupport& r : model.Supports)
        for (int k = 1; k <= 6; ++k)
            if (r.Restrains(k) && r.Displacements[k - 1] != 0.0f) return true;
    return false;
}

// Runs the steps in order over one total. `scratch_` holds just the increment of the latest solve,
// one slot per load case, and is filled anew by each; what must last from step to step is in
// `total` and `before`. The other members refer to the caller's objects, which must outlive this
// one.
class TStagedSolution {
public:
    TStagedSolution(TFrameModel& model, const TSectionLibrary& sections, TStepManager& steps, const TAbortPoll& abort,
                    TStepAnalysisResult& result, bool planeFrame)
        : model_(model), sections_(sections), steps_(steps), abort_(abort), result_(result), planeFrame_(planeFrame) {}

    int Run(TStepResultsFile& file) {
        const int J = model_.Joints.Count(), M = model_.Members.Count(), C = model_.LoadCases.Count();
        // Without load cases there is no family to size: no load is ever switched on, nothing is
        // solved, and each step is written with zeros.
        if (C > 0 && scratch_.AllocateFamily(ResultFamily::Static, C, J, M) != 0) return Fail(AnalysisCode::OutOfMemory);
        TResultSlot total;
        total.displacements.assign(6u * J, 0.0f);
        total.reactions.assign(6u * J, 0.0f);
        total.memberActions.assign(12u * M, 0.0f);
        total.memberShapes.assign(16u * M, 0.0f);
        TCountedLoads before = CountedIn(model_, nullptr);
        for (int n = 1; n <= steps_.Count(); ++n) {
            // Set before anything in the step can fail, so that a failure names its step.
            result_.step = n;
            if (abort_ && abort_()) return Fail(AnalysisCode::Cancelled);
            const TStep& step = steps_.Step(n);
            const TCountedLoads now = CountedIn(model_, &step);
            // The step's structure must be in the model before the equations are numbered and
            // solved below.
            steps_.ApplyStep(n, model_);
            TActiveDof dof;
            // Both passes work on the same structure, so one numbering serves them, and a step in
            // which no load changes needs none.
            bool numbered = false;
            // Loads put on, then loads taken off, each on this step's structure.
            for (const double sign : {1.0, -1.0}) {
                const bool any = sign > 0 ? SwitchOnDifference(model_, now, before)
                                          : SwitchOnDifference(model_, before, now);
                if (!any) continue;
                if (!numbered) {
                    if (SetUpActiveDOF(model_, dof, planeFrame_) != 0) return Fail(AnalysisCode::OutOfMemory);
                    numbered = true;
                }
                // The solver is given result_.failure to describe what stopped it, so its code is
                // returned without going through Fail.
                const int code = SolveLinearStatic(model_, sections_, scratch_, dof, abort_, result_.failure);
                if (code != AnalysisCode::Ok) return code;
                // The cases are added together into one slot. A load is taken off with its effect
                // on the present structure, which need not equal what was added: a displacement of
                // 10 put on in step 1 and 8 taken off in step 3 leaves 2.
                for (const TResultSlot& slot : scratch_.Family(ResultFamily::Static).slots) AddSlot(total, slot, sign);
            }
            // Clearing the total itself, and not just what is written, makes a part that is built
            // again later start from zero. It comes before the range check, so values that are
            // dropped cannot stop the run.
            ClearInactive(total, step);
            // The step's parts each fit; their sum may not.
            if (!SlotHoldsItsResults(total)) return Fail(AnalysisCode::TooLarge);
            if (file.WriteStep(total) != 0) return Fail(StepCode::FileNotWritten);
            before = now;
        }
        return AnalysisCode::Ok;
    }

private:
    int Fail(int code) {
        result_.failure.code = code;
        return code;
    }

    TFrameModel& model_;
    const TSectionLibrary& sections_;
    TStepManager& steps_;
    const TAbortPoll& abort_;
    TStepAnalysisResult& result_;
    bool planeFrame_;
    TResultsStore scratch_;
};

}  // namespace

int SolveConstructionSteps(TFrameModel& model, const TSectionLibrary& sections, TStepManager& steps,
                           const std::string& path, const TAbortPoll& abort, TStepAnalysisResult& result,
                           bool planeFrame) {
    result = {};
    const auto fail = [&](int code) {
        result.failure.code = code;
        return code;
    };
    // The refusals come before the model or the file is touched.
    if (steps.Count() < 1) return fail(StepCode::NoSteps);
    // A settlement would enter every case's solution once; the steps do not stage it.
    if (HasSupportDisplacement(model)) return fail(StepCode::SupportDisplacement);
    if (steps.SizeStepsToModel(model) != 0) return fail(AnalysisCode::OutOfMemory);
    model.RebuildJointLinks();  // the joints' link cache the numbering reads
    ComputeMemberLengths(model);
    TStepResultsFile file;
    if (!file.Create(path, model.Joints.Count(), model.Members.Count(), steps.Count()))
        return fail(StepCode::FileNotWritten);
    int code = TStagedSolution(model, sections, steps, abort, result, planeFrame).Run(file);
    // Finish runs only after every step was written, and its failure leads to Abandon just as a
    // failed step does.
    if (code == AnalysisCode::Ok && file.Finish() != 0) code = fail(StepCode::FileNotWritten);
    if (code != AnalysisCode::Ok) file.Abandon();
    // The model goes back to the state of its current step.
    model.ResetDerivedData();
    // Done after success and failure alike, since Run leaves the model in the last step it
    // reached.
    if (steps.InRange(steps.CurrentStep)) steps.ApplyStep(steps.CurrentStep, model);
    if (code == AnalysisCode::Ok) {
        // Set on success only, so a failed run leaves the mark as it was and result.step at the
        // step that failed.
        steps.ResultsPresent = true;
        result.step = 0;
    }
    return code;
}

// One switch can serve both sets of codes because the step codes, 20 to 22, do not overlap those
// of the static solution. `path` is used only in the message about the file.
std::string StepFailureText(const TStepAnalysisResult& result, const std::string& path) {
    switch (result.failure.code) {
        case StepCode::FileNotWritten: return FormatStrMenuText(texts::StepMessages::ResultsNotWritten, path);
        case StepCode::NoSteps: return GetStrMenuText(texts::StepMessages::NoSteps);
        case StepCode::SupportDisplacement: return GetStrMenuText(texts::StepMessages::SupportDisplacements);
        default: return AnalysisFailureText(result.failure);
    }
}

}  // namespace bw
