/*
 * Turns typed text into numbers by recursive descent. A text is first brought to its prepared
 * form, then TParser walks it from Sum down through Term, Power and Factor to Primary, advancing a
 * position that belongs to the caller. Failures travel up as false, while the reason is left in
 * one shared state together with the two variable tables. InitEvaluatorCharSets must run before
 * parsing, because it fills the character sets, clears the error and empties the sheet table.
 * EvaluateSheet does this once for the whole sheet, so that later lines can use names assigned by
 * earlier ones.
 */
#include "core/eval/Evaluator.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "core/files/Windows1252.h"
#include "core/numbers/NumberFormat.h"
#include "core/strings/CharSet.h"
#include "core/strings/StringLists.h"
#include "resources/StringIds.h"

namespace bw {

namespace {

// Prepared texts are single-byte (Windows-1252), so the capital and small O with
// stroke are one byte each; they count as letters, the small one folded to the capital.
constexpr unsigned char kCapitalOStroke = 0xD8;
constexpr unsigned char kSmallOStroke = 0xF8;

const double kDegreesPerRadian = 180.0 / std::numbers::pi;

// One instance serves all evaluations. The error and the undefined name stay readable after an
// evaluation; the name is not cleared by the next one, so it has a meaning only together with
// kEvalUndefinedName.
struct TEvaluatorState {
    int16_t error = kEvalNoError;
    std::string undefinedName;  // prepared form
    TCharSet letters;
    TCharSet numberChars;
    TVariableTable sheet;
    TVariableTable program;
};

TEvaluatorState& State() {
    static TEvaluatorState state;
    return state;
}

// Later errors are dropped, because a failure deep in the text may be followed by others on the
// way out that say less about the cause.
void SetError(int16_t code) {
    if (State().error == kEvalNoError) State().error = code;
}

// Starts an evaluation afresh. The program table is left alone, since its values are set before
// the evaluation that uses them.
void InitEvaluatorCharSets() {
    TEvaluatorState& s = State();
    s.error = kEvalNoError;
    s.letters = TCharSet("'A'..'Z','a'..'z'");
    s.letters.Set(kCapitalOStroke, true);
    s.letters.Set(kSmallOStroke, true);
    // "E" is in both sets: at the start of an operand it begins a name, after a digit it belongs
    // to the number.
    s.numberChars = TCharSet("'0'..'9','E'") | GetDecimalSeparators();
    s.sheet.Clear();
}

enum class TFunction {
    Sin, Cos, Tan, Sqr, Sqrt, Asin, Acos, Atan, ArcSin, ArcCos, ArcTan, Exp, Ln, Log, Abs
};

struct TFunctionName {
    const char* name;
    TFunction function;
};

// Upper case, as in the prepared text. Whole words are compared, so SQR and SQRT do not clash
// whatever their order here.
constexpr TFunctionName kFunctions[] = {
    {"SIN", TFunction::Sin},       {"COS", TFunction::Cos},       {"TAN", TFunction::Tan},
    {"SQR", TFunction::Sqr},       {"SQRT", TFunction::Sqrt},     {"ASIN", TFunction::Asin},
    {"ACOS", TFunction::Acos},     {"ATAN", TFunction::Atan},     {"ARCSIN", TFunction::ArcSin},
    {"ARCCOS", TFunction::ArcCos}, {"ARCTAN", TFunction::ArcTan}, {"EXP", TFunction::Exp},
    {"LN", TFunction::Ln},         {"LOG", TFunction::Log},       {"ABS", TFunction::Abs},
};

constexpr const char* kReservedWords[] = {"IF", "THEN", "ELSE", "ENDIF"};

// SIN, COS and TAN take radians. ASIN, ACOS and ATAN give degrees and the ARC forms radians:
// ASIN(1) is 90, ARCSIN(1) about 1.5708. An argument outside a function's domain sets no error
// code; SQRT(-1) yields NaN as its value.
double Apply(TFunction f, double v) {
    switch (f) {
        case TFunction::Sin: return std::sin(v);
        case TFunction::Cos: return std::cos(v);
        case TFunction::Tan: return std::tan(v);
        case TFunction::Sqr: return v * v;
        case TFunction::Sqrt: return std::sqrt(v);
        case TFunction::Asin: return std::asin(v) * kDegreesPerRadian;
        case TFunction::Acos: return std::acos(v) * kDegreesPerRadian;
        case TFunction::Atan: return std::atan(v) * kDegreesPerRadian;
        case TFunction::ArcSin: return std::asin(v);
        case TFunction::ArcCos: return std::acos(v);
        case TFunction::ArcTan: return std::atan(v);
        case TFunction::Exp: return std::exp(v);
        case TFunction::Ln: return std::log(v);
        case TFunction::Log: return std::log10(v);
        case TFunction::Abs: return std::fabs(v);
    }
    return v;
}

// Recursive descent over a prepared text. Positions count characters from 1; spaces
// are skipped wherever a character is read, inside names and numbers as well.
class TParser {
public:
    // Both are references: the text must outlive the parser, and the caller sees in its own
    // variable how far parsing came.
    TParser(const std::string& text, int& position) : text_(text), pos_(position) {}

