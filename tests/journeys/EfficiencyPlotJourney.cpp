// The efficiency plot as a user reaches it: the analysed portal's design entries carry
// check results, the Plot window's right-button menu offers E&fficiency with the current
// code's check kinds (18 under AS4100, 12 once Design > Steel Code > ASD is chosen), "Overall"
// colours each entry by its efficiency with the colour bar and its key beside, and Find
// (Ctrl+F) with "Overall" > 90 selects the entries above 90 %.
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "design/DesignCode.h"
#include "graphics/RecordingContext.h"
#include "model/design/DesignData.h"
#include "model/design/DesignEntries.h"
#include "model/queries/MemberEnds.h"
#include "model/records/FrameModel.h"
#include "model/records/ModelSelection.h"
#include "plot/PlotState.h"
#include "plot/WindowState.h"
#include "resources/dialogs/DialogIds.h"
#include "document/ModelDocument.h"
#include "shell/ui/ChildFrame.h"
#include "shell/ui/PlotView.h"
#include "tests/journeys/PortalSteps.h"

namespace bw::journey {
namespace {

constexpr int kFrameWindow = 1, kPlotWindow = 5;

class EfficiencyPlotJourney : public PortalJourney {
protected:
    BWPlotView& Plot() const { return dynamic_cast<BWPlotView&>(View(kPlotWindow)); }
    TFrameModel& Model() const { return Document().Model(); }

    // The overall efficiency of entry p, as a check leaves it.
    void Record(int p, int percent) {
        TDesignRecord* record = Model().DesignData.EntryRecord(Document().Sections(), p);
        ASSERT_NE(record, nullptr);
        record->Efficiency[0] = static_cast<int16_t>(percent);
        record->RecordedChecks = SetBit32(record->RecordedChecks, 0, true);
    }
    QStringList EfficiencyItems() {
        return ContextMenuItems(View(kPlotWindow), {20, 20}, {"Efficiency"});
    }
    // The colour of the picture near entry p's middle that is farthest from grey.
    QColor EntryColour(const QImage& picture, int p) const {
        const QPoint a = OnScreen(kPlotWindow, TDesignEntries(Model()).EndPoint(p, 1));
        const QPoint b = OnScreen(kPlotWindow, TDesignEntries(Model()).EndPoint(p, 2));
        const QPoint middle = (a + b) / 2;
        QColor best;
        int bestSaturation = -1;
        for (int dx = -4; dx <= 4; ++dx)
            for (int dy = -4; dy <= 4; ++dy) {
                const QPoint at = middle + QPoint(dx, dy);
                if (!picture.rect().contains(at)) continue;
                const QColor c = picture.pixelColor(at);
                if (c.hsvSaturation() > bestSaturation) {
                    bestSaturation = c.hsvSaturation();
                    best = c;
                }
            }
        return best;
    }
    std::vector<std::string> DrawnTexts() {
        const QWidget& w = View(kPlotWindow);
        const qreal ratio = w.devicePixelRatioF();
        TRecordingContext dc{{0, 0, int(w.width() * ratio), int(w.height() * ratio)}};
        dc.Begin(nullptr, false);
        Plot().DrawModel(dc);
        dc.End();
        std::vector<std::string> texts;
        for (const TDrawOp& op : dc.ops)
            if (op.kind == TDrawOp::Kind::Text) texts.push_back(op.text);
        return texts;
    }
};

TEST_F(EfficiencyPlotJourney, TheEntriesShowTheirEfficiencyAndFindSelectsTheHeavilyUsedOnes) {
    Start();
    BuildAndAnalyse();
    Menu({"Window", "5 Plot"});
    Picture(View(kPlotWindow));

    ChooseCode("AS4100");
    QStringList items = EfficiencyItems();
    ASSERT_EQ(items.size(), 1 + 18) << items.join(", ").toStdString();
    EXPECT_EQ(items.front(), "Overall");
    EXPECT_EQ(items[1], "Bending (Major Section)");
    ChooseCode("ASD");
    items = EfficiencyItems();
    ASSERT_EQ(items.size(), 1 + 12) << items.join(", ").toStdString();
    EXPECT_EQ(items[1], "Major Bending");

    // A check has run: the first entry at its capacity, the second past it, the others
    // half used or not at all.
    const int entries = Model().DesignEntries.Count();
    ASSERT_GE(entries, 4);
    if (Model().DesignDataOn == 0) Model().EnableDesignData(1);
    for (int p = 1; p <= entries; ++p) Record(p, p == 1 ? 100 : p == 2 ? 101 : p == 3 ? 50 : 0);

    ContextMenu(View(kPlotWindow), {20, 20}, {"Efficiency", "Overall"});
    ASSERT_EQ(Windows().PlotState().ShownEfficiencyKind, 0);
    EXPECT_EQ(Windows().PlotState().ShownDiagramKind, -1);
    const QImage picture = Shot(View(kPlotWindow), "plot-efficiency-overall");
    EXPECT_EQ(Frame(kPlotWindow).windowTitle().toStdString().find("Overall Efficiency") != std::string::npos, true)
        << Frame(kPlotWindow).windowTitle().toStdString() << " | " << Title().toStdString();
    const QColor full = EntryColour(picture, 1), over = EntryColour(picture, 2), half = EntryColour(picture, 3);
    EXPECT_NEAR(full.hsvHue(), 30, 3) << "orange at 100 %";
    EXPECT_GT(full.red(), 240);
    EXPECT_NEAR(over.hsvHue(), 0, 2) << "red above 100 %";
    EXPECT_GT(over.red(), 240);
    EXPECT_NEAR(half.hsvHue(), 135, 4) << "green half way";
    EXPECT_NEAR(EntryColour(picture, 4).hsvHue(), 240, 3) << "blue at 0";
    const std::vector<std::string> texts = DrawnTexts();
    for (const char* key : {"100%", "Overall", "Efficiency", "0"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), key), texts.end()) << key;

