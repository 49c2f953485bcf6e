#pragma once
// The plot window's cache of drawn diagrams: per result case one table holding, for each
// of the 25 diagram kinds, its scale factor, the recorded picture of each of the seven
// projection types with the model rectangle it was recorded for, the point lists and the
// value labels recorded while it was drawn.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/files/Colour.h"
#include "core/settings/IntRect.h"
#include "graphics/Picture.h"
#include "graphics/ViewState.h"
#include "mechanics/along/DiagramTypes.h"
#include "mechanics/results/ResultKey.h"

namespace bw {

constexpr int kProjectionTypeCount = 7;

// Two screen points.
struct TDiagramPoints {
    int32_t a = 0, b = 0, c = 0, d = 0;
};

struct TDiagramLabel {
    int32_t elementKind = 1;  // 1 member, 2 spring member
    int32_t number = 0;
    float value = 0.0f;       // internal units
};

// Where a picture's logical space lies in the model: two model points and where the
// recording put them, and the 3D view's angles it was recorded under. A zoom or pan of
// the same projection maps the two points apart by a scale and a shift only.
struct TPictureAnchor {
    TPoint3D a, b;
    TIntPoint recordedA, recordedB;
    TViewAngles angles;
};

struct TDiagramSlot {
    std::unique_ptr<TgmPicture> picture;
    TPictureAnchor anchor;
    // The user stopped the slot's recording (under anchor.angles in 3D): it is not
    // recorded again on every repaint, only once the slot is cleared.
    bool stopped = false;
};

struct TDiagramKindRecord {
    // Multiplies the diagram's automatic scale; for the deflected shape a negative value
    // is an absolute magnification.
    double scaleFactor = 1.0;
    std::array<std::vector<TDiagramPoints>, kProjectionTypeCount> points;
    std::vector<TDiagramLabel> labels;
    std::array<TDiagramSlot, kProjectionTypeCount> slots;
};

// Kinds are 1..25 and projections 1..7 (1-based items); calls outside them do nothing
// (or answer none).
class TDiagramTable {
public:
    double ScaleFactor(int kind) const;
    void SetScaleFactor(int kind, double factor);

    TgmPicture* Picture(int kind, int projection) const;
    // An empty picture in the slot, replacing (and freeing) one held there.
    TgmPicture* NewPicture(int kind, int projection);
    // The picture in the slot, replacing (and freeing) one held there; null outside the table.
    TgmPicture* SetPicture(int kind, int projection, std::unique_ptr<TgmPicture> picture);
    void SetPictureAnchor(int kind, int projection, const TPictureAnchor& anchor);
    TPictureAnchor PictureAnchor(int kind, int projection) const;
    // The slot's recording was stopped by the user under the 3D view's `angles`; the
    // mark holds for that projection (in 3D for those angles) until the slot is cleared.
    void MarkStopped(int kind, int projection, const TViewAngles& angles);
    bool Stopped(int kind, int projection, const TViewAngles& angles) const;

    // Item i (1-based) of the kind's labels or of a projection's points; the list grows
    // to hold it.
    void SetLabel(int kind, int i, int elementKind, int number, double value);
    void SetPoints(int kind, int projection, int i, const TDiagramPoints& points);
    const std::vector<TDiagramLabel>& Labels(int kind) const;
    const std::vector<TDiagramPoints>& Points(int kind, int projection) const;
    void ClearLabels(int kind);
    void ClearPoints(int kind, int projection);

    // Frees the pictures of one projection (or, with `all`, of every projection, and
    // empties the labels and points) and their stopped marks; the labels go too once no
    // picture of the kind is left.
    void ClearKind(int kind, int projection, bool all);
    void Clear();

    TColour colour;  // black at construction
    // The model's longest member (offsets included) that the case's reaction arrows are
    // sized against, kept while the table lives; below 0 until worked out.
    double longestMember = -1.0;

private:
    TDiagramKindRecord* Kind(int kind);
    const TDiagramKindRecord* Kind(int kind) const;

    std::array<TDiagramKindRecord, kDiagramTypeCount> kinds_;
};

// The counts the table numbering follows: static load cases, time-history cases, modes.
struct TDiagramTableCounts {
    int staticCases = 0;
    int timeHistoryCases = 0;
    int modes = 0;

    int TableCount() const { return timeHistoryCases + 2 * staticCases + modes; }
};

// The 1-based table of a result key: linear static cases, then nonlinear ones, then the
// time-history items, then the modes. Whether design data are in use does not move it,
// so the tables sized at a results event stay right when design data are switched on
// later. 0 for a key the counts do not hold.
int DiagramTableIndex(const ResultKey& key, const TDiagramTableCounts& counts);

class TDiagramTables {
public:
    int Count() const { return static_cast<int>(tables_.size()); }
    // Table i (1-based), nullptr outside the array.
    TDiagramTable* Table(int i);
    void ClearAll();
    // Frees the kind's pictures of every case and projection, with its labels and points.
    void ClearKind(int kind);
    // Clears every table and sets the array to `count` tables; when memory runs out the
    // array is emptied and 1 is returned, else 0.
    int Resize(int count);

private:
    std::vector<std::unique_ptr<TDiagramTable>> tables_;
};

}  // namespace bw
