/*
 * Gives a check its entry, design record, load index and member actions, and takes utilisations
 * and figures back. While a TEntryScope is alive, reads for its entry position use what the scope
 * found; other positions are looked up in the model again. Utilisations are written through the
 * same record lookup, so a scope given a worker's copy also receives the writes.
 */
#include "design/codes/CheckContext.h"

#include <algorithm>

#include "design/codes/Utilisation.h"
#include "mechanics/design/ModelEntryValues.h"
#include "mechanics/element/MemberRecovery.h"
#include "model/design/DesignData.h"
#include "model/design/DesignEntries.h"
#include "model/records/FrameModel.h"

namespace bw {

namespace {

// The stored record of entry position k, never made here.
TDesignRecord* StoredRecord(TFrameModel& model, int k) {
    if (k < 1 || k > model.DesignEntries.Count() || model.DesignDataOn == 0) return nullptr;
    const int slot = model.DesignData.SlotOf(TDesignEntries(model).RepresentativeMember(k));
    // Slots count from 1; 0 or less means the member has no record.
    return slot > 0 ? &model.DesignData.Records.At(slot) : nullptr;
}

}  // namespace

const TDesignEntry& TCheckContext::Entry(int k) const {
    if (ScopedEntry != nullptr && ScopedEntry->Position == k) return *ScopedEntry;
    // There is one place for unscoped entries, so the next unscoped call overwrites what an
    // earlier reference points to.
    UnscopedEntry = TDesignEntries(Model).Resolve(k);
    return *UnscopedEntry;
}

TDesignRecord* TCheckContext::Record(int k) const {
    // A scoped null is returned as it is, without falling back to the model's record.
    if (ScopedEntry != nullptr && ScopedEntry->Position == k) return ScopedRecord;
    return StoredRecord(Model, k);
}

const TCaseLoadIndex* TCheckContext::LoadIndexOf(int c) const {
    if (c < 1 || c > Model.LoadCases.Count()) return nullptr;
    const TLoadCase& loadCase = Model.LoadCases.Case(c);
    TLoadIndexOfCase& kept = LoadIndexes[c];
    // Only the load counts are compared, so a load edited in place does not renew the index.
    if (!kept.index || kept.memberLoads != loadCase.MemberLoads.Count() ||
        kept.thermalLoads != loadCase.ThermalLoads.Count()) {
        kept.memberLoads = loadCase.MemberLoads.Count();
        kept.thermalLoads = loadCase.ThermalLoads.Count();
        kept.index = std::make_shared<const TCaseLoadIndex>(loadCase, Model.Members.Count());
    }
    return kept.index.get();
}

TEntryCaseActions& TCheckContext::CaseActions(int k, const ResultKey& key) const {
    const TDesignRecord* record = Record(k);
    const bool scoped = ScopedEntry != nullptr && ScopedEntry->Position == k;
    if (scoped) {
        // The key read last is looked at first.
        for (auto kept = KeptCaseActions.rbegin(); kept != KeptCaseActions.rend(); ++kept)
            if ((*kept)->IsFor(Actions, key, k, record)) return **kept;
    }
    // Outside its entry's scope nothing is kept: the model may change between reads.
    if (!scoped || KeptCaseActions.size() >= static_cast<std::size_t>(kMaxCheckKeys)) KeptCaseActions.clear();
    // Each set of actions is its own heap object, so references handed out earlier survive the
    // vector's growth and end only when the list is cleared.
    KeptCaseActions.push_back(std::make_shared<TEntryCaseActions>(Model, Actions, key, k, record));
    return *KeptCaseActions.back();
}

TResultExtremes TCheckContext::ActionExtremes(int k, const ResultKey& key, int kind) const {
    return CaseActions(k, key).Extremes(kind);
}

int TCheckContext::StaticCaseOf(const ResultKey& key) const {
    if (key.kind != 0 || key.index < 1 || key.index > Model.LoadCases.Count()) return 0;
    return key.index;
}

double TCheckContext::AllowableStressFactor(const ResultKey& key) const {
    const int c = StaticCaseOf(key);
    return c == 0 ? 1.0 : Model.LoadCases.Case(c).AllowableStressFactor;
}

void TCheckContext::RecordUtilisation(int k, int kind, int percent, const ResultKey& key) const {
    TDesignRecord* record = Record(k);
    const int c = StaticCaseOf(key);
    // Results that belong to no static case leave the record unchanged.
    if (record == nullptr || c == 0) return;
    const int clamped = std::clamp(percent, -kMaxUtilisationPercent, kMaxUtilisationPercent);
    record->UpdateGoverning(kind, clamped, key.subKind, c, Model.LoadCases.Count());
}

void TCheckContext::ReportFigure(int k, const ResultKey& key, int kind, const std::string& name, double capacity,
                                 double action) const {
    if (Figures == nullptr) return;
    Figures->Add(TCheckFigure{k, key, kind, name, capacity, action, action / capacity});
}

TEntryScope::TEntryScope(TCheckContext& ctx, int k)
    : ctx_(ctx), previousEntry_(ctx.ScopedEntry), previousRecord_(ctx.ScopedRecord) {
    // The outer scope's entry, record and kept actions stay in use; the destructor then puts back
    // the same pointers.
    if (ctx.ScopedEntry != nullptr && ctx.ScopedEntry->Position == k) return;
    ctx.KeptCaseActions.clear();
    entry_ = TDesignEntries(ctx.Model).Resolve(k);
    ctx.ScopedRecord = StoredRecord(ctx.Model, k);
    ctx.ScopedEntry = &*entry_;
}

// Unlike the other constructor, this one takes over even when the same entry is already scoped, so
// that the given record is the one used.
TEntryScope::TEntryScope(TCheckContext& ctx, int k, TDesignRecord* record)
    : ctx_(ctx), entry_(TDesignEntries(ctx.Model).Resolve(k)), previousEntry_(ctx.ScopedEntry),
      previousRecord_(ctx.ScopedRecord) {
    ctx.KeptCaseActions.clear();
    ctx.ScopedRecord = record;
    ctx.ScopedEntry = &*entry_;
}

// Scopes have to end in reverse order of their making, since each puts back the pointers it found.
TEntryScope::~TEntryScope() {
    ctx_.ScopedEntry = previousEntry_;
    ctx_.ScopedRecord = previousRecord_;
}

}  // namespace bw
