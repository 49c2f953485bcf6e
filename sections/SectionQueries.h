#pragma once
// Section properties and names by SectionRef, in SI units, from the library handed in.
// A reference that names no section answers as a section without the property.
#include <string>

#include "resources/TextId.h"
#include "sections/SectionRef.h"

namespace bw {

class TSectionLibrary;

// Property p (1..29) in SI: stored value times its field's factor. G without a field is
// E / 2.6; rz beyond the group's map is ry. False (value untouched) when absent.
bool GetSectionProperty(const TSectionLibrary& library, SectionRef ref, int p, double& value);
// The value, or 0 when absent.
double SectionProperty(const TSectionLibrary& library, SectionRef ref, int p);
// Stores an SI value through the group's field; false when the group has no field for p.
bool SetSectionProperty(TSectionLibrary& library, SectionRef ref, int p, double value);
// The group maps p to a field (the fallbacks for G and rz do not count).
bool GroupHasProperty(const TSectionLibrary& library, int g, int p);

// The section's own shape kind when above 0, else its group's; 0 for no section.
int GetSectionShape(const TSectionLibrary& library, SectionRef ref);
// The name of a shape kind in the string lists, and its text.
TTextId ShapeNameText(int shape);
std::string ShapeName(int shape);
std::string SectionShapeName(const TSectionLibrary& library, SectionRef ref);
std::string SectionName(const TSectionLibrary& library, SectionRef ref);
std::string GroupName(const TSectionLibrary& library, int g);

struct TShearAreas {
    double asx = 0.0;
    double asy = 0.0;
};
TShearAreas ShearAreaForShape(double B, double D, double tw, double tf, int shape);
// Direction 1: Asy (shear in y), direction 2: Asx; the stored value when present and
// not 0, else the shape's formula.
double SectionShearArea(const TSectionLibrary& library, SectionRef ref, int direction);
bool HasShearAreaFormula(const TSectionLibrary& library, SectionRef ref, int direction);
// The plate area of the section for direction 1 or 2 that the steel checks use.
double SectionWebArea(const TSectionLibrary& library, SectionRef ref, int direction);

// Exact, case-sensitive searches; the first match wins.
bool FindGroupByName(const TSectionLibrary& library, const std::string& name, int& g);
bool FindGroupByNumber(const TSectionLibrary& library, int n, int& g);
bool FindSectionInGroup(const TSectionLibrary& library, int g, const std::string& name, int& s);
bool FindSectionByNumber(const TSectionLibrary& library, int g, int n, int& s);
bool FindSectionByName(const TSectionLibrary& library, const std::string& name, int& s, int& g);

}  // namespace bw
