#include "dialogs/design/DesignPages.h"

#include "design/DesignCode.h"

namespace bw {

namespace designpage {
int BendingFor(int code) { return IsAs4100Group(code) ? BendingRestraints : Bending; }
int TensionFor(int code) { return IsAs4100Group(code) ? TensionHoles : Tension; }
}  // namespace designpage

std::unique_ptr<TDesignSettingsPage> MakeDesignPage(int templateId, TMemberSheetData& data) {
    (void)data;
    switch (templateId) {
        default: return nullptr;
    }
}

}  // namespace bw
