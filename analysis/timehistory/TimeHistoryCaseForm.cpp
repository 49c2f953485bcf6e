/*
 * Holds a working copy of one time history case that can be edited, checked and written back.
 * Damping is kept both as two Rayleigh coefficients and as a ratio with two frequencies;
 * `dampingEntry` says which applies, and changing it through SetDampingEntry converts the values.
 * Load comes first, as it also takes the modal frequencies that stand in when no frequency is
 * entered. Store writes nothing unless Validate accepts the form.
 */
#include "analysis/timehistory/TimeHistoryCaseForm.h"

#include <cmath>

#include "analysis/timehistory/TimeHistorySeries.h"
#include "model/loads/LoadLibrary.h"
#include "resources/StringIds.h"

namespace bw {

void TTimeHistoryCaseForm::Load(const TTimeHistoryCase& thc, const std::vector<double>& modeFrequencies) {
    modeFrequencies_.clear();
    // Zero, negative and non-finite frequencies are dropped, so the first two kept can be used for
    // damping as they are.
    for (double f : modeFrequencies)
        if (f > 1e-9 && std::isfinite(f)) modeFrequencies_.push_back(f);
    kind = thc.Kind;
    name = thc.Name;
    timeStep = thc.TimeStep;
    stepCount = thc.StepCount;
    // Anything but Coefficients is read as a ratio, so the form knows just two kinds of entry.
    dampingEntry = thc.DampingEntry == DampingInput::Coefficients ? DampingInput::Coefficients : DampingInput::Ratio;
    alpha = thc.RayleighAlpha;
    beta = thc.RayleighBeta;
    ratio = thc.DampingRatio;
    frequency1 = thc.Frequency1;
    frequency2 = thc.Frequency2;
    for (int e = 0; e < 3; ++e) {
        ground[e].inUse = thc.Excitations[e].InUse > 0;
        ground[e].direction = thc.Excitations[e].Direction;
        ground[e].seriesNumber = thc.Excitations[e].SeriesNumber;
    }
}

void TTimeHistoryCaseForm::RatioFrequencies(double& f1, double& f2) const {
    f1 = frequency1;
    f2 = frequency2;
    // One positive entry is enough to keep the entered pair. With 0 and 0 entered, modes of 0, 1.2
    // and 3.5 give 1.2 and 3.5, and a single mode gives its frequency twice.
    if (f1 > 0.0 || f2 > 0.0) return;
    if (modeFrequencies_.empty()) return;
    f1 = modeFrequencies_[0];
    f2 = modeFrequencies_.size() > 1 ? modeFrequencies_[1] : f1;
}

TRayleighDamping TTimeHistoryCaseForm::Damping() const {
    if (dampingEntry == DampingInput::Coefficients) return {alpha, beta};
    double f1 = 0.0, f2 = 0.0;
    RatioFrequencies(f1, f2);
    // With no frequency from either source the ratio cannot be converted, and the coefficients
    // held in the form apply.
    if (!(f1 > 0.0) && !(f2 > 0.0)) return {alpha, beta};
    return RayleighFromRatio(ratio, f1, f2);
}

void TTimeHistoryCaseForm::SetDampingEntry(int entry) {
    if (entry == dampingEntry) return;
    if (entry == DampingInput::Coefficients) {
        // Damping reads `dampingEntry`, so the conversion must come before the entry is changed at
        // the end.
        const TRayleighDamping d = Damping();
        alpha = d.alpha;
        beta = d.beta;
    } else {
        double f1 = 0.0, f2 = 0.0;
        RatioFrequencies(f1, f2);
        if (f1 > 0.0) ratio = RayleighRatioAt({alpha, beta}, f1);
        // With two different positive frequencies the ratio becomes the mean of the two: 0.04 at
        // the first and 0.06 at the second give 0.05.
        if (f2 > 0.0 && f2 != f1) ratio = 0.5 * (ratio + RayleighRatioAt({alpha, beta}, f2));
    }
    dampingEntry = entry == DampingInput::Coefficients ? DampingInput::Coefficients : DampingInput::Ratio;
}

bool TTimeHistoryCaseForm::Validate(TTextId& refusal) const {
    if (!(timeStep > 0.0) || !std::isfinite(timeStep) || stepCount < 1) {
        refusal = texts::TimeHistoryTexts::BadTimeSettings;
        return false;
    }
    // Written as !(x >= 0.0), and not x < 0.0, so that a NaN is refused as well.
    const bool badCoefficients = !(alpha >= 0.0) || !(beta >= 0.0) || !std::isfinite(alpha) || !std::isfinite(beta);
    const bool badRatio = !(ratio >= 0.0) || !(ratio < 1.0) || !(frequency1 >= 0.0) || !(frequency2 >= 0.0) ||
                          !std::isfinite(frequency1) || !std::isfinite(frequency2);
    // Only the values of the entry in use can refuse the form.
    if (dampingEntry == DampingInput::Coefficients ? badCoefficients : badRatio) {
        refusal = texts::TimeHistoryTexts::BadDamping;
        return false;
    }
    if (kind == TimeHistoryKind::Seismic) {
        bool any = false;
        for (const TGround& g : ground) {
            // A row not in use may lack a series, but a seismic case needs at least one row in
            // use.
            if (!g.inUse) continue;
            any = true;
            if (g.seriesNumber <= 0) {
                refusal = texts::TimeHistoryTexts::ExcitationWithoutSeries;
                return false;
            }
        }
        if (!any) {
            refusal = texts::TimeHistoryTexts::SeismicWithoutExcitation;
            return false;
        }
    }
    refusal = {};
    return true;
}

bool TTimeHistoryCaseForm::Store(TTimeHistoryCase& thc, const TLoadLibrary& library) const {
    TTextId refusal;
    if (!Validate(refusal)) return false;
    thc.Name = name;
    thc.TimeStep = timeStep;
    thc.StepCount = stepCount;
    thc.DampingEntry = dampingEntry;
    thc.DampingRatio = ratio;
    thc.Frequency1 = frequency1;
    thc.Frequency2 = frequency2;
    // A ratio keeps the coefficients it stands for, which apply when no modal results exist.
    const TRayleighDamping d = Damping();
    thc.RayleighAlpha = d.alpha;
    thc.RayleighBeta = d.beta;
    // The case's own Kind decides here, as Store does not write the form's kind back; for other
    // kinds the excitations stay untouched.
    if (thc.Kind != TimeHistoryKind::Seismic) return true;
    const bool open = library.Loaded != 0 && library.GroupCount() > 0;
    for (int e = 0; e < 3; ++e) {
        TExcitation& x = thc.Excitations[e];
        x.InUse = ground[e].inUse ? 1 : 0;
        x.Direction = ground[e].direction;
        const int n = ground[e].seriesNumber;
        // A number found in the library's first table sets the series anew. Otherwise a row not in
        // use is cleared, and one in use keeps the series it had, so storing while the library is
        // closed does not lose it.
        if (open && n >= 1 && n <= library.FirstTable().Count()) {
            TSeriesRef ref;
            TTimeHistoryCaseList::UseSeries(ref, library.FirstTable().Series(n), n);
            x.SetSeries(ref);
        } else if (!x.InUse) {
            x.SetSeries({});
        }
    }
    return true;
}

}  // namespace bw
