// The checks before a time-history analysis, adding a case, and the rules of the case
// dialogs.
#include "TimeHistoryFixture.h"

#include "analysis/timehistory/TimeHistoryCaseForm.h"
#include "results/TimeHistoryResults.h"
#include "analysis/timehistory/TimeHistorySeries.h"
#include "resources/StringIds.h"

namespace bw::test {
namespace {

using TimeHistoryChecks = TimeHistoryTest;

// The case's end, step count times time step, is held against the last point of the series, here
// 1.0 s.
TEST_F(TimeHistoryChecks, SeriesShorterThanTheCaseIsReported) {
    Column(3.0, 1e3);
    const int s = Series("Short", 2, 0.1, 1.0, [](double) { return 1.0; });
    const int c = Case(TimeHistoryKind::Dynamic, 0.01, 100);  // exactly 1 s: fits
    int index = 0;
    ASSERT_EQ(model.TimeHistoryCases.Case(c).AddJointLoad(index, 2, 1, 1.0, Ref(s)), 0);
    EXPECT_TRUE(CheckTimeHistorySeries(model, library));
    EXPECT_TRUE(platform.boxes.Shown().empty());

    // 101 steps of 0.01 s end at 1.01 s, one step past the last point.
    model.TimeHistoryCases.Case(c).StepCount = 101;
    EXPECT_FALSE(CheckTimeHistorySeries(model, library));
    ASSERT_EQ(platform.boxes.Shown().size(), 1u);
    EXPECT_EQ(platform.boxes.Shown()[0].text, "Time History Case 'Case 1' time settings extend beyond the range of series 'Short'");

    // A series that left the library is named too, and nothing runs.
    platform.boxes.Clear();
    // Half a second fits the series again, which leaves the changed identity below as the only
    // fault.
    model.TimeHistoryCases.Case(c).StepCount = 50;
    // The load still holds the identity that Ref copied from the series (7000 + n). The series
    // keeps its number and its name, so the check has to go by identity, and the name it reports
    // is still known.
    library.FirstTable().Series(s).Id = 1;
    EXPECT_FALSE(CheckTimeHistorySeries(model, library));
    ASSERT_EQ(platform.boxes.Shown().size(), 1u);
    EXPECT_EQ(platform.boxes.Shown()[0].text,
              "Time History Case 'Case 1' uses the series 'Short', which is not in the load library");
}

TEST_F(TimeHistoryChecks, SeismicCaseSeriesAndTimeSettingsAreChecked) {
    Column(3.0, 1e3);
    const int s = Series("Ground", 1, 0.01, 2.0, [](double t) { return t; });
    const int c = Case(TimeHistoryKind::Seismic, 0.01, 200);
    // InUse is not set here, yet the check passes; clearing it below is what makes the same case
    // fail.
    model.TimeHistoryCases.Case(c).Excitations[0].SetSeries(Ref(s));
    EXPECT_TRUE(CheckTimeHistorySeries(model, library));
    model.TimeHistoryCases.Case(c).Excitations[0].InUse = 0;
    EXPECT_FALSE(CheckTimeHistorySeries(model, library));
    // Put back so that the zero time step is the only reason for the second refusal.
    model.TimeHistoryCases.Case(c).Excitations[0].InUse = 1;
    model.TimeHistoryCases.Case(c).TimeStep = 0;
    EXPECT_FALSE(CheckTimeHistorySeries(model, library));
    // The boxes are not cleared in between: one for each refusal, none for the check that passed.
    EXPECT_EQ(platform.boxes.Shown().size(), 2u);
}

TEST_F(TimeHistoryChecks, TheTwentyFirstCaseIsRefused) {
    int n = 0;
    for (int i = 1; i <= 20; ++i) ASSERT_TRUE(AddTimeHistoryCase(model.TimeHistoryCases, TimeHistoryKind::Dynamic, n));
    EXPECT_EQ(n, 20);
    EXPECT_TRUE(platform.boxes.Shown().empty());
    EXPECT_FALSE(AddTimeHistoryCase(model.TimeHistoryCases, TimeHistoryKind::Seismic, n));
    // n still held 20 from the last case added, so the refused call itself must have set it to 0,
    // which is no case's number.
    EXPECT_EQ(n, 0);
    EXPECT_EQ(model.TimeHistoryCases.Count(), 20);
    ASSERT_EQ(platform.boxes.Shown().size(), 1u);
    EXPECT_EQ(platform.boxes.Shown()[0].text, "Maximum number of Step Load Cases is 20");
}

TEST_F(TimeHistoryChecks, CaseFormConvertsDampingAndChecksItsFields) {
    TTimeHistoryCase thc;
    thc.Kind = TimeHistoryKind::Seismic;
    TTimeHistoryCaseForm form;
    form.Load(thc, {2.0, 10.0});
    // A new case: 5 % at the first two natural frequencies.
    EXPECT_EQ(form.dampingEntry, DampingInput::Ratio);
    // Two coefficients fit the ratio at exactly two frequencies. Between them the damping is
    // lower: for 5 % at 2 and 10 it falls to about 0.1 * sqrt(20) / 12 = 3.7 % near 4.5.
    const TRayleighDamping d = form.Damping();
    EXPECT_NEAR(RayleighRatioAt(d, 2.0), 0.05, 1e-12);
    EXPECT_NEAR(RayleighRatioAt(d, 10.0), 0.05, 1e-12);
    // Changing the way of entry carries the same damping over. The coefficients must equal those
    // of Damping() to the last bit, while the ratio found on the way back is allowed rounding.
    form.SetDampingEntry(DampingInput::Coefficients);
    EXPECT_EQ(form.alpha, d.alpha);
    EXPECT_EQ(form.beta, d.beta);
    form.SetDampingEntry(DampingInput::Ratio);
    EXPECT_NEAR(form.ratio, 0.05, 1e-12);

    // Each row spoils one field of a valid form and names the text that must refuse it.
    struct Row {
        std::function<void(TTimeHistoryCaseForm&)> change;
        TTextId refusal;
    } rows[] = {
        {[](TTimeHistoryCaseForm& f) { f.timeStep = 0; }, texts::TimeHistoryTexts::BadTimeSettings},
        {[](TTimeHistoryCaseForm& f) { f.stepCount = 0; }, texts::TimeHistoryTexts::BadTimeSettings},
        {[](TTimeHistoryCaseForm& f) { f.ratio = 1.0; }, texts::TimeHistoryTexts::BadDamping},
        {[](TTimeHistoryCaseForm& f) { f.frequency1 = -1; }, texts::TimeHistoryTexts::BadDamping},
        {[](TTimeHistoryCaseForm& f) { f.ground[0].inUse = 0; }, texts::TimeHistoryTexts::SeismicWithoutExcitation},
        {[](TTimeHistoryCaseForm& f) { f.ground[0].seriesNumber = 0; },
         texts::TimeHistoryTexts::ExcitationWithoutSeries}};
    const int s = Series("Ground", 1, 0.01, 1.0, [](double) { return 0.0; });
    // In use, along x, with the series just added. The form has to be valid before the rows run,
    // otherwise a refusal could come from something other than the row's change.
    form.ground[0] = {1, {1, 0, 0}, s};
    TTextId refusal;
    EXPECT_TRUE(form.Validate(refusal));
    for (const Row& row : rows) {
        // A fresh copy for each row keeps one row's fault from hiding the next.
        TTimeHistoryCaseForm changed = form;
        row.change(changed);
        EXPECT_FALSE(changed.Validate(refusal));
        EXPECT_EQ(refusal, row.refusal);
        // Store has to refuse by itself and leave the case alone. The case has no series yet, so
        // an identity other than 0 would show that the form had been partly written.
        TTimeHistoryCase untouched = thc;
        EXPECT_FALSE(changed.Store(untouched, library));
        EXPECT_EQ(untouched.Excitations[0].SeriesId, 0);
    }
    form.name = "Quake";
    ASSERT_TRUE(form.Store(thc, library));
    EXPECT_EQ(thc.Name, "Quake");
    EXPECT_EQ(thc.Excitations[0].SeriesNumber, s);
    // The form holds only the series number; the identity and the name are taken from the library
    // when the case is stored. The identity is what CheckTimeHistorySeries later relies on.
    EXPECT_EQ(thc.Excitations[0].SeriesId, library.FirstTable().Series(s).Id);
    EXPECT_EQ(thc.Excitations[0].SeriesName, "Ground");
    // The ratio keeps the coefficients it stands for.
    EXPECT_EQ(thc.RayleighAlpha, d.alpha);
    EXPECT_EQ(thc.RayleighBeta, d.beta);
}

}  // namespace
}  // namespace bw::test