    // A diagram chosen again leaves the efficiency plot.
    ContextMenu(View(kPlotWindow), {20, 20}, {"Actions", "Moment Mz'"});
    EXPECT_EQ(Windows().PlotState().ShownEfficiencyKind, -1);
    EXPECT_EQ(Windows().PlotState().ShownDiagramKind, 1);

    // Find in the Frame window: "Overall" greater than 90.
    Menu({"Window", "1 Frame"});
    WhenOpens([this](QWidget& d) {
        Choose(d, dlg::FindMembers::Quantity, "Overall");
        Fill(*Control(d, dlg::FindMembers::Threshold), "90");
        Press(d, "OK");
    });
    Key(View(kFrameWindow), Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }));
    Settle();
    const TModelSelection selection(Model());
    for (int p = 1; p <= entries; ++p)
        for (int32_t m : TDesignEntries(Model()).Members(p))
            EXPECT_EQ(selection.IsMemberInSet(m, kFrameWindow), p <= 2) << "entry " << p << " member " << m;
}

// After Design > Check..., the tip over a member of the efficiency plot gives its entry's
// value of the shown check kind and the case that governs it. By hand (as the check
// journey works it): the fixed-base portal's knees carry M = w L^2 / (6 (k + 2)) = 48 kNm
// under w = 5 kN/m (k = h / L = 0.5), against phi Msx = 0.9 x 260 MPa x 102e3 mm3 =
// 23.87 kNm of the 150UB14.0: the columns' major section check is 201 %.
TEST_F(EfficiencyPlotJourney, TheTipAfterACheckNamesTheEfficiencyAndItsGoverningCase) {
    AnalysedBracedPortal();
    WhenOpens([this](QWidget& d) { FillCheckDialog(d); });
    Menu({"Design", "Check..."});
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0 && QApplication::activeModalWidget() == nullptr; }));
    Settle(100);
    Menu({"Window", "5 Plot"});
    QWidget& view = View(kPlotWindow);
    Picture(view);
    ContextMenu(view, {20, 20}, {"Efficiency", "Bending (Major Section)"});
    ASSERT_EQ(Windows().PlotState().ShownEfficiencyKind, 1);
    Picture(view);

    // The left column, member 1, from its foot to its knee.
    const QPoint a = OnScreen(kPlotWindow, MemberEndPosition(Model(), 1, 1));
    const QPoint b = OnScreen(kPlotWindow, MemberEndPosition(Model(), 1, 2));
    const qreal ratio = view.devicePixelRatioF();
    const QPoint middle(int((a.x() + b.x()) / 2 / ratio), int((a.y() + b.y()) / 2 / ratio));
    QToolTip::hideText();
    Hover(view, middle + QPoint(1, 1));
    Hover(view, middle);
    ASSERT_TRUE(WaitUntil([] { return QToolTip::isVisible() && !QToolTip::text().isEmpty(); }, 3000));
    const std::string tip = QToolTip::text().toStdString();
    QToolTip::hideText();

    const double w = portal.load, L = portal.span, h = portal.height;
    const double knee = w * L * L / (6 * (h / L + 2));
    const double phiMs = 0.9 * 260.0 * 102e3 / 1e6;
    const std::size_t percent = tip.find("% Efficient, ");
    ASSERT_NE(percent, std::string::npos) << tip;
    const std::size_t colon = tip.rfind(": ", percent);
    ASSERT_NE(colon, std::string::npos) << tip;
    EXPECT_NEAR(std::stod(tip.substr(colon + 2, percent - colon - 2)), knee / phiMs * 100, 1.0) << tip;
    EXPECT_NE(tip.find(portal.caseName, percent), std::string::npos) << "the governing case: " << tip;
}

}  // namespace
}  // namespace bw::journey
