// The Animate dialog driven by control id: what each model window offers, how the ranges
// follow the buttons, what OK answers and the backward ranges it refuses.
#include "views/AnimateDialog.h"

#include "resources/dialogs/DialogIds.h"
#include "tests/controls/ControlsFixture.h"
#include "views/ViewSurface.h"

namespace bw {
namespace {

namespace animate = dlg::Animate;

// Compared with the whole text of the message box, so a change of wording in the dialog has to be
// made here too.
constexpr const char* kFirstAfterLast = "The first load case must not come after the last";
constexpr const char* kFirstStepAfterLast = "The first step must not come after the last";
// The three controls of a range, first field, word between and last field, are enabled as a unit.
// The first id is also where the focus goes.
constexpr int kCaseRange[] = {animate::FirstCase, animate::CasesTo, animate::LastCase};
constexpr int kStepRange[] = {animate::FirstStep, animate::StepsTo, animate::LastStep};

using AnimateDialog = test::ControlsTest;

TEST_F(AnimateDialog, EachWindowOffersItsOwnKindsWithBothRangesDisabled) {
    struct Case {
        const char* what;
        // In order: the window, whether the view is in 3D, the number of load cases, the number of
        // construction steps, a time-history item, whether an animation file can be written, and
        // whether there are step results. Rows that leave out the last value have no step results.
        TAnimateOffer offer;
        bool viewAngle, diagram, loadCases;  // enabled
        int selected;
        bool increments, steps;  // shown
    };
    // A plot window starts on the diagram and the other two on the view angle. Only the rows of
    // the plane plot lose the view angle, and a time-history item or step results add a button in
    // the plot window but not in the load or frame window.
    const Case cases[] = {
        {"frame", {kFrameWindow, true, 4, 2, false, false}, true, false, false, animate::ViewAngle, false, false},
        {"load", {kLoadWindow, true, 4, 2, false, false}, true, false, true, animate::ViewAngle, false, false},
        {"plot in 3D", {kPlotWindow, true, 4, 2, false, false}, true, true, true, animate::Diagram, false, false},
        {"plot in a plane", {kPlotWindow, false, 4, 2, false, false}, false, true, true, animate::Diagram, false,
         false},
        {"plot on a time-history item", {kPlotWindow, true, 4, 2, true, false}, true, true, true, animate::Diagram,
         true, false},
        {"load on a time-history item", {kLoadWindow, true, 4, 2, true, false}, true, false, true, animate::ViewAngle,
         false, false},
        {"plot with step results", {kPlotWindow, true, 4, 2, false, false, true}, true, true, true, animate::Diagram,
         false, true},
        {"frame with step results", {kFrameWindow, true, 4, 2, false, false, true}, true, false, false,
         animate::ViewAngle, false, false},
    };
    for (const Case& c : cases) {
        TAnimateDialog d(c.offer);
        ASSERT_TRUE(d.Open()) << c.what;
        EXPECT_EQ(d.Caption(), "Animate");
        EXPECT_EQ(d.Item(animate::ViewAngle).IsEnabled(), c.viewAngle) << c.what;
        EXPECT_EQ(d.Item(animate::Diagram).IsEnabled(), c.diagram) << c.what;
        EXPECT_EQ(d.Item(animate::LoadCases).IsEnabled(), c.loadCases) << c.what;
        // Goes through the five buttons, so it proves both that the expected one is checked and
        // that no second one is.
        for (int id : {animate::ViewAngle, animate::Diagram, animate::LoadCases, animate::Steps,
                       animate::ConstructionSteps})
            EXPECT_EQ(d.Item(id).GetCheck(), id == c.selected ? 1 : 0) << c.what << " " << id;
        EXPECT_EQ(d.Item(animate::Steps).IsVisible(), c.increments) << c.what;
        EXPECT_EQ(d.Item(animate::ConstructionSteps).IsVisible(), c.steps) << c.what;
        for (int id : kStepRange) EXPECT_EQ(d.Item(id).IsVisible(), c.steps) << c.what << " " << id;
        // No window starts on a kind that has a range, so both ranges begin disabled, although
        // their fields are already filled in.
        for (int id : kCaseRange) EXPECT_FALSE(d.Item(id).IsEnabled()) << c.what << " " << id;
        for (int id : kStepRange) EXPECT_FALSE(d.Item(id).IsEnabled()) << c.what << " " << id;
        EXPECT_EQ(d.Item(animate::FirstCase).GetText(), "1");
        // The last values come from the offer, 4 cases and 2 steps, so an untouched range covers
        // the whole model.
        EXPECT_EQ(d.Item(animate::LastCase).GetText(), "4") << "the model's load cases";
        EXPECT_EQ(d.Item(animate::FirstStep).GetText(), "1");
        EXPECT_EQ(d.Item(animate::LastStep).GetText(), "2") << "the construction steps";
        EXPECT_EQ(d.Item(animate::SaveToFile).GetCheck(), 0);
        EXPECT_FALSE(d.Item(animate::SaveToFile).IsEnabled()) << "no animation file can be written";
    }
}

TEST_F(AnimateDialog, ARangeIsEnabledWithItsButtonAndTakesTheFocus) {
    TAnimateDialog d({kPlotWindow, true, 3, 5, false, false, true});
    ASSERT_TRUE(d.Open());
    // A click on the button does two things: it enables the three controls and moves the focus to
    // the first field, ready for typing.
    d.UserClick(animate::LoadCases);
    for (int id : kCaseRange) EXPECT_TRUE(d.Item(id).IsEnabled()) << id;
    EXPECT_EQ(d.FocusedId(), animate::FirstCase);
    d.UserClick(animate::ConstructionSteps);
    for (int id : kStepRange) EXPECT_TRUE(d.Item(id).IsEnabled()) << id;
    EXPECT_EQ(d.FocusedId(), animate::FirstStep);
    EXPECT_TRUE(d.Item(animate::FirstCase).IsEnabled()) << "choosing the steps leaves the case range as it was";
    // The view angle has no range, and choosing it disables both, including the case range that
    // was still enabled from the earlier click.
    d.UserClick(animate::ViewAngle);
    for (int id : kCaseRange) EXPECT_FALSE(d.Item(id).IsEnabled()) << id;
    for (int id : kStepRange) EXPECT_FALSE(d.Item(id).IsEnabled()) << id;
    // The case range is enabled again first, so that the diagram button has something to disable.
    d.UserClick(animate::LoadCases);
    d.UserClick(animate::Diagram);
    for (int id : kCaseRange) EXPECT_FALSE(d.Item(id).IsEnabled()) << id;

    // In the frame window the load-case button is disabled: a click does nothing.
    TAnimateDialog frame({kFrameWindow, true, 3, 5, false, false});
    ASSERT_TRUE(frame.Open());
    frame.UserClick(animate::LoadCases);
    EXPECT_EQ(frame.Item(animate::LoadCases).GetCheck(), 0);
    for (int id : kCaseRange) EXPECT_FALSE(frame.Item(id).IsEnabled()) << id;

    // A time history's increments have no range: the step range is the construction steps'.
    TAnimateDialog increments({kPlotWindow, true, 3, 5, true, false});
    // Time history without step results: the increments button can be chosen, yet the controls of
    // the step range stay disabled.
    ASSERT_TRUE(increments.Open());
    increments.UserClick(animate::Steps);
    EXPECT_EQ(increments.Item(animate::Steps).GetCheck(), 1);
    for (int id : kStepRange) EXPECT_FALSE(increments.Item(id).IsEnabled()) << id;
}

// The same texts are typed for each of the five buttons, and only the chosen kind decides which
// range is answered: 2 to 3 for the load cases, 4 to 5 for the construction steps, 0 and 0 for the
// rest.
TEST_F(AnimateDialog, OkAnswersTheKindTheCaptureAndOnlyTheLoadCasesRange) {
    struct Case {
        int button;
        bool save;
        TAnimateChoice choice;
    };
    const Case cases[] = {
        {animate::ViewAngle, false, {kCaptureMemory, kAnimateViewAngle, 0, 0}},
        {animate::Diagram, true, {kCaptureFile, kAnimateDiagram, 0, 0}},
        {animate::LoadCases, false, {kCaptureMemory, kAnimateLoadCases, 2, 3}},
        {animate::Steps, false, {kCaptureMemory, kAnimateIncrements, 0, 0}},
        {animate::ConstructionSteps, false, {kCaptureMemory, kAnimateConstructionSteps, 4, 5}},
    };
    for (const Case& c : cases) {
        // An offer with everything switched on, so that the five buttons can be clicked. Its sixth
        // value enables the check box for saving to a file.
        TAnimateDialog d({kPlotWindow, true, 3, 5, true, true, true});
        ASSERT_TRUE(d.Open());
        d.UserClick(c.button);
        d.UserSetText(animate::FirstCase, "2");
        // The leading space is deliberate input: the text still reads as 3.
        d.UserSetText(animate::LastCase, " 3");
        // The last step is not typed. The 5 in the answer is the number of steps from the offer.
        d.UserSetText(animate::FirstStep, "4");
        if (c.save) d.UserClick(animate::SaveToFile);
        d.UserOk();
        ASSERT_TRUE(d.IsEnded()) << c.button;
        EXPECT_EQ(d.Result(), kIdOk);
        EXPECT_EQ(d.Choice().captureKind, c.choice.captureKind) << c.button;
        EXPECT_EQ(d.Choice().kind, c.choice.kind) << c.button;
        EXPECT_EQ(d.Choice().first, c.choice.first) << c.button;
        EXPECT_EQ(d.Choice().last, c.choice.last) << c.button;
    }
    // Five accepted dialogs and no message box between them.
    EXPECT_TRUE(Messages().empty());
}

// Each range refused backwards with its own message and the focus on its first field; put
// right, it is the answer.
TEST_F(AnimateDialog, ABackwardRangeIsRefusedWithItsOwnMessage) {
    struct Case {
        TAnimateOffer offer;
        int button, first, last;
        const char* message;
        int kind;
    };
    const Case cases[] = {
        {{kLoadWindow, true, 5, 0, false, false}, animate::LoadCases, animate::FirstCase, animate::LastCase,
         kFirstAfterLast, kAnimateLoadCases},
        {{kPlotWindow, true, 3, 4, false, false, true}, animate::ConstructionSteps, animate::FirstStep,
         animate::LastStep, kFirstStepAfterLast, kAnimateConstructionSteps},
    };
    for (const Case& c : cases) {
        // The message list is shared by both rounds and compared as a whole, so the message of the
        // first round must go before the second.
        platform.boxes.Clear();
        TAnimateDialog d(c.offer);
        ASSERT_TRUE(d.Open());
        d.UserClick(c.button);
        d.UserSetText(c.first, "3");
        d.UserSetText(c.last, "2");
        // The focus is put on the last field on purpose. Finding it on the first field afterwards
        // then proves that the refusal moved it.
        d.Item(c.last).SetFocus();
        d.UserOk();
        EXPECT_FALSE(d.IsEnded()) << c.message;
        EXPECT_EQ(Messages(), (std::vector<std::string>{c.message}));
        EXPECT_EQ(d.FocusedId(), c.first) << c.message;
        // The range is now 2 to 2. Equal ends are accepted and give a film of a single case or
        // step; only a first value above the last is refused.
        d.UserSetText(c.first, "2");
        d.UserOk();
        ASSERT_TRUE(d.IsEnded()) << c.message;
        EXPECT_EQ(d.Choice().kind, c.kind);
        EXPECT_EQ(d.Choice().first, 2);
        EXPECT_EQ(d.Choice().last, 2);
    }
}

TEST_F(AnimateDialog, ARangeTextThatIsNoWholeNumberIsRefusedAndOneBeyondTheCasesIsNot) {
    TAnimateDialog d({kLoadWindow, true, 5, 0, false, false});
    ASSERT_TRUE(d.Open());
    d.UserClick(animate::LoadCases);
    d.UserSetText(animate::FirstCase, "2");
    // With 2 to 2.5 the order is right, so the refusal can come only from the number format. It
    // gives one message and leaves the focus on the faulty field.
    d.UserSetText(animate::LastCase, "2.5");
    d.UserOk();
    EXPECT_FALSE(d.IsEnded());
    EXPECT_EQ(Messages().size(), 1u) << "the framework's whole-number message";
    EXPECT_EQ(d.FocusedId(), animate::LastCase);

    // Beyond the model's cases is no refusal: the film holds the range to them.
    d.UserSetText(animate::FirstCase, "0");
    d.UserSetText(animate::LastCase, "9");
    d.UserOk();
    ASSERT_TRUE(d.IsEnded());
    EXPECT_EQ(d.Choice().first, 0);
    EXPECT_EQ(d.Choice().last, 9);
}

TEST_F(AnimateDialog, ALoadWindowWithoutLoadCasesRefusesTheirFilm) {
    TAnimateDialog d({kLoadWindow, true, 0, 0, false, false});
    ASSERT_TRUE(d.Open());
    // The first field still starts at 1, so an empty model offers the range 1 to 0. The check for
    // a backward range refuses it without a special case for missing load cases.
    EXPECT_EQ(d.Item(animate::LastCase).GetText(), "0");
    d.UserClick(animate::LoadCases);
    d.UserOk();
    EXPECT_FALSE(d.IsEnded());
    EXPECT_EQ(Messages(), (std::vector<std::string>{kFirstAfterLast}));
}

TEST_F(AnimateDialog, RunAnimateDialogAnswersTheChoiceOnOkAndNothingOnCancel) {
    // The script has to be queued before the call, because RunAnimateDialog does not return until
    // the dialog has ended.
    hosts.QueueScript([](TDialog& d) {
        d.UserClick(animate::LoadCases);
        d.UserSetText(animate::LastCase, "2");
        d.UserOk();
    });
    const std::optional<TAnimateChoice> ok = RunAnimateDialog({kLoadWindow, true, 3, 0, false, false});
    ASSERT_TRUE(ok.has_value());
    // The script typed just the last case, so the first is the 1 the dialog opened with.
    EXPECT_EQ(ok->kind, kAnimateLoadCases);
    EXPECT_EQ(ok->first, 1);
    EXPECT_EQ(ok->last, 2);
    // Cancel gives an empty optional, which a caller can tell apart from any choice, even one
    // whose range is 0 and 0.
    hosts.QueueScript([](TDialog& d) { d.UserCancel(); });
    EXPECT_FALSE(RunAnimateDialog({kLoadWindow, true, 3, 0, false, false}).has_value());
}

}  // namespace
}  // namespace bw
