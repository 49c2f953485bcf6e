/*
 * Draws the results along one picked entry as stacked graph bands with a value table, and turns
 * clicks on them into member numbers. An entry id first becomes a TPickedEntry, whose chain and
 * length the graph, table and picking code read; a layout then gives each part its place.
 * DrawMemberView draws the bands first, then the table, the cursor and the key picture. The table
 * and the cursor line can also be redrawn by themselves, because table cells are erased before
 * drawing and the cursor line cancels itself. Distances run from end 1 of the entry, and bands and
 * table rows count from 1.
 */
#include "plot/MemberView.h"

#include <algorithm>
#include <cmath>

#include "core/numbers/NumberFormat.h"
#include "core/units/UnitConversion.h"
#include "graphics/DrawScopes.h"
#include "graphics/HatchPatterns.h"
#include "graphics/ViewState.h"
#include "mechanics/design/ModelEntryValues.h"
#include "mechanics/results/ResultQuantities.h"
#include "model/design/DesignEntries.h"
#include "model/queries/DesignEntryQueries.h"
#include "model/queries/MemberEnds.h"
#include "model/records/FrameModel.h"
#include "plot/DiagramStations.h"
#include "plot/PlotDefinitions.h"
#include "plot/PlotHelpers.h"
#include "plot/PlotState.h"
#include "results/TimeHistoryResults.h"
#include "views/ScreenGeometry.h"
#include "views/StructureDrawing.h"

