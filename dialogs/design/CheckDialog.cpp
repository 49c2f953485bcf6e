/*
 * Lets the user choose load cases, check kinds and a report level, and builds the context in which
 * the checks run. One dialog class serves two layouts, described by TCheckForm tables, with the
 * design code deciding between them. Choices are loaded from the shared TCheckSettings, written
 * back on OK and then combined with the result keys into the settings of the run.
 * TDocumentCheckContext ties the document's model, results and log together for the checking or
 * design code.
 */
#include "dialogs/design/CheckDialog.h"

#include <algorithm>

#include "controls/ListControls.h"
#include "controls/Progress.h"
#include "core/strings/ErrorMessages.h"
#include "core/strings/StringLists.h"
#include "design/DesignCode.h"
#include "design/codes/CodeDispatch.h"
#include "mechanics/along/ModelMemberActions.h"
#include "model/records/FrameModel.h"
#include "resources/StringIds.h"
#include "resources/dialogs/DialogIds.h"
#include "results/MemberResultsSource.h"
#include "results/ResultsStore.h"
#include "document/ModelDocument.h"
#include "results/ResultKeyNames.h"

namespace bw {

// One check kind's box and the group it belongs to (0: none).
struct TKindBox {
    int id;
    int group;
};

// The tables let one dialog class drive both templates. Kind and group numbers follow from the
// order in the vectors and double as bit numbers in the remembered settings, so reordering entries
// would shift the meaning of bits already kept.
struct TCheckForm {
    int templateId;
    // Kind k at k - 1.
    std::vector<TKindBox> kinds;
    // The check box of group g at g - 1.
    std::vector<int> groups;
    // A second list of cases for the serviceability checks, and the fourth report level.
    bool limitStates;
};

namespace {

const TCheckForm& AllowableStressForm() {
    using namespace dlg::CheckDialog;
    using namespace CheckGroup;
    // Kind7 has group 0, so no group box enables or disables it.
    static const TCheckForm form{kTemplate,
                                 {{Kind1, Bending},
                                  {Kind2, Bending},
                                  {Kind3, Bending},
                                  {Kind4, Bending},
                                  {Kind5, Bending},
                                  {Kind6, Bending},
                                  {Kind7, 0},
                                  {Kind8, Compression},
                                  {Kind9, Compression},
                                  {Kind10, Combined},
                                  {Kind11, Combined},
                                  {Kind12, Combined}},
                                 {BendingGroup, CompressionGroup, CombinedGroup},
                                 false};
    return form;
}

const TCheckForm& LimitStateForm() {
    using namespace dlg::LimitStateCheckDialog;
    using namespace CheckGroup;
    // Kind6 is the one without a group here. With 18 kinds the highest bit used is 18, which fits
    // the 32-bit sets.
    static const TCheckForm form{
        kTemplate,
        {{Kind1, Bending},      {Kind2, Bending},      {Kind3, Bending},      {Kind4, Bending},
         {Kind5, Bending},      {Kind6, 0},            {Kind7, Compression},  {Kind8, Compression},
         {Kind9, Compression},  {Kind10, Combined},    {Kind11, Combined},    {Kind12, Combined},
         {Kind13, Combined},    {Kind14, Combined},    {Kind15, Combined},    {Kind16, Combined},
         {Kind17, Serviceability}, {Kind18, Serviceability}},
        {BendingGroup, CompressionGroup, CombinedGroup, ServiceabilityGroup},
        true};
    return form;
}

// k counts from 1 as the kinds and groups do, so bit 0 stays unused: kind 3 is 1u << 3 = 8.
bool Bit(uint32_t set, int k) { return ((set >> k) & 1u) != 0; }
void SetBit(uint32_t& set, int k, bool on) {
    if (on) set |= 1u << k;
    else set &= ~(1u << k);
}

// The report radios in level order; the same ids in both forms.
constexpr int kReportRadios[] = {dlg::CheckDialog::ReportNone, dlg::CheckDialog::ReportBrief,
                                 dlg::CheckDialog::ReportDetailed, dlg::CheckDialog::ReportFull};
// Report levels run from 0 to 3; this layout stops at 2.
constexpr int kAllowableStressTopLevel = 2;

void FillCases(TDialog& dialog, int id, const std::vector<std::string>& names, const std::vector<uint8_t>& flags) {
    TListBox list(dialog, id);
    list.Reset();
    for (std::size_t i = 0; i < names.size(); ++i) {
        list.Add(names[i]);
        // Flags belong to names by position, while list items count from 1; names beyond the end
        // of a shorter flag vector stay unselected.
        if (i < flags.size() && flags[i] != 0) list.Select(static_cast<int>(i) + 1, true);
    }
}

// The list's selection, one flag per item; true when any is selected.
bool ReadCases(TDialog& dialog, int id, std::vector<uint8_t>& flags) {
    TListBox list(dialog, id);
    flags.assign(static_cast<std::size_t>(list.GetCount()), 0);
    bool any = false;
    for (int i = 1; i <= list.GetCount(); ++i) {
        flags[static_cast<std::size_t>(i - 1)] = list.IsSelected(i) ? 1 : 0;
        any |= list.IsSelected(i);
    }
    return any;
}

std::string SettingsSection() { return GetStrMenuText(texts::SettingsNames::Settings); }

}  // namespace

TCheckDialog::TCheckDialog(bool designing, std::vector<std::string> caseNames, TCheckSettings& globals, TCalcLog& log)
    : TCheckDialog(AllowableStressForm(), designing, std::move(caseNames), globals, log) {}

// The base is initialised before the members, so the template id comes from the parameter and not
// from form_.
TCheckDialog::TCheckDialog(const TCheckForm& form, bool designing, std::vector<std::string> caseNames,
                           TCheckSettings& globals, TCalcLog& log)
    : TDialog(form.templateId),
      form_(form),
      designing_(designing),
      caseNames_(std::move(caseNames)),
      globals_(globals),
      log_(log) {}

TLimitStateCheckDialog::TLimitStateCheckDialog(bool designing, std::vector<std::string> caseNames,
                                               TCheckSettings& globals, TCalcLog& log)
    : TCheckDialog(LimitStateForm(), designing, std::move(caseNames), globals, log) {}

bool TCheckDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    SetCaption(GetStrMenuText(designing_ ? texts::ReportTexts::DesignTitle : texts::ReportTexts::CheckTitle));
    // Both forms give the strength list the same id.
    FillCases(*this, dlg::CheckDialog::Cases, caseNames_, globals_.Strength);
    if (form_.limitStates)
        FillCases(*this, dlg::LimitStateCheckDialog::ServiceabilityCases, caseNames_, globals_.Serviceability);
    for (std::size_t i = 0; i < form_.kinds.size(); ++i)
        Item(form_.kinds[i].id).SetCheck(Bit(globals_.RememberedKinds, static_cast<int>(i) + 1) ? 1 : 0);
    for (std::size_t g = 0; g < form_.groups.size(); ++g) {
        Item(form_.groups[g]).SetCheck(Bit(globals_.RememberedGroups, static_cast<int>(g) + 1) ? 1 : 0);
        // Follows the setting of the group's box, since FollowGroup reads the state back from the
        // control.
        FollowGroup(static_cast<int>(g) + 1);
    }
    // Shown only: the log level changes with OK.
    int level = std::clamp(log_.GetLogLevel(), 0, static_cast<int>(std::size(kReportRadios)) - 1);
    // A log level of 3 shows as 2 in the layout without the fourth level, and OK then stores the
    // 2.
    if (!form_.limitStates) level = std::min(level, kAllowableStressTopLevel);
    CheckRadioInGroup(kReportRadios[level]);
    Item(kIdOk).SetFocus();
    return true;
}

