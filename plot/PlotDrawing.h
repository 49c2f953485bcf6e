#pragma once
// What the plot window's structure drawing reads for one pass: the model, its results and
// the values along its members, the plot state, the display switches and the clipping of
// the model windows, the shown result case and its table of cached pictures.
#include "core/numbers/NumberFormat.h"
#include "mechanics/along/ModelMemberActions.h"
#include "mechanics/results/ResultKey.h"
#include "plot/JointHistoryGraph.h"
#include "views/DisplayFlags.h"
#include "views/ViewPoints.h"

namespace bw {

class TDiagramTable;
class TFrameModel;
class TResultsStore;
class TStepManager;
class TTextRuns;
class TWorkerPool;
struct TPlotState;

struct TPlotDrawing {
    const TFrameModel& model;
    const TResultsStore& store;
    TModelMemberActions& actions;
    TPlotState& plot;
    const TDisplayFlags& flags;
    // The document's number format, that every number drawn is written in.
    const TNumericsFormat& numbers;
    ResultKey key;
    TClipping clipping;
    TStepManager* steps = nullptr;
    // The shown case's table; labels and scale factors need it, pictures live in it.
    TDiagramTable* table = nullptr;
    // The key is an envelope time-history item: its deflected shape is straight lines.
    bool envelope = false;
    // Pixels of the target per pixel of the window: pens drawn to a width in window
    // pixels are this much wider while a picture records in its finer space.
    double penScale = 1.0;
    // The support reactions' labels, kept by the window from one redraw to the next; none
    // draws them as plain texts.
    TTextRuns* reactionTexts = nullptr;
    // Where the joint views' history graph reads its values.
    TJointHistorySources history{};
    // The members were drawn as solids along the deflected shape, in place of the
    // diagrams; when their faces show the overlay, the solids' legend is its key.
    bool solids = false;
    bool solidsShowOverlay = false;
    // The threads that work out the members' diagrams before they are drawn in order on
    // the caller; null takes the plot's own, one per core.
    const TWorkerPool* workers = nullptr;

    bool MemberShown(int m) const;
    bool SpringMemberShown(int i) const;
    bool JointShown(int j) const;
    // The scale factor of the kind in the case's table, 1 without a table.
    double ScaleFactor(int kind) const;
    bool Animating() const;
    const TWorkerPool& Workers() const;
    // The model's longest member, offsets included, worked out once per pass (kept in
    // longestMember, below 0 until then) or once per table of the case.
    double LongestMember() const;
    mutable double longestMember = -1.0;
};

}  // namespace bw