    bool ParseSum(double& value) {
        // Brackets and function arguments re-enter here, so this bounds the use of the stack. The
        // outermost sum counts as one of the levels.
        if (depth_ >= kMaxExpressionNesting) {
            SetError(kEvalMissingBracket);
            return false;
        }
        ++depth_;
        const bool ok = Sum(value);
        --depth_;
        return ok;
    }

    // A letter, then letters and number characters; the first 31 are kept.
    bool ReadName(std::string& name) {
        name.clear();
        if (!IsLetter(PeekNonBlank())) return false;
        name += Take();
        for (;;) {
            const unsigned char c = PeekNonBlank();
            if (!IsLetter(c) && !IsNumberChar(c)) break;
            Take();
            // Characters past the limit are still consumed, or they would be read as the next
            // operator.
            if (name.size() < static_cast<std::size_t>(kMaxNameLength))
                name += static_cast<char>(c);
        }
        return true;
    }

    // Moves the position past blanks but leaves the character itself for Take. The result is 0 at
    // the end of the text.
    unsigned char PeekNonBlank() {
        while (At(pos_) == ' ') ++pos_;
        return At(pos_);
    }

    char Take() { return static_cast<char>(At(pos_++)); }

private:
    unsigned char At(int p) const {
        // Reading outside the text gives 0, which belongs to no character set and equals no
        // operator, so the loops above stop there without a length check.
        if (p < 1 || p > kMaxExpressionLength || p > static_cast<int>(text_.size())) return 0;
        return static_cast<unsigned char>(text_[p - 1]);
    }

    static bool IsLetter(unsigned char c) { return c != 0 && State().letters.Contains(c); }
    static bool IsNumberChar(unsigned char c) { return c != 0 && State().numberChars.Contains(c); }
    static bool IsSign(unsigned char c) { return c == '-' || c == '+'; }

    // The leading sign applies to the whole first term: "-2^2" is read as 2^2 and then negated,
    // giving -4.
    bool Sum(double& value) {
        bool negate = false;
        if (IsSign(PeekNonBlank())) negate = Take() == '-';
        if (!Term(value)) return false;
        if (negate) value = -value;
        for (;;) {
            const unsigned char op = PeekNonBlank();
            if (!IsSign(op)) return true;
            Take();
            double rhs = 0.0;
            if (!Term(rhs)) return false;
            value = op == '+' ? value + rhs : value - rhs;
        }
    }

    bool Term(double& value) {
        if (!Power(value)) return false;
        for (;;) {
            // Anything that is not an operator of this level is left unread for the level above,
            // or for the caller to judge.
            const unsigned char op = PeekNonBlank();
            if (op != '*' && op != '/') return true;
            Take();
            double rhs = 0.0;
            if (!Power(rhs)) return false;
            value = op == '*' ? value * rhs : value / rhs;
        }
    }

    // Works from left to right: "2^3^2" is (2^3)^2 = 64, not 2^9.
    bool Power(double& value) {
        if (!Factor(value)) return false;
        while (PeekNonBlank() == '^') {
            Take();
            double exponent = 0.0;
            if (!Factor(exponent)) return false;
            value = std::pow(value, exponent);
        }
        return true;
    }

    // A sign here binds to the one operand after it, which allows "2*-3" and "2^-1" (0.5).
    bool Factor(double& value) {
        bool negate = false;
        if (IsSign(PeekNonBlank())) negate = Take() == '-';
        if (!Primary(value)) return false;
        if (negate) value = -value;
        return true;
    }

    bool Primary(double& value) {
        if (PeekNonBlank() == '(') {
            Take();
            if (!ParseSum(value)) return false;
            return CloseBracket();
        }
        // Remembered because the word read next may turn out to be neither reserved nor a
        // function; it is then read again as a name or a number.
        const int wordStart = pos_;
        const std::string word = ReadWord();
        for (const char* reserved : kReservedWords)
            if (word == reserved) return false;  // no error code: the caller stops quietly
        // Only the leading letters are compared, so "LOG2" counts as the function LOG and fails
        // for want of a bracket.
        for (const TFunctionName& f : kFunctions)
            if (word == f.name) return ApplyFunction(f.function, value);
        pos_ = wordStart;
        if (IsLetter(PeekNonBlank())) return ParseName(value);
        return ParseNumber(value);
    }

