// Each steel code besides AS4100 chosen from Design > Steel Code on the analysed portal and
// checked from Design > Check... for major shear alone, so that the shear ratio is each
// entry's governing one; the Design Efficiency sheet's ratios are worked by hand from the
// code's own allowable shear.
#include <QApplication>
#include <QListWidget>
#include <QPointer>
#include <QTimer>
#include <QRadioButton>
#include <cmath>

#include "design/DesignCode.h"
#include "document/ModelDocument.h"
#include "model/records/FrameModel.h"
#include "resources/dialogs/DialogIds.h"
#include "tests/journeys/PortalSteps.h"

namespace bw::journey {
namespace {

namespace CheckDlg = dlg::LimitStateCheckDialog;
constexpr int kResultWindow = 4;
// Design Efficiency columns: the overall efficiency, then one per check kind.
constexpr int kOverallColumn = 8;
constexpr int kKindBoxes[] = {CheckDlg::Kind1,  CheckDlg::Kind2,  CheckDlg::Kind3,  CheckDlg::Kind4,
                              CheckDlg::Kind5,  CheckDlg::Kind6,  CheckDlg::Kind7,  CheckDlg::Kind8,
                              CheckDlg::Kind9,  CheckDlg::Kind10, CheckDlg::Kind11, CheckDlg::Kind12,
                              CheckDlg::Kind13, CheckDlg::Kind14, CheckDlg::Kind15, CheckDlg::Kind16,
                              CheckDlg::Kind17, CheckDlg::Kind18};

// The portal's 150UB14.0: d = 150 mm, tf = 7 mm, tw = 5 mm; the web d tw = 750 mm^2 carries
// the shear. The beam's ends carry wL/2 = 30 kN whatever the frame's stiffnesses; with
// k = (Ib/Ic)(h/L) = 0.5 the fixed-base columns carry the thrust wL^2 / (4h(k + 2)) = 12 kN.
constexpr double kWebArea = 150.0 * 5.0;  // mm^2

class CodeCheckJourney : public PortalJourney {
protected:
    // The analysed portal under `code` (braced when asked), every member selected, checked
    // for the roof case with only check kind `shearKind` of the code's `kindCount` ticked;
    // then each entry's overall and major shear efficiencies, in percent, are those of a
    // shear resistance of `resistance` kN.
    void ExpectShearRatios(const QString& code, bool braced, int shearKind, int kindCount, double resistance) {
        if (braced) {
            AnalysedBracedPortal(code);
        } else {
            Start();
            BuildAndAnalyse();
            ChooseCode(code);
            Menu({"Window", "1 Frame"});
            Menu({"Edit", "Select", "All"});
        }
        if (code == "User") SwitchOnShearRule();
        WhenOpens([=, this](QWidget& d) { CheckOnly(d, shearKind, kindCount); });
        Menu({"Design", "Check..."});
        ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0 && QApplication::activeModalWidget() == nullptr; }));
        Settle(100);
        Menu({"Results", "Design Efficiency"});
        Settle(100);

        const double w = portal.load, L = portal.span, h = portal.height, k = h / L;
        const double beamShear = w * L / 2;
        const double thrust = w * L * L / (4 * h * (k + 2));
        const auto texts = SheetTexts(kResultWindow);
        const int entries = Document().Model().DesignEntries.Count();
        ASSERT_EQ(static_cast<int>(texts.size()), entries + 1);
        int beams = 0, columns = 0;
        for (int row = 1; row <= entries; ++row) {
            const std::vector<std::string>& r = texts[static_cast<std::size_t>(row)];
            const double shear = CellNumber(r[kOverallColumn + shearKind]);
            EXPECT_EQ(r[kOverallColumn], r[kOverallColumn + shearKind]) << "row " << row << ": shear governs";
            if (std::abs(shear - beamShear / resistance * 100) <= 1.0) {
                ++beams;
            } else if (std::abs(shear - thrust / resistance * 100) <= 1.0) {
                ++columns;
            } else {
                ADD_FAILURE() << code.toStdString() << " row " << row << " shear " << r[kOverallColumn + shearKind];
            }
        }
        EXPECT_EQ(columns, 2);
        EXPECT_EQ(beams, entries - 2);
    }

