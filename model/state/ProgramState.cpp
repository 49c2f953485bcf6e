#include "model/state/ProgramState.h"

#include <cmath>

#include "model/loads/AnalysisRequest.h"
#include "model/records/FrameModel.h"

template <>
bw::TProgramStateHooks& plat::ServiceSlot<bw::TProgramStateHooks>::Fallback() {
    static bw::TProgramStateHooks none;
    return none;
}

namespace bw {

namespace {

constexpr double kFlatExtent = 1e-6;
constexpr double kThicknessShare = 0.1;
constexpr int kEnvelopeSlots = 3;

// Column codes of the result tables in array-slot order 1..19.
constexpr std::array<int, 19> kSlotCodes = {6, 5, 2, 3, 1, 4, 13, 14, 11, 12, 8, 9, 7, 17, 18, 15, 16, 20, 21};

}  // namespace

TModelBox ModelExtents{};
std::array<TRenderSettings, 3> RenderSettings{};
std::array<std::array<int32_t, 7>, 7> PlotRefreshFlags{};
TMemberStationTable MemberStationTable;

void SetModelModified(int flag) { ProgramStateHooks().SetModelModified(flag); }
int IsModelModified() { return ProgramStateHooks().IsModelModified(); }

void RedrawModelViews(int invalidate) {
    for (int kind : {ViewKind::Frame, ViewKind::Load, ViewKind::Plot}) ProgramStateHooks().RedrawView(kind, invalidate);
}

// ---- extents

void ComputeModelExtents(const TFrameModel& model, TModelBox& box) {
    if (model.Joints.Count() == 0) return;
    TModelBox b{};
    model.GetBoundingBox(b, 1, 0);
    std::array<double, 3> s{};
    for (int a = 0; a < 3; ++a) s[a] = kThicknessShare * (b[a + 3] - b[a]);
    // The other two axes that may lend a flat axis its thickness, in order.
    constexpr int kLenders[3][2] = {{1, 2}, {0, 2}, {0, 1}};
    TModelBox out = b;
    for (int a = 0; a < 3; ++a) {
        if (std::fabs(b[a + 3] - b[a]) >= kFlatExtent) continue;
        const int first = kLenders[a][0], second = kLenders[a][1];
        const double t = std::fabs(s[first]) < kFlatExtent ? s[second] : s[first];
        out[a] = b[a] - t / 2.0;
        out[a + 3] = out[a] + t;
    }
    const bool ordered = out[0] <= out[3] && out[1] <= out[4] && out[2] <= out[5];
    box = ordered ? out : b;
}

void ComputeModelExtents() { ComputeModelExtents(CurrentFrame, ModelExtents); }

// ---- render settings, refresh flags

TRenderSettings& RenderSettingsOf(int kind) {
    switch (kind) {
        case ViewKind::Load: return RenderSettings[1];
        case ViewKind::Plot: return RenderSettings[2];
        default: return RenderSettings[0];
    }
}

void ResetEntityFlags() {
    for (auto& projection : PlotRefreshFlags)
        for (int group : {1, 3, 5}) projection[group - 1] = 1;
}

// ---- member station table

void TMemberStationTable::Reset() {
    StationCount = kDefaultStationCount;
    for (auto& a : Arrays) {
        try {
            a.assign(kDefaultStationCount, 0.0f);
        } catch (const std::bad_alloc&) {
            // Even nine stations could not be had: the table claims none.
            StationCount = 0;
        }
    }
    if (StationCount == 0)
        for (auto& a : Arrays) a.clear();
    Kind = 0;
    SubKind = 0;
    Index = 1;
    DesignEntry = 0;
}

bool TMemberStationTable::Resize(int n) {
    if (n < 1) {
        Reset();
        return false;
    }
    try {
        for (auto& a : Arrays) a.resize(static_cast<std::size_t>(n), 0.0f);
    } catch (const std::bad_alloc&) {
        Reset();
        return false;
    }
    StationCount = n;
    return true;
}

void ResizeMemberStationTable() { MemberStationTable.Resize(MemberStationTable.StationCount); }

int MapDirectionCode(int code) {
    for (int slot = 1; slot <= static_cast<int>(kSlotCodes.size()); ++slot)
        if (kSlotCodes[slot - 1] == code) return slot;
    return 0;
}

int MapDirectionSlot(int slot) {
    return slot >= 1 && slot <= static_cast<int>(kSlotCodes.size()) ? kSlotCodes[slot - 1] : 0;
}

// ---- resets

void ClearModelState() {
    TProgramStateHooks& hooks = ProgramStateHooks();
    hooks.ClearPlotPicks();
    CurrentFrame.Initialise();
    // A new model has static load case 1 and no dynamic or time-history cases.
    CurrentFrame.TimeHistoryCases.Reset();
    // The request's number of modes is the user's choice and outlives the model.
    CurrentFrame.DynamicCaseCount = 0;
    int number = 0;
    CurrentFrame.LoadCases.AddCase(CaseType::Ordinary, number);
    hooks.ResetResultCaseSelections();
    hooks.FreeAllResults();
    ModelExtents = {0.0, 0.0, 0.0, 10.0, 10.0, 10.0};
    hooks.DiscardResults(Family::All, 0);
    hooks.SetStepStateFlag(1);
    hooks.DeleteAllSteps();
    CurrentAnalysisRequest.AnalysisTypeChosen = 0;
}

void ResetForNewModel() {
    TProgramStateHooks& hooks = ProgramStateHooks();
    hooks.SetWaitCursor();
    ClearModelState();
    hooks.ResetUndo();
    ResetEntityFlags();
    RenderSettings.fill(TRenderSettings{});
    MemberStationTable.Reset();
    hooks.ClearUserAbort();
    hooks.SetRendererSwitch(1);
    hooks.SetModelModified(0);
    hooks.SetPlotDiagramType(1);
    hooks.SetFloatFormatStyle(1);
}

// ---- result families

int MemberEnvelopeSlotCount(bool envelopes) { return envelopes ? kEnvelopeSlots : 0; }

bool AllocateResultFamily(const TFrameModel& model, TResultFamilyStore& store, int kind, bool envelopes) {
    const int joints = model.Joints.Count(), members = model.Members.Count();
    switch (kind) {
        case Family::Static:
            return store.AllocateFamily(Family::Static, model.LoadCases.Count() + MemberEnvelopeSlotCount(envelopes),
                                        joints, members);
        case Family::Modes:
            return store.AllocateFamily(Family::Modes, CurrentAnalysisRequest.ModeCount, joints, members);
        default: return true;
    }
}

bool AllocateTimeHistoryResults(const TFrameModel& model, TResultFamilyStore& store, TResultsFileHandle& file,
                                int kind) {
    if (kind != Family::TimeHistory) return true;
    file.Discard();
    return store.AllocateFamily(Family::TimeHistory, model.TimeHistoryCases.Count(), model.Joints.Count(),
                                model.Members.Count());
}

void FreeResultsFamily(TResultFamilyStore& store, int kind) {
    if (kind == Family::Static || kind == Family::All) {
        store.FreeFamily(Family::Static);
        store.FreeFamily(Family::Nonlinear);
    }
    if (kind == Family::Modes || kind == Family::All) store.FreeFamily(Family::Modes);
}

void FreeTimeHistoryResults(TResultFamilyStore& store, TResultsFileHandle& file, int kind) {
    if (kind != Family::TimeHistory && kind != Family::All) return;
    store.FreeFamily(Family::TimeHistory);
    file.Reset();
}

void FreeResultFamilies(TResultFamilyStore& store, TResultsFileHandle& file, bool statics, bool timeHistory,
                        bool modes) {
    if (statics) FreeResultsFamily(store, Family::Static);
    if (timeHistory) FreeTimeHistoryResults(store, file, Family::TimeHistory);
    if (modes) FreeResultsFamily(store, Family::Modes);
}

bool CanAllocateResults(const TFrameModel& model, TResultFamilyStore& store, TResultsFileHandle& file,
                        bool statics, bool timeHistory, bool modes, bool envelopes) {
    FreeResultFamilies(store, file, statics, timeHistory, modes);
    bool ok = true;
    if (statics) ok = AllocateResultFamily(model, store, Family::Static, envelopes);
    if (ok && timeHistory)
        ok = store.AllocateFamily(Family::TimeHistory, model.TimeHistoryCases.Count(), model.Joints.Count(),
                                  model.Members.Count());
    if (ok && modes) ok = AllocateResultFamily(model, store, Family::Modes);
    FreeResultFamilies(store, file, statics, timeHistory, modes);
    return ok;
}

}  // namespace bw
