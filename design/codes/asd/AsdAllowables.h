#pragma once
// The member set-up of the allowable-stress code for one load case: strengths from the
// grade, then the allowable tension, shear, axial compression and bending stresses, each
// written into the entry's record with its derivation in the log. Formulas written in ksi
// are evaluated in pascals with each constant converted where it is used.
#include "design/codes/asd/AllowableStresses.h"
#include "design/codes/asd/AsdMember.h"

namespace bw {

struct TDesignRecord;

// The major-axis end moments of the load case at the first and last end of the entry, each
// with its sign reversed, and the largest magnitude of that moment along the entry.
struct TAsdMoments {
    double E1 = 0.0, E2 = 0.0;
    double Largest = 0.0;
};

// M2 is the end moment of the larger magnitude (the last one on a tie), M1 the other.
void AsdEndMoments(double e1, double e2, double& m1, double& m2);
// Magnitude above 0.0001.
bool IsNonZero(double x);

// Fy and Fu of the record's grade written into the record; grade 0 keeps its own values.
void ApplyAsdGrade(TDesignRecord& record);
void ComputeAllowableTension(const TDesignRecord& record, AllowableStresses& out, TAsdLog& log);
void ComputeAllowableShear(const TDesignRecord& record, const TAsdSection& section, AllowableStresses& out,
                           TAsdLog& log);
void ComputeAllowableCompression(const TDesignRecord& record, const TAsdSection& section, AllowableStresses& out,
                                 TAsdLog& log);
// The flange class (1 compact, 2 noncompact, 3 slender) written into the record; shapes
// without a rule keep the class they have.
int ClassifyASDSection(TDesignRecord& record, const TAsdSection& section, TAsdLog& log);
// Classifies, works out Cb where the shape needs it (a given, negative Cb is used as its
// magnitude and kept) and sets the four bending fields.
void ComputeAllowableBending(TDesignRecord& record, const TAsdSection& section, const TAsdMoments& moments,
                             AllowableStresses& out, TAsdLog& log);

// Every step in order; `factor` is the load case's allowable stress factor, logged when it
// raises the stresses and never stored.
void PrepareAsdMember(TDesignRecord& record, const TAsdSection& section, const TAsdMoments& moments, double factor,
                      AllowableStresses& out, TAsdLog& log);

}  // namespace bw
