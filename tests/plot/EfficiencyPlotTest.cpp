// The efficiency plot over the analysed portal: each entry's line in the colour of its
// recorded efficiency, the colour bar and its key, the value labels, and nothing at all
// without static results.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "model/design/DesignData.h"
#include "model/design/DesignEntries.h"
#include "plot/EfficiencyPlot.h"
#include "plot/OverlayValues.h"
#include "tests/plot/PortalPlotFixture.h"

namespace bw {
namespace {

using namespace test;
using Kind = TDrawOp::Kind;

constexpr int kOverall = 0;
constexpr int kTension = 7;

// Within one device step of each channel.
void ExpectColour(const TColour& actual, int red, int green, int blue) {
    EXPECT_LE(std::abs(actual.red - red), 0x100) << actual.red;
    EXPECT_LE(std::abs(actual.green - green), 0x100) << actual.green;
    EXPECT_LE(std::abs(actual.blue - blue), 0x100) << actual.blue;
}

class EfficiencyPlot : public PortalPlotFixture {
protected:
    void SetUp() override {
        PortalPlotFixture::SetUp();
        model.EnableDesignData(1);
        model.DesignEntries.Build(model.Members, model.DesignMembers);
    }

    void Record(int entry, int kind, int percent) {
        TDesignRecord* record = model.DesignData.EntryRecord(sections, entry);
        ASSERT_NE(record, nullptr);
        record->Efficiency[static_cast<std::size_t>(kind)] = static_cast<int16_t>(percent);
        record->RecordedChecks = SetBit32(record->RecordedChecks, kind, true);
    }

    void Draw(int kind, const std::string& name) {
        dc.ops.clear();
        DrawEfficiencyPlot(drawing, dc, view, {kind, name});
    }

    TIntRect Bar() const { return PlotDrawingRect(dc, view.ViewRect()); }

    // The line drawn through entry p's middle; none when no line is.
    std::optional<TDrawOp> LineOf(int p) const {
        const TIntPoint a = view.ProjectToScreen(TDesignEntries(model).EndPoint(p, 1));
        const TIntPoint b = view.ProjectToScreen(TDesignEntries(model).EndPoint(p, 2));
        const int mx = (a.x + b.x) / 2, my = (a.y + b.y) / 2;
        for (const TDrawOp& op : OfKind(dc.ops, Kind::Line)) {
            const TIntPoint& c = op.points.front();
            const TIntPoint& d = op.points.back();
            if (std::abs((c.x + d.x) / 2 - mx) <= 3 && std::abs((c.y + d.y) / 2 - my) <= 3) return op;
        }
        return std::nullopt;
    }

    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const TDrawOp& op : OfKind(dc.ops, Kind::Text)) texts.push_back(op.text);
        return texts;
    }
};

TEST_F(EfficiencyPlot, ColoursRunFromBlueThroughGreenToOrangeAndRedAbove) {
    ExpectColour(EfficiencyColour(0), 0, 0, 0xFFFF);
    ExpectColour(EfficiencyColour(-20), 0, 0, 0xFFFF);
    // Hue 135 degrees, half way from blue's 240 to orange's 30.
    ExpectColour(EfficiencyColour(50), 0, 0xFFFF, 0x3FFF);
    ExpectColour(EfficiencyColour(100), 0xFFFF, 0x7FFF, 0);
    ExpectColour(EfficiencyColour(101), 0xFFFF, 0, 0);

    Record(1, kOverall, 100);
    Record(2, kOverall, 101);
    Record(3, kOverall, 50);
    Draw(kOverall, "Overall");
    const std::optional<TDrawOp> full = LineOf(1), over = LineOf(2), half = LineOf(3);
    ASSERT_TRUE(full && over && half);
    ExpectColour(full->colours.foreground, 0xFFFF, 0x7FFF, 0);
    ExpectColour(over->colours.foreground, 0xFFFF, 0, 0);
    ExpectColour(half->colours.foreground, 0, 0xFFFF, 0x3FFF);
    // From end 1 to end 2, one pixel up and to the left of the ends.
    const TIntPoint a = view.ProjectToScreen(TDesignEntries(model).EndPoint(1, 1));
    EXPECT_LE(std::abs(full->points.front().x - (a.x - 1)), 1);
    EXPECT_LE(std::abs(full->points.front().y - (a.y - 1)), 1);
}

