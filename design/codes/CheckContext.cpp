#include "design/codes/CheckContext.h"

#include <algorithm>

#include "design/codes/Utilisation.h"
#include "mechanics/element/MemberRecovery.h"
#include "model/design/DesignData.h"
#include "model/design/DesignEntries.h"
#include "model/records/FrameModel.h"

namespace bw {

TDesignRecord* TCheckContext::Record(int k) const {
    if (k < 1 || k > Model.DesignEntries.Count() || Model.DesignDataOn == 0) return nullptr;
    if (Model.DesignData.SlotOf(TDesignEntries(Model).RepresentativeMember(k)) == 0) return nullptr;
    return Model.DesignData.EntryRecord(Sections, k);
}

const TCaseLoadIndex* TCheckContext::LoadIndexOf(int c) const {
    if (c < 1 || c > Model.LoadCases.Count()) return nullptr;
    const TLoadCase& loadCase = Model.LoadCases.Case(c);
    TLoadIndexOfCase& kept = LoadIndexes[c];
    if (!kept.index || kept.memberLoads != loadCase.MemberLoads.Count() ||
        kept.thermalLoads != loadCase.ThermalLoads.Count()) {
        kept.memberLoads = loadCase.MemberLoads.Count();
        kept.thermalLoads = loadCase.ThermalLoads.Count();
        kept.index = std::make_shared<const TCaseLoadIndex>(loadCase, Model.Members.Count());
    }
    return kept.index.get();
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
    if (record == nullptr || c == 0) return;
    const int clamped = std::clamp(percent, -kMaxUtilisationPercent, kMaxUtilisationPercent);
    record->UpdateGoverning(kind, clamped, key.subKind, c, Model.LoadCases.Count());
}

void TCheckContext::ReportFigure(int k, const ResultKey& key, int kind, const std::string& name, double capacity,
                                 double action) const {
    if (Figures == nullptr) return;
    Figures->Add(TCheckFigure{k, key, kind, name, capacity, action, action / capacity});
}

}  // namespace bw
