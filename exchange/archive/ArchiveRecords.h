#pragma once
// The archive's records field by field: its unit sets, structure types, restraint and
// release codes, section names and member load shapes, as pure functions of the fields.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/records/ModelRecords.h"

namespace bw::archive {

// The units of an archive's values: exchange codes of LengthFromCode and its kin, and unit
// numbers of the spring-constant and rotational-spring lists.
struct TUnitSet {
    int length = 0;
    int force = 7;
    int mass = 3;
    int moment = 11;
    int spring = 16;  // also distributed forces
    int rotSpring = 12;
};

constexpr int kCustomUnitSet = 6;
// The units of set n (1..5); false for any other number.
bool UnitSetOf(int n, TUnitSet& units);

// The DOFs (1..6) that a structure type leaves out; false for a type (5, space frame,
// or any other) that leaves the flags as they were.
bool InactiveDofsOfType(int type, std::array<bool, 6>& inactive);

// A restraint code of six characters: a digit other than 0 restrains its DOF unless the
// DOF is inactive; DOFs 1 and 2 restrained with 3 inactive restrain 3 as well. False for
// a code of another length.
bool RestraintFlags(std::string_view code, const std::array<bool, 6>& inactive, TSixFlags& flags);
// A release code of six characters: a digit other than 0 releases its DOF at `end`.
// False, with the end left connected, for a code of another length.
bool ApplyReleaseCode(std::string_view code, int end, TEndFixity& fixity);
// "1" for each DOF of `end` released, "0" for each connected.
std::string ReleaseCode(const TEndFixity& fixity, int end);

// Section names between the archive ("100X100X4SHS", "75X75X6EA") and the library
// ("100x100x4 SHS", "75x75x6"); the shape kind of the library section's group gives the
// angle suffix, unless the library's name already ends with it.
std::string ToLibrarySectionName(std::string_view archiveName);
std::string ToArchiveSectionName(std::string_view libraryName, int groupShape);
// The names to look an archive's section up under, in order: the converted name, then
// the archive's name with only "X" made "x", the form of a library that writes hollow
// sections and angles as the archive does ("76.1x3.6CHS", "125x125x8EA").
std::vector<std::string> LibrarySectionNamesOf(std::string_view archiveName);

// The member load shapes and what their fields mean.
enum class TLoadShape { Invalid, Conc, Unif, Tri1, Tri2, Trap, Disp };
TLoadShape LoadShapeOf(std::string_view word);
// Action word FX..MZ -> 1..6; 0 for any other word.
int LoadActionOf(std::string_view word);
// Axes word: 1 GL, -1 LO, 0 any other word.
int LoadAxesOf(std::string_view word);
// The member load kind code of shape, action (1..6) and axes (1 or -1); 0 for a
// distributed moment, which the model cannot hold.
int MemberLoadKind(TLoadShape shape, int action, int axes);

// One member load record of the model: start distance from end 1, distance of the
// load's end from end 2, start and end values.
struct TLoadPiece {
    double start = 0.0, endDistance = 0.0, startValue = 0.0, endValue = 0.0;
};
// The model's records of a shape on a member of length L: CONC (a, P); UNIF (w);
// TRI1 (w); TRI2 (w, a); TRAP (w1, a, w2, b). Positions in metres from end 1.
std::vector<TLoadPiece> LoadPieces(TLoadShape shape, double L, double w1, double a, double w2, double b);

// Axis (1 x, 2 y, 3 z) of a kind -> the action word of a force or a moment.
std::string ActionWord(int axis, bool moment);

}  // namespace bw::archive
