// The whole design road on the shipped portal: open it, analyse, choose AS4100 and a
// braced frame, check every member, read the Design Efficiency sheet (the beam's shear
// worked by hand), let auto design find the lightest passing sections, give them to the
// members with Use Best Sections, analyse again and check again.
#include <QApplication>
#include <QListWidget>
#include <QRadioButton>
#include <cmath>

#include "design/DesignCode.h"
#include "model/design/DesignEntries.h"
#include "model/queries/DesignEntryQueries.h"
#include "model/records/FrameModel.h"
#include "model/records/ModelSelection.h"
#include "resources/dialogs/DialogIds.h"
#include "sections/SectionLibrary.h"
#include "sections/SectionQueries.h"
#include "document/ModelDocument.h"
#include "shell/ui/SheetWindowView.h"
#include "tables/ui/BrowserGridWidget.h"
#include "tests/journeys/PortalSteps.h"

namespace bw::journey {
namespace {

constexpr int kResultWindow = 4;
// Design Efficiency columns.
constexpr int kSectionColumn = 4, kBestSectionColumn = 5, kOverallColumn = 8;
constexpr int kMajorShear = 3;
const char* const kCases[] = {"Roof load 4 kN/m", "Side load 10 kN"};

class DesignRoadJourney : public PortalJourney {
protected:
    const TFrameModel& Model() const { return Document().Model(); }
    const TSectionLibrary& Sections() const { return Document().Sections(); }
    const TDesignRecord* Record(int k) const {
        const int slot = Model().DesignData.SlotOf(TDesignEntries(Model()).RepresentativeMember(k));
        return slot > 0 ? &Model().DesignData.Records.At(slot) : nullptr;
    }
    double Mass(SectionRef ref) const { return SectionProperty(Sections(), ref, kPropMass); }
    // The members of the beam run along the top at the knees' height.
    bool IsBeam(int m) const {
        const TMember& member = Model().Members.At(m);
        return Model().Joints.At(member.EndJoint(1)).Position.y > 0 &&
               Model().Joints.At(member.EndJoint(2)).Position.y > 0;
    }
    int EntryOf(int m) const { return Model().DesignEntries.MemberEntry.At(m); }

    // Design > Check... or Design > Design...: both load cases for strength, every kind.
    void RunCheckDialog(const QStringList& menu) {
        WhenOpens([this](QWidget& dialog) {
            auto* cases = qobject_cast<QListWidget*>(Control(dialog, dlg::LimitStateCheckDialog::Cases));
            ASSERT_NE(cases, nullptr);
            for (const char* name : kCases) {
                const auto found = cases->findItems(QString::fromLatin1(name), Qt::MatchExactly);
                ASSERT_EQ(found.size(), 1) << name;
                if (!found.front()->isSelected()) ChooseInList(*cases, QString::fromLatin1(name));
            }
            Press(dialog, "OK");
        });
        Menu(menu);
        ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0 && QApplication::activeModalWidget() == nullptr; },
                              60000));
        Settle(100);
    }
    void SelectAllInTheFrameWindow() {
        Menu({"Window", "1 Frame"});
        Menu({"Edit", "Select", "All"});
    }
};

