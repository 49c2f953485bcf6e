#pragma once
// The steel design settings pages by template id, for the member property sheet and the
// Design menu's commands.
#include <memory>

#include "dialogs/design/DesignSettingsPage.h"

namespace bw {

namespace designpage {
// AS4100 and NZS3404 pages.
constexpr int BendingRestraints = 565;
constexpr int TensionHoles = 566;
constexpr int Serviceability = 567;
constexpr int Seismic = 569;
// The other codes' pages.
constexpr int Bending = 361;
constexpr int Tension = 555;
constexpr int Combined = 562;
// Every code's pages.
constexpr int Compression = 554;
constexpr int SteelGrade = 553;
constexpr int Constraints = 556;

// The Bending and Tension pages of design code `code`.
int BendingFor(int code);
int TensionFor(int code);
}  // namespace designpage

// The page of template id on the sheet's data; none for an id that has no page yet.
std::unique_ptr<TDesignSettingsPage> MakeDesignPage(int templateId, TMemberSheetData& data);

}  // namespace bw
