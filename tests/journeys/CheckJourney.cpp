// The Check command as a user meets it: refused before an analysis, then on the analysed
// portal under AS4100 as a braced frame, the Check dialog filled by its controls, the
// calculation log in the Report window and the shear utilisations on the Result window's
// Design Efficiency sheet, worked by hand; a member clicked after reading the log; and
// Escape in the progress window stopping a run part way.
#include <QAbstractButton>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableView>
#include <cmath>
#include <vector>
#include <QTest>

#include "core/settings/Settings.h"
#include "core/geometry/Vector3D.h"
#include "design/DesignCode.h"
#include "dialogs/EditSelection.h"
#include "model/design/DesignEntries.h"
#include "model/records/FrameModel.h"
#include "model/records/ModelSelection.h"
#include "resources/dialogs/DialogIds.h"
#include "document/ModelDocument.h"
#include "shell/ui/Application.h"
#include "shell/ui/CalcReportView.h"
#include "shell/ui/SheetWindowView.h"
#include "tests/journeys/PortalSteps.h"

namespace bw::journey {
namespace {

namespace CheckDlg = dlg::LimitStateCheckDialog;
constexpr int kReportWindow = 7;
constexpr int kResultWindow = 4;
// Design Efficiency columns: the overall efficiency, then one per check kind.
constexpr int kOverallColumn = 8;
constexpr int kMajorSection = 1, kMajorShear = 3;

class CheckJourney : public PortalJourney {
protected:
    const TFrameModel& Model() const { return Document().Model(); }
    const TDesignRecord* Record(int k) const {
        const int slot = Model().DesignData.SlotOf(TDesignEntries(Model()).RepresentativeMember(k));
        return slot > 0 ? &Model().DesignData.Records.At(slot) : nullptr;
    }
    bool Checked(int k) const {
        const TDesignRecord* r = Record(k);
        return r != nullptr && (r->RecordedChecks & ~1u) != 0;
    }
    // The Design Efficiency sheet after a check of the roof load times `factor`, worked by
    // hand; the Combined group was off.
    void ExpectHandWorkedRatios(double factor) {
        const auto texts = SheetTexts(kResultWindow);
        ASSERT_EQ(static_cast<int>(texts.size()), Model().DesignEntries.Count() + 1);
        // By hand, with the record's default grade (AS3679 grade 250: fy 260 MPa for the 7 mm
        // flange and 5 mm web) and phi 0.9: the compact section's phi Msx = 0.9 fy Sx = 23.87 kNm,
        // phi Vv = 0.9 x 0.6 fy D tw = 105.3 kN.
        // Fixed-base portal under w on the beam, k = (Ib/Ic)(h/L) = 0.5: with w = 5 kN/m the
        // knees carry M = wL^2 / (6(k + 2)) = 48 kNm, the columns the thrust H = wL^2 / (4h(k + 2)) = 12 kN
        // as shear, the beam's halves wL/2 = 30 kN at the knees.
        const double fy = 260.0, phi = 0.9;
        const double phiMs = phi * fy * 102e3 / 1e6;
        const double phiVv = phi * 0.6 * fy * 150.0 * 5.0 / 1e3;
        const double w = factor * portal.load, L = portal.span, h = portal.height, k = h / L;
        const double knee = w * L * L / (6 * (k + 2));
        const double thrust = w * L * L / (4 * h * (k + 2));
        const double beamShear = w * L / 2;
        int beams = 0, columns = 0;
        for (int row = 1; row < static_cast<int>(texts.size()); ++row) {
            const std::vector<std::string>& r = texts[static_cast<std::size_t>(row)];
            const double shear = CellNumber(r[kOverallColumn + kMajorShear]);
            if (std::abs(shear - thrust / phiVv * 100) <= 1.0) {
                ++columns;
                // No amplification in a braced column bent in double curvature (cm 0.4).
                EXPECT_NEAR(CellNumber(r[kOverallColumn + kMajorSection]), knee / phiMs * 100, 1.0) << "row " << row;
            } else if (std::abs(shear - beamShear / phiVv * 100) <= 1.0) {
                ++beams;
            } else {
                ADD_FAILURE() << "row " << row << " shear " << r[kOverallColumn + kMajorShear];
            }
            // The Combined group was off.
            for (int kind = 10; kind <= 16; ++kind) EXPECT_EQ(r[kOverallColumn + kind], "-") << "row " << row;
        }
        EXPECT_EQ(columns, 2);
        EXPECT_EQ(beams, Model().DesignEntries.Count() - 2);
    }
};

TEST_F(CheckJourney, ACheckBeforeAnAnalysisIsRefused) {
    Start();
    GeneratePortal();
    // Nothing selected: the item is there but not offered.
    Menu({"Window", "1 Frame"});
    Menu({"Design"});
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* check = nullptr;
    for (QAction* a : menu->actions())
        if (ItemText(a->text()) == "Check...") check = a;
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(menu->actions().front(), check) << "the Design menu starts with Check";
    EXPECT_FALSE(check->isEnabled());
    Key(Qt::Key_Escape);
    Settle();
    GiveSections();
    Menu({"Window", "1 Frame"});
    Menu({"Edit", "Select", "All"});
    QString said;
    WhenOpens([&](QWidget& box) {
        for (QWidget* w : box.findChildren<QWidget*>()) said += WidgetText(*w) + "\n";
        Press(box, "OK");
    });
    Menu({"Design", "Check..."});
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }));
    EXPECT_TRUE(said.contains("You can not check or design until the frame has been analyzed"))
        << said.toStdString();
}

