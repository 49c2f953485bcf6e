#include "dialogs/DialogFields.h"

#include <cmath>

#include "controls/Dialog.h"
#include "controls/Messages.h"
#include "controls/NumericEntry.h"
#include "core/numbers/NumberFormat.h"
#include "resources/StringIds.h"

namespace bw {

void WarnNotANumber() { WarnById(texts::NumberMessages::NoSense); }

std::string FieldReal(double value) {
    if (!std::isfinite(value)) return FormatReal(value, 6, 1);
    const double a = std::fabs(value);
    if (a != 0.0 && (a < 1e-3 || a >= 1e7)) return FormatRealScientific(value, 3);
    // Up to six decimals, trailing zeros dropped.
    std::string text = FormatReal(value, 6, 1);
    const size_t separator = text.find_first_of(".,");
    if (separator != std::string::npos) {
        size_t end = text.find_last_not_of('0');
        if (end == separator) --end;
        text.erase(end + 1);
    }
    return text;
}

bool ReadIntField(TDialog& dialog, int id, int minimum, int maximum, int32_t& out) {
    TDataExchange dx(dialog, true);
    const std::string text = dialog.Item(id).GetText();
    DDV_IntegerRange(dx, id, text, minimum, maximum);
    if (dx.failed) {
        dialog.FocusControl(id, true);
        return false;
    }
    int value = 0;
    ReadIntegerText(text, value, 0);
    out = value;
    return true;
}

bool ReadRealField(TDialog& dialog, int id, double& out) {
    if (ReadRealText(dialog.Item(id).GetText(), out, 0)) return true;
    dialog.FocusControl(id, true);
    return false;
}

bool RefuseUnstorable(TDialog& dialog, int id, TStoredField field, int component, const std::string& item,
                      double value) {
    const std::string refusal = StoredValueRefusal(field, component, item, value);
    if (refusal.empty()) return false;
    WarnWithArgs(refusal);
    dialog.FocusControl(id, true);
    return true;
}

bool ReadFiniteField(TDialog& dialog, int id, double& out) {
    if (ReadWholeRealText(dialog.Item(id).GetText(), out)) return true;
    WarnNotANumber();
    dialog.FocusControl(id, true);
    return false;
}

}  // namespace bw
