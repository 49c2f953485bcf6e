/*
 * Keeps one joint's x, y and z history in memory and lets an x-y graph draw it repeatedly without
 * going back to the results. Draw is the entry point: it creates the graph if needed, checks
 * availability, and calls Read when kind, joint or index differ from the cached ones. Read fills
 * points_ and sets the titles, units, ranges and point counts; the graph gets its values through
 * TSource::GetPoint. The results themselves are not compared, so ResetCache has to follow any
 * change of them. Each forwarded call hands the graph its context first.
 */
#include "plot/JointHistoryGraph.h"

#include <cmath>

#include "controls/BusyState.h"
#include "core/strings/StringLists.h"
#include "core/units/UnitConversion.h"
#include "graphics/DrawScopes.h"
#include "resources/StringIds.h"
#include "results/ResultsFile.h"
#include "results/StepResultsFile.h"
#include "views/ColourSettings.h"

namespace bw {

namespace {

// Reactions of a construction step below this are what is left of summing the steps.
constexpr double kSmallestStepReaction = 1e-7;

constexpr TColour kSeriesColours[3] = {{0xFFFF, 0, 0, 0}, {0, 0, 0xFFFF, 0}, {0, 0xFFFF, 0, 0}};
constexpr TColour kReadingBackground{0xBFFF, 0xBFFF, 0xBFFF, 0};

bool IsTimeHistory(int kind) {
    return kind == JointHistoryKind::TimeHistoryDisplacements || kind == JointHistoryKind::TimeHistoryReactions;
}

bool IsReaction(int kind) {
    return kind == JointHistoryKind::TimeHistoryReactions || kind == JointHistoryKind::StepReactions;
}

}  // namespace

// Series and index count from 1, and a request outside the stored points yields (0, 0) instead of
// reading past the vector. The first time-history point lies at time 0: with a step of 0.02, index
// 6 gives x = 0.10. Step kinds use the index itself as x. points_ keeps the values as read;
// conversion to display units happens here at each fetch.
void TJointHistoryGraph::TSource::GetPoint(int series, int index, double& x, double& y) const {
    x = y = 0.0;
    if (series < 1 || series > 3 || index < 1 || index > owner_.PointCount()) return;
    x = IsTimeHistory(owner_.kind_) ? (index - 1) * owner_.xStep_ : double(index);
    const double v = owner_.points_[index - 1][series - 1];
    y = IsReaction(owner_.kind_) ? ForceToUser(v) : DeflectionToUser(v);
}

TJointHistoryGraph::TJointHistoryGraph() = default;
TJointHistoryGraph::~TJointHistoryGraph() = default;

void TJointHistoryGraph::Create(TDrawTarget& context, const TIntRect& rect) {
    // The graph gets its data from source_, which refers back to this object. source_ is declared
    // before graph_, so the graph is destroyed first; keep that order.
    graph_ = std::make_unique<TGraph>(context, rect, 0, source_);
    const TColour back = context.GetBackColour();
    graph_->SetSeriesColours(0, back, back);
    for (int s = 1; s <= 3; ++s) {
        graph_->AddSeries(0, 1, 1, GetStrMenuText(texts::JointHistoryTexts::Dx + (s - 1)));
        graph_->SetSeriesColours(s, kSeriesColours[s - 1], kSeriesColours[s - 1]);
        graph_->SetSeriesLabelShown(true, s);
        graph_->SetSeriesStyle(GraphStyle::Line, s);
        graph_->SetSeriesLabelMode(0, s);
    }
    // A new graph has no ranges or point counts yet, so the cached selection must go too, or Draw
    // would skip Read.
    ResetCache();
}

void TJointHistoryGraph::Destroy() {
    graph_.reset();
    ResetCache();
}

// None is a kind that IsAvailable refuses, so the next Draw that gets past that check always finds
// a difference and reads.
void TJointHistoryGraph::ResetCache() {
    kind_ = JointHistoryKind::None;
    joint_ = index_ = 0;
    xStep_ = 0.0;
    points_.clear();
}

bool TJointHistoryGraph::IsAvailable(int kind, int joint, int index, const TJointHistorySources& sources) const {
    if (!graph_ || kind < JointHistoryKind::TimeHistoryDisplacements || kind > JointHistoryKind::StepReactions ||
        joint <= 0 || index <= 0)
        return false;
    if (!IsTimeHistory(kind)) return true;
    // The pointer is tested before HasCase uses it. Read relies on this check when it dereferences
    // timeHistory and looks up the case.
    return ResultFamilyOf(sources.shownKey) == 2 && sources.timeHistory && sources.timeHistory->HasCase(index);
}

void TJointHistoryGraph::Read(const TJointHistorySources& sources) {
    TGraph& g = *graph_;
    points_.clear();
    const bool reactions = IsReaction(kind_);
    if (IsTimeHistory(kind_)) {
        const TResultsCaseEntry& entry = sources.timeHistory->Entry(index_);
        xStep_ = entry.timeStep;
        sources.timeHistory->ReadJointHistory(index_, joint_, reactions, points_, PumpProgress);
        g.SetTitles(1, GetStrMenuText(texts::JointHistoryTexts::Time), "");
        g.SetUnits(1, TimeUnitText(), "");
        // The axis spans the whole case, whatever number of points was read: 200 increments of
        // 0.01 give 0 to 2.
        g.SetXRange(1, false, 0.0, entry.incrementCount * xStep_);
    } else {
        xStep_ = 1.0;
        // A joint the counts do not hold reads nothing.
        const int steps = sources.stepCount;
        const int read = joint_ <= sources.jointCount ? steps : 0;
        TResultSlot slot;
        for (int j = 1; j <= read; ++j) {
            PumpProgress();
            if (TStepResultsFile::ReadStep(sources.stepsPath, sources.jointCount, sources.memberCount, j, slot) != 0) {
                // One unreadable step drops the steps already read, so the graph gets no points
                // rather than a shortened curve. The selection stays cached, so an unchanged Draw
                // does not try the file again.
                points_.clear();
                break;
            }
            float values[6];
            GetJointResult(reactions ? slot.reactions : slot.displacements, values, joint_);
            std::array<double, 3>& p = points_.emplace_back();
            for (int c = 0; c < 3; ++c) {
                p[c] = values[c];
                if (reactions && std::abs(p[c]) < kSmallestStepReaction) p[c] = 0.0;
            }
        }
        g.SetTitles(1, GetStrMenuText(texts::DocumentTexts::Step), "");
        g.SetUnits(1, "", "");
        // The lower limit of one keeps the range from running backwards when there are no steps;
        // 12 steps give 1 to 12.
        g.SetXRange(1, false, 1.0, double(std::max(steps, 1)));
    }
    const TTextId first = reactions ? texts::JointHistoryTexts::Rx : texts::JointHistoryTexts::Dx;
    for (int s = 1; s <= 3; ++s) {
        g.SetSeriesName(s, GetStrMenuText(first + (s - 1)));
        g.SetSeriesLabel(s, GetStrMenuText(first + (s - 1)));
    }
    // SetTitles and SetUnits take the x and y texts together. The x texts set in the branch above
    // are handed back unchanged, so this part has to come after it.
    const TGraphPanel& panel = g.Panel(1);
    g.SetTitles(
        1, panel.x.title,
        GetStrMenuText(reactions ? texts::JointHistoryTexts::Reaction : texts::JointHistoryTexts::Displacement));
    g.SetUnits(1, panel.x.unit, reactions ? ForceUnitText() : DeflectionUnitText());
    // Set after points_ is final, so the counts match what GetPoint can deliver, including zero.
    for (int s = 1; s <= 3; ++s) g.SetSeriesPointCount(PointCount(), s);
}

void TJointHistoryGraph::Draw(TDrawTarget& context, int kind, int joint, int index, const TIntRect& rect,
                              const TJointHistorySources& sources) {
    // Creation comes before the availability check because IsAvailable refuses everything while
    // there is no graph.
    if (!graph_) Create(context, rect);
    if (!IsAvailable(kind, joint, index, sources)) return;
    TGraph& g = *graph_;
    g.SetContext(context);
    if (kind != kind_ || joint != joint_ || index != index_) {
        // The selection is stored before Read, which takes kind, joint and index from these
        // members, as GetPoint does later.
        kind_ = kind;
        joint_ = joint;
        index_ = index;
        g.SetRect(rect);
        g.SetSeriesColours(0, kReadingBackground, kReadingBackground);
        {
            const TBusyScope busy(0);
            Read(sources);
        }
        // Setting the graph up asked for a paint of it, which this one is.
        context.Validate(&rect);
    } else if (!(g.Rect() == rect)) {
        g.SetRect(rect);
    }
    // Taken before the background colour changes below. Printing and picture output keep the
    // context's own background.
    const TDrawSnapshotScope kept(context);
    if (!context.IsPrinting() && !context.IsPictureMode() && sources.colours)
        context.SetBackColour(sources.colours->GetNamedColour(NamedColour::Background));
    g.Draw();
}

void TJointHistoryGraph::SetRect(TDrawTarget& context, const TIntRect& rect) {
    // Before the first read there is nothing to lay out; the first Draw passes its own rectangle.
    if (!HasCachedValues()) return;
    graph_->SetContext(context);
    graph_->SetRect(rect);
}

bool TJointHistoryGraph::MouseDown(TDrawTarget& context, int x, int y) {
    if (!HasCachedValues()) return false;
    graph_->SetContext(context);
    return graph_->TrackCursor(x, y);
}

void TJointHistoryGraph::MouseMove(TDrawTarget& context) {
    if (!graph_) return;
    graph_->SetContext(context);
    graph_->UpdateCursorShape();
}

}  // namespace bw
