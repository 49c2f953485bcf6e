#pragma once
// Section properties and names by SectionRef, in SI units, from the program's library.
// A reference that names no section answers as a section without the property.
#include <string>

#include "sections/SectionRef.h"

namespace bw {

// Property p (1..29) in SI: stored value times its field's factor. G without a field is
// E / 2.6; rz beyond the group's map is ry. False (value untouched) when absent.
bool GetSectionProperty(SectionRef ref, int p, double& value);
// The value, or 0 when absent.
double SectionProperty(SectionRef ref, int p);
// Stores an SI value through the group's field; false when the group has no field for p.
bool SetSectionProperty(SectionRef ref, int p, double value);
// The group maps p to a field (the fallbacks for G and rz do not count).
bool GroupHasProperty(int g, int p);

// The section's own shape kind when above 0, else its group's; 0 for no section.
int GetSectionShape(SectionRef ref);
std::string ShapeName(int shape);
std::string SectionShapeName(SectionRef ref);
std::string SectionName(SectionRef ref);
std::string GroupName(int g);

struct TShearAreas {
    double asx = 0.0;
    double asy = 0.0;
};
TShearAreas ShearAreaForShape(double B, double D, double tw, double tf, int shape);
// Direction 1: Asy (shear in y), direction 2: Asx; the stored value when present and
// not 0, else the shape's formula.
double SectionShearArea(SectionRef ref, int direction);
bool HasShearAreaFormula(SectionRef ref, int direction);
// The plate area of the section for direction 1 or 2 that the steel checks use.
double SectionWebArea(SectionRef ref, int direction);

// Exact, case-sensitive searches; the first match wins.
bool FindGroupByName(const std::string& name, int& g);
bool FindGroupByNumber(int n, int& g);
bool FindSectionInGroup(int g, const std::string& name, int& s);
bool FindSectionByNumber(int g, int n, int& s);
bool FindSectionByName(const std::string& name, int& s, int& g);

}  // namespace bw
