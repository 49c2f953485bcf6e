/*
 * Reads numbers from typed text through the expression evaluator, whose NaN means the text makes
 * no sense. The Read functions leave out unchanged when they return false. DDX_NumberField() only
 * moves text between control and field; the DDV functions check it when saving and mark the
 * exchange as failed at the offending control. Once failed is set, later steps return at once, so
 * one error does not bring up a row of messages.
 */
#include "controls/NumericEntry.h"

#include <cmath>
#include <limits>

#include "controls/Dialog.h"
#include "controls/Messages.h"
#include "core/eval/Evaluator.h"
#include "core/numbers/NumberFormat.h"
#include "resources/StringIds.h"

namespace bw {

bool IsNumberText(const std::string& text) { return !std::isnan(EvaluateExpression(text)); }

bool ReadRealText(const std::string& text, double& out, int quiet) {
    const double v = EvaluateExpression(text);
    if (std::isnan(v)) {
        if (!quiet) WarnById(texts::NumberMessages::NoSense);
        return false;
    }
    out = v;
    return true;
}

bool ReadWholeRealText(const std::string& text, double& out) {
    double v = 0.0;
    if (!TryEvaluateWholeExpression(text, v) || !std::isfinite(v)) return false;
    out = v;
    return true;
}

bool ReadIntegerText(const std::string& text, int& out, int allowEmpty) {
    if (allowEmpty && (text.empty() || text == "-" || text == "+")) return false;
    const double v = EvaluateExpression(text);
    // A value that does not fit an int is refused like one that is no number.
    const double r = v >= 0 ? std::trunc(v + 0.5) : std::trunc(v - 0.5);
    // NaN needs its own test, as its comparisons with the limits are false. The range is checked
    // before the cast, which is undefined for a double that does not fit. Rounding comes first:
    // 2.5 gives 3 and -2.5 gives -3.
    if (std::isnan(v) || r > std::numeric_limits<int>::max() || r < std::numeric_limits<int>::min()) {
        WarnById(texts::NumberMessages::NotWhole);
        return false;
    }
    out = static_cast<int>(r);
    return true;
}

double TNumberField::Evaluate() const { return EvaluateExpression(text); }

bool TNumberField::GetValue(double& out, int quiet) const {
    // An empty text is no error here: the stored value is used.
    if (!text.empty()) return ReadRealText(text, out, quiet);
    out = value;
    return true;
}

std::string TNumberField::AsText(const TNumericsFormat& numbers) const {
    return text.empty() ? FormatReal(value, numbers) : text;
}

bool TNumberField::IsValid() const { return !std::isnan(text.empty() ? value : Evaluate()); }

void TNumberField::Assign(double newValue, double textValue, const std::string& newText, double tolerance) {
    // With newText "1/3", textValue 0.3333, newValue 0.3334 and tolerance 0.001, the text is kept
    // and value stays as it was, since the text takes precedence. A NaN textValue fails the test
    // and the number is stored.
    if (std::fabs(textValue - newValue) < tolerance) {
        text = newText;
    } else {
        text.clear();
        value = newValue;
    }
}

void DDX_NumberField(TDataExchange& dx, int id, TNumberField& field) {
    if (dx.failed) return;
    if (dx.save) {
        std::string typed;
        DDX_Text(dx, id, typed);
        // Without the control nothing was typed, so the field keeps its contents.
        if (!dx.dialog.FindControl(id)) return;
        // An entry left empty therefore reads as 0.
        field.value = 0.0;
        field.text = typed;
    } else {
        std::string shown = field.AsText(dx.dialog.Numbers());
        DDX_Text(dx, id, shown);
    }
}

void DDV_NumberText(TDataExchange& dx, int id, const std::string& text) {
    if (!dx.save || dx.failed) return;
    if (!IsNumberText(text)) {
        WarnById(texts::NumberMessages::NoSense);
        dx.Fail(id);
    }
}

void DDV_IntegerRange(TDataExchange& dx, int id, const std::string& text, int minimum, int maximum) {
    if (!dx.save || dx.failed) return;
    int v = 0;
    // ReadIntegerText() has already shown its message, so only the failure is recorded.
    if (!ReadIntegerText(text, v, 0)) {
        dx.Fail(id);
        return;
    }
    DDV_MinMaxInt(dx, id, v, minimum, maximum);
}

void DDV_RealRange(TDataExchange& dx, int id, const std::string& text, double minimum, double maximum) {
    if (!dx.save || dx.failed) return;
    double v = 0;
    if (!ReadRealText(text, v, 0)) {
        dx.Fail(id);
        return;
    }
    DDV_MinMaxDouble(dx, id, v, minimum, maximum);
}

}  // namespace bw
