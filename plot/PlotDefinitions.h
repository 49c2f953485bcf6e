#pragma once
// The plot definitions of the 25 diagram kinds: per kind a name and the result components
// drawn in the structure view and listed in the member view, with their defaults, the
// user's own definitions from the settings store ("Plot Diagrams"), and the fixed order in
// which components are listed. Also the names of the joint result components.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/files/Colour.h"
#include "mechanics/along/DiagramTypes.h"

namespace bw {

constexpr int kPlotComponentCount = 37;

// The order of every component list, legend and table: all 37 codes.
const std::array<int, kPlotComponentCount>& ComponentDisplayOrder();

// The diagram kind that draws component c over the frame; 0 for the components that no
// kind draws: Stx', the rotations and the tensile and compressive bending stresses 29-34,
// whose values no diagram kind computes.
int DiagramKindOfComponent(int c);

struct TPlotDefinition {
    std::string name;
    // Indexed by component code 1..37 (0 unused): 1 when the component is shown.
    std::array<uint8_t, kPlotComponentCount + 1> structureFlags{};
    std::array<uint8_t, kPlotComponentCount + 1> memberFlags{};
};

class TPlotDefinitions {
public:
    TPlotDefinitions() { SetDefaults(); }

    // The program's own definitions: names from the string list, the default sets.
    void SetDefaults();
    // Every value of the "Plot Diagrams" section that exists replaces its default.
    void ReadSettings();
    // Writes every name and flag to the "Plot Diagrams" section; false when the store
    // could not be written.
    bool WriteSettings() const;

    // kind 1..25; other kinds are not defined and must not be asked for.
    const TPlotDefinition& Definition(int kind) const { return definitions_[kind - 1]; }
    void SetName(int kind, const std::string& name);
    // 0 for a kind or component out of range.
    int GetFlag(int kind, int component, bool structure) const;
    // Nothing for a kind or component out of range.
    void SetFlag(int kind, int component, bool structure, int value);
    // The shown components of a kind in ComponentDisplayOrder; empty outside 1..25.
    std::vector<int> ShownComponents(int kind, bool structure) const;

private:
    std::array<TPlotDefinition, kDiagramTypeCount> definitions_;
};

// The colour a diagram kind is drawn in until the user chooses another; black outside 1..25.
TColour DefaultDiagramColour(int kind);

// Joint components i = 1..6: "dx" .. "Øz" and "Rx" .. "Mz", followed by "'" when primed;
// empty outside 1..6.
std::string JointComponentName(int i, bool primed);
std::string ReactionComponentName(int i, bool primed);
// The deflection unit for i <= 3, the rotation unit above; the force and moment units.
std::string DisplacementUnitText(int i);
std::string ReactionUnitText(int i);

}  // namespace bw
