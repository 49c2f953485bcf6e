#pragma once
// The fixed-column text model file: a title line, a unit-system line, then the
// sections JOINTS, MEMBERS, SECTIONS, RESTRAINTS, SPRINGS and LOADS (each a keyword
// line, a count line and its records), the linear static results when there are any,
// and an END line. The keywords are part of the file format, not texts for the user.
namespace bw::textmodel {

inline constexpr const char* kMetric = "METRIC";
inline constexpr const char* kImperial = "IMPERIAL";
inline constexpr const char* kJoints = "JOINTS";
inline constexpr const char* kMembers = "MEMBERS";
inline constexpr const char* kSections = "SECTIONS";
inline constexpr const char* kRestraints = "RESTRAINTS";
inline constexpr const char* kSprings = "SPRINGS";
inline constexpr const char* kLoads = "LOADS";
inline constexpr const char* kLoadCase = "LOAD CASE";
inline constexpr const char* kJointLoad = "JOINT LOAD";
inline constexpr const char* kMemberLoad = "MEMBER LOAD";
inline constexpr const char* kThermalLoad = "THERMAL LOAD";
inline constexpr const char* kResults = "RESULTS";
inline constexpr const char* kDisplacementsAndReactions = "DISPLACEMENTS AND REACTIONS";
inline constexpr const char* kMemberActions = "MEMBER ACTIONS";
inline constexpr const char* kEnd = "END";

// Field widths.
inline constexpr int kIntWidth = 5;
inline constexpr int kRealWidth = 12;
inline constexpr int kSectionRealWidth = 10;
inline constexpr int kDecimals = 4;
inline constexpr int kKeywordWidth = 15;
inline constexpr int kGroupNameWidth = 15;
inline constexpr int kSectionNameWidth = 25;
inline constexpr int kHeadingWidth = 30;
inline constexpr int kTitleWidth = 60;

}  // namespace bw::textmodel
