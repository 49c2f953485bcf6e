// Page rectangles in twips, page-setup units and printer pixels, and the page context
// of a print hook on a device that reports what a printer would.
#include <gtest/gtest.h>

#include <vector>

#include "print/PageUnits.h"
#include "print/PrintPage.h"
#include "print/PrinterSettings.h"

namespace bw {
namespace {

TEST(PageUnits, RoundingToTensTakesHalvesAwayFromZero) {
    const struct {
        int in, out;
    } cases[] = {{1234, 1230}, {1235, 1240}, {-1235, -1240}, {-1234, -1230}, {0, 0}, {5, 10}, {-5, -10}, {4, 0}};
    for (const auto& c : cases) {
        TIntRect r{c.in, c.in, c.in, c.in};
        RoundRectToTens(r);
        EXPECT_EQ(r, (TIntRect{c.out, c.out, c.out, c.out})) << c.in;
    }
}

TEST(PageUnits, TwipsAndPageSetupUnitsConvertBothWays) {
    TIntRect half{720, 720, 720, 720};
    TwipsToPageSetupUnits(half, false);
    EXPECT_EQ(half, (TIntRect{500, 500, 500, 500}));  // thousandths of an inch
    half = {720, 720, 720, 720};
    TwipsToPageSetupUnits(half, true);
    EXPECT_EQ(half, (TIntRect{1270, 1270, 1270, 1270}));  // hundredths of a millimetre

    // 1234 is taken as 1230 hundredths of a millimetre first: 1230 x 1440 / 2540 = 697.3.
    TIntRect dialog{1234, 1234, 1234, 1234};
    PageSetupUnitsToTwips(dialog, true);
    EXPECT_EQ(dialog, (TIntRect{697, 697, 697, 697}));
    TIntRect inches{500, 1000, 8500, 11000};
    PageSetupUnitsToTwips(inches, false);
    EXPECT_EQ(inches, (TIntRect{720, 1440, 12240, 15840}));
}

TEST(PageUnits, ScalingPerAxisKeepsTheAxesApart) {
    TIntRect r{100, 200, 300, 400};
    ScaleRectXY(r, 3, 2, 1, 4);
    EXPECT_EQ(r, (TIntRect{150, 50, 450, 100}));
}

// A printer as the print layer reports it, and the calls the page context makes on it.
class FakePrinter : public plat::PrintDevice {
public:
    bool IsPrinting() const override { return printing; }
    plat::PrinterMetrics Metrics() const override { return metrics; }
    plat::PrintMapping Mapping() const override { return mapping; }
    void SetMapping(const plat::PrintMapping& m) override { mapping = m; }
    void DrawDottedFrame(const plat::PrintRect& r) override { frames.push_back(r); }

