/*
 * Shows program details and model counts, all filled in once by OnInitDialog from the document,
 * which must outlive the dialog. The System Info button is handled here and other commands go to
 * the base dialog.
 */
#include "dialogs/cases/AboutDialog.h"

#include <utility>

#include "controls/TextDialogs.h"
#include "core/numbers/NumberFormat.h"
#include "core/strings/StringLists.h"
#include "model/queries/CaseCounts.h"
#include "resources/CommandIds.h"
#include "resources/StringIds.h"
#include "resources/dialogs/DialogIds.h"
#include "results/ResultsStore.h"
#include "document/ModelDocument.h"

namespace bw {

namespace {

// The family's slot count is read only when mode results are present; without them the box shows
// 0.
int ModeShapeCount(const TResultsStore& results) {
    return results.IsFamilyPresent(ResultFamily::Modes) ? results.Family(ResultFamily::Modes).slotCount : 0;
}
}  // namespace

TAboutDialog::TAboutDialog(const TModelDocument& document) : TDialog(dlg::About::kTemplate), document_(document) {}

bool TAboutDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    SetCaption(Caption() + " " + LoadResourceString(programinfo::Name));
    const TFrameModel& model = document_.Model();
    using namespace dlg::About;
    // Pairs each field's id with its number so that one loop writes them. The load counts are
    // totals formed by the query functions, and the mode shapes come from the results, not the
    // model.
    const std::pair<int, int> counts[] = {
        {Joints, model.Joints.Count()},
        {Members, model.Members.Count()},
        {LinkedGroups, model.LinkGroups.Count()},
        {Restraints, model.Supports.Count()},
        {Springs, model.Springs.Count()},
        {Masses, model.Masses.Count()},
        {StaticCases, model.LoadCases.Count()},
        {JointLoads, TotalJointLoads(model)},
        {MemberLoads, TotalMemberLoads(model)},
        {ThermalLoads, TotalThermalLoads(model)},
        {ModeShapes, ModeShapeCount(document_.Results())},
        {StepCases, model.TimeHistoryCases.Count()},
    };
    for (const auto& [id, n] : counts) Item(id).SetText(FormatInteger(n));
    Item(Version).SetText(LoadResourceString(programinfo::Version));
    Item(BuildDate).SetText(ProgramBuildDate());
    return true;
}

void TAboutDialog::OnCommand(int id) {
    if (id == dlg::About::SystemInfo) ShowSystemInformation({});
    else TDialog::OnCommand(id);
}

}  // namespace bw
