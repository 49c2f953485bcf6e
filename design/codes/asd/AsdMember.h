#pragma once
// What the allowable-stress set-up and checks share: the section values they read, the
// rows they write into the calculation log, and the rounding of a utilisation.
#include <string>

#include "report/CalcLog.h"
#include "sections/SectionRef.h"

namespace bw {

class TSectionLibrary;

// The section of an entry's design record, SI units; shape 0 when the record names none.
struct TAsdSection {
    int Shape = 0;
    double A = 0.0, E = 0.0, D = 0.0, B = 0.0, Tf = 0.0, Tw = 0.0;
    double Rx = 0.0, Ry = 0.0, Rz = 0.0;
};
TAsdSection AsdSectionOf(const TSectionLibrary& sections, SectionRef ref);

// The ratio times 100, rounded as every code rounds its utilisations.
int AsdPercent(double ratio);

// The rows of one entry: formula rows without a verdict, written when the log is on
// (Row) or detailed (DetailedRow), headings and plain lines.
class TAsdLog {
public:
    TAsdLog(TCalcLog& log, int entry) : log_(log), entry_(entry) {}

    bool On() const { return log_.IsLogOn(); }
    bool Detailed() const { return log_.IsLogDetailed(); }
    int Entry() const { return entry_; }
    TCalcLog& Log() { return log_; }
    const TNumericsFormat& Numbers() const { return log_.Numbers(); }
    // Row arguments in the log's number format: a stress, a pure number, a section
    // dimension or length.
    std::string StressArg(double v) const { return StressText(v, Numbers()); }
    std::string NumberArg(double v) const { return NumberText(v, Numbers()); }
    std::string LengthArg(double v) const { return DeflectionText(v, Numbers()); }

    // `texts` makes the row's TLogRowTexts, only when the log keeps the row.
    template <class Texts>
    void Row(int message, const Texts& texts) {
        if (log_.KeepsRow(1)) WriteRow(message, texts());
    }
    void Row(int message) {
        if (log_.KeepsRow(1)) WriteRow(message, {});
    }
    void DetailedRow(int message) {
        if (Detailed()) Row(message);
    }
    template <class Texts>
    void DetailedRow(int message, const Texts& texts) {
        if (Detailed()) Row(message, texts);
    }
    // The verdict: the failing or the passing row, with the utilisation; `texts` makes the
    // row's TLogRowTexts, only when the log keeps the row (a failure is marked whatever).
    template <class Texts>
    void Verdict(int message, const Texts& texts, int percent, bool failed) {
        WriteVerdict(message, log_.KeepsCheckRow() ? texts() : TLogRowTexts{}, percent, failed);
    }
    void Heading(TTextId text);
    void Line(TTextId text);
    void Caution(TTextId text);

private:
    void WriteRow(int message, const TLogRowTexts& texts);
    void WriteVerdict(int message, const TLogRowTexts& texts, int percent, bool failed);

    TCalcLog& log_;
    int entry_;
};

// The stress unit's name, for the rows that end with it.
std::string AsdStressUnit();

inline double Magnitude(float v) { return v < 0.0f ? -static_cast<double>(v) : static_cast<double>(v); }

// c / sqrt(stress) with the stress in ksi, as the code's width-thickness limits read.
double OverRootKsi(double c, double stress);
// 12 pi^2 E / (23 slenderness^2): the Euler stress over its safety factor.
double AsdEulerStress(double e, double slenderness);

}  // namespace bw
