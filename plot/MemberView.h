#pragma once
// The plot window's member view: one graph band per shown component along the whole
// picked entry (a design member or a single member), a dotted cursor the user drags
// along it, the table of the components' values at the cursor, and a key picture of the
// frame around the entry that leads back to the structure view.
#include <string>
#include <vector>

#include "graphics/DrawTarget.h"
#include "mechanics/design/EntryValues.h"
#include "plot/PlotDrawing.h"
#include "plot/PlotLayout.h"

namespace bw {

class TResultsFile;
class TViewState;

// A picked entry as the member view reads it: its id (a design member, or minus a
// member), its chain of members from end 1 and its nominal length (the members' stored
// lengths), its end joints; empty for an id that names nothing.
struct TPickedEntry {
    int id = 0;
    int ref = 0;  // as the values along entries take it: an entry position, or minus a member
    TEntryChain chain;
    double length = 0.0;
    int end1 = 0, end2 = 0;
    bool DesignMember() const { return id > 0; }
    bool Exists() const { return !chain.members.empty(); }
};
TPickedEntry PickedEntryOf(const TFrameModel& model, int entryId);

// What one band found along the entry.
struct TMemberGraphValues {
    double max = 0.0, min = 0.0, first = 0.0, last = 0.0;
    // The value at the module-wide cursor position, held within the entry.
    double cursor = 0.0;
};

// One component's band in `band`: stations, values, extremes; drawn (with its frame and,
// with `labels`, the name and the "C"/"T" letters) when `draw` is on.
TMemberGraphValues DrawMemberGraph(const TPlotDrawing& drawing, TDrawTarget& dc, const TPickedEntry& entry,
                                   const TIntRect& band, int component, bool draw, bool labels);

// The end action (1..6) whose envelope source names the step of a component's envelope
// value: the forces and moments themselves, the stresses of the action they come from;
// 0 for a component without one.
int EnvelopeComponentIndex(int component);
// The "at" text of an envelope value: " at " and the step that produced the envelope's
// value of the component's end action at the member end nearer to the position; empty
// for any other case or component.
std::string EnvelopeCaseText(const TPlotDrawing& drawing, const TResultsFile* file, const TPickedEntry& entry,
                             int component, double position);

// The layout request of the member view for the shown components.
TPlotLayoutRequest MemberViewLayoutRequest(const TPlotDrawing& drawing, const TResultsFile* file,
                                           const TPickedEntry& entry, const TIntRect& view);

// The value, "at" and member cells of the table for the cursor at `position`.
void DrawMemberViewTable(const TPlotDrawing& drawing, TDrawTarget& dc, const TPlotLayout& layout,
                         const TResultsFile* file, const TPickedEntry& entry, double position);
// The dotted cursor line, drawn so that drawing it again takes it away.
void DrawMemberCursor(TDrawTarget& dc, int x, int top, int bottom);
// The frame around the entry in the key picture's box.
void DrawMemberKeyPicture(const TPlotDrawing& drawing, TDrawTarget& dc, const TViewState& view,
                          const TPlotLayout& layout, const TPickedEntry& entry);
// The whole member view: the bands, the names and units of the table, its values, the
// cursor and the key picture. plot.ShownComponents holds the member-view set.
void DrawMemberView(const TPlotDrawing& drawing, TDrawTarget& dc, const TViewState& view,
                    const TPlotLayout& layout, const TResultsFile* file, const TPickedEntry& entry,
                    double position);

// The member of a design member's view under a click within 2 pixels of a band's middle
// line; 0 when none (or the view is not of a design member).
int PickMemberDiagram(const TPlotLayout& layout, const TPickedEntry& entry, int components, int x, int y);

// The key picture's box: the screen box of `points`, at least 2 pixels each way, fitted
// into the key picture keeping its aspect; Map takes a screen point into it.
class TKeyPictureBox {
public:
    TKeyPictureBox(const std::vector<TIntPoint>& points, const TIntRect& into);
    TIntPoint Map(const TIntPoint& p) const;

private:
    TIntRect from_, to_;
};

}  // namespace bw
