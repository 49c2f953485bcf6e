// The Analyse and Nonlinear Analysis dialogs driven by control id: each refused field
// keeps the dialog open with its message, OK stores the request, Cancel keeps it.
#include <gtest/gtest.h>

#include <cstring>

#include "dialogs/AnalyseDialog.h"
#include "dialogs/NonlinearDialog.h"
#include "resources/dialogs/DialogIds.h"
#include "tests/dialogs/DialogsFixture.h"

namespace bw {
namespace {

using AnalyseDialogs = test::DialogsTest;

// Compares field by field with EXPECT, so one run reports each field that differs. The refusal and
// cancel tests rely on it to show that the request was left alone, so a field added to
// TAnalysisRequest goes unnoticed by them until it is compared here too. NonlinearSettings is
// compared as a whole, and a mismatch there doesn't say which setting changed.
void ExpectSameRequest(const TAnalysisRequest& a, const TAnalysisRequest& b) {
    EXPECT_EQ(a.MassMatrixType, b.MassMatrixType);
    EXPECT_EQ(a.ModalIterationLimit, b.ModalIterationLimit);
    EXPECT_EQ(a.ModalConvergence, b.ModalConvergence);
    EXPECT_EQ(a.LinearStatic, b.LinearStatic);
    EXPECT_EQ(a.Dynamic, b.Dynamic);
    EXPECT_EQ(a.TimeHistory, b.TimeHistory);
    EXPECT_EQ(a.NonlinearStatic, b.NonlinearStatic);
    EXPECT_EQ(a.NonlinearCases, b.NonlinearCases);
    EXPECT_TRUE(a.NonlinearSettings == b.NonlinearSettings);
    EXPECT_EQ(a.Reporting, b.Reporting);
    EXPECT_EQ(a.ModeCount, b.ModeCount);
    EXPECT_EQ(a.PlaneAnalysis, b.PlaneAnalysis);
    EXPECT_EQ(a.AnalysisTypeChosen, b.AnalysisTypeChosen);
}

// One row of a refusal table: what to do to a freshly opened dialog before OK, and the one message
// expected. The nonlinear test leaves click at 0 and reads an id of 0 as "deselect the load case"
// instead.
struct Refusal {
    const char* name;
    int id;           // the field typed into (0: none)
    const char* text;
    int click;        // a control clicked before OK (0: none)
    const char* message;
};

TEST_F(AnalyseDialogs, EachRefusedFieldKeepsTheDialogOpenWithItsMessage) {
    const Refusal cases[] = {
        {"no modes", dlg::Analyse::Modes, "0", 0, "Please enter an integer between 1 and 20."},
        {"too many modes", dlg::Analyse::Modes, "21", 0, "Please enter an integer between 1 and 20."},
        {"modes no number", dlg::Analyse::Modes, "x(", 0, "The number must be a whole number"},
        {"no iterations", dlg::Analyse::Iterations, "0", 0, "Please enter an integer between 1 and 10000."},
        {"zero convergence", dlg::Analyse::Convergence, "0", 0, "The convergence must be greater than zero."},
        {"negative convergence", dlg::Analyse::Convergence, "-0.5", 0, "The convergence must be greater than zero."},
        {"convergence no number", dlg::Analyse::Convergence, "abc(", 0, "The number entered does not make sense"},
        {"no kind", 0, "", dlg::Analyse::Linear, "Choose at least one kind of analysis."},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        // Messages pile up in the platform's boxes, so they are cleared for each row; otherwise
        // the count of exactly one below would fail from the second row on.
        platform.boxes.Clear();
        const TAnalysisRequest before = request;
        TAnalyseDialog d(request, true, false);
        const int result = Run(d, [&](TDialog& dialog) {
            if (c.id) dialog.UserSetText(c.id, c.text);
            // Linear is already on in the default request, so this click switches it off and
            // leaves no kind of analysis chosen.
            if (c.click) dialog.UserClick(c.click);
            dialog.UserOk();
            EXPECT_FALSE(dialog.IsEnded());
            if (c.id) {
                EXPECT_EQ(dialog.FocusedId(), c.id);
            }
        });
        // The script returns with the dialog still open after the refused OK, and Run then reports
        // a cancel. The request must therefore still match the copy taken before the dialog was
        // built.
        EXPECT_EQ(result, kIdCancel);
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_EQ(Messages()[0], c.message);
        ExpectSameRequest(request, before);
    }
}

TEST_F(AnalyseDialogs, OkStoresEveryFieldOfTheRequest) {
    TAnalyseDialog d(request, true, true);
    ASSERT_EQ(Run(d, [](TDialog& dialog) {
                  using namespace dlg::Analyse;
                  EXPECT_EQ(dialog.Item(Modes).GetText(), "10");
                  EXPECT_EQ(dialog.Item(Iterations).GetText(), "20");
                  EXPECT_EQ(dialog.Item(Convergence).GetText(), "1.000e-010");  // 1e-12 in per cent
                  EXPECT_EQ(dialog.Item(Distributed).GetCheck(), 1);
                  EXPECT_EQ(dialog.Item(ReportBrief).GetCheck(), 1);
                  // Clicks toggle the kinds of analysis. Linear is not clicked, yet LinearStatic
                  // is expected to be 1 below, because it starts on and the kinds can be combined.
                  dialog.UserClick(Nonlinear);
                  dialog.UserClick(Dynamic);
                  dialog.UserClick(TimeHistory);
                  dialog.UserClick(Lumped);
                  dialog.UserClick(ReportDetailed);
                  dialog.UserClick(Space3D);
                  dialog.UserSetText(Modes, "4*5");  // an expression, at the top of the range
                  dialog.UserSetText(Iterations, "35");
                  dialog.UserSetText(Convergence, "0.5");
                  dialog.UserOk();
              }),
              kIdOk);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(request.LinearStatic, 1);
    EXPECT_EQ(request.NonlinearStatic, 1);
    EXPECT_EQ(request.Dynamic, 1);
    EXPECT_EQ(request.TimeHistory, 1);
    EXPECT_EQ(request.MassMatrixType, MassMatrix::Lumped);
    EXPECT_EQ(request.Reporting, ReportingLevel::Detailed);
    EXPECT_EQ(request.ModeCount, 20);
    EXPECT_EQ(request.ModalIterationLimit, 35);
    // The field is in per cent while the request holds a fraction, so the typed 0.5 is stored as
    // 0.5 / 100 = 0.005.
    EXPECT_DOUBLE_EQ(request.ModalConvergence, 0.005);
    EXPECT_EQ(request.PlaneAnalysis, 0);
    // Clicking Space3D counts as the user's own choice, so this flag is set along with
    // PlaneAnalysis 0.
    EXPECT_EQ(request.AnalysisTypeChosen, 1);
}

TEST_F(AnalyseDialogs, AnUntouchedConvergenceKeepsItsExactValueButIsStillChecked) {
    // This value has more digits than the field shows. In per cent it would read 1.235e-007, and
    // reading that text back would give 1.235e-9. The comparison after OK is exact, so it fails if
    // an unedited field is converted back from its text.
    request.ModalConvergence = 1.234567891e-9;
    TAnalyseDialog d(request, false, false);
    ASSERT_EQ(Run(d, [](TDialog& dialog) { dialog.UserOk(); }), kIdOk);
    EXPECT_EQ(request.ModalConvergence, 1.234567891e-9);

    // A model file's header may carry any value: zero is refused as if typed.
    request.ModalConvergence = 0.0;
    TAnalyseDialog fromFile(request, false, false);
    // The refusal and the correction happen in one dialog: the first OK leaves it open with the
    // focus on the field, and the second succeeds once 1e-6 per cent is typed, which is stored as
    // 1e-8. Only the first OK adds a message.
    EXPECT_EQ(Run(fromFile, [](TDialog& dialog) {
                  dialog.UserOk();
                  EXPECT_FALSE(dialog.IsEnded());
                  EXPECT_EQ(dialog.FocusedId(), dlg::Analyse::Convergence);
                  dialog.UserSetText(dlg::Analyse::Convergence, "1e-6");
                  dialog.UserOk();
              }),
              kIdOk);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], "The convergence must be greater than zero.");
    EXPECT_DOUBLE_EQ(request.ModalConvergence, 1e-8);
}

