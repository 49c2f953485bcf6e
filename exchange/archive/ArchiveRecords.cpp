/*
 * Translates the codes and names of archive records into the model's terms, and section names,
 * release codes and action words back again. The functions keep no state, and a refused input
 * shows in the return value. For a member load, LoadShapeOf, LoadActionOf and LoadAxesOf read the
 * words, MemberLoadKind joins their results into one signed number, and LoadPieces splits the
 * shape into linear stretches.
 */
#include "exchange/archive/ArchiveRecords.h"

#include "sections/SectionLibrary.h"

#include <utility>

namespace bw::archive {

namespace {

bool IsSetDigit(char c) { return c >= '1' && c <= '9'; }

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text. Otherwise replacing "SHS" by " SHS" would find
    // its own result again and never end.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

bool UnitSetOf(int n, TUnitSet& units) {
    static constexpr TUnitSet kSets[] = {
        {0, 7, 3, 11, 16, 12},  // m, kN, tonne, kN-m, kN/m, kN-m/rad
        {0, 6, 2, 10, 13, 10},  // m, N, kg, N-m, N/m, N-m/rad
        {2, 6, 3, 12, 11, 13},  // mm, N, tonne, N-mm, N/mm, N-mm/rad
        {3, 1, 9, 3, 4, 15},    // ft, kip, kip-s^2/ft, kip-ft, kip/ft, kip-ft/rad
        {4, 1, 8, 1, 3, 14},    // in, kip, kip-s^2/in, kip-in, kip/in, kip-in/rad
    };
    if (n < 1 || n > 5) return false;
    units = kSets[n - 1];
    return true;
}

bool InactiveDofsOfType(int type, std::array<bool, 6>& inactive) {
    static constexpr std::array<std::array<bool, 6>, 4> kTypes = {{
        {false, false, true, true, true, true},     // plane truss
        {true, true, false, false, false, true},    // plane grillage
        {false, false, true, true, true, false},    // plane frame
        {false, false, false, true, true, true},    // space truss
    }};
    if (type < 1 || type > 4) return false;
    inactive = kTypes[type - 1];
    return true;
}

bool RestraintFlags(std::string_view code, const std::array<bool, 6>& inactive, TSixFlags& flags) {
    flags = {};
    if (code.size() != 6) return false;
    // Only the digits 1 to 9 restrain; any other character leaves the DOF free.
    for (int k = 0; k < 6; ++k) flags[k] = !inactive[k] && IsSetDigit(code[k]) ? 1 : 0;
    // A support fixed along both axes of a plane model is held out of the plane too: a plane truss
    // with "110000" gives 1 1 1 0 0 0.
    if (flags[0] && flags[1] && inactive[2]) flags[2] = 1;
    return true;
}

bool ApplyReleaseCode(std::string_view code, int end, TEndFixity& fixity) {
    if (code.size() != 6) return false;
    for (int k = 1; k <= 6; ++k)
        if (IsSetDigit(code[k - 1])) fixity.SetFixed(end, k, false);
    return true;
}

std::string ReleaseCode(const TEndFixity& fixity, int end) {
    std::string code;
    for (int k = 1; k <= 6; ++k) code += fixity.IsFixed(end, k) ? '0' : '1';
    return code;
}

namespace {

std::string WithLowerCaseX(std::string name) {
    for (char& c : name)
        if (c == 'X') c = 'x';
    return name;
}

}  // namespace

// "100X100X5SHS" becomes "100x100x5 SHS", and "100X100X8EA" becomes "100x100x8".
std::string ToLibrarySectionName(std::string_view archiveName) {
    std::string name(archiveName);
    for (std::string_view hollow : {"SHS", "RHS", "CHS"}) ReplaceAll(name, hollow, std::string(" ") += hollow);
    ReplaceAll(name, "UA", "");
    ReplaceAll(name, "EA", "");
    return WithLowerCaseX(std::move(name));
}

std::vector<std::string> LibrarySectionNamesOf(std::string_view archiveName) {
    std::vector<std::string> names{ToLibrarySectionName(archiveName)};
    std::string asWritten = WithLowerCaseX(std::string(archiveName));
    // The translation strips EA and UA anywhere in a name: "HEA200" gives "H200", so the name as
    // written follows as a second try. Equal names are listed once.
    if (asWritten != names.front()) names.push_back(std::move(asWritten));
    return names;
}

std::string ToArchiveSectionName(std::string_view libraryName, int groupShape) {
    std::string name(libraryName);
    for (std::string_view hollow : {" SHS", " RHS", " CHS"}) ReplaceAll(name, hollow, hollow.substr(1));
    for (char& c : name)
        if (c == 'x') c = 'X';
    const std::string_view suffix = groupShape == kShapeEqualAngle     ? "EA"
                                    : groupShape == kShapeUnequalAngle ? "UA"
                                                                       : "";
    // Every text ends with the empty suffix, so shapes other than angles gain nothing, and an
    // angle already marked is not marked twice.
    if (!name.ends_with(suffix)) name += suffix;
    return name;
}

TLoadShape LoadShapeOf(std::string_view word) {
    if (word == "CONC") return TLoadShape::Conc;
    if (word == "UNIF") return TLoadShape::Unif;
    if (word == "TRI1") return TLoadShape::Tri1;
    if (word == "TRI2") return TLoadShape::Tri2;
    if (word == "TRAP") return TLoadShape::Trap;
    if (word == "DISP") return TLoadShape::Disp;
    return TLoadShape::Invalid;
}

int LoadActionOf(std::string_view word) {
    static constexpr std::string_view kActions[] = {"FX", "FY", "FZ", "MX", "MY", "MZ"};
    for (int k = 0; k < 6; ++k)
        if (word == kActions[k]) return k + 1;
    return 0;
}

int LoadAxesOf(std::string_view word) { return word == "GL" ? 1 : word == "LO" ? -1 : 0; }

// The tens give the axis, the units the type of load, and the sign the axes, positive for global.
// CONC with FY and GL gives 13, CONC with MZ and LO gives -25; 0 means no such kind.
int MemberLoadKind(TLoadShape shape, int action, int axes) {
    if (action < 1 || action > 6 || (axes != 1 && axes != -1)) return 0;
    const bool moment = action > 3;
    const int tens = 10 * ((action - 1) % 3);
    int units = 0;
    if (shape == TLoadShape::Conc)
        units = moment ? 5 : 3;
    else if (!moment && (shape == TLoadShape::Unif || shape == TLoadShape::Tri1 || shape == TLoadShape::Tri2 ||
                         shape == TLoadShape::Trap))
        units = 4;
    return units == 0 ? 0 : axes * (tens + units);
}

// A piece holds its distances from the two member ends, then its values there. TRI2 with L = 6 and
// a = 2 rises from 0 to 2, stays level to 4 and falls to 6. TRAP measures b from the start, hence
// L - b.
std::vector<TLoadPiece> LoadPieces(TLoadShape shape, double L, double w1, double a, double w2, double b) {
    switch (shape) {
        case TLoadShape::Conc: return {{a, L - a, w1, w1}};
        case TLoadShape::Unif: return {{0.0, 0.0, w1, w1}};
        case TLoadShape::Tri1: return {{0.0, L / 2, 0.0, w1}, {L / 2, 0.0, w1, 0.0}};
        case TLoadShape::Tri2: return {{0.0, L - a, 0.0, w1}, {a, a, w1, w1}, {L - a, 0.0, w1, 0.0}};
        case TLoadShape::Trap: return {{a, L - b, w1, w2}};
        default: return {};
    }
}

// The axis must be 1 to 3: 2 with moment set gives "MY".
std::string ActionWord(int axis, bool moment) {
    std::string word(1, moment ? 'M' : 'F');
    word += static_cast<char>('X' + axis - 1);
    return word;
}

}  // namespace bw::archive