// Only enables or disables the boxes; their check marks stay, so turning a group back on brings
// back the earlier choice.
void TCheckDialog::FollowGroup(int group) {
    const bool on = Item(form_.groups[static_cast<std::size_t>(group - 1)]).GetCheck() == 1;
    for (const TKindBox& box : form_.kinds)
        if (box.group == group) Item(box.id).Enable(on);
}

void TCheckDialog::OnCommand(int id) {
    // The place in groups plus one is the group number, the inverse of the lookup in FollowGroup.
    const auto g = std::find(form_.groups.begin(), form_.groups.end(), id);
    if (g != form_.groups.end()) FollowGroup(static_cast<int>(g - form_.groups.begin()) + 1);
    else TDialog::OnCommand(id);
}

void TCheckDialog::OnOK() {
    // Nothing is kept until a case is chosen: Cancel after this still leaves every setting.
    std::vector<uint8_t> strength, serviceability;
    bool any = ReadCases(*this, dlg::CheckDialog::Cases, strength);
    // Uses |= and not ||, because the second list must be read even when the first already has a
    // selection; its flags would otherwise be stored empty.
    if (form_.limitStates) any |= ReadCases(*this, dlg::LimitStateCheckDialog::ServiceabilityCases, serviceability);
    // With no case chosen OK changes nothing and the dialog stays open.
    if (!any) return;

    globals_.Strength = std::move(strength);
    if (form_.limitStates) globals_.Serviceability = std::move(serviceability);
    // Two sets come out of the loop: what is to run and what the boxes showed. If Kind8 is checked
    // while its Compression group is off, bit 8 is clear in enabled but set in RememberedKinds.
    // enabled starts from zero, so kinds this layout lacks are off, while their remembered bits
    // are left alone: the layout with 12 kinds does not touch bits 13 to 18.
    uint32_t enabled = 0;
    for (std::size_t i = 0; i < form_.kinds.size(); ++i) {
        const TKindBox& box = form_.kinds[i];
        const int k = static_cast<int>(i) + 1;
        const bool checked = Item(box.id).GetCheck() == 1;
        const bool groupOn = box.group == 0 || Item(form_.groups[static_cast<std::size_t>(box.group - 1)]).GetCheck() == 1;
        SetBit(enabled, k, groupOn && checked);
        SetBit(globals_.RememberedKinds, k, checked);
    }
    globals_.EnabledKinds = enabled;
    for (std::size_t g = 0; g < form_.groups.size(); ++g)
        SetBit(globals_.RememberedGroups, static_cast<int>(g) + 1, Item(form_.groups[g]).GetCheck() == 1);
    for (int level = 0; level < static_cast<int>(std::size(kReportRadios)); ++level)
        if (Item(kReportRadios[level]).GetCheck() == 1) log_.SetLogLevel(level);
    SaveCheckSettings(globals_, SettingsSection());
    EndDialog(kIdOk);
}

