/*
 * Fixes the numbers by which the checker's code picks its output texts, in two separate sets:
 * as4100row for result rows and as4100line for plain lines. The row namespace is also opened by
 * the member-row header, so a name used in one cannot be defined again in the other where both are
 * included. The two headers share one number range as well: 398 and 399, for instance, lie between
 * rows of this file but belong to the member checks.
 */
#pragma once
// The result-row messages of the AS4100 checker (string-table text 10127 + message) and the
// items of its list of plain log lines.

namespace bw::as4100row {

// Single-capacity checks: the passed row; the failed row is the next message.
constexpr int MajorSectionBending = 351;
// 353 is the passed row and 354 the failed one, which is why these values step by two.
constexpr int MajorMemberBending = 353;
constexpr int MajorShear = 355;
constexpr int MinorSectionBending = 357;
constexpr int MinorShear = 359;
constexpr int Tension = 361;
constexpr int SectionCompression = 363;
constexpr int MajorMemberCompression = 365;
// The last pair, 367 and 368. The even numbers from 352 to 368 are taken by failed rows although
// they have no name here.
constexpr int MinorMemberCompression = 367;

// From here on the values are single messages, often consecutive, so the rule that the next
// message is the failed row no longer holds.
constexpr int TensionInputs = 393;
constexpr int TensionCapacity = 394;
// bw::NetArea is also a function, as is bw::EffectiveArea. A using-directive for this namespace
// inside bw would make those plain names ambiguous, so write as4100row:: in full.
constexpr int NetArea = 395;
constexpr int MomentInputs = 396;
constexpr int MomentCapacity = 397;

constexpr int TubeShearInputs = 400;
constexpr int TubeShearYield = 401;
constexpr int ShearInputs = 402;
constexpr int ShearYield = 403;
constexpr int WebInputs = 404;
constexpr int StockyWeb = 405;
constexpr int SlenderWeb = 406;
constexpr int TubeShear = 407;
constexpr int UniformShear = 408;
constexpr int NonUniformShear = 409;
constexpr int ShearStressRatio = 410;
constexpr int NonUniformReduction = 411;
constexpr int AlphaV = 412;
constexpr int AlphaVWideStiffeners = 413;
constexpr int AlphaVCloseStiffeners = 414;
constexpr int BucklingCapacity = 415;
constexpr int NoStiffeners = 416;
constexpr int StiffenersTooFar = 417;
constexpr int WideStiffeners = 418;
constexpr int CloseStiffeners = 419;
constexpr int AlphaF = 420;
// Numbers are not continuous here: 421, 423 and 424 have no name. Look in the string table before
// giving one of them to a new message.
constexpr int AlphaD = 422;
constexpr int StiffenedBucklingCapacity = 425;

constexpr int CompressionInputs = 426;
constexpr int SectionCompressionCapacity = 427;
constexpr int MemberInputs = 428;
constexpr int EffectiveLength = 429;
constexpr int AlphaB = 430;
constexpr int AlphaA = 431;
constexpr int LambdaN = 432;
constexpr int Eta = 433;
constexpr int Lambda = 434;
constexpr int Xi = 435;
constexpr int AlphaC = 436;
constexpr int MemberCompressionCapacity = 437;
constexpr int AlphaBTable = 438;
constexpr int AlphaBTableThickness = 439;

// The jump from 439 leaves room for rows numbered by the member header, such as 460 to 462 and 482
// to 493.
constexpr int PlateElement = 494;
constexpr int PlateSlenderness = 495;
constexpr int YieldLimit = 496;
constexpr int FullyEffective = 497;
constexpr int PartlyEffective = 498;
constexpr int EffectiveWidth = 499;
constexpr int AreaReduction = 500;
constexpr int EffectiveArea = 501;
constexpr int TubeInputs = 502;
constexpr int TubeSlenderness = 503;
constexpr int TubeEffectiveDiameter = 504;
constexpr int TubeFullyEffective = 505;
constexpr int TubeEffectiveArea = 506;
constexpr int FormFactor = 507;
constexpr int CompactModulus = 508;
constexpr int NonCompactModulus = 509;
constexpr int SlenderModulusUniform = 510;
constexpr int SlenderModulusGradient = 511;
constexpr int CompactLimitModulus = 512;
constexpr int SlenderTubeModulus = 513;
constexpr int Compact = 514;
constexpr int NonCompact = 515;
constexpr int Slender = 516;
constexpr int PlateLimitsWithDeformation = 517;
constexpr int PlateLimits = 518;
constexpr int TubeSectionSlenderness = 519;
constexpr int SlendernessRatio = 520;
constexpr int GoverningElement = 521;
constexpr int FlangeHolesNoReduction = 522;
constexpr int FlangeHolesReduction = 523;
constexpr int ReducedZ = 524;
constexpr int ReducedS = 525;
constexpr int ColumnCurveSummary = 526;

}  // namespace bw::as4100row

namespace bw::as4100line {

// These count items of a text list from 1 and are not offsets like the row numbers. Both sets are
// plain ints, so the compiler will not notice one passed in place of the other.
constexpr int MemberInCompression = 1;
constexpr int MemberInTension = 2;
constexpr int MajorAxisMember = 3;
constexpr int MinorAxisMember = 4;
constexpr int MajorBendingCase = 5;
constexpr int MinorBendingCase = 6;
constexpr int Flange = 7;
constexpr int Web = 8;
constexpr int Leg = 9;
constexpr int TubeElement = 10;
constexpr int FlatPlate = 11;
constexpr int UniformCompression = 12;
constexpr int StressGradient = 13;
constexpr int TubeLimit = 14;
constexpr int OneEdgeLimit = 15;
constexpr int BothEdgesLimit = 16;
constexpr int ServiceDeformation = 17;
constexpr int NoSlenderness = 18;
constexpr int NoSlendernessWhere = 19;
constexpr int TopInCompression = 20;
constexpr int LeftInCompression = 21;
constexpr int TopInTension = 22;
constexpr int LeftInTension = 23;
constexpr int NoSx = 24;
constexpr int NoSy = 25;
constexpr int PlasticAsElastic = 26;
constexpr int ComputedPlastic = 27;
constexpr int RoundBarArea = 28;
constexpr int NoEffectiveArea = 29;
constexpr int NoWebProperties = 30;
constexpr int NoCapacity = 31;
constexpr int Separator = 32;
// 33 is skipped; the value has to stay 34 to keep pointing at the same list item.
constexpr int KindNotBuilt = 34;

}  // namespace bw::as4100line
