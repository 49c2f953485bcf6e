#pragma once
// The names an expression may use for the model and its results: the section properties
// of a section and, for the calculation sheet, the picked entry's geometry, end
// displacements, end actions and the extremes of its diagrams. Every value is in the
// display unit of its quantity. The definers fill the program variable table; whoever
// evaluates afterwards frees it (TScopedProgramVariables).
#include "mechanics/results/ResultKey.h"
#include "sections/SectionRef.h"

namespace bw {

class TFrameModel;
class TMemberResultsSource;
class TResultsStore;
class TSectionLibrary;

// The standard property fields the section's group stores, named as the property names
// list says; ZX and ZY too when the group keeps the two moduli of an axis in one field.
void DefineSectionVariables(const TSectionLibrary& sections, SectionRef ref);

struct TCalculateInputs {
    const TFrameModel& Model;
    const TSectionLibrary& Sections;
    const TResultsStore& Results;
    const TMemberResultsSource& Source;
    ResultKey Key;
    int Entry = 0;                 // a design member, or minus a member; 0 none
    double StationDistance = 0.0;  // metres from the entry's start
    bool TensionPositive = false;
};

// Nothing without an entry or without results for the key.
void DefineCalculateVariables(const TCalculateInputs& in);

// The slope of the line between two points from the horizontal (x-z) plane, radians; a
// vertical line gives pi/2 whichever way it points.
double SlopeAngle(double dx, double dy, double dz);

}  // namespace bw
