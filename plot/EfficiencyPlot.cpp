/*
 * Draws each shown design entry as a straight line between its ends, coloured by the percentage
 * its design record holds for the chosen check, then the colour bar and its key. RecordWithKind
 * decides for both the plot and the tip text whether an entry has a value, so the two agree on
 * what exists. Label and key drawing measure text with the font selected on the target, so a font
 * must be selected before they measure. Scope objects undo clip, pen and font changes, which makes
 * the order of the blocks matter.
 */
#include "plot/EfficiencyPlot.h"

#include <algorithm>

#include "core/numbers/UtilisationPercent.h"
#include "core/strings/StringLists.h"
#include "graphics/Colours.h"
#include "graphics/DrawScopes.h"
#include "graphics/FontTable.h"
#include "graphics/ViewState.h"
#include "model/design/DesignEntries.h"
#include "model/records/FrameModel.h"
#include "plot/OverlayValues.h"
#include "plot/PlotState.h"
#include "resources/StringIds.h"
#include "results/ResultKeyNames.h"
#include "results/ResultsStore.h"
#include "views/DrawHelpers.h"

namespace bw {

namespace {

constexpr int kFullEfficiency = 100;
// The entries' lines are drawn at least this wide, so that their colour reads.
constexpr int kMinimumLineWidth = 2;

// The record of entry position p when it holds a value of the kind, else none.
const TDesignRecord* RecordWithKind(const TFrameModel& model, int p, int kind) {
    // The design data are found through the entry's representative member, whose slot is 0 or less
    // when it has none. The bit test comes last and keeps callers from reading a percentage that
    // was not recorded for this kind.
    if (p < 1 || p > model.DesignEntries.Count()) return nullptr;
    const int slot = model.DesignData.SlotOf(TDesignEntries(model).RepresentativeMember(p));
    if (slot <= 0) return nullptr;
    const TDesignRecord& record = model.DesignData.Records.At(slot);
    return TestBit32(record.RecordedChecks, kind) ? &record : nullptr;
}

// One hidden member hides the whole entry, since its line spans all of them. An entry without
// members is refused first, because the loop alone would pass it.
bool EntryShown(const TPlotDrawing& drawing, int p) {
    const TIntList members = TDesignEntries(drawing.model).Members(p);
    if (members.Count() == 0) return false;
    for (int32_t m : members)
        if (!drawing.MemberShown(m)) return false;
    return true;
}

// The value on its own erased box, centred across the midpoint and hanging below it; a
// check that could not be worked out is named, not numbered.
void DrawEfficiencyLabel(TDrawTarget& dc, const TIntPoint& middle, int percent, const TNumericsFormat& numbers) {
    const TTextMetrics metrics = dc.GetTextMetrics();
    const std::string text = IsUnworkedPercent(percent) ? GetStrMenuText(texts::EfficiencyTexts::Incomplete)
                                                        : FormatNumberTrimmed(percent, numbers);
    const int width = dc.GetTextWidth(text);
    // Text is placed by its baseline, so the ascent is added to hang it from the midpoint. At
    // (200, 100) with width 30, ascent 12 and descent 3, the box spans 185 to 215 and 100 to 115,
    // with the baseline at 112.
    const int left = middle.x - width / 2;
    dc.EraseRect({left, middle.y, left + width, middle.y + metrics.ascent + metrics.descent});
    dc.DrawTextAt(left, middle.y + metrics.ascent, text);
}

}  // namespace

TColour EfficiencyColour(int percent) {
    // Exactly 100 still takes the high end of the scale; 101 is the first to take the separate
    // colour.
    if (percent > kFullEfficiency) return kEfficiencyOverColour;
    // Dividing by a double keeps the fraction, so 50 gives 0.5 where integer division would give
    // 0. Values below zero clamp to the low colour.
    return InterpolateColourHue(kEfficiencyLowColour, kEfficiencyHighColour,
                                std::clamp(percent / double(kFullEfficiency), 0.0, 1.0));
}

void DrawEfficiencyPlot(const TPlotDrawing& drawing, TDrawTarget& dc, const TViewState& view,
                        const TEfficiencyShown& shown) {
    // Without static results nothing is drawn, not even the bar.
    if (drawing.store.IsFamilyPresent(ResultFamily::Static) == 0) return;
    const TFrameModel& model = drawing.model;
    {
        // The clip belongs to this block alone, so it is lifted before the bar and key are drawn.
        const TContextClipScope clip(dc, view.ViewRect(), TContextClipScope::kIntersect);
        const TDrawSnapshotScope saved(dc);
        const TSelectedFont font(dc, DefaultFontSpec());
        const int width = std::max(kMinimumLineWidth, drawing.plot.PlotLineThickness);
        const bool labels = drawing.flags.plotValues != 0;
        // With design data off the loop body never runs, yet the bar and key still appear.
        for (int p = 1; model.DesignDataOn != 0 && p <= model.DesignEntries.Count(); ++p) {
            const TDesignRecord* record = RecordWithKind(model, p, shown.kind);
            if (!record || !EntryShown(drawing, p)) continue;
            const int percent = record->Efficiency[static_cast<std::size_t>(shown.kind)];
            TIntPoint a = view.ProjectToScreen(TDesignEntries(model).EndPoint(p, 1));
            TIntPoint b = view.ProjectToScreen(TDesignEntries(model).EndPoint(p, 2));
            a = {a.x - 1, a.y - 1};
            b = {b.x - 1, b.y - 1};
            // SetPen is given no colour, so the line's colour is set through the text colour
            // first. The label needs its own colour afterwards, and the next entry sets both
            // again.
            dc.SetTextColour(EfficiencyColour(percent));
            dc.SetPen(kPenSolid, width, kPenStyleKind);
            dc.MoveTo(a.x, a.y);
            dc.LineTo(b.x, b.y);
            if (!labels) continue;
            dc.SetTextColour(kEfficiencyTextColour);
            DrawEfficiencyLabel(dc, {(a.x + b.x) / 2, (a.y + b.y) / 2}, percent, drawing.numbers);
        }
    }
    const TIntRect bar = PlotDrawingRect(dc, view.ViewRect());
    DrawColourBar(dc, kEfficiencyLowColour, kEfficiencyHighColour, bar);
    {
        // The gradient covers only 0 to 100, so a line in the over-limit colour along the bar's
        // top stands for everything above. The snapshot keeps that pen and colour from reaching
        // the key.
        const TDrawSnapshotScope saved(dc);
        dc.SetTextColour(kEfficiencyOverColour);
        dc.SetPen(kPenSolid, 1, kPenStyleKind);
        dc.MoveTo(bar.left + 1, bar.top + 1);
        dc.LineTo(bar.right - 2, bar.top + 1);
    }
    DrawEfficiencyKey(dc, bar, shown.kindName);
}

// The result starts with a colon so that it can follow a name, and is empty when there is nothing
// to tell. The kind is checked here because it becomes an array index.
std::string EfficiencyTipText(const TFrameModel& model, int member, int kind) {
    const TIntList& entryOf = model.DesignEntries.MemberEntry;
    if (model.DesignDataOn == 0 || member < 1 || member > entryOf.Count() || kind < 0 ||
        kind >= TDesignRecord::kCheckKinds)
        return {};
    // A member whose entry position is below 1 belongs to no entry here and falls out inside
    // RecordWithKind.
    const TDesignRecord* record = RecordWithKind(model, entryOf.At(member), kind);
    if (!record) return {};
    const int percent = record->Efficiency[static_cast<std::size_t>(kind)];
    std::string text = ": " + (IsUnworkedPercent(percent) ? GetStrMenuText(texts::EfficiencyTexts::Incomplete)
                                                          : std::to_string(percent) +
                                                                GetStrMenuText(texts::PlotWindowTexts::Efficient));
    int subKind = 0, index = 0;
    // The governing case is optional: when none is found the text ends after the percentage. Kind
    // 0 in the key means a static case, and the sub-kind tells linear from nonlinear.
    if (record->GetGoverningCase(kind, model.LoadCases.Count(), subKind, index))
        text += ", " + GetResultKeyName(model, ResultKey{0, subKind, index}, false);
    return text;
}

void DrawEfficiencyKey(TDrawTarget& dc, const TIntRect& bar, const std::string& kindName) {
    const TDrawSnapshotScope saved(dc);
    const TSelectedFont font(dc, DefaultFontSpec());
    dc.SetTextColour(kEfficiencyTextColour);
    const TTextMetrics metrics = dc.GetTextMetrics();
    const auto endingAtBar = [&](const std::string& text, int baseline) {
        dc.DrawTextAt(bar.left - 1 - dc.GetTextWidth(text), baseline, text);
    };
    // Adding the ascent puts the top of this text level with the bar's top, while the "0" below
    // rests its baseline on the bar's bottom.
    endingAtBar("100%", bar.top + metrics.ascent);
    const std::string efficiency = GetStrMenuText(texts::ReportTexts::Efficiency);
    // Both names share a column as wide as the longer one, ending one pixel left of the bar. For
    // widths 80 and 50, the kind name starts 81 pixels left of the bar and the other 66, which
    // centres it with 15 pixels on either side.
    const int column = std::max(dc.GetTextWidth(kindName), dc.GetTextWidth(efficiency));
    const int line = metrics.ascent + metrics.descent + metrics.externalLeading;
    const int middle = (bar.top + bar.bottom) / 2;
    dc.DrawTextAt(bar.left - column - 1, middle - line / 2, kindName);
    dc.DrawTextAt(bar.left - (column + dc.GetTextWidth(efficiency)) / 2 - 1, middle + line / 2 + 1, efficiency);
    endingAtBar("0", bar.bottom);
}

}  // namespace bw
