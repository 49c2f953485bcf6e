// Auto design of a sway frame as a new user meets it: the analysed portal under the
// default frame type (sway) with only linear results, Design > Design...: the limit-state
// code cannot amplify a sway frame's moments, so the program warns once for the whole run
// and gives the compressed columns no best section, saying why in the status bar and the
// log. After Design > Frame Type... > Braced the same run sizes them, and Use Best
// Sections gives them those sections.
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "document/ModelDocument.h"
#include "model/design/DesignEntries.h"
#include "model/queries/DesignEntryQueries.h"
#include "model/records/FrameModel.h"
#include "resources/dialogs/DialogIds.h"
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
const char* const kSwayWarning =
    "Sway Frame moment amplification not support - Linear results cases will not be included in designed";

class SwayFrameDesignJourney : public PortalJourney {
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
    std::string EfficiencyCell(int row, int column) const {
        return EfficiencyGrid().Core().Cells().CellLook(row, column).Text;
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

TEST_F(SwayFrameDesignJourney, ASwayFrameGetsNoBestSectionUntilItIsBraced) {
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

}  // namespace
}  // namespace bw::journey
