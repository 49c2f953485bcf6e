#include "plot/PlotLayout.h"

#include <algorithm>
#include <cmath>

#include "core/strings/StringLists.h"
#include "core/units/UnitConversion.h"
#include "graphics/DrawTarget.h"
#include "mechanics/results/ResultQuantities.h"
#include "plot/PlotDefinitions.h"
#include "plot/PlotState.h"
#include "resources/StringIds.h"
#include "results/TimeHistoryResults.h"

namespace bw {

namespace {

constexpr int kJointRows = 6;
constexpr int kLeastMemberRows = 3;
// Pixels the key picture's box counts beyond its edges.
constexpr int kBackButtonSlack = 4;
constexpr int kCursorGrabLeft = 4, kCursorGrabRight = 5;
constexpr int kHistoryInset = 15, kHistoryGap = 10;

int Round(double v) { return static_cast<int>(std::lround(v)); }

int Widest(const TDrawTarget& dc, std::initializer_list<std::string> texts, int start = 0) {
    int w = start;
    for (const std::string& t : texts) w = std::max(w, dc.GetTextWidth(t));
    return w;
}

}  // namespace

TIntRect TPlotLayout::Row(int i) const {
    return {table.left, table.top + (i - 1) * lineHeight, table.right, table.top + i * lineHeight};
}

TIntRect TPlotLayout::AtCell(int i) const {
    const TIntRect row = Row(i);
    return {table.right - 4 - atWidth, row.top, table.right - 4, row.bottom};
}
TIntRect TPlotLayout::UnitCell(int i) const {
    const TIntRect at = AtCell(i);
    return {at.left - 2 - unitWidth, at.top, at.left - 2, at.bottom};
}
TIntRect TPlotLayout::ValueCell(int i) const {
    const TIntRect unit = UnitCell(i);
    return {unit.left - 2 - valueWidth, unit.top, unit.left - 2, unit.bottom};
}
TIntRect TPlotLayout::NameCell(int i) const {
    const TIntRect value = ValueCell(i);
    return {value.left - 2 - nameWidth, value.top, value.left - 2, value.bottom};
}

TIntRect TPlotLayout::Band(int i, int n) const {
    const double h = static_cast<double>(graph.bottom - graph.top) / std::max(n, 1);
    return {graph.left, graph.top + Round(h * (i - 1)) + 2, graph.right, graph.top + Round(h * i) - 2};
}

int TPlotLayout::BandMiddle(int i, int n) const {
    const double h = static_cast<double>(graph.bottom - graph.top) / std::max(n, 1);
    return graph.top + Round(h * (i - 0.5));
}

TIntRect TPlotLayout::CursorGrabRect() const {
    return {cursorX - kCursorGrabLeft, graph.top, cursorX + kCursorGrabRight, graph.bottom};
}

TIntRect TPlotLayout::HistoryGraphRect() const {
    return {view.left + kHistoryInset, view.top + kHistoryInset, view.right,
            view.bottom - (rows * lineHeight + kHistoryGap)};
}

bool TPlotLayout::InBackButton(int x, int y) const {
    return x >= backButton.left - kBackButtonSlack && x <= backButton.right + kBackButtonSlack &&
           y >= backButton.top - kBackButtonSlack && y <= backButton.bottom + kBackButtonSlack;
}

int TPlotLayout::CursorXAt(double position, double length) const {
    if (length <= 0.0) return graph.left + 1;
    return graph.left + 1 + Round((graph.right - graph.left - 2) * position / length);
}

double TPlotLayout::PositionAt(int x, double length) const {
    const int width = graph.right - graph.left;
    if (width <= 0 || length <= 0.0) return 0.0;
    return std::clamp(static_cast<double>(x - graph.left) * length / width, 0.0, length);
}

TPlotLayout ComputePlotLayout(const TDrawTarget& dc, const TPlotLayoutRequest& request, double entryLength,
                              double& position) {
    TPlotLayout layout;
    layout.view = request.view;
    const TTextMetrics metrics = dc.GetTextMetrics();
    layout.lineHeight = metrics.ascent + metrics.descent + metrics.externalLeading;
    layout.stationCount = std::max(request.stationCount, 2);
    if (position > entryLength || position < 0.0) position = entryLength / 2.0;

    const TIntRect& view = request.view;
    int n = 1;
    if (request.viewMode == PlotViewMode::Member) {
        n = static_cast<int>(request.components.size());
        layout.rows = std::max(n + 1 + (request.designMember ? 1 : 0), kLeastMemberRows);
        layout.nameWidth = Widest(dc, {request.end1Text, std::string("Dist")});
        if (request.designMember) layout.nameWidth = Widest(dc, {std::string("Member")}, layout.nameWidth);
        layout.unitWidth = dc.GetTextWidth(LengthUnitText());
        for (int c : request.components) {
            layout.nameWidth = std::max(layout.nameWidth, dc.GetTextWidth(ResultQuantityName(c)));
            layout.unitWidth = std::max(layout.unitWidth, dc.GetTextWidth(ResultUnitText(c)));
        }
        for (const std::string& at : request.atTexts) layout.atWidth = std::max(layout.atWidth, dc.GetTextWidth(at));
    } else {
        layout.rows = kJointRows;
        for (int i = 1; i <= 6; ++i) {
            layout.nameWidth = std::max(layout.nameWidth, dc.GetTextWidth(request.deflections
                                                                              ? JointComponentName(i, false)
                                                                              : ReactionComponentName(i, true)));
            layout.unitWidth = std::max(layout.unitWidth, dc.GetTextWidth(request.deflections ? DisplacementUnitText(i)
                                                                                              : ReactionUnitText(i)));
        }
        if (request.envelope)
            layout.atWidth = dc.GetTextWidth("at " + GetStrMenuText(texts::TimeHistoryTexts::AbsoluteEnvelope)) + 20;
    }
    layout.valueWidth = dc.GetTextWidth(kWidestResultValueText);

    TIntRect& g = layout.graph;
    g = {view.left + layout.nameWidth + 4, view.top + 2, view.right - dc.GetTextWidth(request.end2Text) - 4,
         view.bottom - layout.rows * layout.lineHeight - 4};
    // The right edge snaps to the stations before the bands are sized, so that no band
    // ends up taller than half the width the graph is left with.
    const int steps = layout.stationCount - 1;
    if (g.right > g.left) g.right = g.left + steps * ((g.right - g.left) / steps);
    if (n > 0 && g.right > g.left && (g.bottom - g.top) / n > (g.right - g.left) / 2) {
        const int band = (g.right - g.left) / 2;
        const int middle = (g.top + g.bottom) / 2;
        g.top = middle - band * n / 2;
        g.bottom = g.top + band * n;
    }

    layout.table = {view.left, view.bottom - layout.rows * layout.lineHeight,
                    view.left + layout.valueWidth + layout.nameWidth + layout.atWidth + layout.unitWidth + 20,
                    view.bottom};
    layout.backButton = {layout.table.right + 4, view.bottom - layout.rows * layout.lineHeight + 9, view.right - 4,
                         view.bottom - 4};
    if (request.viewMode == PlotViewMode::Member) layout.cursorX = layout.CursorXAt(position, entryLength);
    return layout;
}

}  // namespace bw
