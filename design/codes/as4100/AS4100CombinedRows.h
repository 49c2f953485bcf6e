#pragma once
// The result-row messages (string-table text 10127 + message) and the plain log lines of
// the combined-action capacities and of the biaxial and deflection checks.
#include <string>

#include "core/strings/StringLists.h"
#include "resources/StringIds.h"

namespace bw::as4100row {

// Checks: the passed row; the failed row is the next message.
constexpr int CombinedMajorSection = 369;
constexpr int CombinedMinorSection = 371;
constexpr int BiaxialSectionExponent = 373;
constexpr int BiaxialSectionLinear = 375;
constexpr int CombinedMajorInPlane = 377;
constexpr int CombinedMinorInPlane = 379;
constexpr int CombinedOutOfPlane = 381;
constexpr int BiaxialMemberTension = 383;
constexpr int BiaxialMemberCompression = 385;
constexpr int MomentTx = 387;
constexpr int MomentCx = 388;

constexpr int ReducedMajor = 440;
constexpr int ReducedMajorCompact = 441;
constexpr int WebSlenderness = 442;
constexpr int ReducedMajorCompactKf = 443;
constexpr int ReducedMinor = 444;
constexpr int ReducedMinorCompactI = 445;
constexpr int ReducedMinorCompactHollow = 446;
constexpr int BiaxialGamma = 447;
constexpr int InPlane = 448;
constexpr int InPlaneCompact = 449;
constexpr int OutOfPlane = 450;
constexpr int OutOfPlaneCompact = 451;
constexpr int TorsionLength = 453;
constexpr int TorsionBucklingLoad = 454;
constexpr int OutOfPlaneTension = 455;

constexpr int Deflection = 555;

}  // namespace bw::as4100row

namespace bw::as4100combined {

enum Line : int {
    ReducedFailed = 1, CompactDoublySymmetric, TensionOrKfOne, CompressionKfBelowOne, CompactISectionMinor,
    CompactHollowMinor, MajorInPlane, MinorInPlane, InPlaneFailed, InPlaneCompactKfOne, OutOfPlaneFailed,
    AssumedDoubleSymmetry, MajorDeflection, MinorDeflection, NoAllowedDeflection,
};

inline std::string LineText(int item) { return GetStrMenuText(lists::AS4100CombinedLines, item); }

}  // namespace bw::as4100combined
