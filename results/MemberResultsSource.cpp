/*
 * Answers result queries by finding the key's slot in the store and copying one item out of the
 * slot's flat float arrays. A query returns false when the slot or the item is missing, so callers
 * must test it before they use the output. The step manager, request and results file may be null
 * and are tested at each use. The maxima table passes calls on to the store only for a family and
 * entry in range.
 */
#include "results/MemberResultsSource.h"

#include "results/ResultsFile.h"
#include "results/TimeHistoryResults.h"
#include "model/loads/AnalysisRequest.h"
#include "model/records/FrameModel.h"
#include "model/steps/StepManager.h"

namespace bw {

namespace {

// n values of item i (from 1) of a slot array, widened; false when the array lacks it.
template <class Out>
bool CopyItem(const std::vector<float>& values, int i, std::size_t n, Out& out) {
    // Items lie end to end, so item i ends at i * n: member 3 with 12 actions needs 36 values and
    // starts at 24. Testing i < 1 first keeps a negative index out of the unsigned cast.
    if (i < 1 || static_cast<std::size_t>(i) * n > values.size()) return false;
    const float* v = values.data() + n * static_cast<std::size_t>(i - 1);
    for (std::size_t k = 0; k < n; ++k) out[k] = v[k];
    return true;
}

bool InMaximaRange(int family, int entry) {
    return family >= 0 && family <= ResultFamily::TimeHistory && entry >= 1 && entry <= kFamilyMaximaCount;
}

}  // namespace

TNonlinearSettings NonlinearSettingsOf(const TAnalysisSettings& settings) {
    TNonlinearSettings out;
    out.stabilityFunctions = settings.MemberPDelta != 0;
    out.coordinateUpdating = settings.CoordUpdating != 0;
    out.displacedAxes = settings.FramePDelta != 0;
    out.tensionOnlyTest = settings.TensionOnly != 0;
    out.compressionOnlyTest = settings.CompressionOnly != 0;
    out.axialShortening = settings.AxialShortening != 0;
    return out;
}

bool TStoreResultsSource::EndActions(const ResultKey& key, int member, TVector12& out) const {
    const TResultSlot* slot = store_.SlotFor(key);
    return slot && CopyItem(slot->memberActions, member, 12, out);
}

bool TStoreResultsSource::Shape(const ResultKey& key, int member, TMemberShape& out) const {
    const TResultSlot* slot = store_.SlotFor(key);
    return slot && CopyItem(slot->memberShapes, member, 16, out);
}

bool TStoreResultsSource::JointDisplacements(const ResultKey& key, int joint, double out[6]) const {
    const TResultSlot* slot = store_.SlotFor(key);
    return slot && CopyItem(slot->displacements, joint, 6, out);
}

TNonlinearSettings TStoreResultsSource::CaseSettings(int loadCase) const {
    if (loadCase < 1 || loadCase > model_.LoadCases.Count()) return {};
    return NonlinearSettingsOf(model_.LoadCases.Case(loadCase).Settings);
}

bool TStoreResultsSource::ConstructionStepMode() const { return steps_ && steps_->StepFlag(); }

bool TStoreResultsSource::TwoDimensional() const { return request_ && request_->PlaneAnalysis != 0; }

bool TStoreResultsSource::TimeHistoryCaseInfo(const ResultKey& key) const {
    int envelope = 0;
    // The bw:: is needed: inside the class the plain name finds this member and hides the free
    // function.
    return resultsFile_ && bw::TimeHistoryCaseInfo(*resultsFile_, key, envelope);
}

bool TStoreResultsSource::AbsoluteEnvelope(const ResultKey& key) const {
    int envelope = 0;
    // The lookup fills envelope, so it has to run before the comparison.
    return resultsFile_ && bw::TimeHistoryCaseInfo(*resultsFile_, key, envelope) && envelope == Envelope::Absolute;
}

double TStoreMaximaTable::Get(int family, int entry) const {
    return InMaximaRange(family, entry) ? store_.Maximum(family, entry) : 0.0;
}

void TStoreMaximaTable::Set(int family, int entry, double value) {
    if (InMaximaRange(family, entry)) store_.SetMaximum(family, entry, value);
}

}  // namespace bw
