#pragma once
// The expression evaluator: every number the user types is an expression of
// + - * / ^, brackets, one-argument functions and named variables. Evaluation fails as
// NaN (or false) and leaves an error code; it never throws, and hostile texts (deep
// nesting, very long texts) fail cleanly.
//
// Names come from two tables: the sheet table, filled by the assignments of the
// calculation sheet while it is evaluated, and the program table, which program code
// fills before it evaluates and frees afterwards (TScopedProgramVariables). The
// evaluator knows nothing of where the values come from.
//
// Global state, used on the user-interface thread only.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/numbers/NumberFormat.h"
#include "resources/StringIds.h"

namespace bw {

// Error codes of an evaluation; the first error of an evaluation is kept.
enum TEvaluatorError : int16_t {
    kEvalNoError = 0,          // also a parse stopped by a reserved word
    kEvalNumberExpected = 1,
    kEvalUndefinedName = 2,
    kEvalMissingBracket = 3,   // also brackets nested deeper than kMaxExpressionNesting
    kEvalFunctionBracket = 4,  // a function name not followed by "("
    kEvalEqualSignExpected = 5,
    kEvalAssignmentName = 6,
};

// The string list holding the message of each error code (item = code; "^0" is the
// undefined name).
// lists::EvaluatorMessages: Brackets and function arguments nest at most this deep.
constexpr int kMaxExpressionNesting = 256;
// Only this many characters of a name are read; longer names read as their start.
constexpr int kMaxNameLength = 31;
// Characters beyond this position read as the end of the text.
constexpr int kMaxExpressionLength = 32767;

// A table of named values. Names are compared without regard to case; a name occurs
// once, so setting it again replaces its value.
class TVariableTable {
public:
    void Set(const std::string& name, double value);
    // The value of the name, or nullptr.
    const double* Find(const std::string& name) const;
    void Clear() { values_.clear(); }
    bool Empty() const { return values_.empty(); }
    std::size_t Size() const { return values_.size(); }
    // The names as they were given, in the order of their letters (Ø after Z).
    std::vector<std::string> Names() const;

private:
    struct TEntry {
        std::string name;  // as it was last given
        double value = 0.0;
    };
    std::map<std::string, TEntry> values_;  // keyed by the prepared name
};

TVariableTable& SheetVariables();
TVariableTable& ProgramVariables();

void SetVariable(TVariableTable& table, const std::string& name, double value);
const double* FindVariable(const TVariableTable& table, const std::string& name);
// From the sheet table, else the program table; 0 when neither has the name.
double GetVariableValue(const std::string& name);
void FreeVariables(TVariableTable& table);

// Program variables for the lifetime of the scope: set, evaluate, and the table is
// freed however the scope ends.
class TScopedProgramVariables {
public:
    TScopedProgramVariables() = default;
    ~TScopedProgramVariables() { FreeVariables(ProgramVariables()); }
    TScopedProgramVariables(const TScopedProgramVariables&) = delete;
    TScopedProgramVariables& operator=(const TScopedProgramVariables&) = delete;
    void Set(const std::string& name, double value) {
        SetVariable(ProgramVariables(), name, value);
    }
};

// Start-up: both tables empty.
void ResetEvaluator();

// The value of the expression; NaN when it does not parse.
double EvaluateExpression(const std::string& text);
// The same; false when it does not parse (value then holds a partial result).
bool TryEvaluateExpression(const std::string& text, double& value);
// The same, but only an expression that takes the whole text (blanks may follow): "5)"
// and "5abc" are refused instead of read as 5.
bool TryEvaluateWholeExpression(const std::string& text, double& value);

// The error of the last evaluation, and the name behind the last kEvalUndefinedName.
int16_t EvaluatorError();
std::string UndefinedName();
// The message of an error code with the undefined name filled in; empty for code 0.
std::string EvaluatorErrorText(int16_t code, const std::string& undefinedName);

// The outcome of evaluating a calculation sheet.
struct TSheetResult {
    int16_t lineIndex = -1;  // 0-based index of the last line read (the failing one)
    int16_t position = 0;    // parse position reached in that line, from 1
    int16_t errorCode = 0;   // EvaluatorError of the failing line, else 0
    std::string undefinedName;
    // With an undefined name: the names the sheet had assigned on the lines before it.
    std::vector<std::string> sheetNames;
    // One line per sheet line read before a failure, each ended by CR LF: the value
    // of an assignment with 3 decimals, empty for a comment or empty line.
    std::string results;
    // A line stopped the sheet, also one stopped by a reserved word (error code 0),
    // so the caller knows that the later lines were not evaluated.
    bool failed = false;
};

// Evaluates the lines of a sheet, separated by CR LF, each an assignment
// "name = expression", a comment beginning with "$", or empty; the first failing line
// stops it. Later lines see the names of earlier ones; the names are freed at the end.
// Results are written with 3 decimals in the notation of `numbers`.
TSheetResult EvaluateSheet(const std::string& sheet, const TNumericsFormat& numbers);

// The per-line steps of EvaluateSheet. IsExpressionLine prepares the line in place.
bool IsExpressionLine(std::string& line);
bool ParseAssignment(const std::string& line, int& position, double& value);

// The evaluator's form of a text: one byte per character, ASCII letters upper-cased.
std::string PrepareExpression(const std::string& text);

}  // namespace bw
