// The seismic case's dialog as a user opens it on the example frame with masses: its
// library loaded, the ground-motion case chosen in the Load window and Case > Edit Case...; the graph beside
// the ground accelerations shows the chosen series and goes blank when "None" is chosen.
#include <QColor>
#include <QComboBox>
#include <QImage>

#include "dialogs/TimeHistoryCaseDialog.h"
#include "document/ModelDocument.h"
#include "resources/dialogs/DialogIds.h"
#include "tests/journeys/Journey.h"

namespace bw::journey {
namespace {

// Pixels of the preview's curve colour, pure blue.
int CurvePixels(const QImage& picture) {
    int found = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            found += c.blue() > 200 && c.red() < 60 && c.green() < 60;
        }
    return found;
}

class SeismicCaseJourney : public Journey {};

TEST_F(SeismicCaseJourney, TheDialogGraphsTheChosenGroundMotion) {
    Start(Sample("frame-with-masses.bwd"));
    const std::string library = Sample("frame-with-masses.llb");
    WhenOpens([this, library](QWidget& d) { AnswerFileDialog(d, library); });
    Menu({"Load", "Load Library"});
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }));
    // The Load window shows a case's loads; the Frame window takes no case.
    Menu({"Window", "3 Load"});
    Menu({"Case", "3 Ground 0.1 g along X"});
    ASSERT_EQ(Document().ShownKey().kind, 2);

    bool looked = false;
    WhenOpens([&](QWidget& dialog) {
        looked = true;
        QWidget* preview = Control(dialog, dlg::SeismicCase::Preview);
        ASSERT_NE(preview, nullptr);
        EXPECT_TRUE(preview->isVisible());
        auto* series = qobject_cast<QComboBox*>(Control(dialog, TimeHistoryId::Series(0)));
        ASSERT_NE(series, nullptr);
        ASSERT_GE(series->currentIndex(), 1) << "the case's ground acceleration has its series";
        Settle(100);
        const QImage chosen = Shot(*preview, "seismic-preview");
        EXPECT_GT(CurvePixels(chosen), 100) << "no curve of " << series->currentText().toStdString();
        Keep(Shot(dialog, "seismic-dialog"), "seismic-dialog");

        Choose(dialog, TimeHistoryId::Series(0), series->itemText(0));
        Settle(100);
        EXPECT_EQ(CurvePixels(Shot(*preview, "seismic-preview-none")), 0) << "no series, no curve";
        Press(dialog, "Cancel");
    });
    Menu({"Case", "Edit Case..."});
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }));
    EXPECT_TRUE(looked);
}

}  // namespace
}  // namespace bw::journey
