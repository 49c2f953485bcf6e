/*
 * Chooses between the two bending and the two tension templates by design code, and makes the page
 * object for a template id. What BendingFor and TensionFor return is among the cases of the
 * switch, so their answer can be passed straight on.
 */
#include "dialogs/design/DesignPages.h"

#include "design/DesignCode.h"
#include "dialogs/design/CompressionPages.h"
#include "dialogs/design/LimitPages.h"
#include "dialogs/design/SteelGradePage.h"
#include "dialogs/design/BendingPages.h"
#include "dialogs/design/TensionPages.h"

namespace bw {

namespace designpage {
// For example, AS4100 gives 565, the restraints page, while ASD gives 361.
int BendingFor(int code) { return IsAs4100Group(code) ? BendingRestraints : Bending; }
int TensionFor(int code) { return IsAs4100Group(code) ? TensionHoles : Tension; }
}  // namespace designpage

// A page added to the ids in the header also needs a case here, or its command and its sheet tab
// get a null pointer.
std::unique_ptr<TDesignSettingsPage> MakeDesignPage(int templateId, TMemberSheetData& data) {
    switch (templateId) {
        case designpage::Compression: return std::make_unique<TCompressionPage>(data);
        case designpage::Combined: return std::make_unique<TCombinedPage>(data);
        case designpage::SteelGrade: return std::make_unique<TSteelGradePage>(data);
        case designpage::Constraints: return std::make_unique<TConstraintsPage>(data);
        case designpage::Serviceability: return std::make_unique<TServiceabilityPage>(data);
        case designpage::Seismic: return std::make_unique<TSeismicPage>(data);
        case designpage::Bending: return std::make_unique<TBendingPage>(data);
        case designpage::BendingRestraints: return std::make_unique<TBendingRestraintsPage>(data);
        case designpage::Tension: return std::make_unique<TTensionPage>(data);
        case designpage::TensionHoles: return std::make_unique<TTensionHolesPage>(data);
        default: return nullptr;
    }
}

}  // namespace bw
