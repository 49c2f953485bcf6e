// Compressed members under AS4100 as a new user meets them. A sway frame (the default
// frame type) with only linear results, Design > Design...: the code cannot amplify a sway
// frame's moments, so the program warns once for the whole run and gives the compressed
// columns no best section, saying why in the status bar and the log; after Design > Frame
// Type... > Braced the same run sizes them, and Use Best Sections gives them those
// sections. A braced column beyond its elastic buckling load: Design > Check... shows it
// incomplete, in red, and Design... never chooses such a section.
#include <QApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>
#include <numbers>

#include "document/ModelDocument.h"
#include "model/design/DesignEntries.h"
#include "model/queries/DesignEntryQueries.h"
#include "model/records/FrameModel.h"
#include "resources/dialogs/DialogIds.h"
#include "sections/SectionLibrary.h"
#include "sections/SectionQueries.h"
#include "shell/ui/Application.h"
#include "shell/ui/CalcReportView.h"
#include "shell/ui/ResultWindowView.h"
#include "shell/ui/SheetWindowView.h"
#include "tables/ui/GridPainter.h"
#include "tests/journeys/PortalSteps.h"

namespace bw::journey {
namespace {

constexpr int kBestSectionColumn = 5, kOverallColumn = 8;
constexpr int kReportWindow = 7;
constexpr TRgb8 kRed{255, 0, 0};
const char* const kSwayWarning =
    "Sway Frame moment amplification not support - Linear results cases will not be included in designed";

class CompressedMemberJourney : public PortalJourney {
protected:
    const TFrameModel& Model() const { return Document().Model(); }
    const TDesignRecord* Record(int k) const {
        const int slot = Model().DesignData.SlotOf(TDesignEntries(Model()).RepresentativeMember(k));
        return slot > 0 ? &Model().DesignData.Records.At(slot) : nullptr;
    }
    // The entries of the two columns: their members stand upright.
    std::vector<int> ColumnEntries() const {
        std::vector<int> columns;
        for (int k = 1; k <= Model().DesignEntries.Count(); ++k) {
            const TMember& m = Model().Members.At(EntryMemberNumbers(Model(), EntryIdAt(Model(), k)).At(1));
            if (Model().Joints.At(m.EndJoint(1)).Position.x == Model().Joints.At(m.EndJoint(2)).Position.x)
                columns.push_back(k);
        }
        return columns;
    }
    TBrowserGridWidget& EfficiencyGrid() const {
        return dynamic_cast<TSheetWindowView&>(View(4)).Sheets().CurrentView()->GridWidget();
    }
    TCellLook EfficiencyLook(int row, int column) const {
        return EfficiencyGrid().Core().Cells().CellLook(row, column);
    }
    std::string EfficiencyCell(int row, int column) const { return EfficiencyLook(row, column).Text; }
    // The Euler load about the minor axis of a column of the portal's height, both ends
    // held (ke = 1, the design record's default): pi^2 E Iy / (ke L)^2.
    double MinorEulerLoad(SectionRef section) const {
        const TSectionLibrary& sections = Document().Sections();
        const double le = 1.0 * portal.height;
        return std::numbers::pi * std::numbers::pi * SectionProperty(sections, section, kPropE) *
               SectionProperty(sections, section, kPropIy) / (le * le);
    }
    // The next `boxes` message boxes answered with OK, their texts kept. The run's progress
    // window, modal too, may be met first: it is let be.
    void AnswerMessageBoxes(QStringList& warnings, int boxes) {
        WhenOpens([this, &warnings, boxes](QWidget& window) {
            auto* box = qobject_cast<QMessageBox*>(&window);
            if (box == nullptr) {
                AnswerMessageBoxes(warnings, boxes);
                return;
            }
            warnings << box->text();
            Press(window, "OK");
            if (boxes > 1) AnswerMessageBoxes(warnings, boxes - 1);
        });
    }
    // Design > Design... with the roof case for strength and a brief log, and `boxes`
    // message boxes answered.
    void Design(QStringList& warnings, int boxes) {
        WhenOpens([this](QWidget& dialog) {
            auto* cases = qobject_cast<QListWidget*>(Control(dialog, dlg::LimitStateCheckDialog::Cases));
            ASSERT_NE(cases, nullptr);
            // The dialog keeps the last run's choice; a click on a chosen case takes it out.
            const QList<QListWidgetItem*> roof =
                cases->findItems(QString::fromLatin1(portal.caseName), Qt::MatchExactly);
            ASSERT_FALSE(roof.isEmpty());
            if (!roof.first()->isSelected()) ChooseInList(*cases, QString::fromLatin1(portal.caseName));
            Press(qobject_cast<QRadioButton*>(Control(dialog, dlg::LimitStateCheckDialog::ReportBrief)));
            Press(dialog, "OK");
        });
        if (boxes > 0) AnswerMessageBoxes(warnings, boxes);
        Menu({"Design", "Design..."});
        ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }, 60000));
        Settle(200);
    }
};

