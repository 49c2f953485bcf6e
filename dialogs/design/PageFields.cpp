/*
 * Number readers that move the focus to a field whose text does not read, and the definition of
 * the variable L for expressions.
 */
#include "dialogs/design/PageFields.h"

#include "controls/Dialog.h"
#include "controls/NumericEntry.h"
#include "core/eval/Evaluator.h"
#include "core/units/UnitConversion.h"
#include "model/queries/DesignEntryQueries.h"
#include "model/records/FrameModel.h"

namespace bw {

bool ReadPageReal(TDialog& page, int id, const std::string& text, double& out) {
    if (ReadRealText(text, out)) return true;
    page.FocusControl(id, true);
    return false;
}

bool ReadPageInteger(TDialog& page, int id, const std::string& text, int& out) {
    if (ReadIntegerText(text, out)) return true;
    page.FocusControl(id, true);
    return false;
}

void UseDeflectionLength(const TFrameModel& model, int entry) {
    // L is given in the user's deflection unit: in millimetres a 6 m entry has L = 6000, so
    // "L/300" gives 20.
    SetVariable(ProgramVariables(), "L", DeflectionToUser(EntryLength(model, entry)));
}

}  // namespace bw