    bool CloseBracket() {
        if (PeekNonBlank() != ')') {
            SetError(kEvalMissingBracket);
            return false;
        }
        Take();
        return true;
    }

    // Letters only, at most 31 kept.
    std::string ReadWord() {
        std::string word;
        while (IsLetter(PeekNonBlank())) {
            const char c = Take();
            if (word.size() < static_cast<std::size_t>(kMaxNameLength)) word += c;
        }
        return word;
    }

    bool ApplyFunction(TFunction f, double& value) {
        if (PeekNonBlank() != '(') {
            SetError(kEvalFunctionBracket);
            return false;
        }
        Take();
        if (!ParseSum(value)) return false;
        if (!CloseBracket()) return false;
        value = Apply(f, value);
        return true;
    }

    // The sheet table is searched first, so a name assigned on the sheet hides a program variable
    // of the same name.
    bool ParseName(double& value) {
        std::string name;
        ReadName(name);
        const TEvaluatorState& s = State();
        const double* found = s.sheet.Find(name);
        if (!found) found = s.program.Find(name);
        if (!found) {
            // Written out instead of calling SetError, so that the name is stored only when this
            // is the error that is kept.
            if (State().error == kEvalNoError) {
                State().error = kEvalUndefinedName;
                State().undefinedName = name;
            }
            value = 0.0;
            return false;
        }
        value = *found;
        return true;
    }

    // Every following number character; a sign may follow an "E". The whole text is
    // converted, so long numbers keep their magnitude.
    bool ParseNumber(double& value) {
        std::string number;
        for (;;) {
            const unsigned char c = PeekNonBlank();
            // Lets "2E-3" be one number, while in "2E3-1" the last character taken is "3" and the
            // minus ends the number.
            const bool afterE = !number.empty() && number.back() == 'E';
            if (!IsNumberChar(c) && !(afterE && IsSign(c))) break;
            number += Take();
        }
        // Also reached where an operand is missing, as at the end of "2+" or at the ")" of "()".
        if (number.empty()) {
            SetError(kEvalNumberExpected);
            return false;
        }
        value = ParseReal(number);
        return true;
    }

