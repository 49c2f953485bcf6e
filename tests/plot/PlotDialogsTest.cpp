// The plot window's settings dialogs driven by control id: the Plot dialog's overlay,
// stations, thickness, colour scale and diagram scale, with what it refuses and the
// pictures it frees; Plot Colors; Customize Plot's live edits, its settings on OK and
// its Cancel; and the pictures a change of preference frees.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "controls/ColourPicker.h"
#include "controls/ListControls.h"
#include "core/numbers/NumberFormat.h"
#include "core/settings/Settings.h"
#include "graphics/RecordingContext.h"
#include "core/settings/SettingsStore.h"
#include "mechanics/along/DiagramTypes.h"
#include "mechanics/results/ResultQuantities.h"
#include "plot/CustomizePlotDialog.h"
#include "plot/PlotDialog.h"
#include "plot/PlotState.h"
#include "plot/PreferencesDialog.h"
#include "resources/dialogs/DialogIds.h"
#include "tests/controls/ControlsFixture.h"
#include "tests/views/OverlayFixture.h"

namespace bw {
namespace {

namespace plotIds = dlg::Plot;
namespace customize = dlg::CustomizePlot;
namespace prefs = dlg::Preferences;

// Component codes and diagram kinds are separate numberings: Mz' is component 6 but kind 1, and
// Px' is component 1 but kind 5. The overlay and its ranges go by component; pictures, scale
// factors and colours go by kind.
constexpr int kMz = 6, kPx = 1, kDy = 20, kDz = 21;
constexpr int kMomentZKind = 1, kAxialKind = 5;

// Leaves its outputs untouched, so a range shown by the dialog cannot come from here. The tests
// need it for its address, to see that OK installs the source it was given.
class TNoValues : public TOverlayValueSource {
public:
    void Range(const ResultKey&, int, double&, double&) override {}
    void ValuesAt(const ResultKey&, int, int, double, std::vector<double>&) override {}
    void ValuesAtStations(const ResultKey&, int, int, std::vector<double>, std::vector<double>&) override {}
};

// One case's table with a picture of every kind in every projection.
class PlotDialogs : public test::ControlsTest {
protected:
    // The order matters: initialising the definitions drops the pictures in the tables, so it
    // comes first, and the tables must exist before they can be filled.
    PlotDialogs() {
        InitPlotDefinitions(plot);
        plot.DiagramTables.Resize(2);
        FillPictures();
    }
    // Also called again by a test that frees pictures several times and needs a full set each
    // time.
    void FillPictures() {
        for (int t = 1; t <= plot.DiagramTables.Count(); ++t)
            for (int kind = 1; kind <= kDiagramTypeCount; ++kind)
                for (int p = 1; p <= kProjectionTypeCount; ++p) plot.DiagramTables.Table(t)->NewPicture(kind, p);
    }
    // The kinds that lost a picture in some table or projection.
    std::set<int> FreedKinds() {
        // One missing picture is enough to name a kind, so an empty set means that nothing was
        // freed in either table. The set does not tell which table lost the picture; a test that
        // cares has to look there itself.
        std::set<int> freed;
        for (int t = 1; t <= plot.DiagramTables.Count(); ++t)
            for (int kind = 1; kind <= kDiagramTypeCount; ++kind)
                for (int p = 1; p <= kProjectionTypeCount; ++p)
                    if (!plot.DiagramTables.Table(t)->Picture(kind, p)) freed.insert(kind);
        return freed;
    }
    // Table 1 plays the case on screen and is the one handed to the dialog; table 2 stands for
    // another case that should keep its scales.
    TDiagramTable* Shown() { return plot.DiagramTables.Table(1); }
    // Selects the overlay list's entry of a diagram kind (0 "None").
    void SelectOverlay(TPlotDialog& d, int kind) {
        // The list leaves out the deflected shape, so from there on position and kind differ: kind
        // 19 sits at index 18. The kind is therefore looked up in the offered list. UserSelect
        // counts from 0, whereas the combo box's own GetText and GetSel count from 1. A kind that
        // is not offered leaves the selection as it was.
        const auto& offered = d.OfferedKinds();
        for (std::size_t i = 0; i < offered.size(); ++i)
            if (offered[i] == kind) d.UserSelect(plotIds::Overlay, static_cast<int>(i));
    }
    // Runs the Plot dialog with a script playing the user.
    bool Run(std::function<void(TPlotDialog&)> script) {
        // The script has to be queued before the dialog runs, because the call below returns only
        // when the dialog has ended, and the script must end it with OK or Cancel. The result is
        // true after OK and false after Cancel. The cast to a reference throws if some other
        // dialog turns up.
        hosts.QueueScript([script](TDialog& d) { script(dynamic_cast<TPlotDialog&>(d)); });
        return RunPlotDialog(plot, Shown(), &source, numbers);
    }

