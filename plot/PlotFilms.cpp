#include "plot/PlotFilms.h"

#include <array>
#include <cmath>
#include <optional>

#include "graphics/ViewExtents.h"
#include "mechanics/along/DiagramTypes.h"
#include "model/queries/ModelExtents.h"
#include "model/records/FrameModel.h"
#include "model/steps/StepManager.h"
#include "plot/DiagramTables.h"
#include "plot/PlotHelpers.h"
#include "plot/PlotState.h"
#include "plot/PlotWindowDrawing.h"
#include "results/MemberResultsSource.h"
#include "results/ResultsStore.h"
#include "results/ResultsFile.h"
#include "views/Animation.h"
#include "views/ModelFilms.h"

namespace bw {

namespace {

// A mode shape swings this many frames to each side of flat.
constexpr int kModeSwingFrames = 7;
// The last frame of a growing diagram, the one at full height.
constexpr int kLastGrowingFrame = 9;
constexpr int kPlotFilmViewer = kAnimateBounce;
constexpr int kModeKey = 1, kTimeHistoryKey = 2;
constexpr int kMaximaEntries = 9;

// The cases of a result kind: static cases, mode shapes, time-history cases.
int CasesOfKind(const TPlotFilmSubject& s, int resultKind) {
    switch (resultKind) {
        case 0: return s.model.LoadCases.Count();
        case kModeKey: return s.store.Family(ResultFamily::Modes).slotCount;
        case kTimeHistoryKey: return s.store.Family(ResultFamily::TimeHistory).slotCount;
        default: return 0;
    }
}

// The largest values of the shown key's family, as they were before the film; the
// steps and increments read over them, and the stress sums write two entries at once.
class TKeptMaxima {
public:
    TKeptMaxima(TResultsStore& store, const ResultKey& key) : table_(store), family_(MaximaFamilyOf(key)) {
        for (int e = 1; e <= kMaximaEntries; ++e) kept_[e - 1] = table_.Get(family_, e);
    }
    ~TKeptMaxima() {
        for (int e = 1; e <= kMaximaEntries; ++e) table_.Set(family_, e, kept_[e - 1]);
    }
    TKeptMaxima(const TKeptMaxima&) = delete;
    TKeptMaxima& operator=(const TKeptMaxima&) = delete;
    TDiagramMaximaTable& Table() { return table_; }

private:
    TStoreMaximaTable table_;
    int family_;
    std::array<double, kMaximaEntries> kept_{};
};

}  // namespace

TPlotFilmFrames PlotFilmFrames(int kind, int resultKind, int first, int last, int increments) {
    switch (kind) {
        case kAnimateDiagram:
            return resultKind == kModeKey ? TPlotFilmFrames{-kModeSwingFrames, kModeSwingFrames}
                                          : TPlotFilmFrames{0, kLastGrowingFrame};
        case kAnimateLoadCases:
        case kAnimateConstructionSteps: return {0, last - first};
        case kAnimateIncrements: return {0, increments};
        default: return {};
    }
}

int GrowingDiagramHeight(int q, int last, int standard) {
    if (last == 0) return standard;
    return static_cast<int>(std::lround(static_cast<double>(q) * standard / last));
}

bool AnimatePlot(const TFilmWindow& window, const TPlotFilmSubject& s, int kind, int first, int last) {
    TPlotState& plot = s.plot;
    TResultsFile& file = s.resultsFile;
    const ResultKey start = s.shownKey;
    const int shown = plot.ShownDiagramKind;

    TCaseRange range;
    int increments = 0;
    if (kind == kAnimateLoadCases) range = ClampedCaseRange(first, last, CasesOfKind(s, start.kind));
    if (kind == kAnimateConstructionSteps) range = ClampedCaseRange(first, last, s.steps.Count());
    if (kind == kAnimateIncrements) {
        if (start.kind != kTimeHistoryKey || !file.HasCase(start.index)) return false;
        increments = file.Entry(start.index).incrementCount;
    }
    const TPlotFilmFrames frames = PlotFilmFrames(kind, start.kind, range.first, range.last, increments);
    if (frames.Count() == 0) return false;

    // What the film changes, to be put back.
    const TResultsCaseEntry shownIncrement = kind == kAnimateIncrements ? file.Entry(start.index) : TResultsCaseEntry{};
    if (kind == kAnimateIncrements && !file.Open(s.model.Joints.Count(), s.model.Members.Count())) return false;
    const int savedHeight = plot.DiagramHeight;
    const int savedStep = s.steps.CurrentStep;
    // Each step's results load into the shown case's slot and its state into the model:
    // both are put back as they were, also when no step was current before the film.
    std::optional<TResultSlot> savedSlot;
    std::optional<TStep> savedState;
    if (kind == kAnimateConstructionSteps) {
        if (const TResultSlot* slot = s.store.SlotFor(start)) savedSlot = *slot;
        if (!s.steps.InRange(savedStep) && !savedState.emplace().Take(s.model)) return false;
    }
    // A page printed since the window last drew left the view fitted to the page: the
    // diagram height is measured at the window's own fit.
    if (window.state.ExtentsPending(window.state.Projection())) {
        ApplyPendingViewExtents(window.state);
        if (window.viewChanged) window.viewChanged();
    }
    TModelBox box = kEmptyModelBox;
    ComputeModelExtents(s.model, box);
    ComputeStandardDiagramHeight(plot, window.state, box);
    const TDiagramTable* startTable = ShownDiagramTable(plot, s.model, s.store, start);
    const double startFactor = startTable ? startTable->ScaleFactor(shown) : 1.0;
    bool made = false;
    {
        TKeptMaxima maxima(s.store, start);
        double largest = 0.0;
        GetDiagramMaximum(maxima.Table(), start, shown, largest);
        // The case of the frame being made, with its own scale factor.
        TDiagramTable* caseTable = nullptr;
        double caseFactor = 1.0;
        auto prepare = [&](int n, int) {
            const int q = frames.first + n - 1;
            plot.DiagramHeight = plot.StandardDiagramHeight;
            switch (kind) {
                case kAnimateDiagram:
                    plot.DiagramHeight = GrowingDiagramHeight(q, frames.last, plot.StandardDiagramHeight);
                    break;
                case kAnimateLoadCases:
                    s.showKey({start.kind, start.subKind, range.first + q});
                    caseTable = ShownDiagramTable(plot, s.model, s.store, s.shownKey);
                    if (caseTable) {
                        caseFactor = caseTable->ScaleFactor(shown);
                        caseTable->SetScaleFactor(shown, startFactor);
                    }
                    break;
                case kAnimateConstructionSteps:
                    s.steps.SelectStepResults(range.first + q, s.model);
                    SetDiagramMaximum(maxima.Table(), start, shown, largest);
                    break;
                case kAnimateIncrements:
                    file.ReadIncrement(start.index, {q, Envelope::None}, s.store);
                    SetDiagramMaximum(maxima.Table(), start, shown, largest);
                    break;
                default: break;
            }
        };
        auto taken = [&](int) {
            if (caseTable) caseTable->SetScaleFactor(shown, caseFactor);
            caseTable = nullptr;
        };
        plot.PlotAnimating = 1;
        made = MakeFilm(window, {frames.Count(), kPlotFilmViewer, prepare, taken});
        plot.PlotAnimating = 0;

        if (kind == kAnimateLoadCases) s.showKey(start);
        if (kind == kAnimateConstructionSteps) {
            s.steps.SelectStepResults(savedStep, s.model);
            if (savedState) ApplyStepState(*savedState, s.model);
            if (TResultSlot* slot = s.store.SlotFor(start); slot && savedSlot) *slot = std::move(*savedSlot);
        }
        if (kind == kAnimateIncrements) {
            const TIncrementRequest before =
                shownIncrement.shownEnvelope != Envelope::None
                    ? TIncrementRequest{0, shownIncrement.shownEnvelope}
                    : TIncrementRequest{shownIncrement.currentIncrement, Envelope::None};
            file.ReadIncrement(start.index, before, s.store);
            file.Close();
        }
    }
    plot.DiagramHeight = savedHeight;
    return made;
}

}  // namespace bw