TEST_F(EfficiencyPlot, OnlyEntriesWithTheShownKindRecordedAreDrawn) {
    Record(1, kTension, 40);
    Record(2, kOverall, 80);  // a record, but not of the kind
    Draw(kTension, "Tension");
    EXPECT_TRUE(LineOf(1));
    EXPECT_FALSE(LineOf(2));
    EXPECT_FALSE(LineOf(3)) << "no record at all";
}

TEST_F(EfficiencyPlot, TheKeyNamesTheKindBesideTheBar) {
    Record(1, kOverall, 85);
    flags.plotValues = 0;
    Draw(kOverall, "Overall");
    EXPECT_EQ(Texts(), (std::vector<std::string>{"100%", "Overall", "Efficiency", "0"}));
    const TIntRect bar = Bar();
    for (const TDrawOp& op : OfKind(dc.ops, Kind::Text)) EXPECT_LT(op.points.front().x, bar.left) << op.text;
    EXPECT_FALSE(OfKind(dc.ops, Kind::FillRectColour).empty()) << "the colour bar";
    // The bar's top edge in the over colour.
    int topEdges = 0;
    for (const TDrawOp& op : OfKind(dc.ops, Kind::Line)) {
        if (op.points.front().y != bar.top + 1) continue;
        ++topEdges;
        EXPECT_EQ(op.points.front().x, bar.left + 1);
        EXPECT_EQ(op.points.back().x, bar.right - 2);
        ExpectColour(op.colours.foreground, 0xFFFF, 0, 0);
    }
    EXPECT_EQ(topEdges, 1);
}

TEST_F(EfficiencyPlot, LabelsWriteEachPercentAtItsEntrysMiddle) {
    Record(1, kOverall, 85);
    Record(2, kTension, 3);
    Record(2, kOverall, 120);
    flags.plotValues = 1;
    Draw(kOverall, "Overall");
    const std::vector<std::string> texts = Texts();
    // The values first, as they read in the sheets (no scaling of any kind).
    ASSERT_EQ(texts.size(), 6u);
    EXPECT_EQ(texts[0], "85");
    EXPECT_EQ(texts[1], "120");
    const TIntPoint a = view.ProjectToScreen(TDesignEntries(model).EndPoint(1, 1));
    const TIntPoint b = view.ProjectToScreen(TDesignEntries(model).EndPoint(1, 2));
    const TDrawOp label = OfKind(dc.ops, Kind::Text).front();
    EXPECT_LE(std::abs(label.points.front().x + dc.GetTextWidth("85") / 2 - ((a.x + b.x) / 2 - 1)), 1);
    EXPECT_GT(label.points.front().y, (a.y + b.y) / 2 - 1) << "on the baseline below the middle";
    EXPECT_EQ(OfKind(dc.ops, Kind::EraseRect).size(), 2u) << "each value on its own box";
}

// A check that could not be worked out is drawn red and named, not numbered.
TEST_F(EfficiencyPlot, AnIncompleteCheckIsRedAndNamed) {
    Record(1, kOverall, 32767);
    flags.plotValues = 1;
    Draw(kOverall, "Overall");
    const std::optional<TDrawOp> line = LineOf(1);
    ASSERT_TRUE(line.has_value());
    ExpectColour(line->colours.foreground, 0xFFFF, 0, 0);
    ASSERT_FALSE(Texts().empty());
    EXPECT_EQ(Texts().front(), "Incomplete");
}

TEST_F(EfficiencyPlot, WithoutStaticResultsNothingIsDrawn) {
    Record(1, kOverall, 85);
    store.SetFamilyPresent(ResultFamily::Static, 0);
    Draw(kOverall, "Overall");
    EXPECT_TRUE(dc.ops.empty());
}

}  // namespace
}  // namespace bw