TEST_F(AnalyseDialogs, CancelChangesNothing) {
    // The edits below cover a check box, a radio button and a text field, so a control that wrote
    // straight to the request before OK would show up in the comparison.
    const TAnalysisRequest before = request;
    TAnalyseDialog d(request, true, true);
    EXPECT_EQ(Run(d, [](TDialog& dialog) {
                  dialog.UserClick(dlg::Analyse::Dynamic);
                  dialog.UserClick(dlg::Analyse::Space3D);
                  dialog.UserSetText(dlg::Analyse::Modes, "3");
                  dialog.UserCancel();
              }),
              kIdCancel);
    ExpectSameRequest(request, before);
}

TEST_F(AnalyseDialogs, TwoDimensionsAreProposedUntilTheUserChooses) {
    // The stored plane flag counts only once a choice has been made and the model allows 2D. The
    // first row holds plane 0 but is offered 2D, as nothing was chosen; the last holds plane 1 but
    // gets 3D with the 2D button disabled.
    struct Case {
        const char* name;
        bool planeAllowed;
        int32_t chosen, plane;
        int expect2D;
        bool enabled2D;
    } cases[] = {
        {"plane frame, no choice yet", true, 0, 0, 1, true},
        {"plane frame, 3D chosen", true, 1, 0, 0, true},
        {"plane frame, 2D chosen", true, 1, 1, 1, true},
        {"space frame", false, 0, 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        request.AnalysisTypeChosen = c.chosen;
        request.PlaneAnalysis = c.plane;
        TAnalyseDialog d(request, c.planeAllowed, false);
        ASSERT_EQ(Run(d, [&](TDialog& dialog) {
                      EXPECT_EQ(dialog.Item(dlg::Analyse::Plane2D).GetCheck(), c.expect2D);
                      EXPECT_EQ(dialog.Item(dlg::Analyse::Space3D).GetCheck(), 1 - c.expect2D);
                      EXPECT_EQ(dialog.Item(dlg::Analyse::Plane2D).IsEnabled(), c.enabled2D);
                      dialog.UserOk();
                  }),
                  kIdOk);
        // OK stores what the buttons showed, so the space frame's old plane flag of 1 becomes 0
        // here.
        EXPECT_EQ(request.PlaneAnalysis, c.expect2D);
        EXPECT_EQ(request.AnalysisTypeChosen, c.chosen);  // accepting the proposal is no choice
    }
}

TEST_F(AnalyseDialogs, TimeHistoryIsOfferedOnlyWithATimeHistoryCase) {
    // The flag is left on as if from an earlier run, while the dialog is told there is no time
    // history case. The box must open cleared, and OK must write that 0 back over the stale 1.
    request.TimeHistory = 1;
    TAnalyseDialog d(request, false, false);
    ASSERT_EQ(Run(d, [](TDialog& dialog) {
                  EXPECT_FALSE(dialog.Item(dlg::Analyse::TimeHistory).IsEnabled());
                  EXPECT_EQ(dialog.Item(dlg::Analyse::TimeHistory).GetCheck(), 0);
                  dialog.UserClick(dlg::Analyse::TimeHistory);  // a disabled box takes no click
                  dialog.UserOk();
              }),
              kIdOk);
    EXPECT_EQ(request.TimeHistory, 0);
}

TEST_F(AnalyseDialogs, NonlinearRefusalsKeepTheDialogOpenWithTheirMessages) {
    AddCases(3);
    // The upper limit for the minimum iterations is whatever the maximum field holds, not a
    // constant. That field starts at 40, so 41 is refused with a range of 1 to 40.
    const Refusal cases[] = {
        {"no increments", dlg::Nonlinear::Increments, "0", 0, "Please enter an integer between 1 and 10000."},
        {"too many increments", dlg::Nonlinear::Increments, "10001", 0, "Please enter an integer between 1 and 10000."},
        {"no iterations", dlg::Nonlinear::MaxIterations, "0", 0, "Please enter an integer between 1 and 10000."},
        {"minimum above maximum", dlg::Nonlinear::MinIterations, "41", 0, "Please enter an integer between 1 and 40."},
        {"zero tolerance", dlg::Nonlinear::Tolerance, "0", 0,
         "The covergence tolerance must be less than 1 and greater than zero"},
        {"tolerance above one", dlg::Nonlinear::Tolerance, "1.5", 0,
         "The covergence tolerance must be less than 1 and greater than zero"},
        {"negative tolerance", dlg::Nonlinear::Tolerance, "-0.01", 0,
         "The covergence tolerance must be less than 1 and greater than zero"},
        {"no case", 0, "", 0, "Select at least one load case for the nonlinear analysis."},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        platform.boxes.Clear();
        const TAnalysisRequest before = request;
        TNonlinearAnalysisDialog d(request, model.LoadCases);
        const int result = Run(d, [&](TDialog& dialog) {
            // The list counts from 0 while load cases count from 1, so item 0 is case 1.
            if (c.id) dialog.UserSetText(c.id, c.text);
            else dialog.UserSetSelected(dlg::Nonlinear::Cases, 0, false);  // case 1 was the only one
            dialog.UserOk();
            EXPECT_FALSE(dialog.IsEnded());
        });
        EXPECT_EQ(result, kIdCancel);
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_EQ(Messages()[0], c.message);
        ExpectSameRequest(request, before);
    }
}

TEST_F(AnalyseDialogs, NonlinearOkStoresTheCasesAndSettings) {
    AddCases(3);
    // Case 1 is already selected by default, so adding case 3 should open the three-item list as
    // on, off, on.
    request.NonlinearCase(3) = 1;
    request.NonlinearCase(5) = 1;  // beyond the model's cases: left as it is
    TNonlinearAnalysisDialog d(request, model.LoadCases);
    ASSERT_EQ(Run(d, [](TDialog& dialog) {
                  using namespace dlg::Nonlinear;
                  const TControlState* list = dialog.FindControl(Cases);
                  // An ASSERT returns only from the function it stands in, here the lambda. The
                  // script would then stop without pressing OK, and the outer ASSERT_EQ on kIdOk
                  // would fail the test as well.
                  ASSERT_NE(list, nullptr);
                  ASSERT_EQ(list->items.size(), 3u);
                  EXPECT_EQ(list->items[1], "2  Case 2");
                  EXPECT_EQ(list->selected, (std::vector<char>{1, 0, 1}));  // the request's choice
                  EXPECT_FALSE(dialog.Item(CoordUpdating).IsVisible());
                  EXPECT_FALSE(dialog.Item(AxialShortening).IsEnabled());
                  // The norm buttons have consecutive ids from NormForces: +0 is residual forces,
                  // +1 displacements and +2 both.
                  EXPECT_EQ(dialog.Item(NormForces + 2).GetCheck(), 1);  // both, the default
                  EXPECT_EQ(dialog.Item(NormForces).GetText(), "Residual Forces");
                  dialog.UserSetSelected(Cases, 0, false);
                  dialog.UserSetSelected(Cases, 1, true);
                  dialog.UserSetSelected(Cases, 2, true);
                  dialog.UserClick(MemberPDelta);        // off
                  // This single box drives two settings: TensionOnly and CompressionOnly are both
                  // expected to be 1 afterwards.
                  dialog.UserClick(TensionCompression);  // on
                  dialog.UserClick(NormForces + 1);      // displacements
                  dialog.UserSetText(Increments, "10000");
                  dialog.UserSetText(MaxIterations, "12");
                  // Equal to the maximum typed just above, which is the highest minimum allowed.
                  // The 10000 increments likewise sit on the top of their range.
                  dialog.UserSetText(MinIterations, "12");
                  dialog.UserSetText(Tolerance, "1");  // the upper end is taken
                  dialog.UserOk();
              }),
              kIdOk);
    EXPECT_TRUE(Messages().empty());
    // Each listed case takes its flag from the selection, so case 1 is cleared as well as case 2
    // being set. Case 5 has no list item and keeps its 1.
    EXPECT_EQ(request.NonlinearCase(1), 0);
    EXPECT_EQ(request.NonlinearCase(2), 1);
    EXPECT_EQ(request.NonlinearCase(3), 1);
    EXPECT_EQ(request.NonlinearCase(5), 1);
    const TAnalysisSettings& s = request.NonlinearSettings;
    EXPECT_EQ(s.MemberPDelta, 0);
    EXPECT_EQ(s.FramePDelta, 1);
    EXPECT_EQ(s.CoordUpdating, 0);
    EXPECT_EQ(s.TensionOnly, 1);
    EXPECT_EQ(s.CompressionOnly, 1);
    EXPECT_EQ(s.ConvergenceNorm, ConvergenceNorm::Displacements);
    EXPECT_EQ(s.Increments, 10000);
    EXPECT_EQ(s.MaxIterations, 12);
    EXPECT_EQ(s.MinIterations, 12);
    EXPECT_EQ(s.Tolerance, 1.0);
}

TEST_F(AnalyseDialogs, NonlinearCancelChangesNothing) {
    AddCases(2);
    const TAnalysisRequest before = request;
    TNonlinearAnalysisDialog d(request, model.LoadCases);
    EXPECT_EQ(Run(d, [](TDialog& dialog) {
                  // Item 1 is case 2, which is not selected at the start, so this changes the
                  // selection. With the text and the check box below, each sort of edit is tried
                  // before the cancel.
                  dialog.UserSetSelected(dlg::Nonlinear::Cases, 1, true);
                  dialog.UserSetText(dlg::Nonlinear::Increments, "5");
                  dialog.UserClick(dlg::Nonlinear::FramePDelta);
                  dialog.UserCancel();
              }),
              kIdCancel);
    ExpectSameRequest(request, before);
}

}  // namespace
}  // namespace bw