TEST_F(CompressedMemberJourney, ASwayFrameGetsNoBestSectionUntilItIsBraced) {
    Start();
    BuildAndAnalyse();
    ASSERT_EQ(Model().DesignData.Settings.FrameType, 1) << "a new model is a sway frame";
    Menu({"Window", "1 Frame"});
    Menu({"Edit", "Select", "All"});

    // One warning for the whole run, however many entries and trial sections leave the
    // case out; a second box would be a window nobody expected and fail the journey.
    QStringList warnings;
    Design(warnings, 1);
    EXPECT_EQ(warnings, QStringList{QString::fromLatin1(kSwayWarning)});
    // Why, in the status bar after the run (before a menu puts its own texts there).
    const std::string status = App().GetStatusText();
    EXPECT_NE(status.find("could not be checked, so it has no best section: "), std::string::npos) << status;
    EXPECT_NE(status.find(kSwayWarning), std::string::npos) << status;
    const std::vector<int> columns = ColumnEntries();
    ASSERT_EQ(columns.size(), 2u);
    for (int k : columns) {
        const TDesignRecord* record = Record(k);
        ASSERT_NE(record, nullptr) << "entry " << k;
        EXPECT_FALSE(TestBit32(record->DesignFlags, 0)) << "entry " << k << " was given a best section";
    }
    // The sheet shows no best section and no efficiency for the columns: nothing passed.
    Menu({"Results", "Design Efficiency"});
    ASSERT_TRUE(WaitUntil([this] { return EfficiencyGrid().Core().GetRowCount() > 0; }));
    for (int k : columns) {
        EXPECT_EQ(EfficiencyCell(k, kBestSectionColumn), "-") << "entry " << k;
        EXPECT_EQ(EfficiencyCell(k, kOverallColumn), "-") << "entry " << k;
    }
    // And in the log.
    Menu({"Window", "7 Report"});
    const QString log = dynamic_cast<OVReportView&>(View(kReportWindow)).TextView()->toPlainText();
    for (int k : columns) {
        const QString why = QString::fromStdString("Design member " + TDesignEntries(Model()).Resolve(k).Label +
                                                   " could not be checked");
        EXPECT_TRUE(log.contains(why)) << why.toStdString() << "\n" << log.toStdString();
    }

    // Use Best Sections has nothing to give (the beam, compressed by the columns' thrust,
    // was left out too): after its dialog it says so, and the columns keep their sections.
    Menu({"Window", "1 Frame"});
    QStringList refusal;
    WhenOpens([this, &refusal](QWidget& window) {
        // Its OK opens the refusal: pressed from the event loop, so that this returns.
        AnswerMessageBoxes(refusal, 1);
        QTimer::singleShot(0, [this, dialog = QPointer<QWidget>(&window)] {
            if (dialog) Press(*dialog, "OK");
        });
    });
    Menu({"Design", "Use Best Sections..."});
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }));
    EXPECT_EQ(refusal, QStringList{"Could not find any design members with optimized sections"});
    for (int k : columns)
        EXPECT_EQ(SectionName(Document().Sections(), TDesignEntries(Model()).Section(k)), portal.section);

    // Braced, the moments are amplified by the braced-member factor and the case is in.
    Menu({"Window", "1 Frame"});
    WhenOpens([this](QWidget& dialog) {
        Press(qobject_cast<QRadioButton*>(Control(dialog, dlg::FrameType::Braced)));
        Press(dialog, "OK");
    });
    Menu({"Design", "Frame Type..."});
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }));
    Menu({"Edit", "Select", "All"});
    warnings.clear();
    Design(warnings, 0);
    EXPECT_TRUE(warnings.isEmpty());
    const TSectionLibrary& sections = Document().Sections();
    Menu({"Results", "Design Efficiency"});
    ASSERT_TRUE(WaitUntil([this] { return EfficiencyGrid().Core().GetRowCount() > 0; }));
    for (int k : columns) {
        const TDesignRecord* record = Record(k);
        ASSERT_NE(record, nullptr);
        EXPECT_TRUE(TestBit32(record->DesignFlags, 0)) << "entry " << k;
        EXPECT_EQ(EfficiencyCell(k, kBestSectionColumn), SectionName(sections, record->BestSection)) << "entry " << k;
    }

    // Design > Use Best Sections... gives the columns' members their best sections.
    Menu({"Window", "1 Frame"});
    WhenOpens([this](QWidget& dialog) { Press(dialog, "OK"); });
    Menu({"Design", "Use Best Sections..."});
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }));
    for (int k : columns) {
        const std::string best = SectionName(sections, Record(k)->BestSection);
        const TIntList members = TDesignEntries(Model()).Members(k);
        for (int i = 1; i <= members.Count(); ++i)
            EXPECT_EQ(SectionName(sections, Model().Members.At(members.At(i)).Section), best)
                << "member " << members.At(i);
    }
}

