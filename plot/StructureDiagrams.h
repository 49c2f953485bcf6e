#pragma once
// The action and stress diagrams of one diagram kind along every member and spring member
// for the shown case: the curve offset from the member axis in the member's local plane,
// the area under it filled, and value labels at the ends, peaks, valleys and plateaus.
// Labels are kept in the case's table, in the logical space of the picture they were
// recorded with, so that every zoom draws them from the same points.
#include <algorithm>
#include <vector>

#include "controls/BusyState.h"
#include "core/geometry/PlaneGeometry.h"
#include "core/threads/WorkerPool.h"
#include "graphics/DrawTarget.h"
#include "mechanics/element/MemberRecovery.h"
#include "plot/PlotDrawing.h"

namespace bw {

class TgmPicture;
class TViewState;

// The shown static case's loads by member, for the length of one pass over the members:
// the values along them and the stations read each member's own.
class TPassLoadIndex {
public:
    explicit TPassLoadIndex(const TPlotDrawing& drawing);
    ~TPassLoadIndex();
    TPassLoadIndex(const TPassLoadIndex&) = delete;
    TPassLoadIndex& operator=(const TPassLoadIndex&) = delete;
    const TCaseLoadIndex* Index() const { return index_.Case() ? &index_ : nullptr; }

private:
    TModelMemberActions& actions_;
    TCaseLoadIndex index_;
};

// One copy of the values along members for each of the drawing's workers, each keeping
// its own set-up, all reading the drawing's load index.
std::vector<TModelMemberActions> WorkerMemberActions(const TPlotDrawing& drawing);

// How far the workers may form members ahead of the drawing: enough that they rarely wait
// for it, few enough that a stopped drawing stops soon and a huge frame's members are not
// all held at once.
inline constexpr int kMembersFormedAhead = 8192;

// The places FormMembersInOrder forms `count` members into.
inline int MemberFormPlaces(int count) { return std::min(kMembersFormedAhead, count); }

// FormInOrder on the drawing's workers over its members, MemberFormPlaces(count) places;
// false when the user stopped the drawing.
template <class Form, class Draw>
bool FormMembersInOrder(const TPlotDrawing& drawing, int count, Form form, Draw draw) {
    return FormInOrder(drawing.Workers(), count, MemberFormPlaces(count), form,
                       [&](int item, int place) { return !IsAborted() && draw(item, place); });
}

// Station classes of ClassifyStation.
namespace StationClass {
constexpr int Valley = 2;
constexpr int Peak = 3;
constexpr int RiseThenFlat = 4;
constexpr int FlatThenFall = 5;
constexpr int FallThenFlat = 6;
constexpr int FlatThenRise = 7;
constexpr int Rising = 8;
constexpr int Falling = 9;
constexpr int Flat = 10;
}  // namespace StationClass

// 1 when a and b lie within 0.001, else 2 when a is the larger, 0 when b is.
int CompareDiagramValues(double a, double b);
// The shape of the diagram at station k (1-based) from its neighbours' values.
int ClassifyStation(int k, const std::vector<double>& values);
// Whether station k of `count` carries a label: never while animating, always the last,
// the first unless flat, else valleys, peaks and the ends of plateaus.
bool IsLabelledStation(int k, int count, int stationClass, bool animating);

// The largest absolute value of the kind over the model for the key (the analysis maxima).
double MaxDiagramValue(const TResultsStore& store, const ResultKey& key, int kind);
// Model length per unit value of the kind through the view: a factor f >= 0 of the case's
// table draws the largest value f x DiagramHeight pixels from the axis; f < 0 is a fixed
// scale |f| that follows the animation's DiagramHeight. 0 for a largest value of 0.
double DiagramScale(const TPlotDrawing& drawing, const TViewState& view, int kind, double largest);

// The label category of a kind for ValueLabelText: moments, forces, deflections, stresses.
int DiagramLabelKind(int kind);

// One kind over all members (the deflected shape for kind 18), through the view, onto dc.
// A picture receives the members' markers; with `recordLabels` the labels are kept in the
// case's table for the view's projection type.
void DrawStructureDiagram(const TPlotDrawing& drawing, TDrawTarget& dc, const TViewState& view, int kind,
                          TgmPicture* picture, bool recordLabels);

// One element's diagram (element kind 1 member, 2 spring member) from its stations and
// values; what DrawStructureDiagram does for each element.
struct TLabelRecording;
void DrawMemberDiagram(const TPlotDrawing& drawing, TDrawTarget& dc, const TViewState& view, int kind,
                       int elementKind, int number, const std::vector<double>& stations,
                       const std::vector<double>& values, double scale, TLabelRecording* labels);

// A mapping from a picture's logical space to the screen: the screen point of a logical
// point p is offset + factor x p.
struct TPictureMapping {
    double factor = 1.0;
    double offsetX = 0.0, offsetY = 0.0;
    TIntPoint Map(int x, int y) const;
};

// The kind's labels of the case's table for projection type `projection`, each drawn at
// its mapped points when its element is shown.
void DrawValueLabels(const TPlotDrawing& drawing, TDrawTarget& dc, int kind, int projection,
                     const TPictureMapping& mapping);

}  // namespace bw