TEST_F(CheckJourney, TheDialogsChoicesRunTheCheckIntoTheLogAndTheEfficiencySheet) {
    AnalysedBracedPortal();
    // The sheet is open before the check: the run's one notification refreshes it.
    Menu({"Results", "Design Efficiency"});
    Settle(100);
    ASSERT_EQ(SheetTexts(kResultWindow)[1][kOverallColumn], "-");
    Menu({"Window", "1 Frame"});
    WhenOpens([this](QWidget& d) { FillCheckDialog(d); });
    Menu({"Design", "Check..."});
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0 && QApplication::activeModalWidget() == nullptr; }));
    Settle(100);
    EXPECT_EQ(App().GetStatusText().rfind("Check took ", 0), 0u) << App().GetStatusText();
    EXPECT_EQ(Document().CalcLog().GetLogLevel(), 2);

    Menu({"Window", "7 Report"});
    auto& report = dynamic_cast<OVReportView&>(View(kReportWindow));
    const QString log = report.TextView()->toPlainText();
    EXPECT_TRUE(log.contains("Steel Design Report")) << log.left(400).toStdString();
    EXPECT_TRUE(log.contains("to AS4100 code")) << log.left(400).toStdString();
    EXPECT_TRUE(log.contains("Section: 150UB14.0"));
    EXPECT_TRUE(log.contains("Shear Capacity")) << "the detailed level";

    ExpectHandWorkedRatios(1.0);
    EXPECT_TRUE(Document().UndoStack().UndoMenuText().find("Check") == std::string::npos)
        << "a check is no edit to undo";
}

// Back from reading the log, a click on a beam member in the Frame window selects it and
// nothing more: the Report window's format bar goes as the press makes the Frame window
// active, and the windows are tiled anew under the mouse, which the hand holds still,
// while the press's gesture runs (they once crashed the program or dragged the frame).
TEST_F(CheckJourney, AClickOnAMemberAfterReadingTheLogMovesNothing) {
    AnalysedBracedPortal();
    // On a small screen the format bar takes a row of its own.
    Main().resize(1024, 768);
    Settle();
    WhenOpens([this](QWidget& d) { FillCheckDialog(d); });
    Menu({"Design", "Check..."});
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0 && QApplication::activeModalWidget() == nullptr; }));
    Menu({"Window", "7 Report"});
    Settle(100);
    int beam = 0;
    for (int m = 1; m <= Model().Members.Count() && beam == 0; ++m) {
        const auto& ends = Model().Members.At(m).EndJoints;
        if (Model().Joints.At(ends[0]).Position.y == portal.height && Model().Joints.At(ends[1]).Position.y == portal.height)
            beam = m;
    }
    ASSERT_NE(beam, 0) << "the portal has a beam";
    std::vector<TPoint3D> before;
    for (const TJoint& j : Model().Joints) before.push_back(j.Position);
    const auto& ends = Model().Members.At(beam).EndJoints;
    const TPoint3D a = Model().Joints.At(ends[0]).Position, b = Model().Joints.At(ends[1]).Position;
    const QPoint middle = OnScreen(kFrameSet, {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2});
    Hover(View(kFrameSet), middle);
    // A hand's click: the button stays down a tenth of a second.
    Hold(View(kFrameSet), middle, 100);
    Settle(100);

    for (int j = 1; j <= Model().Joints.Count(); ++j) {
        const TPoint3D& p = Model().Joints.At(j).Position;
        const TPoint3D& q = before[static_cast<std::size_t>(j - 1)];
        EXPECT_TRUE(p.x == q.x && p.y == q.y && p.z == q.z) << "joint " << j << " moved";
    }
    EXPECT_TRUE(TModelSelection(Model()).IsMemberInSet(beam, kFrameSet)) << "the member clicked is selected";
    EXPECT_EQ(Document().UndoStack().UndoMenuText().find("Drag"), std::string::npos)
        << Document().UndoStack().UndoMenuText();
    EXPECT_TRUE(Checked(1)) << "the check's results stay";
}

