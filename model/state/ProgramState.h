#pragma once
// The program-wide state between the one model, its results and the model
// windows: the reset for a new model, the model extents, the sizing and
// freeing of the result families, the 3D windows' render settings, the plot
// refresh flags and the member station table. What belongs to the windows,
// the results store and the construction steps is reached through hooks that
// those subsystems install; until they do, only the model's own part is reset.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/Service.h"

namespace bw {

class TFrameModel;

// Window kinds; the 3D kinds 1, 3 and 5 keep render settings and selection bits.
namespace ViewKind {
constexpr int Frame = 1;
constexpr int Data = 2;
constexpr int Load = 3;
constexpr int Result = 4;
constexpr int Plot = 5;
constexpr int CalcSheet = 6;
constexpr int Report = 7;
}  // namespace ViewKind

class TProgramStateHooks {
public:
    virtual ~TProgramStateHooks() = default;
    // The model document's modified flag.
    virtual void SetModelModified(int /*flag*/) {}
    virtual int IsModelModified() const { return 0; }
    virtual void SetWaitCursor() {}
    virtual void ResetUndo() {}
    // The Plot window's picked joint and design entry, and its diagram type.
    virtual void ClearPlotPicks() {}
    virtual void SetPlotDiagramType(int /*type*/) {}
    // The result-case selections of the case pickers.
    virtual void ResetResultCaseSelections() {}
    // Every result family of the global store, and the results file object.
    virtual void FreeAllResults() {}
    virtual void DiscardResults(int /*kind*/, int /*force*/) {}
    // The construction steps of the global step manager, last to first, and its state flag.
    virtual void DeleteAllSteps() {}
    virtual void SetStepStateFlag(int /*flag*/) {}
    virtual void ClearUserAbort() {}
    virtual void SetRendererSwitch(int /*value*/) {}
    virtual void SetFloatFormatStyle(int /*style*/) {}
    virtual void RedrawView(int /*kind*/, int /*invalidate*/) {}
    // After New or an open: the 3D views refitted and every window refreshed,
    // and the design tables rebuilt.
    virtual void ResetViewsForGeneratedModel() {}
    virtual void RefreshDesignTables() {}
};

}  // namespace bw

template <>
bw::TProgramStateHooks& plat::ServiceSlot<bw::TProgramStateHooks>::Fallback();

namespace bw {

inline TProgramStateHooks& ProgramStateHooks() { return plat::ServiceSlot<TProgramStateHooks>::Get(); }

void SetModelModified(int flag);
int IsModelModified();
// Kinds 1, 3 and 5, in that order.
void RedrawModelViews(int invalidate);

// ---- extents: least x, y, z then greatest x, y, z, in metres
using TModelBox = std::array<double, 6>;
extern TModelBox ModelExtents;
// From the joints of CurrentFrame; a box flat in one direction gets a tenth
// of another direction's extent as thickness. No joints: left as it was.
void ComputeModelExtents();
void ComputeModelExtents(const TFrameModel& model, TModelBox& box);

// ---- render settings of the 3D windows, in the order frame, load, plot
struct TRenderSettings {
    int32_t RenderMembers = 0;
    int32_t UseShading = 1;
    int32_t DrawEdges = 1;
    double SectionScale = 1.0;
    double RenderedLength = 1.0;
};
extern std::array<TRenderSettings, 3> RenderSettings;
// Entry of a 3D window kind (1, 3, 5); the frame window's for any other kind.
TRenderSettings& RenderSettingsOf(int kind);

// ---- plot refresh flags: projection 1..7 by result group 1..7
extern std::array<std::array<int32_t, 7>, 7> PlotRefreshFlags;
// Raises result groups 1, 3 and 5 in every projection.
void ResetEntityFlags();

// ---- member station table behind the member result tables
constexpr int kDefaultStationCount = 9;
constexpr int kStationArrays = 21;
struct TMemberStationTable {
    int32_t Kind = 0, SubKind = 0, Index = 1;
    int32_t DesignEntry = 0;
    int32_t StationCount = 0;
    std::array<std::vector<float>, kStationArrays> Arrays;

    void Reset();
    // False (and the table reset) when the arrays cannot all be sized.
    bool Resize(int n);
};
extern TMemberStationTable MemberStationTable;
void ResizeMemberStationTable();
// Column code of the result tables -> array slot 1..19; 0 for other codes.
int MapDirectionCode(int code);
// Array slot -> column code; 0 outside 1..19.
int MapDirectionSlot(int slot);

// ---- resets
// Empties the model, its cases, results, steps and extents.
void ClearModelState();
// Every program-wide default, at start-up.
void ResetForNewModel();

// ---- result families. The results store lives with the analysis engine; it
// is reached through this interface (TResultFamilyStoreOf adapts it).
namespace Family {
constexpr int Static = 0;
constexpr int Modes = 1;
constexpr int TimeHistory = 2;
constexpr int Nonlinear = 3;
constexpr int All = 4;
}  // namespace Family

class TResultFamilyStore {
public:
    virtual ~TResultFamilyStore() = default;
    // True when the family was sized for the slots.
    virtual bool AllocateFamily(int family, int slots, int joints, int members) = 0;
    virtual void FreeFamily(int family) = 0;
    virtual int IsFamilyPresent(int family) const = 0;
};

// Any store with AllocateFamily (0 on success), FreeFamily and IsFamilyPresent.
template <class Store>
class TResultFamilyStoreOf : public TResultFamilyStore {
public:
    explicit TResultFamilyStoreOf(Store& store) : store_(store) {}
    bool AllocateFamily(int family, int slots, int joints, int members) override {
        return store_.AllocateFamily(family, slots, joints, members) == 0;
    }
    void FreeFamily(int family) override { store_.FreeFamily(family); }
    int IsFamilyPresent(int family) const override { return store_.IsFamilyPresent(family); }

private:
    Store& store_;
};

// The time-history results file beside the model.
class TResultsFileHandle {
public:
    virtual ~TResultsFileHandle() = default;
    // Deletes the file when one is open and resets the object.
    virtual void Discard() = 0;
    // Resets the object; the file on disk stays.
    virtual void Reset() = 0;
};

// Slots of family 0 beyond the static cases: 3 when static envelopes are kept.
int MemberEnvelopeSlotCount(bool envelopes);
bool AllocateResultFamily(const TFrameModel& model, TResultFamilyStore& store, int kind, bool envelopes = false);
bool AllocateTimeHistoryResults(const TFrameModel& model, TResultFamilyStore& store, TResultsFileHandle& file,
                                int kind);
void FreeResultsFamily(TResultFamilyStore& store, int kind);
void FreeTimeHistoryResults(TResultFamilyStore& store, TResultsFileHandle& file, int kind);
void FreeResultFamilies(TResultFamilyStore& store, TResultsFileHandle& file, bool statics, bool timeHistory,
                        bool modes);
// Memory test: allocates the flagged families and frees them again; true only
// when every allocation succeeded. Nothing stays allocated.
bool CanAllocateResults(const TFrameModel& model, TResultFamilyStore& store, TResultsFileHandle& file,
                        bool statics, bool timeHistory, bool modes, bool envelopes = false);

}  // namespace bw