    bool printing = true;
    plat::PrinterMetrics metrics;
    plat::PrintMapping mapping;
    std::vector<plat::PrintRect> frames;
};

FakePrinter A4At300Dpi(int offsetX, int offsetY) {
    FakePrinter p;
    p.metrics = {300, 300, 2480, 3508, 2480 - 2 * offsetX, 3508 - 2 * offsetY, offsetX, offsetY};
    return p;
}

TEST(PrintPage, WithoutJobOrDeviceEverythingIsEmptyAndNothingChanges) {
    const TPrinterSettings settings = DefaultPrinterSettings(true);
    TPrintPage page(nullptr, nullptr, &settings);
    EXPECT_EQ(page.GetPhysicalPageRect(), TIntRect{});
    EXPECT_EQ(page.GetPrintableRect(), TIntRect{});
    EXPECT_EQ(page.GetMarginRect(), TIntRect{});
    EXPECT_EQ(page.GetDrawRect(), TIntRect{});
    EXPECT_EQ(page.GetCurrentPage(), 0);
    EXPECT_FALSE(page.IsPreview());
    page.SetPageRange(1, 3);
    page.PrepareDC();
    page.DrawPageFrame();

    // A screen device keeps its own mapping.
    FakePrinter screen = A4At300Dpi(50, 60);
    screen.printing = false;
    screen.mapping.viewportOrg = {7, 9};
    TPrintPage onScreen(nullptr, &screen, &settings);
    onScreen.PrepareDC();
    EXPECT_EQ(screen.mapping.viewportOrg, (plat::PrintPoint{7, 9}));
}

TEST(PrintPage, TheOriginIsTheSheetsCornerWhateverThePrintableOffset) {
    const TPrinterSettings settings = DefaultPrinterSettings(true);
    for (const auto [ox, oy] : {std::pair{0, 0}, std::pair{50, 75}, std::pair{118, 0}}) {
        FakePrinter printer = A4At300Dpi(ox, oy);
        plat::PrintInfo info;
        TPrintPage page(&info, &printer, &settings);
        page.PrepareDC();
        EXPECT_EQ(printer.mapping.viewportOrg, (plat::PrintPoint{-ox, -oy}));
        // Half an inch at 300 dpi from every edge of the A4 sheet (11904 x 16836 twips).
        EXPECT_EQ(page.SetDrawRectToMargins(), (TIntRect{150, 150, 2480 - 150, 3508 - 150})) << ox << "," << oy;
        EXPECT_EQ(page.GetDrawRect(), (TIntRect{150, 150, 2330, 3358}));
        EXPECT_EQ(page.GetPhysicalPageRect(), (TIntRect{0, 0, 2480, 3508}));
        EXPECT_EQ(page.SetDrawRectToPhysicalOffset(), (TIntRect{150 - ox, 150 - oy, 2330 - ox, 3358 - oy}));
    }
}

class Pages : public TPrintTarget {
public:
    void OnPrint(plat::PrintDevice&, plat::PrintInfo&) override {}
};

TEST(PrintPage, TheDialogsRangeFollowsThePageCountAndPreviewShowsOnePage) {
    Pages never;
    EXPECT_EQ(never.GetPageCount(), 1);  // a count never set, or set to 0, reads as 1
    never.SetPageCount(-3);
    EXPECT_EQ(never.GetPageCount(), 1);

    Pages five;
    five.SetPageCount(5);
    plat::PrintInfo job;
    ASSERT_TRUE(five.OnPreparePrinting(job));
    EXPECT_EQ(job.dialog.minPage, 1);
    EXPECT_EQ(job.dialog.maxPage, 5);
    EXPECT_TRUE(job.dialog.noSelection);
    EXPECT_FALSE(job.dialog.noPageNums);

    plat::PrintInfo preview;
    preview.preview = true;
    TPrintPage page(&preview, nullptr, nullptr);
    page.SetUpPrintInfo(five);
    EXPECT_EQ(preview.dialog.maxPage, 1);
    EXPECT_EQ(five.GetPageCount(), 1);
    EXPECT_EQ(preview.numPreviewPages, 1);

    // An empty or reversed range is not taken.
    page.SetPageRange(0, 4);
    page.SetPageRange(3, 2);
    EXPECT_EQ(preview.dialog.minPage, 1);
    EXPECT_EQ(preview.dialog.maxPage, 1);

    // Preparation ends with the job's own preparation, whose refusal ends the job.
    plat::PrintInfo refused;
    refused.doPreparePrinting = [](plat::PrintInfo&) { return false; };
    EXPECT_FALSE(five.OnPreparePrinting(refused));
}

TEST(PrintPage, ThePageFrameIsDrawnInPreviewOnly) {
    FakePrinter printer = A4At300Dpi(0, 0);
    for (bool preview : {false, true}) {
        plat::PrintInfo info;
        info.preview = preview;
        info.drawRect = {10, 20, 30, 40};
        TPrintPage(&info, &printer, nullptr).DrawPageFrame();
    }
    ASSERT_EQ(printer.frames.size(), 1u);
    EXPECT_EQ(printer.frames[0], (plat::PrintRect{10, 20, 30, 40}));
}

}  // namespace
}  // namespace bw
