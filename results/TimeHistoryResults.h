#pragma once
// What the result windows ask of the time-history results: the title of an increment
// or envelope, whether a key shows an envelope, and the increment behind an envelope
// value.
#include <string>

#include "results/ResultsFile.h"

namespace bw {

// Items of the time-history analysis's strings.
namespace TimeHistoryText {
constexpr int TooManyCases = 1;      // "Maximum number of Step Load Cases is 20"
constexpr int SeriesMissing = 2;     // case ^0, series ^1 not in the load library
constexpr int NoLibrary = 3;         // no load library for the case's series
constexpr int BadTimeSettings = 4;   // case ^0: step and number of steps
constexpr int MaximumEnvelope = 5;
constexpr int MinimumEnvelope = 6;
constexpr int AbsoluteEnvelope = 7;
constexpr int StepPrefix = 8;        // "Step"
constexpr int TimePrefix = 9;        // "t="
constexpr int BadDamping = 10;
constexpr int ExcitationWithoutSeries = 11;
constexpr int ResultsFileError = 12;
constexpr int SeismicWithoutExcitation = 13;
constexpr int ResultsTooLarge = 14;
}  // namespace TimeHistoryText

struct ResultKey;
class TTimeHistoryCaseList;

// "Maximum Envelope", "Minimum Envelope", "Absolute Envelope", or "Step" with the
// increment number and "t=" with its time in seconds.
std::string ResultCaseName(const TResultsCaseEntry& entry, const TIncrementRequest& request);

// What a time-history key's case shows now, by ResultCaseName; empty for any other key,
// for a case without results and without a file.
std::string ShownItemName(const TResultsFile* file, const ResultKey& key);

// True for a time-history key whose case has results and shows an envelope; envelope
// receives its kind (1 maximum, 2 minimum, 3 absolute), else 0.
bool TimeHistoryCaseInfo(const TResultsFile& file, const ResultKey& key, int& envelope);

// The increment of the shown envelope of the key's case that produced the value
// (EnvelopeValue kinds); -1 when the key shows no envelope or the source is unknown.
int EnvelopeSourceIncrement(const TResultsFile& file, const ResultKey& key, int value, int element, int component,
                            int end = 1);
// " at " and the name of that increment's step; empty when the source is unknown.
std::string EnvelopeSourceText(const TResultsFile& file, const ResultKey& key, int value, int element, int component,
                               int end = 1);

// The first step of adding a case of the kind (1 dynamic, 2 seismic) before its dialog:
// refuses at 20 cases with "Maximum number of Step Load Cases is 20", else appends a
// case with its defaults and gives its number. A cancelled dialog then deletes it.
bool AddTimeHistoryCase(TTimeHistoryCaseList& cases, int kind, int& number);

}  // namespace bw
