#pragma once
// The AIJ checker's log rows as data: each step of a check produces its rows (template
// number, value texts, verdict), and the checker writes them through the calculation log
// and into the entry's design record in one place.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "report/CalcLog.h"

namespace bw::aij {

// What a comparison set against what, for the verification tool's figures: the allowable
// value by the code's name for it, and the action or ratio.
struct TAijFigure {
    const char* name = "";
    double action = 0.0;
    double allowable = 0.0;
};

struct TAijRow {
    int message = 0;  // string-table text 10127 + message
    int count = 0;    // placeholders filled
    TLogArgs args;
    int percent = 0;
    int outcome = 0;  // -1 failed, 0 a formula line, 1 passed
    TAijFigure figure;
};
using TAijRows = std::vector<TAijRow>;

struct TAijVerdict {
    int percent = 0;
    bool failed = false;
};

// Action (a magnitude) against allowable: percentage v / a rounded half away from zero,
// failed when v > a; an allowable that is not a positive finite number (a zero section
// property) or a ratio that is no finite number fails at the top of the percentages.
TAijVerdict CompareWithAllowable(double action, double allowable);
// A combined ratio against 1; a negative ratio passes with its negative percentage.
TAijVerdict CompareRatio(double ratio);

TAijRow FormulaRow(int message, std::initializer_list<std::string> args);
// A verdict's row; `texts` makes its TLogRowTexts, called only when the log keeps the row
// (`keepsTexts`): a row nobody reads carries none.
template <class Texts>
TAijRow VerdictRow(int failedMessage, int passedMessage, bool keepsTexts, const Texts& texts,
                   const TAijVerdict& verdict, const TAijFigure& figure) {
    TAijRow row;
    row.message = verdict.failed ? failedMessage : passedMessage;
    if (keepsTexts) {
        TLogRowTexts made = texts();
        row.args = std::move(made.args);
        row.count = made.count;
    }
    row.percent = verdict.percent;
    row.outcome = verdict.failed ? -1 : 1;
    row.figure = figure;
    return row;
}

}  // namespace bw::aij
