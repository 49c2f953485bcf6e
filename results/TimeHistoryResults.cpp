#include "results/TimeHistoryResults.h"

#include <cstdio>

#include "core/strings/StringLists.h"
#include "mechanics/results/ResultKey.h"
#include "model/loads/TimeHistoryCases.h"
#include "platform/MessageBox.h"
#include "resources/StringIds.h"

namespace bw {

std::string ResultCaseName(const TResultsCaseEntry& entry, const TIncrementRequest& request) {
    switch (request.envelope) {
        case Envelope::Maximum: return GetStrMenuText(texts::TimeHistoryTexts::MaximumEnvelope);
        case Envelope::Minimum: return GetStrMenuText(texts::TimeHistoryTexts::MinimumEnvelope);
        case Envelope::Absolute: return GetStrMenuText(texts::TimeHistoryTexts::AbsoluteEnvelope);
        default: break;
    }
    char time[32];
    std::snprintf(time, sizeof time, "%.6g", request.increment * entry.timeStep);
    return GetStrMenuText(texts::TimeHistoryTexts::Step) + " " + std::to_string(request.increment) + "  " +
           GetStrMenuText(texts::TimeHistoryTexts::Time) + time;
}

std::string ShownItemName(const TResultsFile* file, const ResultKey& key) {
    if (!file || key.kind != 2 || !file->HasCase(key.index)) return {};
    const TResultsCaseEntry& entry = file->Entry(key.index);
    return ResultCaseName(entry, {entry.currentIncrement, entry.shownEnvelope});
}

bool TimeHistoryCaseInfo(const TResultsFile& file, const ResultKey& key, int& envelope) {
    envelope = 0;
    if (key.kind != 2 || !file.HasCase(key.index)) return false;
    envelope = file.Entry(key.index).shownEnvelope;
    return envelope != 0;
}

int EnvelopeSourceIncrement(const TResultsFile& file, const ResultKey& key, int value, int element, int component,
                            int end) {
    int envelope = 0;
    if (!TimeHistoryCaseInfo(file, key, envelope)) return -1;
    return file.EnvelopeSource(key.index, value, element, component, envelope, end);
}

std::string EnvelopeSourceText(const TResultsFile& file, const ResultKey& key, int value, int element, int component,
                               int end) {
    const int increment = EnvelopeSourceIncrement(file, key, value, element, component, end);
    if (increment < 0) return {};
    return " at " + ResultCaseName(file.Entry(key.index), {increment, Envelope::None});
}

bool AddTimeHistoryCase(TTimeHistoryCaseList& cases, int kind, int& number) {
    number = 0;
    if (!cases.CanAddCase()) {
        plat::ShowWarning(GetStrMenuText(texts::TimeHistoryTexts::TooManyCases));
        return false;
    }
    return cases.AddCase(kind, number) == 0;
}

}  // namespace bw
