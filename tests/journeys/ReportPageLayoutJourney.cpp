// The report's rich-text batches are laid out on the page of File > Page Setup: a check
// run with F7 held after a landscape page setup with margins of 20 mm builds an RTF
// document with that paper and those margins.
#include <QApplication>
#include <QMainWindow>
#include <QTest>
#include <string>
#include <vector>

#include "tests/journeys/ReportSteps.h"

namespace bw::journey {
namespace {

// Keeps each RTF document the Report window is handed.
class KeptRtf : public TRtfStreamTarget {
public:
    bool AppendRtf(const std::string& rtf) override {
        documents.push_back(rtf);
        return true;
    }
    std::vector<std::string> documents;
};

using ReportPageLayoutJourney = ReportJourney;

TEST_F(ReportPageLayoutJourney, AnF7BatchCarriesThePaperAndMarginsOfPageSetup) {
    AnalysedBracedPortal();
    KeptRtf kept;
    Report().SetRtfTarget(&kept);
    // 20 mm is 1134 twips; A4 on its side is 16838 by 11906 twips.
    SetUpLandscapeWithMargins(20);
    // Two batches: each carries the page, not only the first.
    for (int run = 1; run <= 2; ++run) {
        Menu({"Window", "1 Frame"});
        QTest::keyPress(&Main(), Qt::Key_F7);
        WhenOpens([this, run](QWidget& d) {
            if (run == 1) FillCheckDialog(d);
            else Press(d, "OK");
        });
        Menu({"Design", "Check..."});
        ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0 && QApplication::activeModalWidget() == nullptr; }));
        QTest::keyRelease(&Main(), Qt::Key_F7);
        Settle(100);
    }
    ASSERT_EQ(kept.documents.size(), 2u);
    for (const std::string& rtf : kept.documents) {
        EXPECT_NE(rtf.find("\\margl1134\\margr1134\\margt1134\\margb1134"), std::string::npos) << rtf.substr(0, 200);
        EXPECT_NE(rtf.find("\\landscape"), std::string::npos) << rtf.substr(0, 200);
        EXPECT_NE(rtf.find("\\paperw1683"), std::string::npos) << rtf.substr(0, 200);
    }
    Report().SetRtfTarget(nullptr);
}

}  // namespace
}  // namespace bw::journey