// The braced portal's columns carry the roof by statics: N* = w L / 2 = 5 x 12 / 2 = 30 kN
// each. Turned by 90 degrees, a 150UB14.0 column 6 m high bends in the frame's plane about
// its minor axis (Iy = 0.495e6 mm^4), whose Euler load is pi^2 x 200 GPa x 0.495e6 mm^4 /
// (6 m)^2 = 27.1 kN: beyond it its moments cannot be amplified, so the check is
// incomplete, shown red, and auto design never chooses such a section.
TEST_F(CompressedMemberJourney, AColumnBeyondItsBucklingLoadIsIncompleteAndNeverChosen) {
    AnalysedBracedPortal();
    Menu({"Edit", "Select", "Vertical"});
    WhenOpens([this](QWidget& dialog) {
        Fill(*Control(dialog, dlg::MemberOrientation::Angle), "90");
        Press(dialog, "OK");
    });
    Menu({"Frame", "Member Orientation..."});
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }));
    Analyse();
    Menu({"Edit", "Select", "All"});
    const double axial = portal.load * portal.span / 2.0 * 1e3;  // N
    int g = 0, s = 0;
    ASSERT_TRUE(FindSectionByName(Document().Sections(), portal.section, s, g));
    const double euler = MinorEulerLoad(SectionRef{g, s});
    ASSERT_NEAR(euler, 27.1e3, 0.1e3) << "the library's Iy or E are not the 150UB14.0's";
    ASSERT_GT(axial, euler);

    WhenOpens([this](QWidget& d) { FillCheckDialog(d); });
    Menu({"Design", "Check..."});
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0 && QApplication::activeModalWidget() == nullptr; }));
    Settle(100);
    const std::vector<int> columns = ColumnEntries();
    ASSERT_EQ(columns.size(), 2u);
    Menu({"Results", "Design Efficiency"});
    ASSERT_TRUE(WaitUntil([this] { return EfficiencyGrid().Core().GetRowCount() > 0; }));
    for (int k : columns) {
        const TCellLook overall = EfficiencyLook(k, kOverallColumn);
        EXPECT_EQ(overall.Text, "Incomplete") << "entry " << k;
        EXPECT_EQ(overall.TextColour, kRed) << "entry " << k;
    }
    Menu({"Window", "7 Report"});
    const QString log = dynamic_cast<OVReportView&>(View(kReportWindow)).TextView()->toPlainText();
    EXPECT_TRUE(log.contains("Design axial force is not below the elastic buckling load")) << log.toStdString();

    // Design... sizes the columns with sections whose Euler load is above 30 kN. The trial
    // sections just beyond it amplify their moments by more than 1.4, cm / (1 - N*/Nom),
    // and leave the case out: the run says so once.
    Menu({"Window", "1 Frame"});
    Menu({"Edit", "Select", "All"});
    QStringList warnings;
    Design(warnings, 1);
    EXPECT_EQ(warnings, QStringList{"Moment amplification factor > 1.4 - Some linear results cases will not be "
                                    "included in design"});
    for (int k : columns) {
        const TDesignRecord* record = Record(k);
        ASSERT_NE(record, nullptr) << "entry " << k;
        ASSERT_TRUE(TestBit32(record->DesignFlags, 0)) << "entry " << k << ": heavier sections pass";
        EXPECT_GT(MinorEulerLoad(record->BestSection), axial)
            << "entry " << k << " was given " << SectionName(Document().Sections(), record->BestSection);
    }
}

}  // namespace
}  // namespace bw::journey
