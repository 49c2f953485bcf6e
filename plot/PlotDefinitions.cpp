/*
 * Keeps a table of diagram kinds, each with a name and two sets of component flags, one for the
 * structure view and one for the member view. The table starts from the built-in defaults,
 * ReadSettings lays stored values over it, and WriteSettings saves the whole of it. Kinds count
 * from 1 and sit at index kind - 1, while flags are indexed by the component code itself, leaving
 * slot 0 unused. Lists of shown components come out in one fixed display order, whatever order the
 * flags were set in.
 */
#include "plot/PlotDefinitions.h"


#include "core/settings/Settings.h"
#include "core/settings/SettingsStore.h"
#include "core/strings/StringLists.h"
#include "core/units/UnitConversion.h"
#include "resources/StringIds.h"

namespace bw {

namespace {

// Must hold each code from 1 to 37 once: ShownComponents walks this list, so a code left out would
// not be listed even with its flag set, and a repeated one would be listed twice.
constexpr std::array<int, kPlotComponentCount> kDisplayOrder = {
    6, 5, 2, 3, 1, 25, 26, 4, 35, 36, 37, 13, 14, 11, 12, 8, 9, 7, 27,
    28, 17, 18, 15, 16, 10, 20, 21, 19, 22, 23, 24, 29, 30, 31, 32, 33, 34};

// The largest value of a 16-bit colour channel.
constexpr uint16_t kFull = 0xFFFF;

// Row kind - 1 of kDefaults belongs to the kind: kind 3 draws component 2 over the frame and lists
// 6, 2 and 20 for a member. Shorter member lists such as {1} are filled up with zeros by the
// language, and SetDefaults skips those.
struct TDefaultDefinition {
    TColour colour;
    int structure;              // the one component drawn over the frame
    std::array<int, 3> member;  // listed for a member; 0 ends the list
};

// Kinds 1..25: colour, structure set, member set (component codes).
const TDefaultDefinition kDefaults[kDiagramTypeCount] = {
    {{kFull, 0, 0}, 6, {6, 2, 20}},         {{kFull, 0, 0}, 5, {5, 3, 21}},
    {{0, kFull, 0}, 2, {6, 2, 20}},         {{0, kFull, 0}, 3, {5, 3, 21}},
    {{kFull, 0, kFull}, 1, {1}},            {{kFull, 0, kFull}, 4, {4}},
    {{kFull, 0, 0}, 13, {13, 20}},          {{kFull, 0, 0}, 14, {14, 20}},
    {{kFull, 0, 0}, 11, {11, 21}},          {{kFull, 0, 0}, 12, {12, 21}},
    {{0, kFull, 0}, 8, {8, 20}},            {{0, kFull, 0}, 9, {9, 21}},
    {{kFull, 0, kFull}, 7, {7}},            {{kFull, 0, 0}, 17, {17, 20}},
    {{kFull, 0, 0}, 18, {18, 20}},          {{kFull, 0, 0}, 15, {15, 21}},
    {{kFull, 0, 0}, 16, {16, 21}},          {{0, 0, kFull}, 20, {20, 21}},
    {{kFull, 0, 0}, 35, {35, 36, 37}},      {{kFull, 0, 0}, 36, {35, 36, 37}},
    {{kFull, 0, 0}, 37, {35, 36, 37}},      {{0, kFull, kFull}, 25, {25}},
    {{kFull, kFull, 0}, 26, {26}},          {{0, kFull, kFull}, 27, {27}},
    {{kFull, kFull, 0}, 28, {28}},
};

// Guards the index kind - 1 into definitions_ and kDefaults.
bool InKindRange(int kind) { return kind >= 1 && kind <= kDiagramTypeCount; }
bool InComponentRange(int c) { return c >= 1 && c <= kPlotComponentCount; }

std::string SectionName() { return GetStrMenuText(texts::WindowSettings::PlotDiagramsSection); }
std::string NameValue(int kind) { return GetStrMenuText(texts::WindowSettings::Name) + std::to_string(kind); }
// The dash keeps the value names distinct: kind 1 with component 12 ends in 1-12 and kind 11 with
// component 2 in 11-2, where without it both would end in 112.
std::string FlagValue(int kind, int component, bool structure) {
    return GetStrMenuText(structure ? texts::WindowSettings::GlobalVisibility
                                    : texts::WindowSettings::LocalVisibility) +
           std::to_string(kind) + "-" + std::to_string(component);
}

// Relies on the six texts having consecutive ids from first on: i = 4 reads first + 3.
std::string JointText(TTextId first, int i, bool primed) {
    if (i < 1 || i > 6) return {};
    std::string text = GetStrMenuText(first + (i - 1));
    if (primed) text += GetStrMenuText(texts::JointComponentNames::PrimeMark);
    return text;
}

}  // namespace

const std::array<int, kPlotComponentCount>& ComponentDisplayOrder() { return kDisplayOrder; }

// Codes 29 to 34 are answered before the lookup; for the others kind starts at 0, so it stays 0 if
// the lookup sets nothing.
int DiagramKindOfComponent(int c) {
    if (c >= 29 && c <= 34) return 0;
    int kind = 0;
    DiagramTypeOfKind(c, kind);
    return kind;
}

void TPlotDefinitions::SetDefaults() {
    for (int kind = 1; kind <= kDiagramTypeCount; ++kind) {
        TPlotDefinition& d = definitions_[kind - 1];
        // Clears both flag sets first, so choices made earlier do not survive beside the defaults.
        d = TPlotDefinition{};
        d.name = GetStrMenuText(lists::PlotDefinitionNames, kind);
        d.structureFlags[kDefaults[kind - 1].structure] = 1;
        for (int c : kDefaults[kind - 1].member)
            if (c != 0) d.memberFlags[c] = 1;
    }
}

// The current value is passed as the fallback, so an entry missing from the store leaves its name
// or flag as it was. To get defaults for missing entries on a table already edited, SetDefaults
// has to run first.
void TPlotDefinitions::ReadSettings() {
    const std::string section = SectionName();
    for (int kind = 1; kind <= kDiagramTypeCount; ++kind) {
        TPlotDefinition& d = definitions_[kind - 1];
        d.name = GetProfileText(section, NameValue(kind), d.name);
        for (bool structure : {true, false}) {
            auto& flags = structure ? d.structureFlags : d.memberFlags;
            // Any nonzero stored number becomes 1, because ShownComponents compares flags with
            // exactly 1.
            for (int c = 1; c <= kPlotComponentCount; ++c)
                flags[c] = GetProfileInteger(section, FlagValue(kind, c, structure), flags[c]) != 0 ? 1 : 0;
        }
    }
}

// Writes 25 names and 25 x 2 x 37 flags, 1875 values, whether or not they differ from the
// defaults. The single writes are not checked; Finish gives the one result.
bool TPlotDefinitions::WriteSettings() const {
    const std::string section = SectionName();
    TSettingsBatch batch;
    for (int kind = 1; kind <= kDiagramTypeCount; ++kind) {
        const TPlotDefinition& d = definitions_[kind - 1];
        WriteProfileText(section, NameValue(kind), d.name);
        for (bool structure : {true, false}) {
            const auto& flags = structure ? d.structureFlags : d.memberFlags;
            for (int c = 1; c <= kPlotComponentCount; ++c)
                WriteProfileInteger(section, FlagValue(kind, c, structure), flags[c]);
        }
    }
    return batch.Finish();
}

void TPlotDefinitions::SetName(int kind, const std::string& name) {
    if (InKindRange(kind)) definitions_[kind - 1].name = name;
}

// The range check also covers kinds that Definition would index without a test.
int TPlotDefinitions::GetFlag(int kind, int component, bool structure) const {
    if (!InKindRange(kind) || !InComponentRange(component)) return 0;
    const TPlotDefinition& d = definitions_[kind - 1];
    return (structure ? d.structureFlags : d.memberFlags)[component];
}

void TPlotDefinitions::SetFlag(int kind, int component, bool structure, int value) {
    if (!InKindRange(kind) || !InComponentRange(component)) return;
    TPlotDefinition& d = definitions_[kind - 1];
    (structure ? d.structureFlags : d.memberFlags)[component] = value != 0 ? 1 : 0;
}

// With flags 2, 6 and 20 set the result is 6, 2, 20, the display order. A kind out of range gives
// an empty list because GetFlag answers 0.
std::vector<int> TPlotDefinitions::ShownComponents(int kind, bool structure) const {
    std::vector<int> shown;
    for (int c : kDisplayOrder)
        if (GetFlag(kind, c, structure) == 1) shown.push_back(c);
    return shown;
}

TColour DefaultDiagramColour(int kind) { return InKindRange(kind) ? kDefaults[kind - 1].colour : TColour{}; }

std::string JointComponentName(int i, bool primed) { return JointText(texts::JointComponentNames::Dx, i, primed); }
std::string ReactionComponentName(int i, bool primed) { return JointText(texts::JointComponentNames::Rx, i, primed); }
std::string DisplacementUnitText(int i) { return i <= 3 ? DeflectionUnitText() : RotationUnitText(); }
std::string ReactionUnitText(int i) { return i <= 3 ? ForceUnitText() : MomentUnitText(); }

}  // namespace bw
