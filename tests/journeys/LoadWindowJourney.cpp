// The Load window draws the loads of the case the user picks: the portal's roof load, a
// uniform load straight down along the beam, stands as a shaded band above the beam
// only while its case is shown.
#include <QImage>
#include <QListWidget>
#include <algorithm>

#include "resources/dialogs/DialogIds.h"
#include "document/ModelDocument.h"
#include "tests/journeys/PortalSteps.h"

namespace bw::journey {
namespace {

constexpr int kLoadWindow = 3;
// Pixels clear of the knees, where the columns and the joints are drawn.
constexpr int kClearOfKnees = 8;
// How far the load's symbol may stand from the beam.
constexpr int kBand = 40;

class LoadWindowJourney : public PortalJourney {
protected:
    // The case menu's item of static case n: its number and name.
    QString CaseItem(int n) {
        return QString::number(n) + u' ' + QString::fromStdString(Document().Model().LoadCases.Case(n).Name);
    }
    // The share of the beam's columns of pixels, between the knees, in which something
    // differs between the two pictures within kBand pixels above (or below) the beam.
    double ShareChanged(const QImage& a, const QImage& b, bool above) {
        const QPoint left = OnScreen(kLoadWindow, {0.0, portal.height, 0.0});
        const QPoint right = OnScreen(kLoadWindow, {portal.span, portal.height, 0.0});
        const int from = std::min(left.x(), right.x()) + kClearOfKnees;
        const int to = std::max(left.x(), right.x()) - kClearOfKnees;
        int changed = 0;
        for (int x = from; x <= to; ++x)
            for (int d = 3; d <= kBand; ++d) {
                const int y = left.y() + (above ? -d : d);
                if (a.rect().contains(x, y) && a.pixel(x, y) != b.pixel(x, y)) {
                    ++changed;
                    break;
                }
            }
        return to > from ? double(changed) / (to - from + 1) : 0.0;
    }
};

TEST_F(LoadWindowJourney, ThePickedCasesDistributedLoadStandsOverTheBeam) {
    Start();
    GeneratePortal();
    AddRoofLoad();
    ASSERT_EQ(Document().Model().LoadCases.Count(), 2);
    ASSERT_GE(Document().Model().LoadCases.Case(2).MemberLoads.Count(), 1);
    ASSERT_TRUE(ChooseProjection(kLoadWindow, dlg::View::Front));

    Menu({"Case", CaseItem(1)});
    ASSERT_EQ(Document().ShownKey().index, 1);
    const QImage empty = Shot(View(kLoadWindow), "load-window-no-loads");
    Menu({"Case", CaseItem(2)});
    ASSERT_EQ(Document().ShownKey().index, 2);
    const QImage loaded = Shot(View(kLoadWindow), "load-window-roof-load");

    // Above the beam along its whole length, where a downward load comes from; nothing
    // of it below.
    EXPECT_GT(ShareChanged(empty, loaded, true), 0.95);
    EXPECT_EQ(ShareChanged(empty, loaded, false), 0.0);
    // Picking the empty case again takes the symbol away.
    Menu({"Case", CaseItem(1)});
    EXPECT_EQ(ShareChanged(empty, Shot(View(kLoadWindow), "load-window-no-loads-again"), true), 0.0);

    // With nothing selected (a click on empty ground), the window's own case menu lists
    // every case in its Load Case dialog.
    Click(View(kLoadWindow), QPoint(8, 8));
    WhenOpens([this](QWidget& d) {
        auto* list = qobject_cast<QListWidget*>(Control(d, dlg::GeneralSelection::Single));
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->count(), 2);
        Click(*list->viewport(), list->visualItemRect(list->item(1)).center());
        Press(d, "OK");
    });
    ContextMenu(View(kLoadWindow), QPoint(8, 8), {"Load Case..."});
    EXPECT_EQ(Document().ShownKey().index, 2);
}

}  // namespace
}  // namespace bw::journey
