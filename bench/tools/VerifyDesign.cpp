#include "bench/tools/VerifyDesign.h"

#include <cstdio>
#include <vector>

#include "design/DesignCheck.h"
#include "design/DesignCode.h"
#include "mechanics/along/ModelMemberActions.h"
#include "model/queries/DesignEntryQueries.h"
#include "model/records/FrameModel.h"
#include "report/CalcLog.h"
#include "results/MemberResultsSource.h"

namespace bw::tools {

namespace {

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

int PrintDesignChecks(TFrameModel& model, const TSectionLibrary& sections, const TResultsStore& store, int code) {
    TCodeCheckers checkers;
    TCodeDispatch dispatch(checkers, model, sections);
    if (model.DesignDataOn == 0) model.EnableDesignData(1);
    model.DesignEntries.Build(model.Members, model.DesignMembers);
    for (int k = 1; k <= model.DesignEntries.Count(); ++k) model.DesignData.EnsureRecord(sections, k);
    SetDesignCode(model, code);
    dispatch.ResizeDesignResults(model.Members.Count());
    dispatch.ClearDesignResults(0, 0);

    TDesignCheckSettings settings;
    for (int k = 1; k <= dispatch.GetCheckKindCount(); ++k) settings.Kinds |= 1u << k;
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
    std::printf("%8s %6s %4s %-28s %24s %24s %24s\n", "entry", "case", "kind", "capacity", "capacity (SI)",
                "action (SI)", "ratio");
    int status = 0;
    for (int k = 1; k <= model.DesignEntries.Count(); ++k) {
        figures.figures.clear();
        int failed = 0;
        if (check.CheckDesignEntry(k, failed, 0) == 0) {
            std::printf("entry %d (%s) not checked\n", k, GetEntryLabel(model, k, true).c_str());
            status = 1;
            continue;
        }
        for (const TCheckFigure& f : figures.figures)
            std::printf("%8d %6d %4d %-28s %24.17g %24.17g %24.17g\n", f.Entry, f.Key.index, f.Kind, f.Name.c_str(),
                        f.Capacity, f.Action, f.Ratio);
        PrintCodeRows(code, TDesignRowInputs{ctx, dispatch, k});
        const TDesignRecord* record = ctx.Record(k);
        std::printf("entry %d (%s) %s", k, GetEntryLabel(model, k, true).c_str(), failed ? "FAILED" : "passed");
        if (record != nullptr) {
            std::printf(" utilisation");
            for (int kind = 0; kind <= dispatch.GetCheckKindCount(); ++kind)
                std::printf(" %d", record->Efficiency[static_cast<std::size_t>(kind)]);
        }
        std::printf("\n");
    }
    return status;
}

}  // namespace bw::tools
