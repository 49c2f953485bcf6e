#pragma once
// Where the plot window's member and joint views put their parts: the graph area, the
// value table at the bottom left with its rows and cells, the key picture at the bottom
// right that leads back to the structure view, and the member view's cursor. The window
// keeps the last layout for its mouse.
#include <string>
#include <vector>

#include "core/settings/IntRect.h"

namespace bw {

class TDrawTarget;

// Stations across the member view's graphs; its right edge is snapped to them.
constexpr int kMemberViewStations = 21;

struct TPlotLayoutRequest {
    TIntRect view;  // the view's drawing rectangle
    int viewMode = 0;
    int stationCount = kMemberViewStations;
    // Joint view: the Deflection diagram is shown (displacements, else reactions).
    bool deflections = false;
    // The shown case is an envelope time-history item.
    bool envelope = false;
    // Member view: the shown components, the entry's end joint texts, whether it is a
    // design member, and the envelope "at" texts of its components at both ends.
    std::vector<int> components;
    std::string end1Text, end2Text;
    bool designMember = false;
    std::vector<std::string> atTexts;
};

struct TPlotLayout {
    TIntRect view;  // the rectangle laid out
    int lineHeight = 0;
    int rows = 0;
    int stationCount = kMemberViewStations;
    int nameWidth = 0, valueWidth = 0, unitWidth = 0, atWidth = 0;
    TIntRect graph;        // MemberGraphRect
    TIntRect table;        // ResultTableRect
    TIntRect backButton;   // the key picture
    int cursorX = 0;       // the member view's cursor line

    // Row i (1..rows) and its four cells, left to right.
    TIntRect Row(int i) const;
    TIntRect NameCell(int i) const;
    TIntRect ValueCell(int i) const;
    TIntRect UnitCell(int i) const;
    TIntRect AtCell(int i) const;

    // The member view's band of component i of n, 2 pixels in from its share of the graph.
    TIntRect Band(int i, int n) const;
    // The middle line of band i of n, where a click picks a design member's member.
    int BandMiddle(int i, int n) const;
    // Where a press starts the cursor drag: 4 pixels left and 5 right of the cursor line.
    TIntRect CursorGrabRect() const;
    // The joint views' history graph: the view inset by 15 pixels at the left and top,
    // ending the table's height and 10 pixels above the bottom.
    TIntRect HistoryGraphRect() const;
    // The key picture grown by 4 pixels on every side, which a click still counts on.
    bool InBackButton(int x, int y) const;

    // The cursor's screen x for a distance along an entry of `length`, and the distance
    // a cursor at x stands for; a zero-length entry keeps the cursor at its start.
    int CursorXAt(double position, double length) const;
    double PositionAt(int x, double length) const;
};

// The layout of the view mode with the plot font of dc; `position` (the member view's
// cursor distance) is moved to half the entry when it lies beyond it or before it.
TPlotLayout ComputePlotLayout(const TDrawTarget& dc, const TPlotLayoutRequest& request, double entryLength,
                              double& position);

}  // namespace bw
