/*
 * Turns the text of a cell into a number through the expression evaluator, with NaN as the sign of
 * failure. ReadCellNumber leads to ReadEntryNumber and on to EvaluateCellText, while
 * ParseNumberText skips that path and so refuses empty text.
 */
#include "tables/sheets/CellNumbers.h"

#include <cmath>
#include <limits>

#include "core/eval/Evaluator.h"
#include "core/strings/StringLists.h"
#include "core/units/UnitConversion.h"
#include "model/queries/DesignEntryQueries.h"
#include "model/records/FrameModel.h"
#include "resources/StringIds.h"

namespace bw {

namespace {

constexpr const char* kLengthVariable = "L";

// Trailing junk ("5abc") is refused, as in the dialogs' numeric fields.
double WholeNumber(const std::string& text) {
    double value = 0.0;
    if (!TryEvaluateWholeExpression(text, value) || !std::isfinite(value))
        return std::numeric_limits<double>::quiet_NaN();
    return value;
}

}  // namespace

double EvaluateCellText(const std::string& text, bool withLength, double lengthMetres) {
    if (text.empty()) return 0.0;
    if (!withLength) return WholeNumber(text);
    TScopedProgramVariables variables;
    // L is set in the display unit, like the typed numbers: for a 6 m member shown in metres,
    // "L/2" gives 3.
    variables.Set(kLengthVariable, LengthToUser(lengthMetres));
    return WholeNumber(text);
}

double ReadEntryNumber(const TFrameModel& model, const std::string& text, int entry) {
    if (entry == 0) return EvaluateCellText(text, false, 0.0);
    return EvaluateCellText(text, true, EntryLength(model, entry));
}

double ReadCellNumber(const TFrameModel& model, const std::string& text, int member) {
    // Member 7 becomes entry -7; 0 or less becomes entry 0.
    return ReadEntryNumber(model, text, member > 0 ? -member : 0);
}

bool ParseNumberText(const std::string& text, double& value) {
    // On failure the caller's value is overwritten with NaN.
    value = WholeNumber(text);
    return !std::isnan(value);
}

std::string NotANumberText() {
    // Reads the evaluator's current error state, so call it before anything else is evaluated.
    const std::string reason = EvaluatorErrorText(EvaluatorError(), UndefinedName());
    return reason.empty() ? GetStrMenuText(texts::NumberMessages::NoSense) : reason;
}

}  // namespace bw
