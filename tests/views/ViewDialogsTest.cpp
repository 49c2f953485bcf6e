// The View, Grid Spacing and Depth dialogs driven by control id on a view state shown in
// millimetres: what they show, what OK stores, and the typed values they refuse.
#include "views/ViewDialogs.h"

#include "core/units/UnitConversion.h"
#include "graphics/ClipBox.h"
#include "graphics/RecordingContext.h"
#include "graphics/ViewExtents.h"
#include "platform/SystemInfo.h"
#include "resources/dialogs/DialogIds.h"
#include "tests/controls/ControlsFixture.h"

namespace bw {
namespace {

// The format the dialogs under test are given.
constexpr TNumericsFormat kNumbers{};

namespace grid = dlg::GridSpacing;
namespace depth = dlg::Depth;

constexpr TIntRect kViewRect{0, 0, 430, 230};

// Counts what the dialogs ask of the view.
class TRecordingOwner : public TViewStateOwner {
public:
    void InvalidateViewRect(const TIntRect* rect, bool erase) override {
        ++invalidations;
        whole = rect == nullptr && erase;
    }
    int invalidations = 0;
    bool whole = false;
};

class ViewDialogs : public test::ControlsTest {
protected:
    ViewDialogs() : soundScope_(sound) {
        InitUnits();
        UseUnit(kLengthUnits, "mm");
        state.SetOwner(&owner);
    }
    ~ViewDialogs() override { InitUnits(); }

    static void UseUnit(int kind, const std::string& name) {
        for (int u = 1; u <= UnitKinds()[kind].Count(); ++u)
            if (UnitKinds()[kind].UnitName(u) == name) UnitSets()[GetUnitSet()].SetUnitOf(kind, static_cast<int16_t>(u));
        ASSERT_EQ(UnitText(kind), name);
    }