private:
    // The Check dialog: the roof case for strength, the log detailed, and of the check kinds
    // only `only` ticked.
    void CheckOnly(QWidget& d, int only, int kindCount) {
        auto* cases = qobject_cast<QListWidget*>(Control(d, CheckDlg::Cases));
        ASSERT_NE(cases, nullptr);
        ChooseInList(*cases, QString::fromLatin1(portal.caseName));
        Tick(Control(d, CheckDlg::BendingGroup), true);
        Tick(Control(d, CheckDlg::CompressionGroup), false);
        Tick(Control(d, CheckDlg::CombinedGroup), false);
        if (kindCount > 12) Tick(Control(d, CheckDlg::ServiceabilityGroup), false);
        for (int kind = 1; kind <= kindCount; ++kind) {
            QWidget* box = Control(d, kKindBoxes[kind - 1]);
            ASSERT_NE(box, nullptr);
            if (box->isEnabled()) Tick(box, kind == only);
        }
        EXPECT_TRUE(Control(d, kKindBoxes[only - 1])->isEnabled());
        Press(qobject_cast<QRadioButton*>(Control(d, CheckDlg::ReportDetailed)));
        Press(d, "OK");
    }

    // Design > Steel Code > Edit User Code..., Bending...: the first shear rule ("0.4*Fy")
    // switched on; every rule starts off.
    void SwitchOnShearRule() {
        WhenOpens([this](QWidget& top) {
            WhenOpens([this](QWidget& bending) {
                // Each row is three controls (tick box, rule, unit); row 3 is the first
                // shear rule.
                constexpr int kControlsPerRow = 3, kShearRow = 3;
                Tick(Control(bending, dlg::BendingRules::Switch1 + kControlsPerRow * (kShearRow - 1)), true);
                Press(bending, "OK");
            });
            // Each button runs from the event loop, where the dialog it opens is seen.
            QPointer<QWidget> shown(&top);
            QTimer::singleShot(0, [this, shown] {
                if (!shown) return;
                Press(*shown, "Bending...");
                QTimer::singleShot(0, [this, shown] {
                    if (shown) Press(*shown, "OK");
                });
            });
        });
        Menu({"Design", "Steel Code", "Edit User Code..."});
        ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }));
    }
};

// Shear yield of the web (clause 5.11.4: dw/tw = 136/5 = 27.2, below 82/sqrt(fy/250) = 80),
// grade 250's yield for the 5 mm web fy = 260 MPa: phi Vv = 0.9 x 0.6 fy d tw = 105.3 kN;
// the beam 30 / 105.3 = 28.5 %, the columns 11.4 %.
TEST_F(CodeCheckJourney, NZS3404BeamsAndColumnsGovernedByShear) {
    const double fy = 260.0;
    ExpectShearRatios("NZS3404", true, 3, 18, 0.9 * 0.6 * fy * kWebArea / 1e3);
}

// A36, Fy = 36 ksi = 248.2 MPa; h/tw = (150 - 2 x 7)/5 = 27.2 <= 380/sqrt(Fy) = 63.3, so
// Fv = 0.40 Fy = 99.3 MPa against fv = V/(d tw): the beam 40 / 99.3 = 40.3 %, the columns
// 16.1 %.
TEST_F(CodeCheckJourney, ASDBeamsAndColumnsGovernedByShear) {
    const double Fy = 36 * 6.894757;
    ExpectShearRatios("ASD", false, 2, 12, 0.40 * Fy * kWebArea / 1e3);
}

// SS400 with plates up to 40 mm: F = 2.4 tf/cm^2 = 235.4 MPa; long-term fs = F/(1.5 sqrt 3)
// = 90.6 MPa against tau = Q/(d tw): the beam 40 / 90.6 = 44.2 %, the columns 17.7 %.
TEST_F(CodeCheckJourney, AIJBeamsAndColumnsGovernedByShear) {
    const double F = 2.4 * 9.80665 * 10.0;
    ExpectShearRatios("AIJ", false, 2, 12, F / (1.5 * std::sqrt(3.0)) * kWebArea / 1e3);
}

// The user code's grade: Fy = 250 MPa; its shear rule 0.4 Fy = 100 MPa against the shear
// stress V/(d tw): the beam 40 / 100 = 40 %, the columns 16 %.
TEST_F(CodeCheckJourney, UserCodeBeamsAndColumnsGovernedByItsShearRule) {
    const double Fy = 250.0;
    ExpectShearRatios("User", false, 2, 12, 0.4 * Fy * kWebArea / 1e3);
}

}  // namespace
}  // namespace bw::journey
