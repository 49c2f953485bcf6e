#include "dialogs/design/DesignPages.h"

#include "design/DesignCode.h"
#include "dialogs/design/BendingPages.h"
#include "dialogs/design/TensionPages.h"

namespace bw {

namespace designpage {
int BendingFor(int code) { return IsAs4100Group(code) ? BendingRestraints : Bending; }
int TensionFor(int code) { return IsAs4100Group(code) ? TensionHoles : Tension; }
}  // namespace designpage

std::unique_ptr<TDesignSettingsPage> MakeDesignPage(int templateId, TMemberSheetData& data) {
    switch (templateId) {
        case designpage::Bending: return std::make_unique<TBendingPage>(data);
        case designpage::BendingRestraints: return std::make_unique<TBendingRestraintsPage>(data);
        case designpage::Tension: return std::make_unique<TTensionPage>(data);
        case designpage::TensionHoles: return std::make_unique<TTensionHolesPage>(data);
        default: return nullptr;
    }
}

}  // namespace bw