    TViewState state = CreateViewState(kViewRect, false);
    TRecordingOwner owner;
    plat::HeadlessSystemSound sound;

private:
    plat::ScopedService<plat::SystemSound> soundScope_;
};

// --- View -------------------------------------------------------------------------

TEST_F(ViewDialogs, TheViewDialogPressesTheShownTypeAndShowsEveryPicture) {
    SetProjectionType(state, kRightView);
    TRecordingContext window;
    state.SetDrawContext(&window);
    TViewDialog d(state);
    ASSERT_TRUE(d.Open());
    EXPECT_TRUE(d.CentreRequest().has_value()) << "centred on the view's window";
    const struct {
        int control;
        int type;
    } buttons[] = {{dlg::View::Top, kTopView},     {dlg::View::ThreeD, k3DView}, {dlg::View::Left, kLeftView},
                   {dlg::View::Front, kFrontView}, {dlg::View::Right, kRightView}, {dlg::View::Rear, kRearView},
                   {dlg::View::Bottom, kBottomView}};
    for (const auto& b : buttons) {
        const TControlState* c = d.FindControl(b.control);
        ASSERT_TRUE(c && c->window) << b.control;
        const auto* picture = dynamic_cast<const TPictureButton*>(c->window);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->IsLoaded(TButtonBitmap::kBitmap), 1) << b.control;
        EXPECT_EQ(d.Item(b.control).GetCheck(), b.type == kRightView ? 1 : 0) << b.control;
    }
}

TEST_F(ViewDialogs, ChoosingAnotherTypeShowsItAndChoosingTheShownOneChangesNothing) {
    hosts.QueueScript([](TDialog& d) { d.UserClick(dlg::View::Top); });
    EXPECT_EQ(ChooseProjection(state), 1);
    EXPECT_EQ(state.Projection(), kTopView);
    EXPECT_FALSE(state.ExtentsPending(kTopView)) << "the new type's extents are applied";

    const TViewExtents before = state.Extents(kTopView);
    hosts.QueueScript([](TDialog& d) { d.UserClick(dlg::View::Top); });
    EXPECT_EQ(ChooseProjection(state), 0);
    EXPECT_EQ(state.Projection(), kTopView);
    EXPECT_EQ(state.Extents(kTopView), before);

    hosts.QueueScript([](TDialog& d) { d.UserCancel(); });
    EXPECT_EQ(ChooseProjection(state), 0);
    EXPECT_EQ(state.Projection(), kTopView);
}

// --- Grid Spacing ------------------------------------------------------------------

TEST_F(ViewDialogs, TheGridDialogShowsTheGridInTheUnitKindAndHidesZForAPlanarView) {
    state.SetGridSpacing({0.5, 0.25, 2.0});
    state.SetGridSnap(true);
    TGridSpacingDialog d(state, kNumbers);
    ASSERT_TRUE(d.Open());
    EXPECT_EQ(d.Item(grid::On).GetCheck(), 1);
    EXPECT_EQ(d.Item(grid::Off).GetCheck(), 0);
    EXPECT_EQ(d.Item(grid::Visible).GetCheck(), 0);
    EXPECT_EQ(d.Item(grid::Invisible).GetCheck(), 1);
    EXPECT_EQ(d.Item(grid::X).GetText(), "500.000");
    EXPECT_EQ(d.Item(grid::Y).GetText(), "250.000");
    EXPECT_EQ(d.Item(grid::Z).GetText(), "2000.000");
    EXPECT_EQ(d.Item(grid::ZUnit).GetText(), "mm");
    EXPECT_TRUE(d.Item(grid::Z).IsVisible());

    state.SetPlanar(true);
    TGridSpacingDialog planar(state, kNumbers);
    ASSERT_TRUE(planar.Open());
    for (int id : {grid::ZLabel, grid::Z, grid::ZUnit}) EXPECT_FALSE(planar.Item(id).IsVisible()) << id;
    EXPECT_TRUE(planar.Item(grid::Y).IsVisible());
}

TEST_F(ViewDialogs, GridOnMakesTheGridVisibleUnlessTheUserThenPicksInvisible) {
    TGridSpacingDialog d(state, kNumbers);
    ASSERT_TRUE(d.Open());
    d.UserClick(grid::On);
    EXPECT_EQ(d.Item(grid::Off).GetCheck(), 0);
    EXPECT_EQ(d.Item(grid::Visible).GetCheck(), 1);
    EXPECT_EQ(d.Item(grid::Invisible).GetCheck(), 0);
    d.UserClick(grid::Off);
    EXPECT_EQ(d.Item(grid::Invisible).GetCheck(), 1);

    hosts.QueueScript([](TDialog& dialog) {
        dialog.UserClick(grid::On);
        dialog.UserClick(grid::Invisible);
        dialog.UserSetText(grid::X, "250");
        dialog.UserSetText(grid::Y, "100*2");
        dialog.UserSetText(grid::Z, " 1000 ");
        dialog.UserOk();
    });
    state.Grid(kFrontView).computed = true;
    state.Grid(k3DView).computed = true;
    ASSERT_TRUE(RunGridDialog(state, kNumbers));
    EXPECT_TRUE(state.GridSnap());
    EXPECT_FALSE(state.GridVisible());
    EXPECT_EQ(state.GridSpacing(), (TPoint3D{0.25, 0.2, 1.0}));
    EXPECT_FALSE(state.Grid(kFrontView).computed);
    EXPECT_FALSE(state.Grid(k3DView).computed);
    EXPECT_EQ(owner.invalidations, 1);
    EXPECT_TRUE(owner.whole);
    EXPECT_EQ(sound.beeps, 0);
}

// A spacing of zero or less would keep the grid drawing doubling it for ever.
TEST_F(ViewDialogs, GridOkRefusesSpacingsThatAreNoNumberOrNotAboveZero) {
    state.SetGridSpacing({1, 1, 1});
    for (const char* typed : {"0", "-5", "abc", "", "5abc", "5)", "1/0"}) {
        SCOPED_TRACE(typed);
        sound.beeps = 0;
        TGridSpacingDialog d(state, kNumbers);
        ASSERT_TRUE(d.Open());
        d.UserClick(grid::On);
        d.UserSetText(grid::Y, typed);
        d.UserOk();
        EXPECT_FALSE(d.IsEnded());
        EXPECT_EQ(sound.beeps, 1);
        EXPECT_EQ(state.GridSpacing(), (TPoint3D{1, 1, 1}));
        EXPECT_FALSE(state.GridSnap());
        EXPECT_EQ(owner.invalidations, 0);
    }
}

TEST_F(ViewDialogs, APlanarGridReadsNoZ) {
    state.SetPlanar(true);
    state.SetGridSpacing({1, 1, 3});
    hosts.QueueScript([](TDialog& d) {
        d.UserSetText(grid::X, "500");
        d.UserSetText(grid::Z, "0");  // hidden: not read
        d.UserOk();
    });
    ASSERT_TRUE(RunGridDialog(state, kNumbers));
    EXPECT_EQ(state.GridSpacing(), (TPoint3D{0.5, 1, 3}));
}

// --- Depth ------------------------------------------------------------------------

TEST_F(ViewDialogs, TheDepthDialogFocusesTheCoordinateAlongTheViewingDirection) {
    const struct {
        int type;
        int focused;
    } cases[] = {{kFrontView, depth::Z}, {kRearView, depth::Z}, {kRightView, depth::X},
                 {kLeftView, depth::X},  {kTopView, depth::Y},  {kBottomView, depth::Y}};
    for (const auto& c : cases) {
        SetProjectionType(state, c.type);
        TDepthDialog d(state, kDepthFocusFromView, kNumbers);
        ASSERT_TRUE(d.Open());
        EXPECT_EQ(d.FocusedId(), c.focused) << c.type;
    }
    // The 3D view seen from straight ahead of the front.
    SetProjectionType(state, k3DView);
    state.SetRotation(0, 0, 0);
    EXPECT_EQ(DepthCoordinate(state), kDepthFocusZ);
    // A focus asked for wins over the projection's.
    SetProjectionType(state, kFrontView);
    TDepthDialog asked(state, kDepthFocusY, kNumbers);
    ASSERT_TRUE(asked.Open());
    EXPECT_EQ(asked.FocusedId(), depth::Y);
}

TEST_F(ViewDialogs, DepthOkStoresThePointAndMovesTheClippingFrames) {
    UseUnit(kDeflectionUnits, "mm");
    state.SetUnitKind(kDeflectionUnits);
    state.DepthPoint() = {1, 2, -3};
    TDepthDialog shown(state, 0, kNumbers);
    ASSERT_TRUE(shown.Open());
    EXPECT_EQ(shown.Item(depth::X).GetText(), "1000.000");
    EXPECT_EQ(shown.Item(depth::Z).GetText(), "-3000.000");
    EXPECT_EQ(shown.Item(depth::YUnit).GetText(), "mm");
    EXPECT_FALSE(shown.Item(depth::Heading).IsVisible());

    hosts.QueueScript([](TDialog& d) {
        d.UserSetText(depth::X, "-500");
        d.UserSetText(depth::Y, "0");
        d.UserSetText(depth::Z, "2500");
        d.UserOk();
    });
    ASSERT_TRUE(RunDepthDialog(state, 0, kNumbers));
    EXPECT_EQ(state.DepthPoint(), (TPoint3D{-0.5, 0, 2.5}));
    // The front view's frame puts its depth marker at the point: 10 px per metre about (215, 115).
    EXPECT_EQ(state.ClipFrame(kFrontView).markerX, 210);
    EXPECT_EQ(owner.invalidations, 1);
}

TEST_F(ViewDialogs, DepthOkRefusesATextThatIsNoNumberAndStoresNothing) {
    state.DepthPoint() = {1, 2, 3};
    TDepthDialog d(state, 0, kNumbers);
    ASSERT_TRUE(d.Open());
    d.UserSetText(depth::X, "0");
    d.UserSetText(depth::Y, "x(");
    d.UserOk();
    EXPECT_FALSE(d.IsEnded());
    EXPECT_EQ(sound.beeps, 1);
    EXPECT_EQ(state.DepthPoint(), (TPoint3D{1, 2, 3}));
    EXPECT_EQ(owner.invalidations, 0);
}

}  // namespace
}  // namespace bw
