#pragma once
// The check kinds of the allowable-stress code for one entry and load case: the actual
// stresses, deflections and slenderness against the allowable values of the set-up (times
// the load case's allowable stress factor) or the fixed limits, each verdict a result row,
// a failure marked in the design record and the largest utilisation kept per kind.
#include <functional>

#include "design/codes/StressCheckKinds.h"
#include "design/codes/asd/AllowableStresses.h"
#include "design/codes/asd/AsdCaseData.h"
#include "design/codes/asd/AsdMember.h"

namespace bw {

struct TDesignRecord;

// The check kinds, numbered as the code names them.
namespace AsdKind = StressCheckKind;

// Everything one check reads and writes.
struct TAsdCheck {
    TDesignRecord& Record;  // the stored record: failed flag, utilisations, Cmx and Cmy
    const TAsdSection& Section;
    const AllowableStresses& Allowable;
    TAsdCaseData& Data;
    TAsdLog& Log;
    // Keeps the utilisation of a kind for the load case when it is the largest so far.
    std::function<void(int kind, int percent)> Update;
    // Hands each verdict's allowable value (or limit) and actual value, SI units, to the
    // verification tool; empty in a check run.
    std::function<void(int kind, const char* name, double allowable, double actual)> Figure;

    // Writes the verdict and keeps the utilisation of the kind; true when it failed.
    // `texts` makes the row's TLogRowTexts, only when the log keeps the row.
    template <class Texts>
    bool Verdict(int kind, int failMessage, int passMessage, const Texts& texts, int percent, bool failed) {
        Log.Verdict(failed ? failMessage : passMessage, texts, percent, failed);
        return Keep(kind, percent, failed);
    }
    // The verdict's failure and utilisation in the record; answers `failed`.
    bool Keep(int kind, int percent, bool failed);
    // A stress against its allowable: fails above 100 %, and always for an allowable that is
    // not above 0 or no number (with a caution in the log).
    bool StressVerdict(int kind, int failMessage, int passMessage, double actual, double allowable, const char* name);
    void Report(int kind, const char* name, double allowable, double actual) const {
        if (Figure) Figure(kind, name, allowable, actual);
    }
};

// Kinds 1 to 12; any other kind does nothing.
void CheckASDKind(TAsdCheck& check, int kind);

void CheckASDBending(TAsdCheck& check, bool major);
void CheckASDShear(TAsdCheck& check, bool major);
void CheckASDDeflection(TAsdCheck& check, bool major);
void CheckASDTension(TAsdCheck& check);
void CheckASDSlenderness(TAsdCheck& check);
void CheckASDCompression(TAsdCheck& check);
void CheckASDSway(TAsdCheck& check);
void CheckASDBendingTension(TAsdCheck& check);
void CheckASDBendingCompression(TAsdCheck& check);

// The slenderness ratios about x and y (every shape but angles) and z (angles).
void ASDSlendernessRatios(const TDesignRecord& record, const TAsdSection& section, double& x, double& y, double& z);
// Fb' of a slender I-section web: the compression-side allowable reduced by Rpg and Re.
double SlenderWebAllowable(const TDesignRecord& record, const TAsdSection& section, double fbCompression);
// The net area's tensile stress: the gross stress carried by the holes' and shear lag's
// effective net area.
double NetAreaStress(const TDesignRecord& record, const TAsdSection& section, double ft);

}  // namespace bw
