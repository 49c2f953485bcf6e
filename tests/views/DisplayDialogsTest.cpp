// The Render and Symbol Display dialogs driven by control id, and the rendering toggle:
// what they show, what OK stores, what they refuse, and that the Render dialog's one
// decimal is its own.
#include "views/DisplayDialogs.h"

#include "core/units/DisplayFormat.h"
#include "graphics/ViewExtents.h"
#include "resources/dialogs/DialogIds.h"
#include "tests/controls/ControlsFixture.h"
#include "tests/graphics/ViewFakes.h"
#include "views/SceneRenderer.h"

namespace bw {
namespace {

namespace render = dlg::Render;
namespace symbols = dlg::SymbolDisplay;

// Drives the two display dialogs and the rendering helpers against plain settings structures. Each
// dialog is built on the structure it edits, opened, worked by control id and ended; the structure
// is then compared with what OK should have stored or Cancel left alone. Some tests open the
// dialog object themselves in order to look at it while it is open, others go through the Run
// functions, whose script must be queued first. The rendering tests need no dialog: they toggle
// the flag and refresh a renderer against a view state. The symbol tests are led by one table that
// ties each box to its switch.
constexpr const char* kSenseless = "The numbers entered do not make sense";

class DisplayDialogs : public test::ControlsTest {
protected:
    // In order: members rendered, shading off, edges drawn, section scale 1.5 and rendered length
    // 0.5, which the dialog shows as 50.0.
    TRenderSettings settings{1, 0, 1, 1.5, 0.5};
};

// --- Render -----------------------------------------------------------------------

TEST_F(DisplayDialogs, RenderShowsTheWindowsSettingsInOneDecimalWithTheScaleFocused) {
    TRenderDialog d(settings, false);
    ASSERT_TRUE(d.Open());
    EXPECT_EQ(d.Caption(), "Render");
    EXPECT_EQ(d.Item(render::RenderMembers).GetCheck(), 1);
    EXPECT_EQ(d.Item(render::UseShading).GetCheck(), 0);
    EXPECT_EQ(d.Item(render::DrawEdges).GetCheck(), 1);
    EXPECT_EQ(d.Item(render::SectionScale).GetText(), "1.5");
    EXPECT_EQ(d.Item(render::RenderedLength).GetText(), "50.0") << "a fraction shown as a percentage";
    EXPECT_EQ(d.FocusedId(), render::SectionScale);
    d.UserCancel();
}

TEST_F(DisplayDialogs, TheRenderFieldsAreEnabledOnlyWhileMembersAreRendered) {
    // The controls that follow the Render Members box, labels included.
    const int dependent[] = {render::UseShading,   render::DrawEdges,           render::SectionScaleLabel,
                             render::SectionScale, render::SectionScaleUnit,    render::RenderedLengthLabel,
                             render::RenderedLength};
    settings.RenderMembers = 0;
    // Neither pass presses OK, so the second one opens with rendering off as well.
    for (bool plot : {false, true}) {
        TRenderDialog d(settings, plot);
        ASSERT_TRUE(d.Open());
        for (int id : dependent) EXPECT_FALSE(d.Item(id).IsEnabled()) << id;
        // Puts the focus somewhere else first; otherwise the check after the click could pass
        // without the dialog having moved it.
        d.Item(render::UseShading).SetFocus();
        d.UserClick(render::RenderMembers);
        EXPECT_EQ(d.FocusedId(), render::SectionScale) << "turning rendering on leads to the scale";
        for (int id : dependent) {
            const bool lengthField = id == render::RenderedLength || id == render::RenderedLengthLabel;
            // In a plot window the length and its label stay disabled even with rendering on; the
            // other fields behave alike in both windows.
            EXPECT_EQ(d.Item(id).IsEnabled(), !(plot && lengthField)) << id << " plot " << plot;
        }
        d.Item(render::UseShading).SetFocus();
        d.UserClick(render::RenderMembers);
        for (int id : dependent) EXPECT_FALSE(d.Item(id).IsEnabled()) << id;
        EXPECT_EQ(d.FocusedId(), render::UseShading) << "turning it off moves no focus";
    }
}

TEST_F(DisplayDialogs, RenderOkStoresTheBoxesTheScaleAndTheLengthAsAFraction) {
    TRenderDialog d(settings, false);
    ASSERT_TRUE(d.Open());
    d.UserSetText(render::SectionScale, "2.25");
    // The upper limit of the length: 100 is stored as 1.0, while 100.5 is refused in the next
    // test.
    d.UserSetText(render::RenderedLength, "100");
    d.UserClick(render::UseShading);
    d.UserClick(render::DrawEdges);
    // The fields are kept while rendering is off.
    d.UserClick(render::RenderMembers);
    // Rendering is off by now and its fields are disabled, yet OK still reads the scale, the
    // length and both boxes from them.
    d.UserOk();
    ASSERT_TRUE(d.IsEnded());
    EXPECT_EQ(d.Result(), kIdOk);
    EXPECT_EQ(settings.RenderMembers, 0);
    EXPECT_EQ(settings.UseShading, 1);
    EXPECT_EQ(settings.DrawEdges, 0);
    EXPECT_DOUBLE_EQ(settings.SectionScale, 2.25);
    EXPECT_DOUBLE_EQ(settings.RenderedLength, 1.0) << "100 % is accepted";
    EXPECT_TRUE(Messages().empty());
}

TEST_F(DisplayDialogs, RenderRefusesNumbersThatMakeNoSenseAndStaysOpen) {
    // The last column is where the focus must land. Text that is no number leads to its own box,
    // as "5)" does to the length, but a length that reads well and is out of range, such as 0 or
    // 100.5, leads to the scale.
    const struct {
        const char* scale;
        const char* length;
        int focus;
    } cases[] = {
        {"1.5", "0", render::SectionScale},
        {"1.5", "-5", render::SectionScale},
        {"1.5", "100.5", render::SectionScale},
        {"abc", "50", render::SectionScale},
        {"1.5", "5)", render::RenderedLength},
        {"0", "50", render::SectionScale},
        {"-2", "50", render::SectionScale},
    };
    for (const auto& c : cases) {
        const TRenderSettings before = settings;
        // Messages are not cleared between the cases, so each one is measured against the count
        // before it.
        const size_t shown = Messages().size();
        TRenderDialog d(settings, false);
        ASSERT_TRUE(d.Open());
        // A valid change made beside the bad number: it must not be stored either, as OK takes
        // everything or nothing.
        d.UserClick(render::UseShading);
        d.UserSetText(render::SectionScale, c.scale);
        d.UserSetText(render::RenderedLength, c.length);
        // Neither number box holds the focus when OK is pressed, so the place found afterwards is
        // the refusal's doing.
        d.Item(render::UseShading).SetFocus();
        d.UserOk();
        EXPECT_FALSE(d.IsEnded()) << c.scale << " " << c.length;
        ASSERT_EQ(Messages().size(), shown + 1) << c.scale << " " << c.length;
        EXPECT_EQ(Messages().back(), kSenseless);
        EXPECT_EQ(d.FocusedId(), c.focus) << c.scale << " " << c.length;
        EXPECT_EQ(settings.UseShading, before.UseShading);
        EXPECT_DOUBLE_EQ(settings.SectionScale, before.SectionScale);
        EXPECT_DOUBLE_EQ(settings.RenderedLength, before.RenderedLength);
        }
}

TEST_F(DisplayDialogs, RenderOkWithUntouchedFieldsKeepsValuesTheDecimalRounds) {
    settings.SectionScale = 1.25;
    // Shown as 33.3, which read back would give 0.333. The exact comparisons below prove that an
    // untouched box keeps the stored number and is not parsed again.
    settings.RenderedLength = 1.0 / 3.0;
    TRenderDialog d(settings, false);
    ASSERT_TRUE(d.Open());
    EXPECT_EQ(d.Item(render::RenderedLength).GetText(), "33.3");
    d.UserOk();
    ASSERT_TRUE(d.IsEnded());
    EXPECT_EQ(settings.SectionScale, 1.25);
    EXPECT_EQ(settings.RenderedLength, 1.0 / 3.0);
}

TEST_F(DisplayDialogs, ThePlotWindowShowsAWholeLengthItCannotChangeAndStoresIt) {
    // A length other than 1, so that both the text 100.0 and the stored 1.0 must come from the
    // plot window's own rule.
    settings.RenderedLength = 0.4;
    TRenderDialog d(settings, true);
    ASSERT_TRUE(d.Open());
    EXPECT_EQ(d.Item(render::RenderedLength).GetText(), "100.0");
    EXPECT_FALSE(d.Item(render::RenderedLength).IsEnabled());
    EXPECT_FALSE(d.Item(render::RenderedLengthLabel).IsEnabled());
    d.UserOk();
    ASSERT_TRUE(d.IsEnded());
    EXPECT_DOUBLE_EQ(settings.RenderedLength, 1.0);
}

TEST_F(DisplayDialogs, RunRenderDialogAnswersOkAndCancel) {
    hosts.QueueScript([](TDialog& d) {
        d.UserSetText(render::SectionScale, "3");
        d.UserOk();
    });
    EXPECT_TRUE(RunRenderDialog(settings, false));
    EXPECT_DOUBLE_EQ(settings.SectionScale, 3.0);
    // The script types a scale and returns with the dialog still open; the run ends as a cancel
    // and the 4 is dropped.
    hosts.QueueScript([](TDialog& d) { d.UserSetText(render::SectionScale, "4"); });
    EXPECT_FALSE(RunRenderDialog(settings, false)) << "left open: Cancel";
    EXPECT_DOUBLE_EQ(settings.SectionScale, 3.0);
}

// --- Rendering toggle and refresh -------------------------------------------------

TEST_F(DisplayDialogs, MembersAreRenderedOnlyWithTheFlagInThe3DProjection) {
    TRenderSettings s;
    // The loops rely on the projection constants being consecutive, with k3DView the last. This
    // one shows that without the flag even the 3D projection is not rendered.
    for (int type = kTopView; type <= k3DView; ++type) EXPECT_FALSE(IsRendered(s, type)) << type;
    ToggleRendering(s);
    EXPECT_EQ(s.RenderMembers, 1);
    // With the flag set the flat projections still refuse, so both conditions are needed.
    for (int type = kTopView; type < k3DView; ++type) EXPECT_FALSE(IsRendered(s, type)) << type;
    EXPECT_TRUE(IsRendered(s, k3DView));
    ToggleRendering(s);
    EXPECT_EQ(s.RenderMembers, 0);
}

TEST_F(DisplayDialogs, AWindowThatStopsRenderingGivesItsSceneUp) {
    TViewState state = CreateViewState({0, 0, 400, 300}, false);
    test::FakeOwner owner;
    state.SetOwner(&owner);
    TSceneSetup setup;
    // One face is enough, since the check below asks only whether the face count is above zero.
    setup.vertexCount = 4;
    setup.faceCount = 1;
    const struct {
        int projection;
        int render;
        // Kept only when the flag is set and the projection is 3D; each of the other two rows
        // breaks one of these conditions.
        bool kept;
    } cases[] = {{k3DView, 1, true}, {k3DView, 0, false}, {kFrontView, 1, false}};
    for (const auto& c : cases) {
        SetProjectionType(state, c.projection);
        TSceneRenderer renderer;
        // Each case builds its own scene, so that an empty renderer afterwards can only be the
        // work of the refresh.
        ASSERT_EQ(renderer.Build(setup, nullptr, nullptr), 1);
        TRenderSettings s;
        s.RenderMembers = c.render;
        RefreshRendering(s, state, renderer, false);
        EXPECT_EQ(renderer.FaceCount() > 0, c.kept) << c.projection << " " << c.render;
    }
    // The owner has been attached all through the cases above, so its records are emptied before
    // the one refresh that is counted.
    owner.wholeInvalidations = 0;
    owner.invalidated.clear();
    TSceneRenderer renderer;
    // With the last argument true the refresh asks the owner once for the whole window and for no
    // separate rectangles.
    RefreshRendering(TRenderSettings{}, state, renderer, true);
    EXPECT_EQ(owner.wholeInvalidations, 1);
    EXPECT_TRUE(owner.invalidated.empty());
}

// --- Symbol Display ---------------------------------------------------------------

struct TFlagCase {
    int control;
    const char* text;
    // A pointer to a member, which lets one loop read and set any switch without naming it.
    int32_t TDisplayFlags::*field;
};

// The control id tells the rows apart, not the text: "Labels" stands for both joint and design
// member labels. The group switches are left out because their boxes are hidden.
const TFlagCase kShownBoxes[] = {
    {symbols::JointNumbers, "&Numbers", &TDisplayFlags::jointNumbers},
    {symbols::Restraints, "&Restraints", &TDisplayFlags::restraints},
    {symbols::Joints, "&Joints", &TDisplayFlags::joints},
    {symbols::JointReleases, "R&eleases", &TDisplayFlags::jointReleases},
    {symbols::JointMasses, "&Masses", &TDisplayFlags::jointMasses},
    {symbols::JointLinks, "Lin&ks", &TDisplayFlags::jointLinks},
    {symbols::JointLabels, "Labels", &TDisplayFlags::jointLabels},
    {symbols::JointAxes, "Axes", &TDisplayFlags::jointAxes},
    {symbols::SectionNames, "Names", &TDisplayFlags::sectionNames},
    {symbols::SectionColours, "Colors", &TDisplayFlags::sectionColours},
    {symbols::SectionShapes, "S&hapes", &TDisplayFlags::sectionShapes},
    {symbols::SectionAxes, "A&xes", &TDisplayFlags::sectionAxes},
    {symbols::MemberNumbers, "N&umbers", &TDisplayFlags::memberNumbers},
    {symbols::MemberLengths, "Leng&ths", &TDisplayFlags::memberLengths},
    {symbols::MemberAxes, "&Axes", &TDisplayFlags::memberAxes},
    {symbols::MemberReleases, "Release&s", &TDisplayFlags::memberReleases},
    {symbols::SelfWeights, "Self &Weights", &TDisplayFlags::selfWeights},
    {symbols::ShrinkMembers, "Shr&ink Members", &TDisplayFlags::shrinkMembers},
    {symbols::MemberMasses, "Masses", &TDisplayFlags::memberMasses},
    {symbols::MemberLabels, "La&bels", &TDisplayFlags::memberLabels},
    {symbols::MemberOffsets, "O&ffsets", &TDisplayFlags::memberOffsets},
    {symbols::Loads, "&Loads", &TDisplayFlags::loads},
    {symbols::LoadValues, "Load &Values", &TDisplayFlags::loadValues},
    {symbols::LoadShading, "Load Shading", &TDisplayFlags::loadShading},
    {symbols::PlotValues, "&Plot Values", &TDisplayFlags::plotValues},
    {symbols::ForceReactions, "Force Reactions", &TDisplayFlags::forceReactions},
    {symbols::MomentReactions, "Moment Reactions", &TDisplayFlags::momentReactions},
    {symbols::ReactionValues, "Reaction Values", &TDisplayFlags::reactionValues},
    {symbols::ReactionShading, "Reaction Shading", &TDisplayFlags::reactionShading},
    {symbols::LateralRestraints, "Lateral Restraints", &TDisplayFlags::lateralRestraints},
    {symbols::RestraintLabels, "Restraint Labels", &TDisplayFlags::restraintLabels},
    {symbols::DesignMemberNumbers, "Numbers", &TDisplayFlags::designMemberNumbers},
    {symbols::DesignMembers, "Design Members", &TDisplayFlags::designMembers},
    {symbols::DesignMemberLabels, "Labels", &TDisplayFlags::designMemberLabels},
    {symbols::SaveSettings, "Save Settings", &TDisplayFlags::saveSettings},
};

// Clears the switches of the table and the two group switches. Any other field keeps its default,
// so comparing with this result also shows that the dialog left such fields alone.
TDisplayFlags AllOff() {
    TDisplayFlags flags;
    for (const TFlagCase& c : kShownBoxes) flags.*c.field = 0;
    flags.groupNames = flags.groupColours = 0;
    return flags;
}

TEST_F(DisplayDialogs, EachSymbolBoxShowsAndSetsItsOwnSwitch) {
    for (const TFlagCase& c : kShownBoxes) {
        TDisplayFlags flags = AllOff();
        // c.field binds before .*, so this sets the switch that the row points to.
        flags.*c.field = 1;
        TSymbolDisplayDialog d(flags);
        ASSERT_TRUE(d.Open());
        EXPECT_EQ(d.Caption(), "Symbol Display");
        EXPECT_EQ(d.Item(c.control).GetText(), c.text);
        // Looking at every box, not just the one under test, catches two boxes wired to the same
        // switch or to each other's.
        for (const TFlagCase& other : kShownBoxes)
            EXPECT_EQ(d.Item(other.control).GetCheck(), other.control == c.control ? 1 : 0)
                << c.text << " shows " << other.text;
        d.UserClick(c.control);
        d.UserOk();
        ASSERT_TRUE(d.IsEnded());
        EXPECT_EQ(flags, AllOff()) << c.text << " turned off";

        // Opens on the flags the first dialog has just cleared, so the same click now has to turn
        // the switch on.
        TSymbolDisplayDialog again(flags);
        ASSERT_TRUE(again.Open());
        again.UserClick(c.control);
        again.UserOk();
        TDisplayFlags expected = AllOff();
        expected.*c.field = 1;
        EXPECT_EQ(flags, expected) << c.text << " turned on";
    }
}

TEST_F(DisplayDialogs, TheGroupSwitchesAreHiddenAndOkTurnsThemOffButCancelChangesNothing) {
    TDisplayFlags flags;
    flags.groupNames = 1;
    flags.groupColours = 1;
    // A value no check box could give, so it would show if the dialog wrote this field.
    flags.reserved = 7;
    const TDisplayFlags before = flags;
    TSymbolDisplayDialog cancelled(flags);
    ASSERT_TRUE(cancelled.Open());
    for (int id : {symbols::Groups, symbols::GroupNames, symbols::GroupColours})
        EXPECT_FALSE(cancelled.Item(id).IsVisible()) << id;
    // The hidden boxes stay unchecked although both switches are 1. OK stores the boxes as they
    // stand, and that is how the switches get turned off.
    EXPECT_EQ(cancelled.Item(symbols::GroupNames).GetCheck(), 0);
    EXPECT_EQ(cancelled.Item(symbols::GroupColours).GetCheck(), 0);
    // A change is pending when Cancel comes, so the comparison below would notice it being stored.
    cancelled.UserClick(symbols::Joints);
    cancelled.UserCancel();
    EXPECT_EQ(flags, before);

    hosts.QueueScript([](TDialog& d) { d.UserOk(); });
    EXPECT_TRUE(RunSymbolDisplayDialog(flags));
    EXPECT_EQ(flags.groupNames, 0);
    EXPECT_EQ(flags.groupColours, 0);
    EXPECT_EQ(flags.reserved, 7) << "a switch the dialog does not show keeps its value";
    // The two switches that were meant to change are put back, so one comparison can cover all the
    // rest.
    flags.groupNames = before.groupNames;
    flags.groupColours = before.groupColours;
    EXPECT_EQ(flags, before) << "nothing else changed";
}

TEST_F(DisplayDialogs, SectionColoursAndGroupColoursClearEachOther) {
    TDisplayFlags flags = AllOff();
    TSymbolDisplayDialog d(flags);
    ASSERT_TRUE(d.Open());
    // Shown here only so that the second rule can be played.
    d.Item(symbols::GroupColours).Show(true);
    // Group colours are checked first, so the next click has something to clear; the same is then
    // played the other way round.
    d.UserClick(symbols::GroupColours);
    d.UserClick(symbols::SectionColours);
    EXPECT_EQ(d.Item(symbols::SectionColours).GetCheck(), 1);
    EXPECT_EQ(d.Item(symbols::GroupColours).GetCheck(), 0);
    d.UserClick(symbols::GroupColours);
    EXPECT_EQ(d.Item(symbols::GroupColours).GetCheck(), 1);
    EXPECT_EQ(d.Item(symbols::SectionColours).GetCheck(), 0);
    // Both boxes end up clear: they exclude each other, but neither has to be on.
    d.UserClick(symbols::GroupColours);
    EXPECT_EQ(d.Item(symbols::SectionColours).GetCheck(), 0) << "clearing one sets nothing";
}

}  // namespace
}  // namespace bw