    // Members are built before the constructor's body runs, so the temporary settings file is in
    // place when the definitions are read and the defaults do not depend on the user's own
    // settings.
    test::TempDir dir;
    ScopedSettingsFile settings{dir.File("settings.conf")};
    TPlotState plot;
    TNoValues source;
    const TNumericsFormat numbers{};
    test::DisplayUnitsScope units;  // kN, kN-m
};

// --- Plot -------------------------------------------------------------------------

TEST_F(PlotDialogs, OpensOnTheStateWithNoneGivingZeroRangesAndNoUnit) {
    // Values other than the defaults, so the checks below show that the controls are filled from
    // the state and the shown table.
    plot.PlotPrecision = 15;
    plot.PlotLineThickness = 2;
    Shown()->SetScaleFactor(kMomentZKind, 2.5);
    TPlotDialog d(plot, Shown(), &source, numbers);
    ASSERT_TRUE(d.Open());
    EXPECT_EQ(d.Caption(), "Plot");
    EXPECT_EQ(d.Item(plotIds::PrecisionHigher).GetCheck(), 1);
    EXPECT_EQ(d.Item(plotIds::PrecisionMedium).GetCheck(), 0);
    EXPECT_EQ(d.Item(plotIds::Thickness2).GetCheck(), 1);
    EXPECT_EQ(d.Item(plotIds::Absolute).GetCheck(), 1);
    EXPECT_EQ(d.Item(plotIds::Scale).GetText(), FormatReal(2.5, numbers));
    // "None" and every kind but the deflected shape, by their definitions' names.
    TComboBox overlay(d, plotIds::Overlay);
    // "None" and 24 of the 25 kinds.
    ASSERT_EQ(overlay.GetCount(), 25);
    EXPECT_EQ(overlay.GetText(1), "None");
    EXPECT_EQ(overlay.GetText(2), "Moment Mz'");
    for (int i = 1; i <= overlay.GetCount(); ++i) EXPECT_NE(overlay.GetText(i), "Deflection");
    EXPECT_EQ(overlay.GetSel(), 1);
    EXPECT_EQ(d.Item(plotIds::Largest).GetText(), "0");
    EXPECT_EQ(d.Item(plotIds::Lowest).GetText(), "0");
    EXPECT_EQ(d.Item(plotIds::Unit).GetText(), "");
    // The lowest value cannot be typed: it follows from the largest one and the scale mode.
    EXPECT_FALSE(d.Item(plotIds::Lowest).IsEnabled());
    d.UserCancel();
}

TEST_F(PlotDialogs, TheRangeFieldsFollowTheOverlayAndTheScaleMode) {
    // Ranges are kept in base units: 12000 N-m is shown as 12 kN-m.
    plot.OverlayRange[kMz] = 12000.0;
    plot.Overlay.Set(kMz, &source);
    TPlotDialog d(plot, Shown(), &source, numbers);
    ASSERT_TRUE(d.Open());
    EXPECT_EQ(TComboBox(d, plotIds::Overlay).GetText(TComboBox(d, plotIds::Overlay).GetSel()), "Moment Mz'");
    const std::string largest = FormatResultValue(kMz, 12000.0, numbers);
    EXPECT_EQ(d.Item(plotIds::Largest).GetText(), largest);
    EXPECT_EQ(d.Item(plotIds::Lowest).GetText(), "0");
    EXPECT_EQ(d.Item(plotIds::Unit).GetText(), "kN-m");
    // Checks the number itself as well, since the text above comes from the same formatter that
    // the test calls.
    EXPECT_EQ(std::stod(largest), 12.0);
    // The signed scale mirrors the largest value, so the lowest becomes -12; the absolute scale
    // starts at 0.
    d.UserClick(plotIds::Signed);
    EXPECT_EQ(d.Item(plotIds::Lowest).GetText(), FormatResultValue(kMz, -12000.0, numbers));
    d.UserClick(plotIds::Absolute);
    EXPECT_EQ(d.Item(plotIds::Lowest).GetText(), "0");
    SelectOverlay(d, 0);
    EXPECT_EQ(d.Item(plotIds::Largest).GetText(), "0");
    EXPECT_EQ(d.Item(plotIds::Unit).GetText(), "");
    d.UserCancel();
}

TEST_F(PlotDialogs, OkStoresEveryFieldAndFreesTheDeflectionAndTheScaledKind) {
    // The overlay and the scale act on different kinds here. The overlay picks Px', whose typed 25
    // kN is stored as 25000 for component 1. The scale 3 goes to the kind being shown, Mz', and to
    // the shown table alone.
    ASSERT_TRUE(Run([this](TPlotDialog& d) {
        d.UserClick(plotIds::PrecisionHighest);
        d.UserClick(plotIds::Thickness4);
        d.UserClick(plotIds::Signed);
        SelectOverlay(d, kAxialKind);
        d.UserSetText(plotIds::Largest, "25");
        d.UserSetText(plotIds::Scale, "3");
        d.UserOk();
    }));
    EXPECT_EQ(plot.PlotPrecision, 27);
    EXPECT_EQ(plot.PlotLineThickness, 4);
    EXPECT_EQ(plot.Overlay.ColourScale(), OverlayScale::Signed);
    int component = 0;
    TOverlayValueSource* installed = nullptr;
    plot.Overlay.Get(component, installed);
    EXPECT_EQ(component, kPx);
    EXPECT_EQ(installed, &source);
    EXPECT_DOUBLE_EQ(plot.OverlayRange[kPx], 25000.0) << "25 kN";
    EXPECT_DOUBLE_EQ(Shown()->ScaleFactor(kMomentZKind), 3.0);
    // Px' keeps its own pictures although it was chosen as the overlay; being laid over a plot
    // does not change its diagram.
    EXPECT_EQ(FreedKinds(), (std::set<int>{kMomentZKind, kDeflectionDiagram}));
    EXPECT_NE(plot.DiagramTables.Table(2)->Picture(kMomentZKind, 1), nullptr) << "another case keeps its scale";
}

TEST_F(PlotDialogs, OkWithNothingChangedFreesNothing) {
    // OK compares the fields with the state: storing the same values again must not throw away
    // pictures that would then have to be drawn anew.
    ASSERT_TRUE(Run([](TPlotDialog& d) { d.UserOk(); }));
    EXPECT_TRUE(FreedKinds().empty());
}

// Sample k is a solid line k pixels wide across the middle of its control.
TEST_F(PlotDialogs, EachLineSampleDrawsItsWidthAcrossTheMiddle) {
    TPlotDialog d(plot, Shown(), &source, numbers);
    ASSERT_TRUE(d.Open());
    const int samples[] = {plotIds::Sample1, plotIds::Sample2, plotIds::Sample3, plotIds::Sample4, plotIds::Sample5};
    for (int k = 1; k <= 5; ++k) {
        // A control 40 pixels wide and 10 tall, so the middle row is 5. The context is new for
        // each sample, which keeps its recorded lines apart from the others'.
        TRecordingContext dc({0, 0, 40, 10});
        auto* sample = dynamic_cast<TLineSample*>(d.FindControl(samples[k - 1])->window);
        ASSERT_NE(sample, nullptr);
        sample->SetDrawContext(&dc);
        sample->PaintControl();
        // The context ends with this pass of the loop while the sample lives on in the dialog, so
        // it must not keep the pointer.
        sample->SetDrawContext(nullptr);
        const auto lines = dc.OpsOf(TDrawOp::Kind::Line);
        ASSERT_EQ(lines.size(), 1u) << k;
        // A wide pen's line is recorded where the device puts it, its ends moved by the pen.
        const TIntPoint a = lines[0].points.front(), b = lines[0].points.back();
        EXPECT_EQ(a.y, b.y) << k;
        EXPECT_EQ(b.x - a.x, 40) << "across the whole control, " << k;
        // The pen may move the line by about half its width: a pen of 5 pixels is allowed 5 / 2 +
        // 1 = 3 rows either way.
        EXPECT_LE(std::abs(a.y - 5), k / 2 + 1) << "about the middle, " << k;
        EXPECT_EQ(lines[0].state.penWidth, k);
        EXPECT_EQ(lines[0].state.penKind, kPenSolid);
    }
    d.UserCancel();
}

// The first radio and its thinnest sample stand for 1, as does any stored value outside 1..4.
TEST_F(PlotDialogs, ThicknessRadiosMapOneToFourAndAnyOtherValueToTheFirst) {
    // The stored values 0 and 9 check the first radio and are saved as 1. A stored 1 checks the
    // second radio instead, although it is saved as 1 too, so the radio cannot be told from the
    // saved value.
    const struct {
        int stored;
        int radio;
        int saved;
    } cases[] = {{0, plotIds::Thickness0, 1}, {1, plotIds::Thickness1, 1}, {2, plotIds::Thickness2, 2},
                 {3, plotIds::Thickness3, 3}, {4, plotIds::Thickness4, 4}, {9, plotIds::Thickness0, 1}};
    for (const auto& c : cases) {
        plot.PlotLineThickness = c.stored;
        // Taken inside the script and checked afterwards, because the controls can be asked only
        // while the dialog is open.
        int checked = 0;
        ASSERT_TRUE(Run([&](TPlotDialog& d) {
            checked = d.Item(c.radio).GetCheck();
            d.UserOk();
        }));
        EXPECT_EQ(checked, 1) << c.stored;
        EXPECT_EQ(plot.PlotLineThickness, c.saved) << c.stored;
    }
}

TEST_F(PlotDialogs, AClickOnALineSampleChecksTheRadioBesideIt) {
    TPlotDialog d(plot, Shown(), &source, numbers);
    ASSERT_TRUE(d.Open());
    // Samples are numbered from 1 and radios from 0, so sample 5 belongs to Thickness4 and sample
    // 1 to Thickness0. Checking one radio has to clear the one chosen before.
    d.UserClick(plotIds::Sample5);
    EXPECT_EQ(d.Item(plotIds::Thickness4).GetCheck(), 1);
    EXPECT_EQ(d.Item(plotIds::Thickness3).GetCheck(), 0);
    d.UserClick(plotIds::Sample1);
    EXPECT_EQ(d.Item(plotIds::Thickness0).GetCheck(), 1);
    EXPECT_EQ(d.Item(plotIds::Thickness4).GetCheck(), 0);
    d.UserOk();
    EXPECT_EQ(plot.PlotLineThickness, 1);
}

// A refused field keeps the dialog open with its message, and nothing else is stored.
TEST_F(PlotDialogs, ARefusedScaleOrRangeChangesNothing) {
    // In the first row no overlay is chosen, so its range of 0 is not objected to and the scale is
    // what gets refused. In the other rows the scale is valid and the range fails, first as text
    // that is no number, then as a number that is not above 0.
    const struct {
        int kind;  // overlay entry chosen
        const char* range;
        const char* scale;
        const char* message;
        int focus;
    } cases[] = {
        {0, "0", "abc", "The number entered does not make sense", plotIds::Scale},
        {kAxialKind, "5)", "2", "The number entered does not make sense", plotIds::Largest},
        {kAxialKind, "0", "2", "The largest value of the overlay colour scale must be greater than 0",
         plotIds::Largest},
        {kAxialKind, "-3", "2", "The largest value of the overlay colour scale must be greater than 0",
         plotIds::Largest},
    };
    for (const auto& c : cases) {
        const std::size_t shown = Messages().size();
        bool open = false;
        int focus = 0;
        EXPECT_FALSE(Run([&](TPlotDialog& d) {
            // These choices are valid in themselves. They are made first so that the checks below
            // would notice if OK stored them before it reached the refused field.
            d.UserClick(plotIds::PrecisionLow);
            d.UserClick(plotIds::Thickness4);
            d.UserClick(plotIds::Signed);
            SelectOverlay(d, c.kind);
            d.UserSetText(plotIds::Largest, c.range);
            d.UserSetText(plotIds::Scale, c.scale);
            d.UserOk();
            // Read before the cancel, which ends the dialog. Without that cancel the dialog would
            // stay open and the run would not finish.
            open = !d.IsEnded();
            focus = d.FocusedId();
            d.UserCancel();
        }));
        SCOPED_TRACE(c.range);
        EXPECT_TRUE(open);
        EXPECT_EQ(focus, c.focus);
        // Exactly one message more than before, so a refusal is not reported twice.
        ASSERT_EQ(Messages().size(), shown + 1);
        EXPECT_EQ(Messages().back(), c.message);
        // These are the defaults. They hold in each pass of the loop because no pass before it has
        // stored anything.
        EXPECT_EQ(plot.PlotPrecision, 7);
        EXPECT_EQ(plot.PlotLineThickness, 3);
        EXPECT_EQ(plot.Overlay.Component(), 0);
        EXPECT_EQ(plot.Overlay.ColourScale(), OverlayScale::Absolute);
        EXPECT_EQ(plot.OverlayRange[kPx], 0.0);
        EXPECT_EQ(Shown()->ScaleFactor(kMomentZKind), 1.0);
        EXPECT_TRUE(FreedKinds().empty());
    }
}

TEST_F(PlotDialogs, AnEfficiencyPlotShowsScaleOneAndLeavesTheScalesAlone) {
    // With no diagram kind shown there is no scale factor to edit. The field shows 1 and is not
    // parsed, so even text that is no number lets OK through, and the other settings are still
    // stored.
    plot.ShownDiagramKind = -1;
    plot.ShownEfficiencyKind = 0;
    ASSERT_TRUE(Run([](TPlotDialog& d) {
        EXPECT_EQ(d.Item(plotIds::Scale).GetText(), FormatReal(1.0, TNumericsFormat{}));
        d.UserSetText(plotIds::Scale, "not read");
        d.UserClick(plotIds::Signed);
        d.UserOk();
    }));
    EXPECT_EQ(plot.Overlay.ColourScale(), OverlayScale::Signed);
    for (int kind = 1; kind <= kDiagramTypeCount; ++kind) EXPECT_EQ(Shown()->ScaleFactor(kind), 1.0) << kind;
}

TEST_F(PlotDialogs, CancelChangesNothing) {
    // The same kind of edits that OK would store, all valid, so it is the cancel alone that keeps
    // them out of the state.
    EXPECT_FALSE(Run([this](TPlotDialog& d) {
        d.UserClick(plotIds::PrecisionHighest);
        SelectOverlay(d, kAxialKind);
        d.UserSetText(plotIds::Largest, "25");
        d.UserSetText(plotIds::Scale, "3");
        d.UserCancel();
    }));
    EXPECT_EQ(plot.PlotPrecision, 7);
    EXPECT_EQ(plot.Overlay.Component(), 0);
    EXPECT_EQ(Shown()->ScaleFactor(kMomentZKind), 1.0);
    EXPECT_TRUE(FreedKinds().empty());
}

// --- Plot Colors --------------------------------------------------------------------

TEST_F(PlotDialogs, PlotColoursOffersTheTwentyFiveKindsAndOkFreesEveryPicture) {
    // Takes the place of the system's colour dialog for this scope and hands out the queued
    // answers in turn, so the colour has to be queued before the box is clicked.
    THeadlessColourDialog colours;
    plat::ScopedService<TSystemColourDialog> colourScope(colours);
    const TColour teal{0, 0x8000, 0x8000, 0};
    colours.answers.push_back(teal);
    std::vector<std::string> names;
    hosts.QueueScript([&](TDialog& d) {
        TListBox list(d, dlg::ColourPicker::Names);
        // The list is read from 1 but selected from 0, which is why index 4 below is kind 5.
        for (int i = 1; i <= list.GetCount(); ++i) names.push_back(list.GetText(i));
        d.UserSelect(dlg::ColourPicker::Names, 4);  // kind 5, Px'
        d.UserClick(dlg::ColourPicker::Box);
        d.UserOk();
    });
    ASSERT_TRUE(EditPlotColours(plot));
    ASSERT_EQ(names.size(), 25u);
    EXPECT_EQ(names[0], "Moment Mz'");
    // Unlike the overlay list, this one includes the deflection, at index 17 for kind 18.
    EXPECT_EQ(names[17], "Deflection");
    EXPECT_EQ(plot.DiagramColours[kAxialKind - 1], teal);
    // A kind that was not edited keeps its default colour.
    EXPECT_EQ(plot.DiagramColours[0], DefaultDiagramColour(1));
    // One changed colour is enough to free the pictures of all kinds.
    EXPECT_EQ(FreedKinds().size(), 25u);
}

TEST_F(PlotDialogs, PlotColoursCancelKeepsColoursAndPictures) {
    THeadlessColourDialog colours;
    plat::ScopedService<TSystemColourDialog> colourScope(colours);
    // An answer is queued here too, so a colour is really chosen before the cancel discards it.
    colours.answers.push_back(TColour{0, 0x8000, 0x8000, 0});
    hosts.QueueScript([](TDialog& d) {
        d.UserClick(dlg::ColourPicker::Box);
        d.UserCancel();
    });
    EXPECT_FALSE(EditPlotColours(plot));
    EXPECT_EQ(plot.DiagramColours[0], DefaultDiagramColour(1));
    EXPECT_TRUE(FreedKinds().empty());
}

// --- Customize Plot -----------------------------------------------------------------

TEST_F(PlotDialogs, CustomizeOpensOnTheShownPlotInTheViewShown) {
    for (bool memberView : {false, true}) {
        TCustomizePlotDialog d(plot.Definitions, kMomentZKind, memberView);
        ASSERT_TRUE(d.Open());
        EXPECT_EQ(d.Caption(), "Customize Plot");
        EXPECT_EQ(d.Item(customize::Structure).GetCheck(), memberView ? 0 : 1);
        EXPECT_EQ(d.Item(customize::Member).GetCheck(), memberView ? 1 : 0);
        EXPECT_EQ(TListBox(d, customize::Plots).GetCount(), 25);
        // The selection counts from 1 here, so it equals the kind directly.
        EXPECT_EQ(TListBox(d, customize::Plots).GetCurSel(), kMomentZKind);
        EXPECT_FALSE(d.Item(customize::Name).IsVisible());
        // Mz' alone over the frame; Mz', Vy' and dy' for a member.
        EXPECT_EQ(d.Item(customize::MomentZ).GetCheck(), 1);
        EXPECT_EQ(d.Item(customize::ShearY).GetCheck(), memberView ? 1 : 0);
        EXPECT_EQ(d.Item(customize::DeflectionY).GetCheck(), memberView ? 1 : 0);
        d.UserCancel();
    }
}

TEST_F(PlotDialogs, CustomizeCouplesTheDeflectionsOverTheFrameOnly) {
    TCustomizePlotDialog d(plot.Definitions, kMomentZKind, false);
    ASSERT_TRUE(d.Open());
    // Over the frame the two deflections switch together: dy turns dz on with it, and dz then
    // turns both off. The flags are read straight from the plot's definitions because the dialog
    // edits them in place.
    d.UserClick(customize::DeflectionY);
    EXPECT_EQ(d.Item(customize::DeflectionZ).GetCheck(), 1);
    EXPECT_EQ(plot.Definitions.GetFlag(kMomentZKind, kDy, true), 1);
    EXPECT_EQ(plot.Definitions.GetFlag(kMomentZKind, kDz, true), 1);
    d.UserClick(customize::DeflectionZ);
    EXPECT_EQ(d.Item(customize::DeflectionY).GetCheck(), 0);
    EXPECT_EQ(plot.Definitions.GetFlag(kMomentZKind, kDy, true), 0);

    d.UserClick(customize::Member);
    // Read before the click, so the check holds whichever way dz is set for a member. dy starts
    // switched on there, so the click turns it off.
    const int memberDz = plot.Definitions.GetFlag(kMomentZKind, kDz, false);
    d.UserClick(customize::DeflectionY);
    EXPECT_EQ(d.Item(customize::DeflectionZ).GetCheck(), memberDz) << "independent in the member view";
    EXPECT_EQ(plot.Definitions.GetFlag(kMomentZKind, kDz, false), memberDz);
    EXPECT_EQ(plot.Definitions.GetFlag(kMomentZKind, kDy, false), 0) << "it was on for the member";
    d.UserOk();
}

TEST_F(PlotDialogs, CustomizeOkWritesEveryDefinitionUnderItsValueNames) {
    TCustomizePlotDialog d(plot.Definitions, kMomentZKind, true);
    ASSERT_TRUE(d.Open());
    // Index 2 of the list is kind 3. The dialog was opened for the member view, so the click below
    // sets the member flag of component 12, and the structure flag of the same component stays 0.
    d.UserSelect(customize::Plots, 2);  // kind 3, Vy'
    EXPECT_EQ(d.SelectedPlot(), 3);
    d.UserClick(customize::BendingRight);  // Sby' right, component 12
    d.UserOk();
    // The fallback of -1 tells a value that was never written from a stored 0.
    EXPECT_EQ(GetProfileInteger("Plot Diagrams", "LocalVis3-12", -1), 1);
    EXPECT_EQ(GetProfileInteger("Plot Diagrams", "GlobalVis3-12", -1), 0);
    EXPECT_EQ(GetProfileInteger("Plot Diagrams", "GlobalVis1-6", -1), 1);
    // The last kind with the last component, so the writing has to run to the end of both ranges
    // and include flags that are off.
    EXPECT_EQ(GetProfileInteger("Plot Diagrams", "LocalVis25-37", -1), 0);
    EXPECT_EQ(GetProfileText("Plot Diagrams", "Name25", ""), "Compressive Sx'");
    TPlotDefinitions read;
    // Reading the settings into new definitions shows that the names written are the names looked
    // up.
    read.ReadSettings();
    EXPECT_EQ(read.GetFlag(3, 12, false), 1);
}

TEST_F(PlotDialogs, CustomizeCancelRestoresEveryDefinitionAndWritesNothing) {
    // A full copy, since the dialog changes the plot's own definitions while it is open.
    const TPlotDefinitions before = plot.Definitions;
    TCustomizePlotDialog d(plot.Definitions, kMomentZKind, false);
    ASSERT_TRUE(d.Open());
    // The edits touch kinds 1, 7 and 25, the first in the structure view and the others in the
    // member view. Restoring just the kind selected last, or just the view shown last, would leave
    // some of them behind.
    d.UserClick(customize::ShearY);
    d.UserSelect(customize::Plots, 6);  // kind 7
    d.UserClick(customize::Member);
    d.UserClick(customize::Torque);
    d.UserSelect(customize::Plots, 24);  // kind 25
    d.UserClick(customize::GlobalMz);
    EXPECT_EQ(plot.Definitions.GetFlag(1, 2, true), 1) << "edits take effect at once";
    d.UserCancel();
    for (int kind = 1; kind <= kDiagramTypeCount; ++kind)
        for (bool structure : {true, false})
            for (int c = 1; c <= kPlotComponentCount; ++c)
                ASSERT_EQ(plot.Definitions.GetFlag(kind, c, structure), before.GetFlag(kind, c, structure))
                    << kind << "/" << c << "/" << structure;
    // The fallback comes back, so the live edit never reached the settings.
    EXPECT_EQ(GetProfileInteger("Plot Diagrams", "GlobalVis1-2", -1), -1);
}

TEST_F(PlotDialogs, CustomizeIsNotOpenedWithoutADiagramKind) {
    EXPECT_FALSE(RunCustomizePlotDialog(plot.Definitions, -1, false));
    // The call returns before any dialog is run; no script is queued here that could end one.
    EXPECT_EQ(hosts.modalRuns, 0);
}

// --- Preferences ------------------------------------------------------------------

TEST_F(PlotDialogs, PreferencesShowAndStoreEveryPreference) {
    TDrawingPreferences p;
    // Not the default, so the text found in the field must come from the preferences passed in.
    p.tensionPositive = 0;
    p.memberPoints = 9;
    // The script first checks what is shown, then turns each preference the other way, so a
    // control tied to the wrong field would fail one of the checks after the run.
    hosts.QueueScript([](TDialog& d) {
        EXPECT_EQ(d.Caption(), "Preferences");
        EXPECT_EQ(d.Item(prefs::Arcs).GetCheck(), 1);
        EXPECT_EQ(d.Item(prefs::TensionNegative).GetCheck(), 1);
        EXPECT_EQ(d.Item(prefs::MemberPoints).GetText(), "9");
        EXPECT_FALSE(d.Item(prefs::Cumulative).IsVisible());
        d.UserClick(prefs::Vectors);
        d.UserClick(prefs::Lines);
        d.UserClick(prefs::CompressionFace);
        d.UserClick(prefs::TensionPositive);
        d.UserClick(prefs::Perspective);
        d.UserClick(prefs::Tips);
        d.UserSetText(prefs::MemberPoints, "21");
        d.UserOk();
    });
    ASSERT_TRUE(RunPreferencesDialog(p));
    EXPECT_EQ(p.momentArcs, 0);
    EXPECT_EQ(p.diagramFill, 0);
    EXPECT_EQ(p.tensionFace, 0);
    EXPECT_EQ(p.tensionPositive, 1);
    EXPECT_EQ(p.memberPoints, 21);
    // Perspective and tips are single check boxes: one click turns the first on and the second
    // off.
    EXPECT_TRUE(p.perspective);
    EXPECT_FALSE(p.tips);
}

TEST_F(PlotDialogs, PreferencesRefuseANumberOfLocationsBelowOneOrNotWhole) {
    // One value below the least allowed, one that is not whole and one that is no number.
    for (const char* typed : {"0", "2.5", "x"}) {
        TDrawingPreferences p;
        hosts.QueueScript([typed](TDialog& d) {
            // A valid change made together with the refused one; the comparison with the defaults
            // at the end would reveal it if it were stored.
            d.UserClick(prefs::Vectors);
            d.UserSetText(prefs::MemberPoints, typed);
            d.UserOk();
            EXPECT_FALSE(d.IsEnded()) << typed;
            d.UserCancel();
        });
        const std::size_t shown = Messages().size();
        EXPECT_FALSE(RunPreferencesDialog(p));
        EXPECT_EQ(Messages().size(), shown + 1) << typed;
        EXPECT_EQ(p, TDrawingPreferences{}) << typed;
    }
}

// The kinds each preference is drawn into, and no others.
TEST_F(PlotDialogs, APreferenceChangeFreesExactlyTheKindsDrawnWithIt) {
    std::set<int> allButDeflection, all;
    for (int kind = 1; kind <= kDiagramTypeCount; ++kind) {
        all.insert(kind);
        if (kind != kDeflectionDiagram) allButDeflection.insert(kind);
    }
    const struct {
        const char* what;
        // A plain function pointer is enough, since the lambdas below capture nothing.
        void (*change)(TDrawingPreferences&);
        std::set<int> freed;
    } cases[] = {
        {"arcs", [](TDrawingPreferences& p) { p.momentArcs = 0; }, {}},
        {"fill", [](TDrawingPreferences& p) { p.diagramFill = 0; }, allButDeflection},
        {"face", [](TDrawingPreferences& p) { p.tensionFace = 0; }, {1, 2, 19, 20, 21}},
        {"axial sign", [](TDrawingPreferences& p) { p.tensionPositive = 1; },
         {5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 22, 23, 24, 25}},
        {"locations", [](TDrawingPreferences& p) { p.memberPoints = 30; }, {}},
        {"tips", [](TDrawingPreferences& p) { p.tips = false; }, {}},
        {"perspective", [](TDrawingPreferences& p) { p.perspective = true; }, all},
    };
    for (const auto& c : cases) {
        // The case before may have freed pictures, so the tables are filled again; otherwise its
        // kinds would be counted here too.
        FillPictures();
        const TDrawingPreferences before;
        // Just one preference differs between the two sets, so whatever is freed is due to it. An
        // empty expected set means that the preference is not part of any stored picture.
        TDrawingPreferences after = before;
        c.change(after);
        FreeChangedPreferencePictures(plot, before, after);
        EXPECT_EQ(FreedKinds(), c.freed) << c.what;
    }
}

}  // namespace
}  // namespace bw
