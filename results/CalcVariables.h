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
struct TDesignEntry;
class TResultsStore;
class TSectionLibrary;

// The standard property fields the section's group stores, named as the property names
// list says; ZX and ZY too when the group keeps the two moduli of an axis in one field.
void DefineSectionVariables(const TSectionLibrary& sections, SectionRef ref);

// X, Y, Z: joint j's coordinates; all 0 for j < 1.
void DefineJointVariables(const TFrameModel& model, int joint);
// THETA (radians), L with the end offsets, the end joints' X1 to Z2 and the section's
// variables. For m < 1: THETA 0, L one metre, the coordinates 0.
void DefineMemberVariables(const TFrameModel& model, const TSectionLibrary& sections, int member);
// The same for a design member, over its chain of members.
void DefineDesignMemberVariables(const TFrameModel& model, const TSectionLibrary& sections, int designMember);
// The same for an entry as a check found it (a design member or a single member).
void DefineEntryVariables(const TFrameModel& model, const TSectionLibrary& sections, const TDesignEntry& entry);
// L only: the design member's length (one metre for d < 1) in the deflection unit.
void DefineDeflectionLimitVariables(const TFrameModel& model, int designMember);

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
