/*
 * Turns a result key into a display name by way of its family, and into its store slot by asking
 * the store.
 */
#include "results/ResultKeyNames.h"

#include "model/loads/ModeShapeName.h"
#include "model/records/FrameModel.h"
#include "results/ResultsStore.h"

namespace bw {

namespace {

// Case numbers start at 1; any other index gives null, which the callers turn into an empty name.
const TLoadCase* LoadCaseOf(const TFrameModel& model, int index) {
    return index >= 1 && index <= model.LoadCases.Count() ? &model.LoadCases.Case(index) : nullptr;
}

}  // namespace

std::string GetResultKeyName(const TFrameModel& model, const ResultKey& key, bool withSettings) {
    switch (ResultFamilyOf(key)) {
        // Built from the number alone, without asking whether the model has that mode.
        case ResultFamily::Modes: return GetModeShapeName(key.index);
        case ResultFamily::TimeHistory: {
            const TTimeHistoryCaseList& cases = model.TimeHistoryCases;
            return key.index >= 1 && key.index <= cases.Count() ? cases.Case(key.index).Name : std::string();
        }
        case ResultFamily::Nonlinear: {
            const TLoadCase* loadCase = LoadCaseOf(model, key.index);
            if (!loadCase) return {};
            if (!withSettings) return loadCase->Name;
            return loadCase->Name + " (" + loadCase->Settings.Describe() + ")";
        }
        // Static keys end up here, as does any family not listed above.
        default: {
            const TLoadCase* loadCase = LoadCaseOf(model, key.index);
            return loadCase ? loadCase->Name : std::string();
        }
    }
}

int GetResultSlot(const ResultKey& key) { return TResultsStore::SlotOf(key); }

}  // namespace bw
