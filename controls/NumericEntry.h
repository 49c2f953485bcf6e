#pragma once
// Numbers typed into dialogs: every entry is an expression, read through the
// expression evaluator, with the program's messages when it makes no sense.
#include <string>

namespace bw {

class TDataExchange;
struct TNumericsFormat;

bool IsNumberText(const std::string& text);
// On NaN: out unchanged, list 1700 item 2 shown unless quiet, false.
bool ReadRealText(const std::string& text, double& out, int quiet = 0);
// Quietly: false unless the whole text is an expression with a finite value, so that
// "5)" or "5abc" never passes for 5.
bool ReadWholeRealText(const std::string& text, double& out);
// allowEmpty: "", "-" and "+" give false silently. A value is rounded half away from
// zero; one that is no number, or lies outside the int range, shows list 1700 item 3.
bool ReadIntegerText(const std::string& text, int& out, int allowEmpty = 0);

// A real as it was entered: the typed expression is the authority when present.
struct TNumberField {
    double value = 0.0;
    std::string text;

    double Evaluate() const;
    bool GetValue(double& out, int quiet = 0) const;
    // The typed text, or the value written in the given format.
    std::string AsText(const TNumericsFormat& numbers) const;
    bool IsValid() const;
    // Keeps the text when its value is within tolerance of the new value.
    void Assign(double newValue, double textValue, const std::string& newText, double tolerance);
};

void DDX_NumberField(TDataExchange& dx, int id, TNumberField& field);
void DDV_NumberText(TDataExchange& dx, int id, const std::string& text);
void DDV_IntegerRange(TDataExchange& dx, int id, const std::string& text, int minimum, int maximum);
void DDV_RealRange(TDataExchange& dx, int id, const std::string& text, double minimum, double maximum);

}  // namespace bw
