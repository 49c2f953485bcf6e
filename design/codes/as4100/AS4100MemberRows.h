/*
 * Gives the member checks fixed numbers for their output: as4100row for result rows with values,
 * as4100member for plain lines of text. LineText turns an item of the second set into its text.
 * The numbers are positions in string tables, so neither side can be renumbered alone.
 */
#pragma once
// The result-row messages (string-table text 10127 + message) and the plain log lines of
// the AS4100 member checks: segments, design actions and amplification, member moment
// capacity.
#include <string>

#include "core/strings/StringLists.h"
#include "resources/StringIds.h"

namespace bw::as4100row {

// As an example of the offset, 398 stands for string-table text 10525.
constexpr int SegmentFullyRestrained = 398;
// Written once for each segment whose capacity was worked out, and once more for the member's
// smallest.
constexpr int SegmentCapacity = 399;
constexpr int DesignActions = 460;
constexpr int EndMomentsX = 461;
constexpr int EndMomentsY = 462;
constexpr int AmplifiedMx = 482;
constexpr int AmplifiedMy = 483;
constexpr int BucklingLength = 484;
constexpr int BucklingLoad = 485;
constexpr int DeltaB = 486;
constexpr int BeyondBuckling = 487;
constexpr int Cm = 489;
constexpr int BetaM = 490;
constexpr int BetaMFromEnds = 493;
constexpr int RestraintTestInputs = 540;
constexpr int ISectionRestrained = 541;  // then its failed row; Channel 543, RHS 545, angles 547
constexpr int ChannelRestrained = 543;
constexpr int HollowRestrained = 545;
constexpr int AngleRestrained = 547;
constexpr int HollowPlates = 549;
constexpr int AnglePlates = 550;
constexpr int EffectiveSegmentLength = 551;
// Used where the warping term counts; the next message replaces it for shapes that rely on G J
// alone.
constexpr int ReferenceMoment = 552;
constexpr int ReferenceMomentTorsion = 553;
constexpr int AlphaS = 554;
constexpr int SegmentFactors = 557;
constexpr int KtUnit = 558;
constexpr int KtOnePartial = 559;
constexpr int KtBothPartial = 560;
constexpr int Kl = 561;
constexpr int Kr = 562;

}  // namespace bw::as4100row

namespace bw::as4100member {

// Values run on from 1 without gaps (FindingSegments is 2, RestraintNumber 3), so an entry put in
// the middle shifts all later ones and the text list has to shift with it. Append new entries at
// the end.
enum Line : int {
    Segments = 1, FindingSegments, RestraintNumber, AtCriticalFlange, NotCriticalFlange, UnrestrainedEndSegment,
    NotLaterallyRestrained, LateralForms, ContinuousIgnored, FullOrPartialForms, AlsoSubSegment,
    RestrainedSubSegments, UnrestrainedSubSegments, SegmentSummary, SegmentNumber, StartIs, LengthIs,
    ArrangementIs, RotationalEndsAre, LaterallyRestrained, SegmentLabel, SubSegmentLabel, SectionNotSupported,
    ZeroSegmentLength, ZeroWebThickness, KtShapeNotSupported, LoadAtShearCentre, LoadAtTopFlange,
    LoadWithinSegment, EndsWithRotation, UnrestrainedAtOneEnd, UsingAlphaMOne, DesignActionsHeading,
    SecondOrder, FirstOrder, TensionNoAmplification, CompressionAmplification, SwayFrame, MajorAxis, MinorAxis,
    AmplificationAbove, TensionText, CompressionText, NoMoments, ArrangementNotSupported, AtBucklingLoad,
    NoSegmentMoment, NoMemberCapacity,
};

inline std::string LineText(int item) { return GetStrMenuText(lists::AS4100MemberLines, item); }

}  // namespace bw::as4100member
