#pragma once
// The "Dynamic Load Case" and "Seismic Load case" dialogs: a time-history case's name,
// time settings and damping, and for a seismic case its ground accelerations with their
// series and the graph of the series chosen last (of the first ground in use at first).
// The fields live in the case's form; the case changes only on a valid OK.
#include <array>

#include "analysis/timehistory/TimeHistoryCaseForm.h"
#include "controls/Dialog.h"
#include "dialogs/SeriesPreview.h"
#include "model/loads/TimeSeries.h"
#include "resources/dialogs/DialogIds.h"

namespace bw {

class TFrameModel;
class TLoadLibrary;
class TTimeHistoryCase;
class TTimeHistoryCaseList;

// The seismic case's controls: the dynamic case's, which number theirs alike, and the
// ground accelerations.
namespace TimeHistoryId {
using namespace dlg::SeismicCase;
static_assert(dlg::DynamicCase::Name == Name && dlg::DynamicCase::TimeStep == TimeStep &&
              dlg::DynamicCase::StepCount == StepCount && dlg::DynamicCase::Coefficients == Coefficients &&
              dlg::DynamicCase::Ratio == Ratio && dlg::DynamicCase::Alpha == Alpha &&
              dlg::DynamicCase::Beta == Beta && dlg::DynamicCase::RatioPercent == RatioPercent &&
              dlg::DynamicCase::Frequency1 == Frequency1 && dlg::DynamicCase::Frequency2 == Frequency2);
// Ground acceleration k (0..2): its in-use box, then x, y, z and the series.
constexpr int GroundStep = 10;
constexpr int InUse(int k) { return GroundFirst + GroundStep * k; }
constexpr int Direction(int k, int axis) { return InUse(k) + 1 + axis; }
constexpr int Series(int k) { return InUse(k) + 4; }
}  // namespace TimeHistoryId

class TTimeHistoryCaseDialog : public TDialog {
public:
    TTimeHistoryCaseDialog(TTimeHistoryCase& thc, const TLoadLibrary& library, const std::vector<double>& modeFrequencies);
    bool OnInitDialog() override;
    void OnCommand(int id) override;
    void OnSelChange(int id) override;
    void OnOK() override;

    const TTimeHistoryCaseForm& Form() const { return form_; }
    TSeriesPreview& Preview() { return preview_; }

private:
    bool IsSeismic() const { return form_.kind == TimeHistoryKind::Seismic; }
    void ShowFields();
    // Reads the fields into the form; false after the message of the first that is no
    // number (with `quiet`, without one).
    bool ReadFields(bool quiet);
    // The preview shows the series chosen for ground acceleration k (0..2).
    void PreviewGround(int k);

    TTimeHistoryCase& case_;
    const TLoadLibrary& library_;
    TTimeHistoryCaseForm form_;
    std::array<TSeriesCombo, 3> series_;
    TSeriesPreview preview_;
};

// Runs the case's dialog (by its kind); true on OK.
bool EditTimeHistoryCase(TTimeHistoryCase& thc, const TLoadLibrary& library, const std::vector<double>& modeFrequencies);
// The dialogs on time-history case n of the cases; false for a case of the other kind.
bool EditDynamicLoadCase(TTimeHistoryCaseList& cases, int n, const TLoadLibrary& library,
                         const std::vector<double>& modeFrequencies);
bool EditSeismicLoadCase(TTimeHistoryCaseList& cases, int n, const TLoadLibrary& library,
                         const std::vector<double>& modeFrequencies);
// Appends a case of the kind (1 dynamic, 2 seismic) and runs its dialog; a cancelled
// dialog takes the case away again. True when the case was added and confirmed.
bool AddTimeHistoryCase(TTimeHistoryCaseList& cases, int kind, const TLoadLibrary& library,
                        const std::vector<double>& modeFrequencies);

}  // namespace bw
