#pragma once
// Simple engineering stresses of member actions: force over area, moment over
// elastic section modulus. Normal stresses follow the sign of "Px'" (positive
// in compression); a non-negative "Mz'" puts the top fibre in tension and a
// non-negative "My'" the right fibre.
#include <vector>

namespace bw {

// The section values the stresses read, after the member's section flips
// (attribute 13 exchanges Zxt and Zxb, 14 exchanges Zyl and Zyr). The has-flags
// say whether the section's group defines the property.
struct TStressSection {
    double A = 0.0, Ix = 0.0, Iy = 0.0;
    double D = 0.0, B = 0.0;
    double Zxt = 0.0, Zxb = 0.0, Zyl = 0.0, Zyr = 0.0;
    bool hasD = false, hasB = false, hasZxb = false, hasZyl = false;
    double shearArea1 = 0.0;  // "Asy", for "Sy'"
    double shearArea2 = 0.0;  // "Asx", for "Sz'"
    int shape = 0;            // section shape kind (1 I section ... 12 Z section)
};

// stresses[i] := the stress of kind `kind` for actions[i]; the arrays may be the
// same. Kinds 7-9, 11-14 and 27-32 only; any other kind leaves stresses as it is.
void ActionsToStresses(const TStressSection& section, int kind, const std::vector<double>& actions,
                       std::vector<double>& stresses);
double StressOfAction(const TStressSection& section, int kind, double value);

}  // namespace bw