TEST_F(DesignRoadJourney, OpenAnalyseCheckDesignUseBestSectionsAndAnalyseAgain) {
    Start(Sample("portal.bwd"));
    ASSERT_EQ(Model().Members.Count(), 3);
    Analyse();
    ASSERT_TRUE(Document().Results().IsFamilyPresent(ResultFamily::Static));
    ChooseCode("AS4100");
    ASSERT_EQ(GetDesignCode(Model()), DesignCode::AS4100);
    // Braced: the limit-state checks take the first-order cases as they are.
    WhenOpens([this](QWidget& dialog) {
        Press(qobject_cast<QRadioButton*>(Control(dialog, dlg::FrameType::Braced)));
        Press(dialog, "OK");
    });
    Menu({"Design", "Frame Type..."});
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }));

    SelectAllInTheFrameWindow();
    RunCheckDialog({"Design", "Check..."});
    Menu({"Results", "Design Efficiency"});
    Settle(100);
    const auto checked = SheetTexts(kResultWindow);
    // The kinds' names wrap in their 80-pixel columns ("Bending (Major Section)"): the
    // header fits them and the unit below.
    const TGridMetrics& metrics =
        dynamic_cast<TSheetWindowView&>(View(kResultWindow)).Sheets().CurrentView()->GridWidget().Metrics();
    EXPECT_GE(metrics.HeaderHeight, 4 * metrics.LineHeight);
    ASSERT_EQ(static_cast<int>(checked.size()), Model().DesignEntries.Count() + 1);
    int beam = 0;
    for (int m = 1; m <= Model().Members.Count(); ++m)
        if (IsBeam(m)) beam = m;
    ASSERT_GT(beam, 0);
    // By hand: the roof load's end shear on the beam is wL/2 = 24 kN whatever the frame's
    // stiffness; the 460UB67.1's stocky web yields in shear, phi Vv = 0.9 x 0.6 fy D tw with
    // the record's default fy of 250 MPa. The side load's beam shear is a tenth of it.
    const SectionRef beamSection = Model().Members.At(beam).Section;
    const double depth = SectionProperty(Sections(), beamSection, kPropD);
    const double web = SectionProperty(Sections(), beamSection, kPropTw);
    const double phiVv = 0.9 * 0.6 * 250e6 * depth * web;
    const std::vector<std::string>& beamRow = checked[static_cast<std::size_t>(EntryOf(beam))];
    EXPECT_NEAR(CellNumber(beamRow[kOverallColumn + kMajorShear]), 24e3 / phiVv * 100, 1.0);
    for (int row = 1; row < static_cast<int>(checked.size()); ++row) {
        const double overall = CellNumber(checked[static_cast<std::size_t>(row)][kOverallColumn]);
        EXPECT_TRUE(overall > 0 && overall < 100) << "row " << row << " is light work for its section";
    }

    // Auto design: each entry's best section passes and is lighter than its own.
    SelectAllInTheFrameWindow();
    RunCheckDialog({"Design", "Design..."});
    std::vector<SectionRef> best(std::size_t(Model().Members.Count()) + 1);
    for (int m = 1; m <= Model().Members.Count(); ++m) {
        const TDesignRecord* record = Record(EntryOf(m));
        ASSERT_NE(record, nullptr) << "member " << m;
        ASSERT_TRUE(TestBit32(record->DesignFlags, 0)) << "member " << m << " has a best section";
        best[std::size_t(m)] = record->BestSection;
        EXPECT_LT(Mass(record->BestSection), Mass(Model().Members.At(m).Section)) << "member " << m;
    }
    Menu({"Results", "Design Efficiency"});
    Settle(100);
    const auto designed = SheetTexts(kResultWindow);
    for (int m = 1; m <= Model().Members.Count(); ++m) {
        const std::vector<std::string>& row = designed[static_cast<std::size_t>(EntryOf(m))];
        EXPECT_EQ(row[kSectionColumn], SectionName(Sections(), Model().Members.At(m).Section)) << "member " << m;
        EXPECT_EQ(row[kBestSectionColumn], SectionName(Sections(), best[std::size_t(m)])) << "member " << m;
    }

    // Use Best Sections for all members: the members take them, the results go.
    WhenOpens([this](QWidget& dialog) {
        Press(qobject_cast<QRadioButton*>(Control(dialog, dlg::BestSection::AllMembers)));
        Press(dialog, "OK");
    });
    Menu({"Design", "Use Best Sections..."});
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }));
    for (int m = 1; m <= Model().Members.Count(); ++m) {
        EXPECT_EQ(SectionName(Sections(), Model().Members.At(m).Section), SectionName(Sections(), best[std::size_t(m)]))
            << "member " << m;
        EXPECT_TRUE(TModelSelection(Model()).IsMemberInSet(m, 1)) << "member " << m << " changed and is selected";
    }
    EXPECT_FALSE(Document().Results().IsFamilyPresent(ResultFamily::Static));

    // Analyse again and check the lighter frame: every entry checked once more.
    Analyse();
    ASSERT_TRUE(Document().Results().IsFamilyPresent(ResultFamily::Static));
    SelectAllInTheFrameWindow();
    RunCheckDialog({"Design", "Check..."});
    Menu({"Results", "Design Efficiency"});
    Settle(100);
    const auto rechecked = SheetTexts(kResultWindow);
    for (int m = 1; m <= Model().Members.Count(); ++m) {
        const std::vector<std::string>& row = rechecked[static_cast<std::size_t>(EntryOf(m))];
        EXPECT_EQ(row[kSectionColumn], SectionName(Sections(), best[std::size_t(m)])) << "member " << m;
        EXPECT_FALSE(std::isnan(CellNumber(row[kOverallColumn]))) << "member " << m;
    }
}

}  // namespace
}  // namespace bw::journey
