// The Dynamic and Seismic Load Case dialogs driven by control id.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/units/UnitConversion.h"
#include "dialogs/TimeHistoryCaseDialog.h"
#include "graphics/DrawScopes.h"
#include "graphics/RecordingContext.h"
#include "model/loads/LoadLibrary.h"
#include "model/loads/TimeHistoryCases.h"
#include "resources/dialogs/DialogIds.h"
#include "tests/dialogs/DialogsFixture.h"

namespace bw {
namespace {

// Gives each test a library with two series of two points, number 1 "Impulse", a force, and number
// 2 "Quake", an acceleration, next to an empty case list and an empty list of modes. Having one
// series of each type lets the tests see which of them a dialog offers.
class TimeHistoryCaseDialogs : public test::DialogsTest {
protected:
    void SetUp() override {
        int group = 0;
        ASSERT_TRUE(library.AddGroup(group, "Group", 1));
        library.Loaded = 1;
        int n = 0;
        ASSERT_EQ(library.FirstTable().AddSeries(n, 2, "Impulse", SeriesType::Force), 0);
        ASSERT_EQ(library.FirstTable().AddSeries(n, 2, "Quake", SeriesType::Acceleration), 0);
    }
    // Adds a case and names it "Case", the name the expected messages quote. EXPECT is used since
    // ASSERT works only in functions returning void.
    TTimeHistoryCase& NewCase(int kind) {
        int number = 0;
        EXPECT_EQ(cases.AddCase(kind, number), 0);
        cases.Case(number).Name = "Case";
        return cases.Case(number);
    }
    TLoadLibrary library;
    TTimeHistoryCaseList cases;
    std::vector<double> modes;
};

TEST_F(TimeHistoryCaseDialogs, DynamicOkStoresTheTimeAndDamping) {
    TTimeHistoryCase& thc = NewCase(TimeHistoryKind::Dynamic);
    TTimeHistoryCaseDialog d(thc, library, modes);
    ASSERT_EQ(Run(d, [](TDialog& dialog) {
                  using namespace TimeHistoryId;
                  EXPECT_EQ(dialog.TemplateId(), dlg::DynamicCase::kTemplate);
                  EXPECT_EQ(dialog.Item(Name).GetText(), "Case");
                  // Only the fields of the chosen damping entry can be edited; the coefficients
                  // are worked out from the ratio and the two frequencies.
                  EXPECT_FALSE(dialog.Item(Alpha).IsEnabled());  // a ratio is entered
                  dialog.UserSetText(Name, "Blast");
                  dialog.UserSetText(TimeStep, "0.002");
                  dialog.UserSetText(StepCount, "500");
                  dialog.UserSetText(RatioPercent, "2");
                  dialog.UserSetText(Frequency1, "1");
                  dialog.UserSetText(Frequency2, "3");
                  dialog.UserOk();
              }),
              kIdOk);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(thc.Name, "Blast");
    EXPECT_DOUBLE_EQ(thc.TimeStep, 0.002);
    EXPECT_EQ(thc.StepCount, 500);
    // The field is in percent and the case keeps a fraction: 2 becomes 0.02.
    EXPECT_DOUBLE_EQ(thc.DampingRatio, 0.02);
    // Rayleigh coefficients giving 2 % at 1 Hz and 3 Hz: alpha = 2 z w1 w2 / (w1 + w2),
    // beta = 2 z / (w1 + w2).
    const double w1 = 2 * std::numbers::pi, w2 = 6 * std::numbers::pi;
    // With w1 = 6.283 and w2 = 18.850 rad/s, alpha is 0.04 * 118.44 / 25.133 = 0.1885 and beta is
    // 0.04 / 25.133 = 0.00159. At w1 they give alpha / (2 w1) + beta w1 / 2 = 0.015 + 0.005, the 2
    // % asked for.
    EXPECT_NEAR(thc.RayleighAlpha, 2 * 0.02 * w1 * w2 / (w1 + w2), 1e-9);
    EXPECT_NEAR(thc.RayleighBeta, 2 * 0.02 / (w1 + w2), 1e-12);
}

TEST_F(TimeHistoryCaseDialogs, SwitchingTheDampingEntryConvertsWhatIsShown) {
    TTimeHistoryCase& thc = NewCase(TimeHistoryKind::Dynamic);
    TTimeHistoryCaseDialog d(thc, library, modes);
    Run(d, [](TDialog& dialog) {
        using namespace TimeHistoryId;
        dialog.UserSetText(RatioPercent, "5");
        // Two equal frequencies are allowed and make w1 = w2 = w, which reduces the general
        // formula to the short one checked below.
        dialog.UserSetText(Frequency1, "2");
        dialog.UserSetText(Frequency2, "2");
        dialog.UserClick(Coefficients);
        EXPECT_TRUE(dialog.Item(Alpha).IsEnabled());
        EXPECT_FALSE(dialog.Item(RatioPercent).IsEnabled());
        // One frequency: alpha = z w, beta = z / w.
        const double w = 4 * std::numbers::pi;
        // 0.05 * 12.566 = 0.6283. The tolerance leaves room for the rounding of the displayed
        // text.
        EXPECT_NEAR(std::stod(dialog.Item(Alpha).GetText()), 0.05 * w, 1e-5);
        dialog.UserSetText(Alpha, "0");
        dialog.UserSetText(Beta, "0.01");
        // Converts the other way, from the coefficients just typed and not from the 5 % entered
        // first: 0.01 * 12.566 / 2 = 0.0628, shown as about 6.283 %.
        dialog.UserClick(Ratio);
        // beta alone gives z = beta w / 2 at the frequency.
        EXPECT_NEAR(std::stod(dialog.Item(RatioPercent).GetText()), 100 * 0.01 * w / 2, 1e-4);
        dialog.UserCancel();
    });
    // The dialog showed about 6.283 % when it was cancelled, so a stored value would be 0.0628
    // here.
    EXPECT_DOUBLE_EQ(thc.DampingRatio, 0.05);  // Cancel keeps the case
}

TEST_F(TimeHistoryCaseDialogs, BadSettingsAreRefusedWithTheirMessages) {
    // Each row spoils one field of an otherwise acceptable case. Several texts sit just past a
    // limit: 100 % is a ratio of exactly 1, and the name has 32 characters where 31 are allowed.
    // 1e400 is beyond the largest double, about 1.8e308, and is refused like text that is no
    // number.
    struct Bad {
        const char* name;
        int id;
        const char* text;
        const char* message;
    } cases_[] = {
        {"no time step", TimeHistoryId::TimeStep, "0",
         "Time History Case 'Case' needs a time step above 0 and at least one step"},
        {"no steps", TimeHistoryId::StepCount, "0",
         "Time History Case 'Case' needs a time step above 0 and at least one step"},
        {"ratio of one", TimeHistoryId::RatioPercent, "100",
         "The damping must not be negative, and a damping ratio must be below 1"},
        {"no number", TimeHistoryId::TimeStep, "q(", "The number entered does not make sense"},
        {"beyond any value", TimeHistoryId::Frequency1, "1e400", "The number entered does not make sense"},
        {"name too long", TimeHistoryId::Name, "A name of thirty-two characters.",
         "A case name can be at most 31 characters long"},
    };
    for (const Bad& b : cases_) {
        SCOPED_TRACE(b.name);
        platform.boxes.Clear();
        // A new case each round, so no round sees another's edits. The six cases may share one
        // name and stay below the list's limit of 20.
        TTimeHistoryCase& thc = NewCase(TimeHistoryKind::Dynamic);
        const double step = thc.TimeStep;
        TTimeHistoryCaseDialog d(thc, library, modes);
        EXPECT_EQ(Run(d, [&](TDialog& dialog) {
                      dialog.UserSetText(b.id, b.text);
                      dialog.UserOk();
                      EXPECT_FALSE(dialog.IsEnded());
                  }),
                  kIdCancel);
        // Exactly one message: the first fault found ends the check, and the untouched fields
        // raise none.
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_EQ(Messages()[0], b.message);
        // A refused OK must not write part of the settings to the case.
        EXPECT_EQ(thc.TimeStep, step);
    }
}

TEST_F(TimeHistoryCaseDialogs, SeismicGroundAccelerationTakesAnAccelerationSeries) {
    TTimeHistoryCase& thc = NewCase(TimeHistoryKind::Seismic);
    TTimeHistoryCaseDialog d(thc, library, modes);
    ASSERT_EQ(Run(d, [&](TDialog& dialog) {
                  using namespace TimeHistoryId;
                  EXPECT_EQ(dialog.TemplateId(), dlg::SeismicCase::kTemplate);
                  // The ground accelerations count from 0 here, unlike the series and cases, which
                  // count from 1.
                  const TControlState* combo = dialog.FindControl(Series(0));
                  ASSERT_NE(combo, nullptr);
                  // "Impulse" is left out because it is a force, so an index in this list is not
                  // the series' number in the table: "Quake" is item 1 but series 2.
                  ASSERT_EQ(combo->items.size(), 2u);  // "None" and the one acceleration series
                  EXPECT_EQ(combo->items[1], "Quake");
                  // A new seismic case starts with its first ground acceleration in use, so this
                  // click turns it off and the next one turns it on again.
                  dialog.UserClick(InUse(0));  // none in use
                  dialog.UserOk();
                  EXPECT_FALSE(dialog.IsEnded());
                  EXPECT_EQ(Messages().back(), "Seismic Time History Case 'Case' has no ground acceleration in use");
                  dialog.UserClick(InUse(0));
                  dialog.UserSetText(Direction(0, 0), "1");
                  dialog.UserOk();  // in use without a series
                  EXPECT_FALSE(dialog.IsEnded());
                  EXPECT_EQ(Messages().back(), "Choose a series for every ground acceleration in use");
                  dialog.UserSelect(Series(0), 1);
                  dialog.UserOk();
              }),
              kIdOk);
    EXPECT_EQ(thc.Excitations[0].InUse, 1);
    EXPECT_EQ(thc.Excitations[0].Direction[0], 1.0);
    EXPECT_EQ(thc.Excitations[0].SeriesName, "Quake");
    // Both the name and the Id are stored with the case; the Id is that of table series 2, not the
    // list's index.
    EXPECT_EQ(thc.Excitations[0].SeriesId, library.FirstTable().Series(2).Id);
    EXPECT_EQ(thc.Excitations[1].InUse, 0);
}

// The graph beside the ground accelerations shows the series chosen last, its values in
// the display unit of accelerations against time; "None" leaves it without a curve.
TEST_F(TimeHistoryCaseDialogs, ThePreviewGraphsTheSeriesChosenLast) {
    TTimeSeries& quake = library.FirstTable().Series(2);
    quake.Point(1) = {0.0f, 0.0f};
    quake.Point(2) = {2.5f, 4.9f};
    TTimeHistoryCase& thc = NewCase(TimeHistoryKind::Seismic);
    TTimeHistoryCaseDialog d(thc, library, modes);
    // Records the drawing operations instead of painting, so the test can look for the curve's
    // lines. It is declared outside the script and detached at its end.
    TRecordingContext dc({0, 0, 330, 290});
    ASSERT_EQ(Run(d, [&](TDialog& dialog) {
                  using namespace TimeHistoryId;
                  TSeriesPreview& preview = d.Preview();
                  EXPECT_EQ(preview.Shown(), nullptr) << "no series chosen yet";
                  dialog.UserSelect(Series(1), 1);
                  // Compared by address: the preview refers to the library's own series, not to a
                  // copy.
                  EXPECT_EQ(preview.Shown(), &quake);
                  preview.SetDrawContext(&dc);
                  {
                      // The drawing pass must be open while the control paints, and closes with
                      // this block before the results are read.
                      const TDrawScope pass(&dc);
                      preview.PaintControl();
                  }
                  ASSERT_NE(preview.Graph(), nullptr) << "the graph is made on the first paint";
                  // Can be bound only after the paint above, which makes the graph. The same
                  // object is looked at again after "None" is chosen.
                  const TGraph& graph = *preview.Graph();
                  EXPECT_EQ(graph.Series(1).name, "Quake");
                  EXPECT_EQ(graph.Series(1).pointCount, 2);
                  EXPECT_EQ(graph.Panel(1).x.title, "Time");
                  EXPECT_EQ(graph.Panel(1).y.title, "Acceleration");
                  double x = 0.0, y = 0.0;
                  // Series 1 of the graph, point 2. The time passes through as 2.5, while the
                  // value is converted from the stored 4.9 to the display unit.
                  graph.Source().GetPoint(1, 2, x, y);
                  EXPECT_EQ(x, 2.5);
                  EXPECT_NEAR(y, ToUserUnits(4.9f, kAccelerationUnits), 1e-9);
                  EXPECT_FALSE(dc.OpsOf(TDrawOp::Kind::Line).empty());
                  dialog.UserSelect(Series(1), 0);
                  EXPECT_EQ(preview.Shown(), nullptr);
                  // The curve is emptied as soon as the choice changes, without another paint.
                  EXPECT_EQ(graph.Series(1).pointCount, 0);
                  preview.SetDrawContext(nullptr);
                  dialog.UserCancel();
              }),
              kIdCancel);
}

TEST_F(TimeHistoryCaseDialogs, AddingACaseKeepsItOnlyWhenConfirmed) {
    hosts.QueueScript([](TDialog& dialog) { dialog.UserCancel(); });
    EXPECT_FALSE(AddTimeHistoryCase(cases, TimeHistoryKind::Dynamic, library, modes));
    // The case must not stay in the list after Cancel.
    EXPECT_EQ(cases.Count(), 0);
    hosts.QueueScript([](TDialog& dialog) {
        // A seismic case has its first ground acceleration in use from the start, so OK would be
        // refused without a series.
        dialog.UserSelect(TimeHistoryId::Series(0), 1);
        dialog.UserOk();
    });
    EXPECT_TRUE(AddTimeHistoryCase(cases, TimeHistoryKind::Seismic, library, modes));
    ASSERT_EQ(cases.Count(), 1);
    EXPECT_EQ(cases.Case(1).Kind, TimeHistoryKind::Seismic);
    // One case is in the list already, so counting from 2 fills it exactly to the maximum.
    for (int i = 2; i <= kMaxTimeHistoryCases; ++i) NewCase(TimeHistoryKind::Dynamic);
    EXPECT_FALSE(AddTimeHistoryCase(cases, TimeHistoryKind::Dynamic, library, modes));
    // Still the two runs from above: a full list is refused with a message before any dialog
    // opens.
    EXPECT_EQ(hosts.modalRuns, 2);
    EXPECT_EQ(Messages().back(), "Maximum number of Step Load Cases is 20");
}

}  // namespace
}  // namespace bw
