// Auto design as a user meets it: the analysed portal (a braced frame) designed from
// Design > Design... through the Check dialog, the best sections read in the Design
// Efficiency sheet, the beam given its best section by Use Best Sections with only the
// beam selected, and Undo taking the sections back.
#include <QListWidget>
#include <QRadioButton>

#include "model/design/DesignEntries.h"
#include "model/queries/DesignEntryQueries.h"
#include "model/records/FrameModel.h"
#include "model/records/ModelSelection.h"
#include "resources/dialogs/DialogIds.h"
#include "sections/SectionQueries.h"
#include "document/ModelDocument.h"
#include "shell/ui/ResultWindowView.h"
#include "tables/ui/GridPainter.h"
#include "tests/journeys/PortalSteps.h"

namespace bw::journey {
namespace {

constexpr int kSectionColumn = 4, kBestSectionColumn = 5;

class AutoDesignJourney : public PortalJourney {
protected:
    const TFrameModel& Model() const { return Document().Model(); }
    std::string SectionOf(int m) const { return SectionName(Document().Sections(), Model().Members.At(m).Section); }
    const TDesignRecord* Record(int k) const {
        const int slot = Model().DesignData.SlotOf(TDesignEntries(Model()).RepresentativeMember(k));
        return slot > 0 ? &Model().DesignData.Records.At(slot) : nullptr;
    }
    bool IsBeam(int m) const {
        const TMember& member = Model().Members.At(m);
        return Model().Joints.At(member.EndJoint(1)).Position.y == portal.height &&
               Model().Joints.At(member.EndJoint(2)).Position.y == portal.height;
    }
    TBrowserGridWidget& EfficiencyGrid() const {
        return dynamic_cast<TSheetWindowView&>(View(4)).Sheets().CurrentView()->GridWidget();
    }
    std::string EfficiencyCell(int row, int column) const {
        return EfficiencyGrid().Core().Cells().CellLook(row, column).Text;
    }
};

TEST_F(AutoDesignJourney, DesignFindsHeavierSectionsAndUseBestSectionsGivesThemToTheBeam) {
    Start();
    BuildAndAnalyse();
    // A braced frame: the limit-state checks take the linear case in.
    WhenOpens([this](QWidget& dialog) {
        Press(qobject_cast<QRadioButton*>(Control(dialog, dlg::FrameType::Braced)));
        Press(dialog, "OK");
    });
    Menu({"Design", "Frame Type..."});
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }));
    Menu({"Window", "1 Frame"});
    Menu({"Edit", "Select", "All"});

    // Design > Design... opens the Check dialog titled Design; the roof case for strength.
    QString title;
    WhenOpens([&](QWidget& dialog) {
        title = dialog.windowTitle();
        auto* cases = qobject_cast<QListWidget*>(Control(dialog, dlg::LimitStateCheckDialog::Cases));
        ASSERT_NE(cases, nullptr);
        if (!cases->item(0)->isSelected()) ChooseInList(*cases, QString::fromLatin1(portal.caseName));
        Press(dialog, "OK");
    });
    Menu({"Design", "Design..."});
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }, 60000));
    EXPECT_EQ(title, "Design");
    // 90 kNm at midspan of the 12 m beam is far beyond the 150UB14.0: every beam entry
    // gets a heavier best section; the members keep their own.
    const TSectionLibrary& sections = Document().Sections();
    const double ownMass = SectionProperty(sections, Model().Members.At(1).Section, kPropMass);
    int beamEntry = 0;
    for (int k = 1; k <= Model().DesignEntries.Count(); ++k) {
        const TDesignRecord* record = Record(k);
        ASSERT_NE(record, nullptr) << "entry " << k;
        EXPECT_TRUE(TestBit32(record->DesignFlags, 0)) << "entry " << k;
        if (beamEntry == 0 && IsBeam(EntryMemberNumbers(Model(), EntryIdAt(Model(), k)).At(1))) beamEntry = k;
    }
    for (int m = 1; m <= Model().Members.Count(); ++m) EXPECT_EQ(SectionOf(m), portal.section);
    ASSERT_GT(beamEntry, 0);
    const SectionRef best = Record(beamEntry)->BestSection;
    EXPECT_GT(SectionProperty(sections, best, kPropMass), ownMass);

    // Results > Design Efficiency shows it in the Best Section column.
    Menu({"Results", "Design Efficiency"});
    ASSERT_TRUE(WaitUntil([this] { return EfficiencyGrid().Core().GetRowCount() > 0; }));
    EXPECT_EQ(EfficiencyCell(beamEntry, kSectionColumn), portal.section);
    EXPECT_EQ(EfficiencyCell(beamEntry, kBestSectionColumn), SectionName(sections, best));

    // Only the beam selected, Design > Use Best Sections... with "selected members only".
    Menu({"Window", "1 Frame"});
    Menu({"Edit", "Select", "Horizontal"});
    bool allEnabled = false, selectedChecked = false;
    WhenOpens([&](QWidget& dialog) {
        auto* all = qobject_cast<QRadioButton*>(Control(dialog, dlg::BestSection::AllMembers));
        auto* selected = qobject_cast<QRadioButton*>(Control(dialog, dlg::BestSection::SelectedOnly));
        allEnabled = all->isEnabled();
        selectedChecked = selected->isChecked();
        Press(selected);
        Press(dialog, "OK");
    });
    Menu({"Design", "Use Best Sections..."});
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }));
    EXPECT_TRUE(allEnabled);
    EXPECT_TRUE(selectedChecked) << "members are selected";
    for (int m = 1; m <= Model().Members.Count(); ++m) {
        EXPECT_EQ(SectionOf(m), IsBeam(m) ? SectionName(sections, Record(Model().DesignEntries.MemberEntry.At(m))->BestSection)
                                          : std::string(portal.section))
            << "member " << m;
        EXPECT_EQ(TModelSelection(Model()).IsMemberInSet(m, 1), IsBeam(m)) << "member " << m;
    }

    // Undo takes every section back.
    Menu({"Edit", "Undo (Use best sections)"});
    Settle();
    for (int m = 1; m <= Model().Members.Count(); ++m) EXPECT_EQ(SectionOf(m), portal.section) << "member " << m;
}

}  // namespace
}  // namespace bw::journey
