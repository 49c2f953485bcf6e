/*
 * Prepares a model for one design code, checks its design entries one after another and prints
 * what each check worked out. The model reaches the code's dispatcher through an observer, so that
 * design records are sized, removed and given defaults by the same checker that later judges them.
 * Figures flow from the checks into a collector in the shared context, and are printed before the
 * code's own rows, which are read back from the checker. The observer, dispatcher and collector
 * live only as long as one call.
 */
#include "bench/tools/VerifyDesign.h"

#include <cstdio>
#include <vector>

#include "design/DesignCheck.h"
#include "design/DesignCode.h"
#include "design/codes/user/UserCodeRules.h"
#include "mechanics/along/ModelMemberActions.h"
#include "model/queries/DesignEntryQueries.h"
#include "model/records/FrameModel.h"
#include "model/records/ModelObserver.h"
#include "report/CalcLog.h"
#include "results/MemberResultsSource.h"

namespace bw::tools {

namespace {

// What the model asks of its owner about design records: the code's defaults.
class TCodeObserver final : public TModelObserver {
public:
    explicit TCodeObserver(TCodeDispatch& dispatch) : dispatch_(dispatch) {}
    int ResizeDesignResults(int n) override { return dispatch_.ResizeDesignResults(n); }
    int RemoveDesignResult(int k) override { return dispatch_.RemoveDesignResult(k); }
    // The checker is asked for at each call and not kept, so the defaults follow the code the
    // dispatch works to at that moment.
    void ApplyDesignCodeDefaults(TDesignRecord& record) override { dispatch_.Checker().ApplyRecordDefaults(record); }

private:
    TCodeDispatch& dispatch_;
};

// Gathers the figures the checks hand out through the context. It never empties itself: the caller
// clears the list before each entry.
class TPrintedFigures final : public TCheckFigures {
public:
    void Add(const TCheckFigure& f) override { figures.push_back(f); }
    std::vector<TCheckFigure> figures;
};

void PrintCodeRows(int code, const TDesignRowInputs& inputs) {
    switch (code) {
        case DesignCode::AS4100:
        case DesignCode::NZS3404: PrintAS4100Rows(inputs); break;
        case DesignCode::AIJ: PrintAijRows(inputs); break;
        case DesignCode::ASD: PrintAsdRows(inputs); break;
        case DesignCode::User: PrintUserCodeRows(inputs); break;
        default: break;
    }
}

}  // namespace

// Changes the model it is given: the code is set, design data switched on and the entries rebuilt.
// The status becomes 1 only for an entry that was not checked; one that fails its check leaves it
// at 0.
int PrintDesignChecks(TFrameModel& model, const TSectionLibrary& sections, const TResultsStore& store, int code) {
    TCodeCheckers checkers;
    TCodeDispatch dispatch(checkers, model, sections);
    TCodeObserver observer(dispatch);
    model.SetObserver(&observer);
    SetDesignCode(model, code);
    if (model.DesignDataOn == 0) model.EnableDesignData(1);
    model.DesignEntries.Build(model.Members, model.DesignMembers);
    for (int k = 1; k <= model.DesignEntries.Count(); ++k) model.DesignData.EnsureRecord(sections, k);
    dispatch.ResizeDesignResults(model.Members.Count());
    dispatch.ClearDesignResults(0, 0);
    // Every rule of the user code is printed: their switches start off in a new process.
    if (code == DesignCode::User)
        for (int g = 0; g < kUserRuleGroups; ++g)
            for (int r = 1; r <= UserRuleCount(g); ++r) SetUserRuleOn(g, r, true);

    TDesignCheckSettings settings;
    // Bit k stands for kind k and bit 0 stays clear: three kinds give 2 + 4 + 8 = 14.
    for (int k = 1; k <= dispatch.GetCheckKindCount(); ++k) settings.Kinds |= 1u << k;
    // Cases count from 1 and the two switch arrays from 0, so case 3 sets element 2. The bound on
    // kMaxCheckKeys ends the list there in a model with more cases.
    for (int c = 1; c <= model.LoadCases.Count() && c <= kMaxCheckKeys; ++c) {
        settings.Keys.push_back(ResultKey{0, 0, c});
        settings.Strength[static_cast<std::size_t>(c - 1)] = 1;
        settings.Serviceability[static_cast<std::size_t>(c - 1)] = 1;
    }
    TStoreResultsSource source(model, store);
    TModelMemberActions actions(model, sections, source);
    TCalcLog log;  // off: only the failed rows' marks count
    TPrintedFigures figures;
    TCheckContext ctx{model, sections, store, actions, log, settings, &figures};
    TDesignCheck check(dispatch, ctx);

    std::printf("DESIGN CHECK code %d %s entries %d\n", code, GetDesignCodeName(code).c_str(),
                model.DesignEntries.Count());
    std::printf("%-6s %6s %6s %24s %24s %24s  %s\n", "kind", "entry", "case", "capacity (SI)", "action (SI)", "ratio",
                "capacity");
    int status = 0;
    for (int k = 1; k <= model.DesignEntries.Count(); ++k) {
        figures.figures.clear();
        int failed = 0;
        if (check.CheckDesignEntry(k, failed, 0) == 0) {
            std::printf("entry %d (%s) not checked\n", k, GetEntryLabel(model, k, true).c_str());
            status = 1;
            continue;
        }
        // Seventeen significant digits are enough to read the same double back.
        for (const TCheckFigure& f : figures.figures)
            std::printf("kind%-2d %6d %6d %24.17g %24.17g %24.17g  %s\n", f.Kind, f.Entry, f.Key.index, f.Capacity,
                        f.Action, f.Ratio, f.Name.c_str());
        PrintCodeRows(code, TDesignRowInputs{ctx, dispatch, k});
        const TDesignRecord* record = ctx.Record(k);
        std::printf("entry %d (%s) %s", k, GetEntryLabel(model, k, true).c_str(), failed ? "FAILED" : "passed");
        if (record != nullptr) {
            std::printf(" utilisation");
            // Runs from 0 up to and including the kind count, so three kinds print four numbers.
            for (int kind = 0; kind <= dispatch.GetCheckKindCount(); ++kind)
                std::printf(" %d", record->Efficiency[static_cast<std::size_t>(kind)]);
        }
        std::printf("\n");
    }
    // The observer is a local of this function, so the model must let go of it before returning.
    model.SetObserver(nullptr);
    return status;
}

}  // namespace bw::tools
