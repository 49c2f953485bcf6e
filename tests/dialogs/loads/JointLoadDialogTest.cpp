// The Joint Load dialog in its four variants and the Dynamic Load dialog, driven by
// control id: direction codes, senses, per-joint expressions and the refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/numbers/NumberFormat.h"
#include "dialogs/loads/DynamicLoadDialog.h"
#include "dialogs/loads/JointLoadDialog.h"
#include "dialogs/loads/LoadEditDialogs.h"
#include "graphics/SymbolList.h"
#include "graphics/ViewExtents.h"
#include "graphics/ViewState.h"
#include "model/records/ModelSelection.h"
#include "views/ModelSymbols.h"
#include "model/loads/LoadLibrary.h"
#include "model/loads/TimeHistoryCases.h"
#include "resources/CommandIds.h"
#include "resources/dialogs/DialogIds.h"
#include "tests/dialogs/loads/LoadDialogsFixture.h"

namespace bw {
namespace {

// The format the dialogs under test are given.
constexpr TNumericsFormat kNumbers{};

// Joints stand at x = 0, 2 and 4, and only 1 and 3 are selected. Joint 2 is there to show that an
// unselected joint gets nothing, and the different x values let one typed expression give
// different loads.
class JointLoadDialogs : public test::LoadDialogsTest {
protected:
    // The base SetUp has to run first: it initialises the model and adds the ordinary case, and
    // joints added before that would not belong to the prepared model.
    void SetUp() override {
        LoadDialogsTest::SetUp();
        for (int i = 0; i < 3; ++i) Model().AddJoint({2.0 * i, 1.0, 0});
        SelectJoint(1);
        SelectJoint(3);
    }
    // Counts from 1 in the order of the case's list, which is not the joint number.
    const TJointLoad& Load(int i) { return Case().JointLoads.At(i); }
};

// Runs the load and moment dialogs, global and local, through one table. The stored direction is
// the axis, raised by 3 for a moment and negated for a local load, while the sense goes into the
// magnitude. In the top view the third button is -x, so a local load of 4 is stored as direction
// -1 with magnitude -4.
TEST_F(JointLoadDialogs, TheButtonChoosesTheDirectionAndTheTypedSignTheSense) {
    using namespace dlg::JointLoad;
    struct Row {
        const char* name;
        bool moment, local;
        // The button counts from 1, as the row names do, and is turned into a control id in the
        // script.
        int projection, button;
        const char* magnitude;
        int direction;
        // In display units; it is converted to internal units before it is compared with the
        // stored magnitude.
        double value;
        const char* title;
    };
    const Row rows[] = {
        {"+y, a negative entry", false, false, 1, 2, "-10", 2, -10.0, "Global Joint Load"},
        {"local moment, front", true, true, 1, 1, "3", -6, 3.0, "Local Joint Moment"},
        {"top view: first is +z", false, false, 2, 1, "4", 3, 4.0, "Global Joint Load"},
        {"top view: third is -x", false, true, 2, 3, "4", -1, -4.0, "Local Joint Load"},
        {"3D: fifth is +z moment", true, false, 7, 5, "1", 6, 1.0, "Global Joint Moment"},
    };
    for (const Row& r : rows) {
        // Loads are appended to the case, so the previous row's must go for the count of 2 to
        // hold.
        Case().SetJointLoadCount(0);
        hosts.QueueScript([&](TDialog& d) {
            EXPECT_EQ(d.GetTitle(), r.title);
            EXPECT_EQ(d.Item(Magnitude).GetText(), FormatReal(1.0, kNumbers));
            EXPECT_EQ(d.Item(Units).GetText(), r.moment ? MomentUnitText() : ForceUnitText());
            d.UserClick(Button1 + r.button - 1);
            d.UserSetText(Magnitude, r.magnitude);
            d.UserOk();
        });
        // The script is queued before the dialog runs because the run is modal and returns only
        // once the script has ended it.
        const TLoadTarget target = Target(r.projection);
        ASSERT_EQ(r.moment ? EditJointMoment(target, r.local) : EditJointLoad(target, r.local), 1) << r.name;
        ASSERT_EQ(Case().JointLoads.Count(), 2) << r.name;
        const double internal = r.moment ? MomentFromUser(r.value) : ForceFromUser(r.value);
        for (int i = 1; i <= 2; ++i) {
            EXPECT_EQ(Load(i).Direction, r.direction) << r.name;
            EXPECT_DOUBLE_EQ(Load(i).Magnitude, internal) << r.name;
        }
        EXPECT_EQ(Load(1).Joint, 1);
        EXPECT_EQ(Load(2).Joint, 3);
    }
}

// The text is kept as an expression and worked out per joint: X+1 is 1 at joint 1 (X = 0) and 5 at
// joint 3 (X = 4). The load put on joint 2 beforehand keeps position 1, so the new ones are at 2
// and 3.
TEST_F(JointLoadDialogs, EachJointEvaluatesTheMagnitudeWithItsOwnCoordinatesAndLoadsAreAppended) {
    using namespace dlg::JointLoad;
    Case().AddJointLoad(2, 5.0, 1);
    hosts.QueueScript([](TDialog& d) {
        // The second button of the front view is +y, so the magnitudes stay positive.
        d.UserClick(Button1 + 1);
        d.UserSetText(Magnitude, "X+1");
        d.UserOk();
    });
    ASSERT_EQ(EditJointLoad(Target(), false), 1);
    ASSERT_EQ(Case().JointLoads.Count(), 3);
    EXPECT_EQ(Load(1).Joint, 2);
    EXPECT_DOUBLE_EQ(Load(2).Magnitude, ForceFromUser(1.0));
    EXPECT_DOUBLE_EQ(Load(3).Magnitude, ForceFromUser(5.0));
}

// One bad joint refuses the whole entry: even where joint 1's value is sound, no load is added for
// it. One message is expected per attempt, though "abc" fails for both joints.
TEST_F(JointLoadDialogs, AMagnitudeThatMakesNoSenseForAnyJointAddsNothing) {
    using namespace dlg::JointLoad;
    struct Row {
        const char* magnitude;
        std::string message;
    } rows[] = {{"abc", "The number entered does not make sense"},
                // Sound at joint 1 (X = 0), infinite at joint 3 (X = 4).
                {"1/(X-4)", "The number entered does not make sense for joint 3"},
                // Beyond what the model file holds at joint 3 only: named as the load it would be.
                {"1e300", "The magnitude of joint load 1 of load case 1 must be a number from -3.40282e+038 to "
                          "3.40282e+038 (in SI units)."},
                {"1e36*X", "The magnitude of joint load 2 of load case 1 must be a number from -3.40282e+038 to "
                           "3.40282e+038 (in SI units)."}};
    // 1e36*X is 0 at joint 1 and 4e36 at joint 3. That is still below the limit as typed, so it is
    // the conversion to SI units that takes it over, and the message names load 2, the number it
    // would have had.
    for (const Row& r : rows) {
        platform.boxes.Clear();
        bool open = false;
        hosts.QueueScript([&](TDialog& d) {
            d.UserSetText(Magnitude, r.magnitude);
            d.UserOk();
            // Read before the cancel, since afterwards the dialog has ended either way. The cancel
            // itself is needed to finish the modal run after a refusal.
            open = !d.IsEnded();
            d.UserCancel();
        });
        EXPECT_EQ(EditJointLoad(Target(), false), 0);
        EXPECT_TRUE(open);
        EXPECT_EQ(Messages(), std::vector<std::string>{r.message});
        EXPECT_EQ(Case().JointLoads.Count(), 0);
    }
}

// The return value 1 reports that the dialog was closed with OK, not that a load was added. Both
// cases are checked so that a load landing in the ordinary case instead would be noticed.
TEST_F(JointLoadDialogs, ACombinedCaseTakesNoJointLoad) {
    document.ShownKey() = {0, 0, AddCase(CaseType::Factored, "ULS")};
    hosts.QueueScript([](TDialog& d) { d.UserOk(); });
    EXPECT_EQ(EditJointLoad(Target(), false), 1);
    EXPECT_EQ(Case(2).JointLoads.Count(), 0);
    EXPECT_EQ(Case(1).JointLoads.Count(), 0);
}

// The target carries a symbol list and a view here, and the buttons are then TDirectionButton
// windows that hold a direction code. Code 6 is a moment about +z and -6 one about -z; here the
// sign is the sense, whereas in a stored load it marks a local direction.
TEST_F(JointLoadDialogs, WithTheWindowsSymbolsTheButtonsArePicturesOfTheirLoads) {
    using namespace dlg::JointLoad;
    TSymbolList symbols;
    RegisterModelSymbols(symbols);
    TViewState state = CreateViewState({0, 0, 400, 300}, false);
    state.SetProjection(1);
    TLoadTarget target = Target(1);
    target.symbols = &symbols;
    target.view = &state;
    hosts.QueueScript([](TDialog& d) {
        // The moment buttons of the front view: about +z, then about -z.
        const int codes[] = {6, -6};
        for (int k = 0; k < 2; ++k) {
            auto* button = dynamic_cast<TDirectionButton*>(d.FindControl(Button1 + k)->window);
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->Code(), codes[k]);
        }
        // A plane view has just the two moment buttons about its normal, so the third is hidden.
        EXPECT_FALSE(d.Item(Button1 + 2).IsVisible());
        d.UserClick(Button1 + 1);
        d.UserOk();
    });
    ASSERT_EQ(EditJointMoment(target, false), 1);
    ASSERT_EQ(Case().JointLoads.Count(), 2);
    EXPECT_EQ(Load(1).Direction, 6);
    // The second button is -z and the magnitude was left at its opening value of 1, hence -1 in
    // display units.
    EXPECT_DOUBLE_EQ(Load(1).Magnitude, -MomentFromUser(1.0));
}

// The command of two documents runs one dialog path: each opens with the magnitude in its
// own document's number format.
TEST_F(JointLoadDialogs, EachDocumentsDialogWritesInThatDocumentsFormat) {
    // The second document is prepared by hand as the fixture prepares its own: one ordinary case
    // to load and one selected joint.
    TModelDocument other;
    other.Model().Initialise();
    other.Model().LoadCases.RemoveAllCases();
    int number = 0;
    ASSERT_EQ(other.Model().LoadCases.AddCase(CaseType::Ordinary, number), 0);
    ASSERT_TRUE(other.Model().AddJoint({0, 1, 0}));
    TSelectionEdit(other.Model()).AddJointToSet(1, kLoadWindow);
    // The two formats differ in their last value, 3 against 1, which shows as "1.000" against
    // "1.0".
    document.DisplayFormat().numbers = {1, 0, 3};
    other.DisplayFormat().numbers = {1, 0, 1};
    for (auto [edited, shown] : {std::pair<TModelDocument*, const char*>{&document, "1.000"}, {&other, "1.0"}}) {
        // Copied out in the script because the dialog is gone when the command returns.
        std::string magnitude;
        hosts.QueueScript([&magnitude](TDialog& d) {
            magnitude = d.Item(dlg::JointLoad::Magnitude).GetText();
            d.UserCancel();
        });
        TLoadEditDialogs loads(*edited, displayFlags, renderSettings);
        // False because the script cancels.
        EXPECT_FALSE(loads.RunLoadDialog(cmd::GlobalJointLoad));
        EXPECT_EQ(magnitude, shown);
    }
}

// Builds on the joint fixture, so joints 1 and 3 are again the selected ones, and adds a load
// library and a dynamic case that is made the shown one.
class DynamicLoadDialogs : public JointLoadDialogs {
protected:
    void SetUp() override {
        JointLoadDialogs::SetUp();
        int group = 0;
        ASSERT_TRUE(library.AddGroup(group, "Group", 1));
        library.Loaded = 1;
        int n = 0;
        // The acceleration series comes first on purpose. The dialog lists force series only, so
        // "Impulse" is series 2 of the table but entry 1 of the list, and a mix-up of the two
        // numbers would show.
        ASSERT_EQ(library.FirstTable().AddSeries(n, 2, "Quake", SeriesType::Acceleration), 0);
        ASSERT_EQ(library.FirstTable().AddSeries(n, 2, "Impulse", SeriesType::Force), 0);
        int number = 0;
        ASSERT_EQ(Model().TimeHistoryCases.AddCase(TimeHistoryKind::Dynamic, number), 0);
        document.ShownKey() = {2, 3, number};
    }
    TTimeHistoryCase& Dynamic() { return Model().TimeHistoryCases.Case(1); }
    // Button counts from 1, and series is the position in the list, where 0 is "None". Returns 1
    // after an accepted OK and 0 after a refusal.
    int Run(const char* factor, int series, int button, int projection = 1) {
        hosts.QueueScript([=](TDialog& d) {
            using namespace dlg::DynamicLoad;
            d.UserClick(Button1 + button - 1);
            d.UserSetText(Factor, factor);
            d.UserSelect(Series, series);
            d.UserOk();
            // A refused entry leaves the dialog open, so it is cancelled here to let the modal run
            // return.
            if (!d.IsEnded()) d.UserCancel();
        });
        return EditDynamicLoad(Target(projection), library);
    }
    TLoadLibrary library;
};

// The Add box is hidden yet checked, so its state has to be read from the control and not from
// what the user sees.
TEST_F(DynamicLoadDialogs, TheListOffersForceSeriesAfterNone) {
    hosts.QueueScript([](TDialog& d) {
        using namespace dlg::DynamicLoad;
        EXPECT_EQ(d.FindControl(Series)->items, (std::vector<std::string>{"None", "Impulse"}));
        EXPECT_EQ(d.FindControl(Series)->curSel, 0);
        EXPECT_FALSE(d.Item(Add).IsVisible());
        EXPECT_EQ(d.Item(Add).GetCheck(), 1);
        EXPECT_EQ(d.Item(Factor).GetText(), FormatReal(1.0, kNumbers));
        d.UserCancel();
    });
    EXPECT_EQ(EditDynamicLoad(Target(), library), 0);
}

// The direction holds the axis alone and the sense goes into the factor: button 1 is -y, so a
// factor of 2 is stored as direction 2 with -2.
TEST_F(DynamicLoadDialogs, EachSelectedJointGetsTheDirectionTheSignedFactorAndTheSeries) {
    // The first button points down the front view: -y.
    ASSERT_EQ(Run("2", 1, 1), 1);
    ASSERT_EQ(Dynamic().Loads.Count(), 2);
    for (int i = 1; i <= 2; ++i) {
        const TTimeHistoryLoad& load = Dynamic().Loads.At(i);
        EXPECT_EQ(load.Direction, 2);
        EXPECT_DOUBLE_EQ(load.Factor, -2.0);
        EXPECT_EQ(load.SeriesName, "Impulse");
        EXPECT_EQ(load.SeriesNumber, 2);
    }
    // The left view: third button -z, fourth +z.
    ASSERT_EQ(Run("1", 1, 3, 4), 1);
    // Each run appends two loads, one per selected joint, so the second run starts at position 3
    // and the third at position 5.
    EXPECT_EQ(Dynamic().Loads.At(3).Direction, 3);
    EXPECT_DOUBLE_EQ(Dynamic().Loads.At(3).Factor, -1.0);
    ASSERT_EQ(Run("1", 1, 4, 4), 1);
    EXPECT_DOUBLE_EQ(Dynamic().Loads.At(5).Factor, 1.0);
    EXPECT_TRUE(Messages().empty());
}

// The factor's sign cannot reverse the button here, unlike a joint load's magnitude, so -2 is
// refused. The factor and the series are both checked before the answer, so "0" with no series
// gives two messages, factor first. Text that is not a number gives its own message alone.
TEST_F(DynamicLoadDialogs, AFactorNotAboveZeroOrNoSeriesIsRefusedWithEachMessage) {
    const std::string factor = "Factor must be greater than 0", series = "Please select a dynamic load series";
    struct Row {
        const char* factor;
        int series;
        std::vector<std::string> messages;
    } rows[] = {{"-2", 1, {factor}},
                {"2", 0, {series}},
                {"0", 0, {factor, series}},
                {"two", 1, {"The number entered does not make sense"}}};
    for (const Row& r : rows) {
        platform.boxes.Clear();
        EXPECT_EQ(Run(r.factor, r.series, 2), 0) << r.factor;
        EXPECT_EQ(Messages(), r.messages) << r.factor;
        EXPECT_EQ(Dynamic().Loads.Count(), 0);
    }
    // Without a library there is no dialog at all.
    library.Loaded = 0;
    EXPECT_EQ(EditDynamicLoad(Target(), library), 0);
    // One run per row and no fifth, which shows that the call without a library opened no dialog.
    EXPECT_EQ(hosts.modalRuns, 4);
}

}  // namespace
}  // namespace bw