// A combination of the roof case, analysed, saved, closed and opened again, checks without a
// new analysis as it did before saving: the same log, and the ratios of 1.2 times the roof
// load by hand (the beam's shear at the knees is its own load's).
TEST_F(CheckJourney, ACombinationCheckedFromAReopenedModelIsAsBeforeSaving) {
    AnalysedBracedPortal();
    constexpr double kFactor = 1.2;
    const QString combination = QStringLiteral("Ultimate");
    WhenOpens([&](QWidget& d) {
        Fill(*Control(d, dlg::CombinedCase::Name), combination);
        auto* factors = d.findChild<QTableView*>();
        ASSERT_NE(factors, nullptr);
        // One row a static case, its name then its factor.
        int roof = -1;
        for (int row = 0; row < factors->model()->rowCount(); ++row)
            if (factors->model()->index(row, 0).data().toString().contains(QString::fromLatin1(portal.caseName))) roof = row;
        EXPECT_GE(roof, 0) << "the roof case is not listed";
        if (roof >= 0) {
            DoubleClick(*factors->viewport(), factors->visualRect(factors->model()->index(roof, 1)).center());
            Type(QString::number(kFactor));
            Key(Qt::Key_Return);
        }
        Press(d, "OK");
    });
    Menu({"Case", "Add Case", "Static Combined..."});
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }));
    Analyse();
    const auto checkCombination = [&] {
        Menu({"Window", "1 Frame"});
        Menu({"Edit", "Select", "All"});
        WhenOpens([&](QWidget& d) { FillCheckDialog(d, combination); });
        Menu({"Design", "Check..."});
        EXPECT_TRUE(WaitUntil([this] { return PendingWindows() == 0 && QApplication::activeModalWidget() == nullptr; }));
        Settle(100);
        Menu({"Results", "Design Efficiency"});
        Settle(100);
        ExpectHandWorkedRatios(kFactor);
        Menu({"Window", "7 Report"});
        // The report keeps the runs before; this run's own rows lie between its dated heading
        // and its closing line, which names the model's file.
        const QString log = dynamic_cast<OVReportView&>(View(kReportWindow)).TextView()->toPlainText();
        const qsizetype from = log.lastIndexOf(QStringLiteral("Checking design member 1"));
        return log.mid(from, log.lastIndexOf(QStringLiteral("End of check of")) - from);
    };
    const QString before = checkCombination();
    ASSERT_TRUE(before.contains(combination)) << before.left(400).toStdString();

    // The model is saved showing the roof case, so that nothing shows the combination before
    // its check.
    ChooseCase(QString::fromLatin1(portal.caseName));
    const std::string path = File("portal.bwd");
    WhenOpens([&](QWidget& d) { AnswerFileDialog(d, path); });
    Menu({"File", "Save As..."});
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }));
    Menu({"File", "Close"});
    WhenOpens([&](QWidget& d) { AnswerFileDialog(d, path); });
    Menu({"File", "Open..."});
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }));
    Settle(100);
    const QString after = checkCombination();
    EXPECT_EQ(after.toStdString(), before.toStdString());
}

// On eight workers (the "Analysis Threads" setting): the entries done before the stop
// are complete, those after it untouched.
TEST_F(CheckJourney, EscapeInTheProgressWindowStopsTheRunPartWay) {
    AnalysedBracedPortal();
    ASSERT_TRUE(WriteProfileInteger("Settings", "Analysis Threads", 8));
    ASSERT_GE(Model().DesignEntries.Count(), 3);
    const int last = Model().DesignEntries.Count();
    // Once the first entry has its results, Escape goes to the progress window.
    QTimer escape;
    bool pressed = false;
    QObject::connect(&escape, &QTimer::timeout, [&] {
        QWidget* progress = QApplication::activeModalWidget();
        if (pressed || progress == nullptr || progress->windowTitle() != "Check" || !Checked(1)) return;
        pressed = true;
        QTest::keyClick(progress, Qt::Key_Escape);
    });
    WhenOpens([this, &escape](QWidget& d) {
        escape.start(0);
        FillCheckDialog(d);
    });
    Menu({"Design", "Check..."});
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0 && QApplication::activeModalWidget() == nullptr; }));
    escape.stop();
    EXPECT_TRUE(pressed);
    EXPECT_TRUE(Checked(1));
    EXPECT_FALSE(Checked(last)) << "the run stopped before the last entry";
    bool stopped = false;
    for (int k = 1; k <= last; ++k) {
        const TDesignRecord* r = Record(k);
        ASSERT_NE(r, nullptr);
        if (!Checked(k)) {
            stopped = true;
            EXPECT_EQ(r->RecordedChecks, 0u) << "entry " << k << " was never begun on";
            continue;
        }
        EXPECT_FALSE(stopped) << "entry " << k << " checked after one left unchecked";
        EXPECT_TRUE(r->RecordedChecks & 1u) << "entry " << k << " is complete";
    }
}

}  // namespace
}  // namespace bw::journey
