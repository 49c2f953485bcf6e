#include "dialogs/design/PageFields.h"

#include "controls/Dialog.h"
#include "controls/NumericEntry.h"
#include "core/strings/StringLists.h"
#include "tables/calc/CalcVariables.h"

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
    if (entry > 0) DefineDeflectionLimitVariables(model, entry);
}

std::string CodeLabel(int list, int designCode) { return GetStrMenuTextOrFirst(list, designCode + 1); }

}  // namespace bw
