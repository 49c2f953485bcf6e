// The member diagram pages: which pages print and in what order, their heading, the
// slots of the page, kinds switched off, and printed pages read back from a PDF against
// the hand-worked moment, shear and stresses of simply supported beams; the Print
// dialog's diagrams choice makes them.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/strings/StringLists.h"
#include "core/units/Units.h"
#include "mechanics/geometry/MemberTexts.h"
#include "mechanics/results/ResultQuantities.h"
#include "platform/qt/QtPrinting.h"
#include "print/PrinterSettings.h"
#include "print/ui/DiagramReport.h"
#include "print/ui/PrintListView.h"
#include "print/ui/PrintSummary.h"
#include "resources/StringIds.h"
#include "tests/analysis/AnalysisFixture.h"
#include "tests/support/DisplayUnits.h"
#include "tests/support/ListingRecorder.h"
#include "tests/support/PdfProbe.h"
#include "tests/support/QtTestApplication.h"

namespace bw {
namespace {

TEST(DiagramKinds, EachKindDrawsItsQuantityAndOtherKindsNone) {
    const struct {
        int kind;
        int quantity;
        const char* name;
    } cases[] = {{1, 6, "Mz'"},           {2, 5, "My'"},           {3, 2, "Vy'"},
                 {4, 3, "Vz'"},           {5, 1, "Px'"},           {6, 4, "Tx'"},
                 {7, 13, "Sbz' top"},     {8, 14, "Sbz' bot"},     {9, 11, "Sby' left"},
                 {10, 12, "Sby' right"},  {11, 8, "Sy'"},          {12, 9, "Sz'"},
                 {13, 7, "Sx'"},          {14, 17, "Sx'+Sbz' top"}, {15, 18, "Sx'+Sbz' bot"},
                 {16, 15, "Sx'+Sby' left"}, {17, 16, "Sx'+Sby' right"}, {18, 20, "dy'"},
                 {19, 21, "dz'"},         {0, 0, ""},              {20, 0, ""},
                 {-1, 0, ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(GetActionFromDiag(c.kind), c.quantity) << c.kind;
        EXPECT_EQ(ResultQuantityName(GetActionFromDiag(c.kind)), c.name) << c.kind;
    }
}

TEST(DiagramSlots, TwoColumnsOfRowsAcrossTheArea) {
    // Worked by hand: an area 1001 wide and 1013 high at (100, 200). Half is 500, a slot
    // 500 x 19 / 20 = 475 wide; ten rows of 1013 / 10 = 101. The right column runs from
    // 100 + 1000 - 475 = 625 to the area's edge, 1101.
    const TIntRect area{100, 200, 1101, 1213};
    const std::vector<TIntRect> slots = LayOutDiagramSlots(area, 19);
    ASSERT_EQ(slots.size(), 19u);
    const struct {
        int k;
        TIntRect rect;
    } cases[] = {{1, {100, 200, 575, 301}},   {2, {625, 200, 1101, 301}},  {3, {100, 301, 575, 402}},
                 {10, {625, 604, 1101, 705}}, {18, {625, 1008, 1101, 1109}}, {19, {100, 1109, 575, 1210}}};
    for (const auto& c : cases) EXPECT_EQ(slots[static_cast<size_t>(c.k - 1)], c.rect) << c.k;

    // The width rounds: half 501 gives 501 x 19 / 20 = 475.95, so 476. Three slots make
    // two rows of 100 / 2.
    const std::vector<TIntRect> three = LayOutDiagramSlots({0, 0, 1003, 100}, 3);
    ASSERT_EQ(three.size(), 3u);
    EXPECT_EQ(three[0], (TIntRect{0, 0, 476, 50}));
    EXPECT_EQ(three[1], (TIntRect{1002 - 476, 0, 1003, 50}));
    EXPECT_EQ(three[2], (TIntRect{0, 50, 476, 100}));
    EXPECT_TRUE(LayOutDiagramSlots(area, 0).empty());
}

// Three simply supported beams 6 m long across global X, 2 m apart, each pinned at its
// first end and on a roller at its second: case 1 "Roof load" 4 kN/m down on every beam,
// case 2 "Plant" 2 kN/m, and case 3 "Wind", added after the analysis and so without
// results. Forces in kN, moments in kN-m.
class DiagramReportTest : public test::AnalysisTest {
protected:
    static constexpr double kSpan = 6.0;
    static constexpr double kRoofLoad = 4000.0;  // N/m

    void SetUp() override {
        test::AnalysisTest::SetUp();
        test::TestApp();
        InitUnits();
        SetUnitSet(2);
        ASSERT_TRUE(test::UseDisplayUnit(kForceUnits, 1e-3));
        ASSERT_TRUE(test::UseDisplayUnit(kMomentUnits, 1e-3));
        ASSERT_TRUE(test::UseDisplayUnit(kStressUnits, 1e-6));
        // A section 300 deep and 150 wide: Ix / 150 mm and Iy / 75 mm on its faces.
        TSection& section = sections.GetGroup(1).Section(1);
        for (int p : {kPropZxt, kPropZxb}) section.SetField(p, Property(kPropIx) / 0.15);
        for (int p : {kPropZyl, kPropZyr}) section.SetField(p, Property(kPropIy) / 0.075);
        for (int b = 0; b < 3; ++b) {
            const int a = Joint(0, 0, 2.0 * b), c = Joint(kSpan, 0, 2.0 * b);
            Member(a, c);
            Restrain(a, {1, 1, 1, 1, 0, 0});
            Restrain(c, {0, 1, 1, 0, 0, 0});
        }
        const char* names[] = {"Roof load", "Plant"};
        const double loads[] = {kRoofLoad, kRoofLoad / 2};
        for (int i = 0; i < 2; ++i) {
            const int c = Case(names[i]);
            for (int m = 1; m <= 3; ++m) MemberLoad(c, m, kGlobalYUniform, 0, 0, -loads[i], -loads[i]);
        }
        ASSERT_EQ(Analyse(), 0);
        Case("Wind");
        keys = PrintResultKeys(model, store);
        options.report = false;
        options.SelectSlot(1, false);
    }
    void TearDown() override {
        ResultDisplayPreferences() = {};
        InitUnits();
    }

    // A case of that name; its number.
    int Case(const char* name) {
        const int c = AddCase();
        model.LoadCases.Case(c).Name = name;
        return c;
    }
    int CaseNumber(const char* name) const {
        for (int c = 1; c <= model.LoadCases.Count(); ++c)
            if (model.LoadCases.Case(c).Name == name) return c;
        return 0;
    }
    void SelectMembers(const std::vector<int>& members) {
        for (int m = 1; m <= model.Members.Count(); ++m) SetSelectionBit({&model.Members.At(m).SetBits, 1}, 1, false);
        for (int m : members) SetSelectionBit({&model.Members.At(m).SetBits, 1}, 1, true);
    }
    void SelectCases(const std::vector<const char*>& names) {
        for (int s = 1; s <= kPrintResultSlots; ++s) options.SelectSlot(s, false);
        for (const char* name : names) options.SelectSlot(CaseNumber(name), true);
    }
    TListingSource Source() { return {model, store, sections, numbers, options, keys, 1}; }

    // Uniform load along global Y, as the load sheets give it.
    static constexpr int kGlobalYUniform = 14;
    TNumericsFormat numbers;
    TPrintOptions options;
    std::vector<ResultKey> keys;
};

TEST_F(DiagramReportTest, APagePerSelectedMemberAndAnalysedCaseInMemberThenKeyOrder) {
    ASSERT_FALSE(store.IsResultAvailable({0, 0, CaseNumber("Wind")}));
    const int roof = CaseNumber("Roof load"), plant = CaseNumber("Plant");
    const struct {
        std::vector<int> members;
        std::vector<const char*> cases;
        std::vector<std::pair<int, int>> pages;  // member, case
    } cases[] = {
        {{1, 3}, {"Plant", "Roof load", "Wind"}, {{1, roof}, {1, plant}, {3, roof}, {3, plant}}},
        {{2}, {"Plant"}, {{2, plant}}},
        {{1, 2, 3}, {"Wind"}, {}},
        {{}, {"Roof load"}, {}},
    };
    for (const auto& c : cases) {
        SelectMembers(c.members);
        SelectCases(c.cases);
        TDiagramReport report(Source(), TPrinterSettings().font);
        const int written = test::LayOutOnA4(report.Writer());
        ASSERT_EQ(report.Pages().size(), c.pages.size()) << c.members.size();
        // The writer's pages are the list's; a list without pages still has its one page.
        EXPECT_EQ(written, std::max<int>(1, static_cast<int>(c.pages.size())));
        for (size_t i = 0; i < c.pages.size(); ++i) {
            const TDiagramPage& page = report.Pages()[i];
            EXPECT_EQ(page.member, c.pages[i].first) << i;
            EXPECT_EQ(page.key, (ResultKey{0, 0, c.pages[i].second})) << i;
            // The member's place among the selected ones.
            const int ordinal = static_cast<int>(std::find(c.members.begin(), c.members.end(), page.member) -
                                                 c.members.begin()) + 1;
            EXPECT_EQ(page.ordinal, ordinal) << i;
        }
    }
}

TEST_F(DiagramReportTest, TheHeadingNamesTheMemberWithoutItsLabelAndTheCase) {
    ASSERT_EQ(SetMemberLabel(model, 2, "Rafter", false), 1);
    const TDiagramReport report(Source(), TPrinterSettings().font);
    EXPECT_EQ(report.PageHeading({1, 2, {0, 0, CaseNumber("Roof load")}}), "Member 2 Case: Roof load");
    EXPECT_EQ(TDiagramReport::QuantityCaption(6), "Mz' (kN-m)");
    EXPECT_EQ(TDiagramReport::QuantityCaption(2), "Vy' (kN)");
}

TEST_F(DiagramReportTest, TheHeadingAndDiagramAreaFollowTheTextAreaAndItsLines) {
    SelectMembers({1});
    SelectCases({"Roof load"});
    TDiagramReport report(Source(), TPrinterSettings().font);
    test::LayOutOnA4(report.Writer());
    // The A4 sheet's text area: 300 to 2180 across, from 300 down to 3208 less the two
    // lines the writer keeps free at the foot.
    const int h = report.Writer().LineHeight();
    const int s = h + h / 20;
    const int bottom = 300 + 2908 - 2 * h;
    EXPECT_EQ(report.HeadingRect(), (TIntRect{300, 300 + 3 * s, 2180, 300 + 5 * s}));
    EXPECT_EQ(report.DiagramArea(), (TIntRect{300, 300 + 5 * s, 2180, bottom}));
    ASSERT_EQ(report.SlotCount(), 19);
    const int row = (bottom - 300 - 5 * s) / 10;
    EXPECT_EQ(report.Slot(1), (TIntRect{300, 300 + 5 * s, 300 + 893, 300 + 5 * s + row}));  // 940 x 19 / 20
    EXPECT_EQ(report.Slot(19), (TIntRect{300, 300 + 5 * s + 9 * row, 300 + 893, 300 + 5 * s + 10 * row}));
}

TEST_F(DiagramReportTest, TheDiagramsChoiceMakesTheDiagramPagesShownOneAtATime) {
    const struct {
        bool report;
        bool diagrams;
        bool twoPages;
        const char* title;
    } cases[] = {{false, true, false, "Braceworks Diagrams"}, {true, false, true, "Braceworks Summary"}};
    for (const auto& c : cases) {
        options.report = c.report;
        const TSummaryOutput output = MakeSummaryContent(Source(), TPrinterSettings().font);
        ASSERT_NE(output.content, nullptr);
        EXPECT_EQ(dynamic_cast<const TDiagramReport*>(output.content.get()) != nullptr, c.diagrams);
        EXPECT_EQ(output.twoPages, c.twoPages);
        EXPECT_EQ(GetStrMenuText(output.title), c.title);
    }
}

// The report laid out on an A4 image and page `page` drawn on another.
QImage DrawnPage(TDiagramReport& report, int page) {
    test::LayOutOnA4(report.Writer());
    QImage image(2480, 3508, QImage::Format_RGB32);
    image.setDotsPerMeterX(11811);
    image.setDotsPerMeterY(11811);
    image.fill(Qt::white);
    QPainter painter(&image);
    report.PrintPage(painter, page);
    painter.end();
    return image;
}

bool Blank(const QImage& image, const TIntRect& r) {
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (image.pixel(x, y) != QColor(Qt::white).rgb()) return false;
    return true;
}

bool Same(const QImage& a, const QImage& b, const TIntRect& r) {
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) return false;
    return true;
}

TEST_F(DiagramReportTest, KindsSwitchedOffLeaveTheirSlotsEmptyAndTheOthersInPlace) {
    SelectMembers({1});
    SelectCases({"Roof load"});
    TDiagramReport all(Source(), TPrinterSettings().font);
    const QImage full = DrawnPage(all, 1);
    for (int k = 1; k <= 19; ++k) EXPECT_FALSE(Blank(full, all.Slot(k))) << k;
    EXPECT_FALSE(Blank(full, all.HeadingRect()));

    for (int k : {2, 7, 19}) options.diagramKinds[static_cast<size_t>(k - 1)] = false;
    TDiagramReport some(Source(), TPrinterSettings().font);
    const QImage partial = DrawnPage(some, 1);
    for (int k = 1; k <= 19; ++k) {
        if (k == 2 || k == 7 || k == 19)
            EXPECT_TRUE(Blank(partial, some.Slot(k))) << k;
        else
            EXPECT_TRUE(Same(partial, full, some.Slot(k))) << k;
    }
    // No page beyond the list, nor before it.
    for (int page : {0, 2}) {
        TDiagramReport beyond(Source(), TPrinterSettings().font);
        EXPECT_TRUE(Blank(DrawnPage(beyond, page), {0, 0, 2480, 3508})) << page;
    }
}

TEST_F(DiagramReportTest, AStressThatIsNoNumberPrintsItsTextsWithoutAGraph) {
    // Without the top face's modulus its bending stress divides by nothing.
    sections.GetGroup(1).Section(1).SetField(kPropZxt, 0.0);
    SelectMembers({1});
    SelectCases({"Roof load"});
    TDiagramReport report(Source(), TPrinterSettings().font);
    const QImage page = DrawnPage(report, 1);
    const int line = report.Writer().LineHeight();
    // The middle half of a slot, above its two lines of texts, is where its graph lies.
    const auto graphPart = [&](int k) {
        const TIntRect& s = report.Slot(k);
        const int quarter = (s.right - s.left) / 4;
        return TIntRect{s.left + quarter, s.top + line, s.right - quarter, s.bottom - 2 * line};
    };
    EXPECT_TRUE(Blank(page, graphPart(7))) << "Sbz' top has no graph";
    EXPECT_FALSE(Blank(page, report.Slot(7))) << "but its texts";
    EXPECT_FALSE(Blank(page, graphPart(1))) << "Mz' keeps its graph";
    EXPECT_FALSE(Blank(page, graphPart(8))) << "so does the bottom face's stress";
}

class DiagramReportPdfTest : public DiagramReportTest {
protected:
    // Prints the report as the listing view prints it; the pages printed.
    int Print(std::unique_ptr<TListingContent> content) {
        QPrinter printer{QPrinter::HighResolution};
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(path));
        printer.setResolution(300);
        view.PrintContent(std::move(content));
        plat::PrintInfo info;
        if (!view.OnPreparePrinting(info)) return 0;
        info.dialog.maxPage = plat::kUnknownLastPage;
        return plat::qt::PrintPages(view, printer, info);
    }
    QString Text(int page) const {
        return test::PdfText(QString::fromStdString(path), page, page).value_or(QString());
    }
    test::TempDir dir;
    std::string path = dir.File("diagrams.pdf");
    TPrinterSettings settings;
    TPrintListViewBase view{&settings};
};

// The line above the first line that holds the caption, and where the caption's middle
// lies along it; an empty line when there is none.
std::pair<QString, double> LineAbove(const QString& page, const QString& caption) {
    const QStringList lines = page.split('\n');
    for (int i = 1; i < lines.size(); ++i) {
        const int at = static_cast<int>(lines[i].indexOf(caption));
        if (at >= 0) return {lines[i - 1], at + caption.size() / 2.0};
    }
    return {};
}

// The "Max ... Min ..." text under the graph whose caption it is, in the caption's column
// of the page's text as laid out; empty when there is none.
std::string ExtremesOf(const QString& page, const QString& caption) {
    const auto [line, centre] = LineAbove(page, caption);
    static const QRegularExpression extremes("Max \\S+ Min \\S+");
    std::string nearest;
    double distance = 1e9;
    for (auto it = extremes.globalMatch(line); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const double d = std::abs(m.capturedStart() + m.capturedLength() / 2.0 - centre);
        if (d < distance) {
            distance = d;
            nearest = m.captured().toStdString();
        }
    }
    return nearest;
}

TEST_F(DiagramReportPdfTest, PrintedPagesShowTheBeamsHandWorkedActionsAndStresses) {
    // w L^2 / 8 = 4 x 36 / 8 = 18 kN-m at mid-span and nothing at the ends; w L / 2 =
    // 12 kN of shear at each end, of opposite signs; 18 kN-m over Z = Ix / 150 mm =
    // 8e-4 m^3 is 22.5 MPa on the top and bottom faces. With the tension face on, the
    // sagging moment shows below zero, without it above; the top face is in compression,
    // shown above zero unless tension is positive.
    const struct {
        int tensionFace, tensionPositive;
        const char* moment;
        const char* top;
        const char* bottom;
    } cases[] = {{1, 0, "Max 0.000 Min -18.000", "Max 22.500 Min 0.000", "Max 0.000 Min -22.500"},
                 {0, 0, "Max 18.000 Min 0.000", "Max 22.500 Min 0.000", "Max 0.000 Min -22.500"},
                 {1, 1, "Max 0.000 Min -18.000", "Max 0.000 Min -22.500", "Max 22.500 Min 0.000"}};
    SelectMembers({1, 2});
    SelectCases({"Roof load"});
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "tension face " << c.tensionFace << ", positive " << c.tensionPositive);
        ResultDisplayPreferences().tensionFace = c.tensionFace;
        ResultDisplayPreferences().tensionPositive = c.tensionPositive;
        ASSERT_EQ(Print(std::make_unique<TDiagramReport>(Source(), settings.font)), 2);
        ASSERT_EQ(test::PdfPageCount(QString::fromStdString(path)), 2) << "pdfinfo (poppler-utils) could not read it";
        for (int page = 1; page <= 2; ++page) {
            const QString text = Text(page);
            EXPECT_TRUE(text.contains(QString("Member %1 Case: Roof load").arg(page))) << text.toStdString();
            EXPECT_EQ(ExtremesOf(text, "Mz' (kN-m)"), c.moment) << text.toStdString();
            EXPECT_EQ(ExtremesOf(text, "Vy' (kN)"), "Max 12.000 Min -12.000");
            // The end values flank them: end 1 at the slot's left, which is the line's start.
            EXPECT_TRUE(LineAbove(text, "Vy' (kN)").first.trimmed().startsWith("12.000 ")) << text.toStdString();
            EXPECT_TRUE(LineAbove(text, "Vy' (kN)").first.contains(QRegularExpression("Min -12\\.000 +-12\\.000 ")))
                << text.toStdString();
            EXPECT_EQ(ExtremesOf(text, "Px' (kN)"), "Max 0.000 Min 0.000");
            EXPECT_EQ(ExtremesOf(text, "Sbz' top (MPa)"), c.top);
            EXPECT_EQ(ExtremesOf(text, "Sbz' bot (MPa)"), c.bottom);
        }
    }
}

}  // namespace
}  // namespace bw
