#pragma once
// Fields of the report editor's dialogs that hold a length: shown in the editor's current
// unit with at most two decimals, read in any of its units, and kept in twips.
#include "controls/Dialog.h"

namespace bw {

class TReportEditor;

// A length the field does not give: it was left empty, or the paragraphs differ in it.
constexpr int kMeasurementNotSet = 0x7FFFFFFF;

// Loading writes a set value into the field and leaves the field alone otherwise. Saving
// reads the field: empty is not set; a text that is no length is refused with its
// message; a length is stored as its two-decimal text reads back, so that the value kept
// is the one shown.
void ExchangeMeasurement(TDataExchange& dx, const TReportEditor& editor, int id, int& value);
// While saving, a set value outside lowest..highest is refused with the message naming
// both limits in the current unit.
void CheckMeasurementRange(TDataExchange& dx, const TReportEditor& editor, int id, int value, int lowest,
                           int highest);

}  // namespace bw
