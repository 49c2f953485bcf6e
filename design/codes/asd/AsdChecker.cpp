// The checker of the allowable-stress code: its store of allowable stresses per design
// entry, set up for each strength load case and read by the check kinds of that case.
#include <algorithm>
#include <cmath>

#include "design/codes/asd/AsdChecker.h"

#include "design/codes/CheckContext.h"
#include "design/codes/CheckKindTexts.h"
#include "design/codes/CodeCheckers.h"
#include "design/codes/MemberStore.h"
#include "design/codes/asd/AsdAllowables.h"
#include "design/codes/asd/AsdChecks.h"
#include "design/codes/asd/AsdGrades.h"
#include "design/codes/asd/AsdModelCase.h"
#include "mechanics/results/ResultQuantities.h"
#include "model/design/DesignData.h"
#include "model/records/FrameModel.h"
#include "resources/StringIds.h"

namespace bw {

namespace {

constexpr int kAsdConstraints = 5;

// Holds the stored stresses as its only state; model, results and log arrive through the context
// of each call. PrepareLoadCase must run for an entry before CheckKind reads it, and the next
// set-up of that entry works on the same stored record, so the check kinds of one load case have
// to finish before the next case is prepared.
class TAsdChecker final : public TCodeChecker {
public:
    int ResizeResults(int n) override { return store_.Resize(n); }
    int RemoveResult(int k) override { return store_.Remove(k); }
    void Reset() override { store_.Clear(); }
    int ConstraintCount() const override { return kAsdConstraints; }
    std::string CheckKindText(int kind) const override {
        return CodeListKindText(texts::AsdCheckKinds::Efficiency, kind);
    }
    int GradeCount(int) const override { return ASDGradeCount(); }
    std::string StandardName(int grade) const override { return ASDGradeName(grade); }
    std::string GradeName(int grade) const override { return ASDGradeName(grade); }
    // Returns true for whatever grade is asked; the strengths themselves come from the grade
    // table.
    bool GradeStrengths(int grade, double& fy, double& fu) const override {
        ASDGradeStrengths(grade, fy, fu);
        return true;
    }

    int PrepareLoadCase(TCheckContext& ctx, int entry, const ResultKey& key) override {
        TDesignRecord* record = ctx.Record(entry);
        // A store not sized for this model yet grows to its entries rather than skip the check.
        if (store_.At(entry) == nullptr) store_.Resize(std::max(entry, ctx.Model.DesignEntries.Count()));
        // Looked up again after the resize, because the lookup above may have found nothing.
        AllowableStresses* stresses = store_.At(entry);
        // An entry without a design record or a store slot is left unprepared, and CheckKind
        // returns early on the same condition.
        if (record == nullptr || stresses == nullptr) return 0;
        const double factor = ctx.AllowableStressFactor(key);
        TAsdModelCase data(ctx.Model, ctx.Results, ctx.Actions, key, ctx.Entry(entry), record, factor);
        const TResultExtremes moment = data.Extremes(ResultKind::MomentZ);
        // End actions 6 and 12 are the same component at the first and the last end. The largest
        // moment needs both extremes, since either sign can govern: a maximum of 40 with a minimum
        // of -65 gives 65.
        const TAsdMoments moments{-data.EndAction(6), -data.EndAction(12),
                                  std::max(std::fabs(moment.max), std::fabs(moment.min))};
        TAsdLog log(ctx.Log, entry);
        // The factor is passed for the log only. The stored stresses stay without it, so the
        // checks multiply by it when they compare.
        PrepareAsdMember(*record, AsdSectionOf(ctx.Sections, record->DesignSection), moments, factor, *stresses, log);
        return 0;
    }

    // Builds the case data afresh from the key but takes the stresses from the store, so the key
    // must be that of the load case last prepared for this entry.
    void CheckKind(TCheckContext& ctx, int entry, const ResultKey& key, int kind) override {
        TDesignRecord* record = ctx.Record(entry);
        const AllowableStresses* stresses = store_.At(entry);
        if (record == nullptr || stresses == nullptr) return;
        TAsdModelCase data(ctx.Model, ctx.Results, ctx.Actions, key, ctx.Entry(entry), record,
                           ctx.AllowableStressFactor(key));
        const TAsdSection section = AsdSectionOf(ctx.Sections, record->DesignSection);
        TAsdLog log(ctx.Log, entry);
        // The two callbacks capture the locals of this call by reference, so the check object must
        // not outlive it.
        TAsdCheck check{*record,
                        section,
                        *stresses,
                        data,
                        log,
                        [&](int k, int percent) { ctx.RecordUtilisation(entry, k, percent, key); },
                        [&](int k, const char* name, double allowable, double actual) {
                            ctx.ReportFigure(entry, key, k, name, allowable, actual);
                        }};
        CheckASDKind(check, kind);
    }

    // Copies the whole checker, store included, so a worker starts from the stresses held here.
    std::unique_ptr<TCodeChecker> WorkerCopy() const override { return std::make_unique<TAsdChecker>(*this); }
    // The cast is unchecked: the worker must be a checker of this same class, as WorkerCopy makes
    // it.
    void TakeEntryResults(const TCodeChecker& worker, int k) override {
        store_.Take(static_cast<const TAsdChecker&>(worker).store_, k);
    }

    const AllowableStresses* Stresses(int entry) const { return store_.At(entry); }

private:
    TMemberStore<AllowableStresses> store_;
};

}  // namespace

// The class is local to this file, so outside callers reach its store through here; a checker of
// another code fails the cast and gives nullptr.
const AllowableStresses* AsdAllowableStressesOf(const TCodeChecker& checker, int entry) {
    const auto* asd = dynamic_cast<const TAsdChecker*>(&checker);
    return asd ? asd->Stresses(entry) : nullptr;
}

std::unique_ptr<TCodeChecker> MakeAsdChecker() { return std::make_unique<TAsdChecker>(); }

}  // namespace bw
