#pragma once
// What the AS4100 capacities read of a member: its section's dimensions and properties,
// its steel and its design data, in SI units; and the log of one member's working.
#include <array>
#include <string>
#include <type_traits>

#include "report/CalcLog.h"
#include "resources/TextId.h"

namespace bw {

class TSectionLibrary;
struct TDesignRecord;

struct TAS4100Section {
    int shape = 0;  // shape kind of the section, 0 for none
    TTextId shapeName{};  // fetched only when a log line shows it
    int category = 2;  // residual-stress category 1..5 (2 hot rolled)
    double Ag = 0, Ix = 0, Iy = 0;
    std::array<double, 2> Zx{}, Zy{};  // top and bottom face; left and right side
    double Sx = 0, Sy = 0;
    double D = 0, B = 0, tf = 0, tw = 0;
    double rx = 0, ry = 0;
    double J = 0, Iw = 0, E = 0, G = 0;  // torsion and warping constants, the steel's moduli
    double fy = 0, fyf = 0, fyw = 0, fu = 0;  // section, flange, web yield stress; tensile strength
    double kt = 1;
    double flangeHoleArea = 0, webHoleArea = 0;
    std::array<double, 2> ke{1, 1};  // effective length factor about x and y
    std::array<double, 2> Lc{};      // compression member length about x and y
    double stiffenerSpacing = 0;     // 0: no transverse web stiffeners
};

// The record's section from the library, the record's design values, and its steel: a grade
// other than 0 gives the flange and the web the strengths of their own thickness, and the
// section the lower of the two; grade 0 keeps the record's own strengths.
TAS4100Section ReadAS4100Section(const TSectionLibrary& library, const TDesignRecord& record);
// Flange and web strengths of the grade for their thicknesses; the section takes the lower.
void SetGradeStrengths(TAS4100Section& section, int grade);

// Flange area of the section: the flanges that bending about x stresses most.
double FlangeArea(const TAS4100Section& section);

// The working of one member written to the calculation log: rows carry the member and no
// verdict unless given; plain lines come from the checker's list of log lines.
class TAS4100Log {
public:
    TAS4100Log(TCalcLog& log, int member) : log_(log), member_(member) {}

    TCalcLog& Log() const { return log_; }
    const TNumericsFormat& Numbers() const { return log_.Numbers(); }
    int Member() const { return member_; }
    // `texts` makes the row's TLogRowTexts; it is called only when the log keeps the row.
    void Row(int level, int message) const { Write(level, message, NoTexts(), 0, 0); }
    template <class Texts>
    void Row(int level, int message, const Texts& texts) const {
        VerdictRow(level, message, texts, 0, 0);
    }
    template <class Texts>
    void VerdictRow(int level, int message, const Texts& texts, int percent, int outcome) const {
        if (log_.KeepsRow(level))
            Write(level, message, texts(), percent, outcome);
        else
            Write(level, message, NoTexts(), percent, outcome);
    }
    void Line(int level, int style, const std::string& text) const;
    // A line of the string lists, fetched only when the log keeps it.
    void Line(int level, int style, TTextId text) const;
    // A line that `text` makes, only when the log keeps it.
    template <class Text>
        requires std::is_invocable_r_v<std::string, const Text&>
    void Line(int level, int style, const Text& text) const {
        if (log_.KeepsRow(level)) log_.LogLine(level, style, text());
    }
    void TextLine(const std::string& text) const;
    void Caution(const std::string& text) const;
    // The same of a text of the string lists, fetched only when the log is written.
    void TextLine(TTextId text) const;
    void Caution(TTextId text) const;
    void Indent(int points) const;

private:
    // The texts of a row the log does not keep: none, made once.
    static const TLogRowTexts& NoTexts();
    void Write(int level, int message, const TLogRowTexts& texts, int percent, int outcome) const;

    TCalcLog& log_;
    int member_;
};

}  // namespace bw