std::unique_ptr<TCheckDialog> MakeCheckDialog(const TFrameModel& model, bool designing,
                                              const std::vector<ResultKey>& keys, TCheckSettings& globals,
                                              TCalcLog& log) {
    // Names keep the order of keys, so flag i of a case list belongs to keys[i]; MakeRunSettings
    // must be given the same keys.
    std::vector<std::string> names;
    names.reserve(keys.size());
    for (const ResultKey& key : keys) names.push_back(GetResultKeyName(model, key, true));
    const int code = GetDesignCode(model);
    if (code == DesignCode::AS4100 || code == DesignCode::NZS3404)
        return std::make_unique<TLimitStateCheckDialog>(designing, std::move(names), globals, log);
    return std::make_unique<TCheckDialog>(designing, std::move(names), globals, log);
}

// Shows the message itself, so a caller need only stop when the result is false.
bool HasResultsToCheck(const TModelDocument& document) {
    if (document.Results().IsFamilyPresent(ResultFamily::Static)) return true;
    ShowErrorMessage(0, texts::ReportTexts::NotAnalysed);
    return false;
}

std::vector<ResultKey> DesignCaseKeys(const TModelDocument& document) {
    return StaticCaseKeys(document.Model(), document.Results());
}

bool RunCheckDialog(bool designing, const std::vector<ResultKey>& keys, const TFrameModel& model,
                    TCheckSettings& globals, TCalcLog& log, TDesignCheckSettings& run) {
    std::unique_ptr<TCheckDialog> dialog = MakeCheckDialog(model, designing, keys, globals, log);
    if (!dialog->RunModal()) return false;
    // Works from what OnOK put into globals, so it must follow the dialog; on Cancel run keeps its
    // former content.
    run = MakeRunSettings(globals, keys);
    return true;
}

bool RunCheckDialog(TModelDocument& document, bool designing, const std::vector<ResultKey>& keys,
                    TDesignCheckSettings& run) {
    return RunCheckDialog(designing, keys, document.Model(), document.CheckSettings(), document.CalcLog(), run);
}

// ---- the check context

struct TDocumentCheckContext::TParts {
    TParts(TModelDocument& document, const TDesignCheckSettings& settings)
        : source(document.Model(), document.Results(), &document.Steps(), &document.Request(),
                 &document.ResultsFile()),
          actions(document.Model(), document.Sections(), source),
          dispatch(document.CodeCheckers(), document.Model(), document.Sections()),
          context{document.Model(), document.Sections(), document.Results(), actions, document.CalcLog(), settings} {
        // The busy state's poll, as cheap as the run's inner loops need: it takes Escape
        // and keeps the progress window answering; the steps go into the window's bar.
        context.Run = TDesignRunControl([] { return !KeepGoing(); }, &StepProgress);
    }

    // The declaration order is the order of construction: actions takes source and context takes
    // actions, so neither may move ahead of what it uses.
    TStoreResultsSource source;
    TModelMemberActions actions;
    TCodeDispatch dispatch;
    TCheckContext context;
};

TDocumentCheckContext::TDocumentCheckContext(TModelDocument& document, const TDesignCheckSettings& settings)
    : parts_(std::make_unique<TParts>(document, settings)) {}

// Defined here, where TParts is complete, as deletion through the unique_ptr requires.
TDocumentCheckContext::~TDocumentCheckContext() = default;

// The references returned here are valid only as long as this object lives.
TCheckContext& TDocumentCheckContext::Context() { return parts_->context; }
TCodeDispatch& TDocumentCheckContext::Dispatch() { return parts_->dispatch; }

}  // namespace bw