    const std::string& text_;
    int& pos_;
    int depth_ = 0;
};

std::string PreparedKey(const std::string& name) { return PrepareExpression(name); }

// The next line of a sheet: bytes up to CR LF (both consumed), at most 255 kept.
bool ReadSheetLine(const std::string& sheet, std::size_t& at, std::string& line) {
    // Bytes past the limit are read and dropped, so they do not turn up as a line of their own.
    constexpr std::size_t kMaxLine = 255;
    if (at >= sheet.size()) return false;
    line.clear();
    while (at < sheet.size()) {
        // A CR or LF standing alone is kept as part of the line. A sheet that ends in CR LF has no
        // further empty line after it.
        if (sheet[at] == '\r' && at + 1 < sheet.size() && sheet[at + 1] == '\n') {
            at += 2;
            break;
        }
        if (line.size() < kMaxLine) line += sheet[at];
        ++at;
    }
    return true;
}

// Line numbers and positions are counted as int but reported in 16 bits; larger ones are reported
// as 32767.
int16_t ClampPosition(int p) {
    return static_cast<int16_t>(p > std::numeric_limits<int16_t>::max()
                                    ? std::numeric_limits<int16_t>::max()
                                    : p);
}

}  // namespace

// The conversion comes first, because the folding below works on single bytes.
std::string PrepareExpression(const std::string& text) {
    std::string prepared = ToWindows1252(text);
    for (char& ch : prepared) {
        const auto c = static_cast<unsigned char>(ch);
        if (c >= 'a' && c <= 'z')
            ch = static_cast<char>(c - 'a' + 'A');
        else if (c == kSmallOStroke)
            ch = static_cast<char>(kCapitalOStroke);
    }
    return prepared;
}

// The key is the prepared name while the entry keeps the spelling given, so setting "Load" and
// then "LOAD" leaves one entry, listed as "LOAD".
void TVariableTable::Set(const std::string& name, double value) { values_[PreparedKey(name)] = {name, value}; }

const double* TVariableTable::Find(const std::string& name) const {
    const auto it = values_.find(PreparedKey(name));
    return it == values_.end() ? nullptr : &it->second.value;
}

std::vector<std::string> TVariableTable::Names() const {
    std::vector<std::string> names;
    names.reserve(values_.size());
    for (const auto& entry : values_) names.push_back(entry.second.name);
    return names;
}

TVariableTable& SheetVariables() { return State().sheet; }
TVariableTable& ProgramVariables() { return State().program; }

void SetVariable(TVariableTable& table, const std::string& name, double value) {
    table.Set(name, value);
}

const double* FindVariable(const TVariableTable& table, const std::string& name) {
    return table.Find(name);
}

double GetVariableValue(const std::string& name) {
    const double* found = State().sheet.Find(name);
    if (!found) found = State().program.Find(name);
    return found ? *found : 0.0;
}

void FreeVariables(TVariableTable& table) { table.Clear(); }

void ResetEvaluator() {
    State().sheet.Clear();
    State().program.Clear();
    InitEvaluatorCharSets();
}

namespace {
// Preparing the character sets also empties the sheet table, so outside a sheet only program
// variables can be found. The position is tested after the sum, when it stands behind the last
// character used.
bool Evaluate(const std::string& text, double& value, bool whole) {
    const std::string prepared = PrepareExpression(text);
    InitEvaluatorCharSets();
    int position = 1;
    TParser parser(prepared, position);
    return parser.ParseSum(value) && (!whole || parser.PeekNonBlank() == 0);
}
}  // namespace

bool TryEvaluateExpression(const std::string& text, double& value) { return Evaluate(text, value, false); }

bool TryEvaluateWholeExpression(const std::string& text, double& value) { return Evaluate(text, value, true); }

double EvaluateExpression(const std::string& text) {
    double value = 0.0;
    if (!TryEvaluateExpression(text, value)) return std::numeric_limits<double>::quiet_NaN();
    return value;
}

int16_t EvaluatorError() { return State().error; }

std::string UndefinedName() { return FromWindows1252(State().undefinedName); }

std::string EvaluatorErrorText(int16_t code, const std::string& undefinedName) {
    if (code <= 0) return {};
    return FormatStrMenuText(lists::EvaluatorMessages, code, undefinedName);
}

// Only a "$" in the very first place makes a comment. A line of blanks counts as an expression
// line and fails later for lack of a name.
bool IsExpressionLine(std::string& line) {
    if (line.empty() || line[0] == '$') return false;
    line = PrepareExpression(line);
    return true;
}

// Expects a prepared line and character sets already filled. It does not clear an earlier error,
// and the variable is set only once the whole right side has parsed, so "A = A + 1" uses the old
// value of A.
bool ParseAssignment(const std::string& line, int& position, double& value) {
    TParser parser(line, position);
    std::string name;
    if (!parser.ReadName(name)) {
        SetError(kEvalAssignmentName);
        return false;
    }
    if (parser.PeekNonBlank() != '=') {
        SetError(kEvalEqualSignExpected);
        return false;
    }
    parser.Take();
    if (!parser.ParseSum(value)) return false;
    // The name was read from the prepared line, one byte per character.
    SetVariable(SheetVariables(), FromWindows1252(name), value);
    return true;
}

// The failing line adds nothing to the results, not even a line end, so the number of CR LF pairs
// equals the number of lines that succeeded.
TSheetResult EvaluateSheet(const std::string& sheet, const TNumericsFormat& numbers) {
    TSheetResult result;
    InitEvaluatorCharSets();
    std::size_t at = 0;
    std::string line;
    int lineIndex = -1;
    while (ReadSheetLine(sheet, at, line)) {
        int position = 1;
        ++lineIndex;
        result.lineIndex = ClampPosition(lineIndex);
        if (IsExpressionLine(line)) {
            double value = 0.0;
            const bool ok = ParseAssignment(line, position, value);
            // Taken before the result is examined, so that a failure also reports where in the
            // line it stopped.
            result.position = ClampPosition(position);
            if (!ok) {
                result.errorCode = EvaluatorError();
                if (result.errorCode == kEvalUndefinedName) {
                    result.undefinedName = UndefinedName();
                    // Must be copied before the table is freed below.
                    result.sheetNames = SheetVariables().Names();
                }
                result.failed = true;
                break;
            }
            result.results += FormatReal(value, 3, numbers.fixed);
        } else {
            result.position = 1;
        }
        result.results += "\r\n";
    }
    FreeVariables(SheetVariables());
    return result;
}

}  // namespace bw
