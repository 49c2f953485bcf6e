#include "print/ui/DiagramReport.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "core/strings/StringLists.h"
#include "core/units/UnitConversion.h"
#include "graphics/DeviceUnits.h"
#include "graphics/ui/DrawContext.h"
#include "graphics/ui/QtDrawing.h"
#include "mechanics/design/ModelEntryValues.h"
#include "mechanics/geometry/MemberTexts.h"
#include "mechanics/results/ResultQuantities.h"
#include "model/records/FrameModel.h"
#include "model/records/ModelSelection.h"
#include "platform/SystemInfo.h"
#include "plot/MemberView.h"
#include "plot/graph/Graph.h"
#include "resources/StringIds.h"
#include "results/ResultKeyNames.h"

namespace bw {

namespace {

// The margin round each graph, in points.
constexpr int kGraphMarginPoints = 5;
// What the graph keeps above its plot, in points, besides half a line.
constexpr int kGraphTopPoints = 3;
// Far more than any range of doubles needs.
constexpr int kMostDoublings = 64;
// The narrowest room beside the graph for an end joint's number.
constexpr const char* kEndTextSample = "abc";

// The slots' columns are this share of half the area; the rest is the gap between them.
constexpr int kSlotWidthShare = 19;
constexpr int kSlotWidthParts = 20;

// Diagram kinds 1..19 and the result quantities they draw.
constexpr int kDiagramQuantities[kPrintDiagramKinds] = {6,  5,  2,  3,  1,  4,  13, 14, 11, 12,
                                                        8,  9,  7,  17, 18, 15, 16, 20, 21};

bool Overlap(const TIntRect& a, const TIntRect& b) {
    const TIntRect common = IntersectRects(a, b);
    return common.right > common.left && common.bottom > common.top;
}

// The member's values at its points, as the graph reads them in display units.
class TDiagramPoints : public TGraphDataSource {
public:
    TDiagramPoints(const std::vector<double>& stations, const std::vector<double>& values, int quantity)
        : stations_(stations), values_(values), quantity_(quantity) {}
    int Count() const { return static_cast<int>(values_.size()); }
    double FirstX() const { return LengthToUser(stations_.front()); }
    double LastX() const { return LengthToUser(stations_.back()); }
    void GetPoint(int /*series*/, int index, double& x, double& y) const override {
        x = y = 0.0;
        if (index < 1 || index > static_cast<int>(values_.size())) return;
        x = LengthToUser(stations_[static_cast<size_t>(index - 1)]);
        y = ResultValueToUser(quantity_, values_[static_cast<size_t>(index - 1)]);
    }

private:
    const std::vector<double>& stations_;
    const std::vector<double>& values_;
    int quantity_;
};

// Ticks far enough apart for their labels not to run into each other in a small slot:
// the automatic step, doubled until the labels fit the graph's height.
void SpaceTicks(TGraph& graph, TDrawTarget& dc, const TIntRect& rect, double lo, double hi) {
    const int h = graph.LineHeight();
    if (h <= 0 || !std::isfinite(lo) || !std::isfinite(hi)) return;
    const int room = rect.bottom - rect.top - PointsToPixelsX(&dc, kGraphTopPoints) - h / 2;
    const int most = std::max(2, room / h);
    double max = hi, min = lo, step = 0.0, first = 0.0;
    int count = 0;
    ComputeAxisTicks(max, min, count, step, first, true, true, false);
    if (count <= most || !(step > 0.0)) return;
    for (int doubled = 0; count > most && doubled < kMostDoublings; ++doubled) {
        step *= 2.0;
        count = static_cast<int>(std::ceil(max / step - 1e-9) - std::floor(min / step + 1e-9)) + 1;
    }
    graph.SetYStep(1, false, step, 0.0);
}

// Draws the graph of the points in the rectangle.
void DrawGraph(QPainter& painter, const TIntRect& rect, TDiagramPoints& points, const TFontSpec& font,
              const TNumericsFormat& numbers) {
    TDrawDevice device(painter);
    TDrawContext dc;
    if (!dc.Begin(&device, false)) return;
    dc.SetBackColour(GraphColour::White);
    TGraph graph(dc, rect, 0, points);
    graph.EnableCursor(false);
    graph.SetFont(font);
    graph.SetNumberFormat(numbers);
    graph.SetSeriesColours(0, GraphColour::White, GraphColour::White);
    const int series = graph.AddSeries(points.Count(), 1, 1, {});
    graph.SetSeriesStyle(GraphStyle::Area, series);
    graph.SetSeriesColours(series, GraphColour::Black, GraphColour::LightBackground);
    // The positions along the member need no axis: the end joints name its ends, and the
    // diagram spans the graph from one to the other.
    graph.ShowXAxis(false, 1);
    graph.SetXRange(1, false, points.FirstX(), points.LastX());
    SpaceTicks(graph, dc, rect, graph.Series(series).yMin, graph.Series(series).yMax);
    graph.DrawAtRect(rect);
    dc.End();
}

}  // namespace

int GetActionFromDiag(int kind) {
    if (kind < 1 || kind > kPrintDiagramKinds) return 0;
    return kDiagramQuantities[kind - 1];
}

std::vector<TIntRect> LayOutDiagramSlots(const TIntRect& area, int count) {
    std::vector<TIntRect> slots(static_cast<size_t>(std::max(count, 0)));
    const int rows = (count + 1) / 2;
    if (rows <= 0) return slots;
    const int rowHeight = (area.bottom - area.top) / rows;
    const int half = (area.right - area.left) / 2;
    const int width = plat::MulDiv(half, kSlotWidthShare, kSlotWidthParts);
    for (int k = 1; k <= count; ++k) {
        const int top = area.top + ((k + 1) / 2 - 1) * rowHeight;
        const bool left = k % 2 == 1;
        slots[static_cast<size_t>(k - 1)] = {left ? area.left : area.left + 2 * half - width, top,
                                             left ? area.left + width : area.right, top + rowHeight};
    }
    return slots;
}

TDiagramReport::TDiagramReport(const TListingSource& source, const TFontSpec& font)
    : source_(source),
      writer_(*this, font),
      font_(font),
      results_(source.model, source.store),
      actions_(source.model, source.sections, results_) {
    // The graphs take their size from the points, for the printer's resolution.
    font_.logFont.height = 0;
}

void TDiagramReport::StartPage(const QRect& /*text*/, int /*page*/) {
    for (int i = 0; i < 3; ++i) writer_.NewLine();
}

void TDiagramReport::Compose(TListingWriter& writer) {
    const TIntRect text = ui::FromQRect(writer.TextRect());
    const int step = writer.LineHeight() + writer.GetLineGap();
    heading_ = {text.left, text.top + 3 * step, text.right, text.top + 5 * step};
    area_ = {text.left, text.top + 5 * step, text.right, text.bottom};
    slots_ = LayOutDiagramSlots(area_, kPrintDiagramKinds);

    pages_.clear();
    const TFrameModel& model = source_.model;
    int ordinal = 0;
    for (int m = 1; m <= model.Members.Count(); ++m) {
        if (!TModelSelection(model).IsMemberInSet(m, source_.selectionSet)) continue;
        ++ordinal;
        for (const ResultKey& key : source_.keys)
            if (source_.options.KeySelected(key) && source_.store.IsResultAvailable(key))
                pages_.push_back({ordinal, m, key});
    }
    // The writer opened the first page; no page follows the last.
    for (size_t i = 1; i < pages_.size(); ++i) writer.NewPage();
}

std::string TDiagramReport::PageHeading(const TDiagramPage& page) const {
    return GetStrMenuText(texts::WindowTitleTexts::Member) + " " +
           MemberDisplayText(source_.model, page.member, false) + " " + GetStrMenuText(texts::WindowTitleTexts::Case) +
           " " + GetResultKeyName(source_.model, page.key, true);
}

std::string TDiagramReport::QuantityCaption(int quantity) {
    return ResultQuantityName(quantity) + " (" + ResultUnitText(quantity) + ")";
}

void TDiagramReport::PrintPage(QPainter& painter, int page) {
    if (page < 1 || page > static_cast<int>(pages_.size())) return;
    const TDiagramPage& entry = pages_[static_cast<size_t>(page - 1)];
    writer_.DrawOn(&painter);
    writer_.SetFontStyle(TListingWriter::kBold | TListingWriter::kUnderline, 2);
    writer_.DrawTextIn(PageHeading(entry), heading_, TListingWriter::kCentre);
    writer_.RestoreFont();
    for (int k = 1; k <= SlotCount(); ++k)
        if (source_.options.DiagramKind(k) && Overlap(Slot(k), area_))
            DrawDiagram(painter, entry.key, entry.member, GetActionFromDiag(k), Slot(k));
    writer_.DrawOn(nullptr);
}

void TDiagramReport::DrawDiagram(QPainter& painter, const ResultKey& key, int member, int quantity,
                                 const TIntRect& slot) {
    const TPickedEntry entry = PickedEntryOf(source_.model, -member);
    if (!entry.Exists()) return;
    const TJointList& joints = source_.model.Joints;
    const std::string end1 = joints.JointText(entry.end1, false);
    const std::string end2 = joints.JointText(entry.end2, false);
    const int margin = plat::PointsToPixels(kGraphMarginPoints, painter.device()->logicalDpiX());
    const int sample = writer_.TextWidth(kEndTextSample);
    const int line = writer_.LineHeight();
    const TIntRect graph{slot.left + margin + std::max(sample, writer_.TextWidth(end1)), slot.top + margin,
                         slot.right - margin - std::max(sample, writer_.TextWidth(end2)), slot.bottom - 2 * line};

    std::vector<double> stations(kDiagramPoints), values(kDiagramPoints, 0.0);
    for (int i = 0; i < kDiagramPoints; ++i) stations[static_cast<size_t>(i)] = entry.length * i / (kDiagramPoints - 1);
    DisplayValuesAlong(source_.model, actions_, key, entry.ref, quantity, stations, values);
    const double largest = *std::max_element(values.begin(), values.end());
    const double smallest = *std::min_element(values.begin(), values.end());

    // A value that is no number (a stress of a section without its modulus) has no place
    // on a graph: its texts say so.
    TDiagramPoints points(stations, values, quantity);
    if (std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); }))
        DrawGraph(painter, graph, points, font_, source_.numbers);
    // The end joints on either side of the graph, halfway down it.
    writer_.DrawTextIn(end1, {slot.left + margin, graph.top, graph.left, graph.bottom}, TListingWriter::kLeft);
    writer_.DrawTextIn(end2, {graph.right, graph.top, slot.right - margin, graph.bottom}, TListingWriter::kRight);

    const TNumericsFormat& numbers = source_.numbers;
    const TIntRect valueLine{slot.left, graph.bottom, slot.right, graph.bottom + line};
    writer_.DrawTextIn(FormatResultValue(quantity, values.front(), numbers), valueLine, TListingWriter::kLeft);
    writer_.DrawTextIn(GetStrMenuText(texts::General::Max) + " " + FormatResultValue(quantity, largest, numbers) + " " +
                           GetStrMenuText(texts::General::Min) + " " + FormatResultValue(quantity, smallest, numbers),
                       valueLine, TListingWriter::kCentre);
    writer_.DrawTextIn(FormatResultValue(quantity, values.back(), numbers), valueLine, TListingWriter::kRight);

    writer_.SetFontStyle(TListingWriter::kBold);
    writer_.DrawTextIn(QuantityCaption(quantity), {slot.left, valueLine.bottom, slot.right, slot.bottom},
                       TListingWriter::kCentre);
    writer_.RestoreFont();
}

}  // namespace bw
