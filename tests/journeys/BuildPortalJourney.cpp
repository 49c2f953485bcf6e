#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QRegularExpression>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "document/ModelDocument.h"
#include "model/records/FrameModel.h"
#include "resources/dialogs/DialogIds.h"
#include "shell/ui/ChildFrame.h"
#include "tests/journeys/PortalSteps.h"

namespace bw::journey {
namespace {

class BuildPortal : public PortalJourney {
protected:
    // The Plot window's tool button whose tip begins with `tip`.
    QToolButton* PlotButton(const QString& tip) const {
        for (QToolButton* b : Frame(5).findChildren<QToolButton*>())
            if (b->isVisible() && b->toolTip().startsWith(tip)) return b;
        ADD_FAILURE() << "the Plot window has no button \"" << tip.toStdString() << "\"";
        return nullptr;
    }
    // The numbers written in the picture that Edit > Copy puts on the clipboard.
    std::vector<double> CopiedNumbers() {
        QApplication::clipboard()->clear();
        Menu({"Edit", "Copy"});
        const QMimeData* copied = QApplication::clipboard()->mimeData();
        EXPECT_TRUE(copied && copied->hasFormat(QStringLiteral("image/svg+xml"))) << "Copy put no picture on the clipboard";
        if (!copied) return {};
        const QString svg = QString::fromUtf8(copied->data(QStringLiteral("image/svg+xml")));
        std::vector<double> numbers;
        static const QRegularExpression text(QStringLiteral("<text[^>]*>\\s*(-?[0-9]+\\.[0-9]+)\\s*</text>"));
        for (auto it = text.globalMatch(svg); it.hasNext();) numbers.push_back(it.next().captured(1).toDouble());
        return numbers;
    }
};

// Fixed feet, one section throughout, a uniform load w along the whole beam: by symmetry
// the frame does not sway, and slope-deflection with k = (Ibeam/Icolumn)(h/L) = h/L gives
// the knee moment wL^2/(6(2+k)), the foot moment half of it and the foot's push
// (knee + foot moment)/h; the feet share the load wL.
TEST_F(BuildPortal, FromNothingToItsReactionsAndMoments) {
    Start();
    BuildAndAnalyse();
    const double w = portal.load, L = portal.span, h = portal.height, k = h / L;
    const double knee = w * L * L / (6 * (2 + k)), foot = knee / 2, push = (knee + foot) / h;

    ShowSheet(4, "Reactions");
    Keep(Picture(View(4)), "portal-reactions");
    const auto sheet = SheetTexts(4);
    ASSERT_GE(sheet.size(), 7u);
    EXPECT_EQ(sheet[0][4], "Ry'\nkN");
    // Rows 1 and 5 are the feet; the free joints carry nothing.
    double sumY = 0.0;
    for (std::size_t row : {1u, 5u}) {
        EXPECT_NEAR(CellNumber(sheet[row][4]), w * L / 2, 0.005 * w * L) << "joint " << row;
        EXPECT_NEAR(std::fabs(CellNumber(sheet[row][3])), push, 0.01 * push) << "joint " << row;
        EXPECT_NEAR(std::fabs(CellNumber(sheet[row][8])), foot, 0.01 * foot) << "joint " << row;
        sumY += CellNumber(sheet[row][4]);
    }
    for (std::size_t row : {2u, 3u, 4u}) EXPECT_EQ(CellNumber(sheet[row][4]), 0.0) << "joint " << row;
    EXPECT_NEAR(sumY, w * L, 1e-3);
    // The sheet's own total says the same: the reactions carry the load typed.
    EXPECT_EQ(sheet[6][1], "Total");
    EXPECT_EQ(sheet[6][4], "Ry=" + std::to_string(int(w * L)) + ".000");
    EXPECT_EQ(sheet[6][3], "Rx=0.000");

    // The Plot window's moment diagram with its values (Shift and the button), copied as
    // the picture it shows: the largest value is the knee's.
    Menu({"Window", "5 Plot"});
    QToolButton* moments = PlotButton(QStringLiteral("Show the bending moments Mz'"));
    ASSERT_NE(moments, nullptr);
    Click(*moments, moments->rect().center(), Qt::LeftButton, Qt::ShiftModifier);
    Settle(100);
    Keep(Picture(View(5)), "portal-moments");
    const std::vector<double> labels = CopiedNumbers();
    ASSERT_FALSE(labels.empty()) << "the diagram shows no values";
    double largest = 0.0;
    for (double v : labels) largest = std::max(largest, std::fabs(v));
    EXPECT_NEAR(largest, knee, 0.01 * knee);
    const double middle = w * L * L / 8 - knee;
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [&](double v) { return std::fabs(std::fabs(v) - middle) < 0.01 * middle; }))
        << "no value at the middle of the beam reads " << middle;
}

// The Generate chooser by the keyboard alone: Tab to the pictures, the arrows move the
// focus and the choice (the focused picture carries its dotted mark), Return opens the
// generator chosen.
TEST_F(BuildPortal, TheGeneratorIsChosenByTheKeyboard) {
    Start();
    bool portalOpened = false;
    WhenOpens([&](QWidget& chooser) {
        QWidget* beam = Control(chooser, dlg::Generate::Beam);
        QWidget* portalPicture = Control(chooser, dlg::Generate::Portal);
        ASSERT_TRUE(beam && portalPicture);
        for (int i = 0; i < 8 && QApplication::focusWidget() != beam; ++i) Key(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), beam) << "Tab does not reach the pictures";
        const QImage unfocused = Picture(*portalPicture);
        Key(Qt::Key_Right);
        Key(Qt::Key_Right);
        EXPECT_EQ(QApplication::focusWidget(), portalPicture);
        EXPECT_NE(Picture(*portalPicture), unfocused) << "the focused picture shows no mark";
        WhenOpens([&](QWidget& d) {
            portalOpened = d.windowTitle() == QStringLiteral("Generate Portal");
            Fill(*Control(d, dlg::GeneratePortal::WidthField), QStringLiteral("12"));
            Fill(*Control(d, dlg::GeneratePortal::HeightField), QStringLiteral("5"));
            Fill(*Control(d, dlg::GeneratePortal::SlopeField), QStringLiteral("0"));
            Press(d, "OK");
        });
        Key(Qt::Key_Return);
    });
    Menu({"Geometry", "Generate..."});
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }));
    EXPECT_TRUE(portalOpened);
    EXPECT_GT(Document().Model().Members.Count(), 0);
}

}  // namespace
}  // namespace bw::journey
