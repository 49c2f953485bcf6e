#include "analysis/timehistory/TimeHistorySeries.h"

#include <cmath>
#include <map>
#include <string>

#include "core/strings/StringLists.h"
#include "model/file/FileMessages.h"
#include "model/loads/LoadLibrary.h"
#include "model/records/FrameModel.h"
#include "platform/MessageBox.h"
#include "resources/StringIds.h"

namespace bw {

namespace {

void Warn(TTextId message, const std::string& a0 = {}, const std::string& a1 = {}) {
    std::string text = GetStrMenuText(message);
    SubstitutePlaceholders(text, a0, a1);
    plat::ShowWarning(text);
}

const TTimeSeries* LinkedSeries(const TLoadLibrary& library, int number) {
    if (library.Loaded == 0 || library.GroupCount() == 0) return nullptr;
    const TTimeSeriesTable& table = library.FirstTable();
    return number >= 1 && number <= table.Count() ? &table.Series(number) : nullptr;
}

}  // namespace

bool CheckTimeHistorySeries(TFrameModel& model, TLoadLibrary& library) {
    if (library.Loaded == 0) library.Replace(true, {}, model);
    TTimeHistoryCaseList& cases = model.TimeHistoryCases;
    cases.LinkSeries(library, false);
    bool good = true;
    for (int c = 1; c <= cases.Count(); ++c) {
        const TTimeHistoryCase& thc = cases.Case(c);
        if (!(thc.TimeStep > 0.0) || !std::isfinite(thc.TimeStep) || thc.StepCount < 1) {
            Warn(texts::TimeHistoryTexts::BadTimeSettings, thc.Name);
            good = false;
            continue;
        }
        const double end = thc.Duration();
        auto check = [&](int number, const std::string& name) {
            const TTimeSeries* s = LinkedSeries(library, number);
            if (s == nullptr) {
                Warn(library.Loaded ? texts::TimeHistoryTexts::SeriesMissing : texts::TimeHistoryTexts::NoLibrary,
                     thc.Name, name);
                return false;
            }
            // The last step's time carries rounding; a series that ends there reaches it.
            if (s->Points.Count() < 2 || s->Duration() < end * (1.0 - 1e-9)) {
                Warn(texts::SeriesChecks::TimesBeyondSeries, thc.Name, s->Name);
                return false;
            }
            return true;
        };
        bool any = false;
        if (thc.Kind == TimeHistoryKind::Seismic) {
            for (const TExcitation& x : thc.Excitations) {
                if (x.InUse <= 0) continue;
                any = true;
                good = check(x.SeriesNumber, x.SeriesName) && good;
            }
            if (!any) {
                Warn(texts::TimeHistoryTexts::SeismicWithoutExcitation, thc.Name);
                good = false;
            }
        } else {
            for (const TTimeHistoryLoad& l : thc.Loads) good = check(l.SeriesNumber, l.SeriesName) && good;
        }
    }
    return good;
}

bool SampleTimeHistorySeries(const TTimeHistoryCase& thc, TLoadLibrary& library, TCaseSamples& out) {
    out.loads.clear();
    out.excitations.assign(3, {});
    // Several loads often share a series: each is resampled once.
    std::map<int, std::vector<double>> sampled;
    auto sample = [&](int number, std::vector<double>& values) {
        auto it = sampled.find(number);
        if (it == sampled.end()) {
            const TTimeSeries* linked = LinkedSeries(library, number);
            if (linked == nullptr) return false;
            TTimeSeries& s = library.FirstTable().Series(number);
            if (s.Resample(thc.TimeStep, thc.StepCount, 1.0) != 0) {
                ShowLowMemoryWarning(texts::LowMemoryReasons::TimeHistory);
                return false;
            }
            std::vector<double> v(static_cast<std::size_t>(thc.StepCount) + 1);
            for (int j = 0; j <= thc.StepCount; ++j) v[j] = s.Samples.At(j + 1);
            it = sampled.emplace(number, std::move(v)).first;
        }
        values = it->second;
        return true;
    };
    if (thc.Kind == TimeHistoryKind::Seismic) {
        for (int e = 0; e < 3; ++e) {
            const TExcitation& x = thc.Excitations[e];
            if (x.InUse > 0 && !sample(x.SeriesNumber, out.excitations[e])) return false;
        }
        return true;
    }
    out.loads.resize(thc.Loads.Count());
    for (int i = 1; i <= thc.Loads.Count(); ++i)
        if (!sample(thc.Loads.At(i).SeriesNumber, out.loads[i - 1])) return false;
    return true;
}

}  // namespace bw
