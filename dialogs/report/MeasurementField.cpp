/*
 * Moves a length in twips between a dialog field and a variable, and checks it against limits. A
 * caller runs the exchange first and the range check after it on the same TDataExchange. Once one
 * of them refuses, later calls return at once, so the user sees one message per attempt.
 */
#include "dialogs/report/MeasurementField.h"

#include "core/strings/StringLists.h"
#include "platform/MessageBox.h"
#include "report/ReportEditor.h"
#include "resources/StringIds.h"

namespace bw {

namespace {

constexpr int kDecimals = 2;
constexpr std::size_t kLongestText = 64;

void Refuse(TDataExchange& dx, int id, const std::string& text, plat::Icon icon) {
    plat::MessageRequest request;
    request.text = text;
    request.icon = icon;
    plat::ShowMessage(request);
    dx.Fail(id);
}

}  // namespace

void ExchangeMeasurement(TDataExchange& dx, const TReportEditor& editor, int id, int& value) {
    if (dx.failed) return;
    TControlProxy field = dx.dialog.Item(id);
    if (!field.Exists()) return;
    if (!dx.save) {
        if (value != kMeasurementNotSet) field.SetText(editor.FormatMeasurement(value, kDecimals));
        return;
    }
    const std::string text = field.GetText().substr(0, kLongestText);
    if (text.empty()) {
        value = kMeasurementNotSet;
        return;
    }
    int twips = 0;
    // The second parse overwrites twips with what the rounded text means. In inches, 1000 twips is
    // 0.694, shown as 0.69, which reads back near 994. A refusal leaves value untouched.
    if (!editor.ParseMeasurement(text, twips) ||
        !editor.ParseMeasurement(editor.FormatMeasurement(twips, kDecimals), twips)) {
        Refuse(dx, id, GetStrMenuText(texts::EditorDialogTexts::NotValid), plat::Icon::Information);
        return;
    }
    value = twips;
}

void CheckMeasurementRange(TDataExchange& dx, const TReportEditor& editor, int id, int value, int lowest,
                           int highest) {
    // Both limits are themselves allowed.
    if (dx.failed || !dx.save || value == kMeasurementNotSet) return;
    if (value >= lowest && value <= highest) return;
    Refuse(dx, id,
           FormatStrMenuText(texts::EditorDialogTexts::OutOfRange, editor.FormatMeasurement(lowest, kDecimals),
                             editor.FormatMeasurement(highest, kDecimals)),
           plat::Icon::Exclamation);
}

}  // namespace bw