namespace bw {

namespace {

// In a mode shape the values are formatted with code 0 and the unit cells stay blank.
constexpr int kModeShapeKind = 1;
constexpr int kNonDimensional = 0;
constexpr int kDistanceCode = -1;
// Below this largest magnitude a graph is drawn flat, which also keeps the vertical scale from
// dividing by zero.
constexpr double kFlatValue = 1e-8;
// A click this close to a band's middle line picks the member under it.
constexpr int kBandPickSlack = 2;
constexpr int kEntryLineWidth = 3;

int Round(double v) { return static_cast<int>(std::lround(v)); }

bool IsDeflectionComponent(int c) { return c >= 19 && c <= 21; }
// The components whose bands carry "C" and "T": the axial force and the normal stresses.
bool HasSenseLetters(int c) { return c == 1 || c == 7 || (c >= 11 && c <= 18); }

// Both ends are included: 3 stations over a length of 6 fall at 0, 3 and 6. A single station falls
// at 0, so count - 1 is never a zero divisor.
std::vector<double> EvenStations(int count, double length) {
    std::vector<double> stations(count);
    for (int i = 0; i < count; ++i) stations[i] = count > 1 ? length * i / (count - 1) : 0.0;
    return stations;
}

// Chooses where a component is sampled; DrawMemberGraph joins the values there with straight
// lines, so the stations decide how smooth the curve looks.
std::vector<double> GraphStations(const TPlotDrawing& drawing, const TPickedEntry& entry, int component) {
    const int kind = DiagramKindOfComponent(component);
    if (IsDeflectionComponent(component)) {
        // An envelope of deflections is sampled at the two ends only. Otherwise a design member
        // gets ten intervals per member plus the closing station, so a chain of 3 members gives
        // 31.
        const int count = drawing.envelope         ? 2
                          : entry.DesignMember() ? 10 * static_cast<int>(entry.chain.members.size()) + 1
                                                 : kMemberViewStations;
        return EvenStations(count, entry.length);
    }
    // BuildEntryStations is asked for a diagram kind, so a component without one falls back to
    // even spacing.
    if (kind <= 0) return EvenStations(kMemberViewStations, entry.length);
    TStationList list;
    BuildEntryStations(drawing.model, StationsTakeEveryCase(drawing.steps), drawing.key, entry.ref, kind, kMemberViewStations, list);
    return list.Values();
}

// The position is held within 0 and the entry's length, so a cursor beyond an end reads the end's
// value. The result stays 0 if DisplayValueAt does not set it.
double ValueAt(const TPlotDrawing& drawing, const TPickedEntry& entry, int component, double position) {
    double v = 0.0;
    DisplayValueAt(drawing.model, drawing.actions, drawing.key, entry.ref, component,
                   std::clamp(position, 0.0, entry.length), v);
    return v;
}

// DrawTextAt is given a baseline, so the font's ascent moves the text down to start at the row's
// top.
int Baseline(const TDrawTarget& dc, const TIntRect& row) { return row.top + dc.GetTextMetrics().ascent; }

void DrawCellText(TDrawTarget& dc, const TIntRect& cell, const std::string& text, bool right) {
    dc.DrawTextAt(right ? cell.right - dc.GetTextWidth(text) : cell.left, Baseline(dc, cell), text);
}
void EraseAndDraw(TDrawTarget& dc, const TIntRect& cell, const std::string& text, bool right) {
    dc.EraseRect(cell);
    if (!text.empty()) DrawCellText(dc, cell, text, right);
}

// Finds the joint where two neighbours of a chain meet, whichever way round each was entered. End
// 1 of the first member is tried before end 2, and end 2 is also the answer when nothing matches.
int SharedJoint(const TFrameModel& model, int a, int b) {
    const TMember& ma = model.Members.At(a);
    const TMember& mb = model.Members.At(b);
    for (int e : {1, 2})
        if (ma.EndJoint(e) == mb.EndJoint(1) || ma.EndJoint(e) == mb.EndJoint(2)) return ma.EndJoint(e);
    return ma.EndJoint(2);
}

// The joints along the entry from end 1, the ends included.
std::vector<int> ChainJoints(const TFrameModel& model, const TPickedEntry& entry) {
    // A chain of n members gives n + 1 joints, so joints[k + 1] lies between members k and k + 1.
    // DrawMemberGraph relies on that when it numbers the inner joints.
    std::vector<int> joints{entry.end1};
    for (std::size_t k = 0; k + 1 < entry.chain.members.size(); ++k)
        joints.push_back(SharedJoint(model, entry.chain.members[k], entry.chain.members[k + 1]));
    joints.push_back(entry.end2);
    return joints;
}

// Draws the band's axes and texts in the colour current on entry; DrawMemberGraph calls it before
// it sets the diagram's colour.
void DrawMemberGraphLabels(const TPlotDrawing& drawing, TDrawTarget& dc, const TPickedEntry& entry, int component,
                           const TIntRect& r, bool labels) {
    const TTextMetrics metrics = dc.GetTextMetrics();
    dc.MoveTo(r.left, r.bottom + 1);
    dc.LineTo(r.left, r.top - 1);
    // This must round like y0 in DrawMemberGraph, or the curve would miss its axis. A band from 10
    // to 31 has a half of 10, so both give 21.
    const int ym = r.bottom - (r.bottom - r.top) / 2;
    dc.MoveTo(r.left, ym);
    dc.LineTo(r.right + 2, ym);
    // Centres the text on the axis: with an ascent of 10 and a descent of 2 the baseline goes 4
    // pixels below it.
    const int middle = ym + (metrics.ascent - metrics.descent) / 2;
    const std::string end1 = drawing.model.Joints.JointText(entry.end1, true);
    const std::string end2 = drawing.model.Joints.JointText(entry.end2, true);
    dc.DrawTextAt(r.left - 1 - dc.GetTextWidth(end1), middle, end1);
    dc.DrawTextAt(r.right + 2, middle, end2);
    if (!labels) return;
    const std::string name = ResultQuantityName(component);
    dc.DrawTextAt(r.left - 1 - dc.GetTextWidth(name), (ym + r.top) / 2 + metrics.ascent / 2, name);
    if (!HasSenseLetters(component)) return;
    // Positive values plot upwards, so the letter at the top names the sense that the preference
    // counts as positive.
    const bool tensionPositive = ResultDisplayPreferences().tensionPositive != 0;
    dc.DrawTextAt(r.left + 2, r.top + metrics.ascent, tensionPositive ? "T" : "C");
    dc.DrawTextAt(r.left + 2, r.bottom, tensionPositive ? "C" : "T");
}

}  // namespace

// Bending stresses map to the moment they come from, so 11 and 12 give 5, while 13 and 14 give 6.
// Codes 15 to 18 give 0, since a combined stress has no single source action. Codes 7 to 10 and 19
// to 24 are plain shifts: 8 gives 2 and 21 gives 3.
int EnvelopeComponentIndex(int component) {
    if (component >= 1 && component <= 6) return component;
    if (component >= 7 && component <= 10) return component - 6;
    if (component == 11 || component == 12) return 5;
    if (component == 13 || component == 14) return 6;
    if (component >= 19 && component <= 24) return component - 18;
    return 0;
}

// Ids beyond the model's counts return before any lookup, with the id kept and the chain empty, so
// callers test Exists(). A positive id is translated to an entry position, while a negative one is
// used as it is: -7 stays -7.
TPickedEntry PickedEntryOf(const TFrameModel& model, int entryId) {
    TPickedEntry entry;
    entry.id = entryId;
    if (entryId > 0 && entryId > model.DesignMembers.Count()) return entry;
    if (entryId < 0 && -entryId > model.Members.Count()) return entry;
    entry.ref = entryId > 0 ? EntryPosition(model, entryId) : entryId;
    if (entryId == 0 || entry.ref == 0) return entry;
    entry.chain = EntryChainOf(model, entry.ref);
    for (double l : entry.chain.lengths) entry.length += l;
    // The end joints are looked up only once the chain is known to hold members; otherwise they
    // stay 0.
    if (!entry.Exists()) return entry;
    entry.end1 = TDesignEntries(model).EndJoint(entry.ref, 1);
    entry.end2 = TDesignEntries(model).EndJoint(entry.ref, 2);
    return entry;
}

// Samples the component, then scales the band to its own largest magnitude, so the heights of two
// bands cannot be compared with each other. With draw off it returns the values before it touches
// the target.
TMemberGraphValues DrawMemberGraph(const TPlotDrawing& drawing, TDrawTarget& dc, const TPickedEntry& entry,
                                   const TIntRect& band, int component, bool draw, bool labels) {
    TMemberGraphValues result;
    const std::vector<double> stations = GraphStations(drawing, entry, component);
    std::vector<double> values(stations.size(), 0.0);
    DisplayValuesAlong(drawing.model, drawing.actions, drawing.key, entry.ref, component, stations, values);
    // Without stations the extremes stay 0; max_element on an empty list would give an end
    // iterator that must not be read.
    if (!values.empty()) {
        result.max = *std::max_element(values.begin(), values.end());
        result.min = *std::min_element(values.begin(), values.end());
        result.first = values.front();
        result.last = values.back();
    }
    // This reads the stored MemberCursorPosition, not a parameter, so it has to be current before
    // the call for result.cursor to mean anything.
    result.cursor = ValueAt(drawing, entry, component, drawing.plot.MemberCursorPosition);
    if (!draw) return result;

    const TDrawPenStateScope pen;
    const TDrawColourScope colours;
    DrawMemberGraphLabels(drawing, dc, entry, component, band, labels);
    const int kind = DiagramKindOfComponent(component);
    // Diagram kinds count from 1 and the colour table from 0; a component without a kind is drawn
    // in black.
    const TColour colour = kind > 0 ? drawing.plot.DiagramColours[kind - 1] : ColourBlack;
    dc.SetTextColour(colour);
    const int half = (band.bottom - band.top) / 2;
    const int y0 = band.bottom - half;
    const double m = std::max(std::fabs(result.max), std::fabs(result.min));
    const double xs = entry.length > 0.0 ? (band.right - band.left) / entry.length : 0.0;
    // The largest magnitude reaches the band's edge. With a half of 20 and values from -10 to 50
    // the scale is 0.4, so the peak rises 20 pixels and the lowest value drops 4.
    const double ys = m >= kFlatValue ? half / m : 0.0;
    // The outline starts and ends on the axis. That closes the area for the fill and draws the
    // vertical steps at the two ends.
    std::vector<TIntPoint> points{{band.left, y0}};
    for (std::size_t k = 0; k < stations.size(); ++k)
        points.push_back({band.left + Round(xs * stations[k]), y0 - Round(ys * values[k])});
    points.push_back({band.right, y0});
    // The fill goes down before the outline, which it would otherwise partly cover. Deflections
    // are drawn as a line only.
    if (drawing.plot.DiagramFill != 0 && kind != kDeflectionDiagram) {
        // A pale tint of the colour, as the structure view fills its diagrams.
        dc.SetTextColour(DiagramFillColour(colour));
        dc.FillPolygon(points.data(), static_cast<int>(points.size()), kSolidPattern, kOutlineNone);
        dc.SetTextColour(colour);
    }
    dc.MoveTo(points.front().x, points.front().y);
    for (std::size_t k = 1; k < points.size(); ++k) dc.LineTo(points[k].x, points[k].y);

    // Marks the inner joints of the chain. The loop stops before the last member, so lengths of 4,
    // 6 and 5 put markers at 4 and 10 and none at the end, 15.
    if (entry.DesignMember()) {
        dc.SetTextColour(ColourBlack);
        const std::vector<int> joints = ChainJoints(drawing.model, entry);
        double along = 0.0;
        for (std::size_t k = 0; k + 1 < entry.chain.members.size(); ++k) {
            along += entry.chain.lengths[k];
            const int x = band.left + Round(along * xs);
            DrawJointMarker(dc, x, y0);
            const std::string number = FormatInteger(joints[k + 1]);
            dc.DrawTextAt(x - dc.GetTextWidth(number) / 2, y0 + dc.GetTextMetrics().ascent + 2, number);
        }
    }
    return result;
}

// Only an envelope of a time-history case with an open results file has a text. Each failed
// condition gives an empty string, which the table still uses to blank the cell.
std::string EnvelopeCaseText(const TPlotDrawing& drawing, const TResultsFile* file, const TPickedEntry& entry,
                             int component, double position) {
    if (!file || !drawing.envelope || drawing.key.kind != 2) return {};
    const int c = EnvelopeComponentIndex(component);
    int member = 0;
    double local = 0.0;
    if (c == 0 || !LocateOnChain(entry.chain, std::clamp(position, 0.0, entry.length), member, local)) return {};
    // Chooses the nearer end of the member found, not of the whole entry. In a member of length 10
    // a local position of 4 takes end 1, and exactly 5 takes end 2.
    const int end = drawing.model.Members.At(member).Length / 2.0 > local ? 1 : 2;
    return EnvelopeSourceText(*file, drawing.key, EnvelopeValue::MemberAction, member, c, end);
}

// For an envelope, atTexts gets two texts per component, for the entry's start and its end, in
// component order. Empty texts are added too, so the list keeps that pattern.
TPlotLayoutRequest MemberViewLayoutRequest(const TPlotDrawing& drawing, const TResultsFile* file,
                                           const TPickedEntry& entry, const TIntRect& view) {
    TPlotLayoutRequest request;
    request.view = view;
    request.viewMode = PlotViewMode::Member;
    request.envelope = drawing.envelope;
    request.components = drawing.plot.ShownComponents;
    request.end1Text = drawing.model.Joints.JointText(entry.end1, true);
    request.end2Text = drawing.model.Joints.JointText(entry.end2, true);
    request.designMember = entry.DesignMember();
    if (drawing.envelope)
        for (int c : request.components)
            for (double at : {0.0, entry.length}) request.atTexts.push_back(EnvelopeCaseText(drawing, file, entry, c, at));
    return request;
}

// Rows 1 to n hold the components, n + 1 the distance and n + 2 the member of a design member.
// DrawMemberView writes names and units by the same numbering, so change both together.
void DrawMemberViewTable(const TPlotDrawing& drawing, TDrawTarget& dc, const TPlotLayout& layout,
                         const TResultsFile* file, const TPickedEntry& entry, double position) {
    const std::vector<int>& components = drawing.plot.ShownComponents;
    const bool mode = drawing.key.kind == kModeShapeKind;
    const int n = static_cast<int>(components.size());
    for (int i = 1; i <= n; ++i) {
        const int c = components[i - 1];
        const double v = ValueAt(drawing, entry, c, position);
        EraseAndDraw(dc, layout.ValueCell(i), FormatResultValue(mode ? kNonDimensional : c, v, drawing.numbers), true);
        // The cell is erased even when the text is empty, so a text from an earlier cursor
        // position does not stay behind.
        EraseAndDraw(dc, layout.AtCell(i), EnvelopeCaseText(drawing, file, entry, c, position), false);
    }
    EraseAndDraw(dc, layout.ValueCell(n + 1), FormatResultValue(kDistanceCode, position, drawing.numbers), true);
    if (!entry.DesignMember()) return;
    int member = 0;
    double local = 0.0;
    const bool on = LocateOnChain(entry.chain, std::clamp(position, 0.0, entry.length), member, local);
    EraseAndDraw(dc, layout.ValueCell(n + 2), on ? FormatInteger(member) : std::string(), true);
}

// The pen mode combines the line with the pixels beneath it, so the second drawing must repeat x,
// top and bottom exactly. Anything painted over the line in between would leave traces.
void DrawMemberCursor(TDrawTarget& dc, int x, int top, int bottom) {
    const TDrawPenStateScope pen;
    dc.SetROP2(kRopNotXorPen);
    dc.SetPenKind(kPenDotted);
    dc.MoveTo(x, top);
    dc.LineTo(x, bottom);
}

// Starting from the first point rather than from zero keeps the screen's origin out of the box.
// from_ ends up as the source box and to_ as the same shape fitted into the target.
TKeyPictureBox::TKeyPictureBox(const std::vector<TIntPoint>& points, const TIntRect& into) {
    if (!points.empty()) from_ = {points[0].x, points[0].y, points[0].x, points[0].y};
    for (const TIntPoint& p : points) {
        from_.left = std::min(from_.left, p.x);
        from_.top = std::min(from_.top, p.y);
        from_.right = std::max(from_.right, p.x);
        from_.bottom = std::max(from_.bottom, p.y);
    }
    // A box of one point or one line still has an aspect to keep.
    if (from_.right - from_.left < 2) from_.left -= 1, from_.right = from_.left + 2;
    // A single point at y 80 becomes 79 to 81, with the point in the middle. The minimum of 2 also
    // keeps Map from dividing by zero.
    if (from_.bottom - from_.top < 2) from_.top -= 1, from_.bottom = from_.top + 2;
    to_ = from_;
    FitRectAspect(to_, into.left, into.top, into.right, into.bottom);
}

// Each axis is scaled from the source box to the fitted one. If 0 to 200 maps to 10 to 60, the
// scale is 0.25 and x 100 lands on 35.
TIntPoint TKeyPictureBox::Map(const TIntPoint& p) const {
    const double sx = static_cast<double>(to_.right - to_.left) / (from_.right - from_.left);
    const double sy = static_cast<double>(to_.bottom - to_.top) / (from_.bottom - from_.top);
    return {to_.left + Round((p.x - from_.left) * sx), to_.top + Round((p.y - from_.top) * sy)};
}

// The entry must exist, since the first and last members of its chain are read without a test.
// Everything is projected with the current view first and then mapped into the box, so the picture
// shows the frame from the same direction.
void DrawMemberKeyPicture(const TPlotDrawing& drawing, TDrawTarget& dc, const TViewState& view,
                          const TPlotLayout& layout, const TPickedEntry& entry) {
    const TFrameModel& model = drawing.model;
    auto screen = [&](const TPoint3D& p) { return view.ProjectToScreen(p); };
    auto joint = [&](int j) { return screen(model.Joints.At(j).Position); };
    const std::vector<int> joints = ChainJoints(model, entry);
    std::vector<int> others;  // members joined at the entry's joints that are not its own
    for (int j : joints)
        for (int i = 1; i <= model.Joints.At(j).ConnectedMembers.Count; ++i) {
            const int m = model.ConnectedMemberAt(j, i);
            // The second search keeps a member that joins two of the entry's joints from being
            // listed twice.
            if (std::find(entry.chain.members.begin(), entry.chain.members.end(), m) == entry.chain.members.end() &&
                std::find(others.begin(), others.end(), m) == others.end())
                others.push_back(m);
        }
    std::vector<TIntPoint> points;
    for (int j : joints) points.push_back(joint(j));
    // The far ends of the neighbours count towards the box, so those members fit whole into the
    // picture.
    for (int m : others)
        for (int e : {1, 2}) points.push_back(joint(model.Members.At(m).EndJoint(e)));
    const TKeyPictureBox box(points, layout.backButton);
    auto line = [&](const TIntPoint& a, const TIntPoint& b) {
        const TIntPoint p = box.Map(a), q = box.Map(b);
        dc.MoveTo(p.x, p.y);
        dc.LineTo(q.x, q.y);
    };
    const TDrawPenStateScope pen;
    dc.SetPen(kPenSolid, 1, dc.GetPenStyle());
    for (int m : others) line(joint(model.Members.At(m).EndJoint(1)), joint(model.Members.At(m).EndJoint(2)));
    const int first = entry.chain.members.front(), last = entry.chain.members.back();
    const TIntPoint start = screen(MemberEndPosition(model, first, 1)), end = screen(MemberEndPosition(model, last, 2));
    // Thin lines link the joints to the offset member ends. The comparison is in screen pixels, so
    // an offset too small to see draws nothing.
    if (drawing.flags.memberOffsets != 0) {
        if (start != joint(entry.end1)) line(joint(entry.end1), start);
        if (end != joint(entry.end2)) line(joint(entry.end2), end);
    }
    // The entry is drawn after its neighbours, so its thick line stays on top of theirs.
    dc.SetPen(kPenSolid, kEntryLineWidth, dc.GetPenStyle());
    line(start, end);
    dc.SetPen(kPenSolid, 1, dc.GetPenStyle());
    // Only inner joints are numbered: the loop skips the first and last, and a single member gets
    // no numbers.
    for (std::size_t k = 1; k + 1 < joints.size(); ++k) {
        const TIntPoint p = box.Map(joint(joints[k]));
        dc.DrawTextAt(p.x + 2, p.y - 2, FormatInteger(joints[k]));
    }
}

// The layout must come from the same shown components, because bands and cells are addressed by
// their number and count. The caller also keeps layout.cursorX in step with position; nothing here
// derives one from the other.
void DrawMemberView(const TPlotDrawing& drawing, TDrawTarget& dc, const TViewState& view,
                    const TPlotLayout& layout, const TResultsFile* file, const TPickedEntry& entry,
                    double position) {
    const std::vector<int>& components = drawing.plot.ShownComponents;
    const int n = static_cast<int>(components.size());
    const bool mode = drawing.key.kind == kModeShapeKind;
    for (int i = 1; i <= n; ++i) {
        const int c = components[i - 1];
        DrawMemberGraph(drawing, dc, entry, layout.Band(i, n), c, true, true);
        DrawCellText(dc, layout.NameCell(i), ResultQuantityName(c), false);
        if (!mode) DrawCellText(dc, layout.UnitCell(i), ResultUnitText(c), false);
    }
    DrawCellText(dc, layout.NameCell(n + 1), "Dist", false);
    DrawCellText(dc, layout.UnitCell(n + 1), LengthUnitText(), false);
    if (entry.DesignMember()) DrawCellText(dc, layout.NameCell(n + 2), "Member", false);
    DrawMemberViewTable(drawing, dc, layout, file, entry, position);
    // The line is combined with what is already on the target, so it has to follow the bands.
    DrawMemberCursor(dc, layout.cursorX, layout.graph.top, layout.graph.bottom);
    DrawMemberKeyPicture(drawing, dc, view, layout, entry);
}

// The parameter components is a count, not a code. The first band whose middle line is near enough
// decides, even if the chain then yields no member and the result is 0.
int PickMemberDiagram(const TPlotLayout& layout, const TPickedEntry& entry, int components, int x, int y) {
    if (!entry.DesignMember() || !entry.Exists() || x < layout.graph.left || x > layout.graph.right) return 0;
    const int width = layout.graph.right - layout.graph.left;
    for (int i = 1; i <= components; ++i) {
        if (std::abs(y - layout.BandMiddle(i, components)) > kBandPickSlack) continue;
        // Converts the pixel to a distance along the entry: in a graph from 100 to 500 over a
        // length of 20, a click at x 200 gives 5. A graph without width counts as distance 0.
        const double distance = width > 0 ? static_cast<double>(x - layout.graph.left) / width * entry.length : 0.0;
        int member = 0;
        double local = 0.0;
        return LocateOnChain(entry.chain, distance, member, local) ? member : 0;
    }
    return 0;
}

}  // namespace bw
