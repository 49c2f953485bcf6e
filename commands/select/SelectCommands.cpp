/*
 * Fills a selection set from what the user enters: numbers, labels, a group or a section.
 * RunSelectByInput picks the routine for the rule; that routine runs its dialog, clears set s
 * unless adding, and then marks the matches through TSelectionEdit. The clearing waits until the
 * dialog has ended with a usable choice, so a false result leaves the set as it was. The text
 * parsing and the label matching stand apart from the dialogs and can be called without them.
 */
#include "commands/select/SelectCommands.h"

#include <algorithm>
#include <cctype>

#include "controls/Messages.h"
#include "controls/NumericEntry.h"
#include "controls/SelectionDialogs.h"
#include "controls/TextDialogs.h"
#include "core/strings/StringHelpers.h"
#include "core/strings/StringLists.h"
#include "dialogs/SelectSectionDialog.h"
#include "model/queries/MemberSections.h"
#include "model/records/FrameModel.h"
#include "model/records/ModelSelection.h"
#include "resources/StringIds.h"
#include "views/SelectCommands.h"

namespace bw {

namespace {

// The number dialog always opens with this text; one character (a literal assigned here
// trips a false overlap warning of the compiler).
constexpr char kFirstNumber = '1';
// The Select Section dialog's plain OK button.
constexpr int kChooseToSelect = 1;

bool AllDigits(const std::string& text) {
    // Taking the characters as unsigned char matters: isdigit is undefined for negative values,
    // which a plain char can hold. Empty text is refused, so the conversion to a number never
    // meets it.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

// A whole number of digits; one too long for an int stands beyond every largest number.
long long DigitValue(const std::string& digits) {
    // Ten digits, at most 9999999999, fit a long long; longer text could overflow stoll, which
    // would throw. The -1 given instead fails InRange just as a number above the largest does.
    return digits.size() > 10 ? -1 : std::stoll(digits);
}

bool InRange(long long n, int largest) { return n >= 1 && n <= largest; }

// The sign of an entry's code tells what it is: -7 is the single member 7, while 3 is design
// member 3, marked by way of its first member. A design member past the count or without members
// marks nothing.
void MarkDesignEntry(TFrameModel& model, int entry, int s) {
    const int32_t code = model.DesignEntries.Entries.At(entry);
    if (code < 0) {
        TSelectionEdit(model).AddMemberToSet(-code, s);
    } else if (code <= model.DesignMembers.Count() && model.DesignMembers.At(code).MemberNumbers.Count() > 0) {
        TSelectionEdit(model).AddDesignMemberToSet(model.DesignMembers.At(code).MemberNumbers.At(1), s);
    }
}

// A design entry's label: the design member's name, or the single member's label.
std::string DesignEntryLabel(const TFrameModel& model, int entry) {
    const int32_t code = model.DesignEntries.Entries.At(entry);
    if (code < 0) return -code <= model.Members.Count() ? model.Members.At(-code).Label : std::string();
    return code <= model.DesignMembers.Count() ? model.DesignMembers.At(code).Name : std::string();
}

struct TNumberRule {
    int rule;
    TTextId caption, range;
};

constexpr TNumberRule kNumberRules[] = {
    {kSelectJoint, texts::SelectCaptions::SelectJoint, texts::DocumentTexts::JointNumberRange},
    {kSelectMember, texts::SelectCaptions::SelectMember, texts::DocumentTexts::MemberNumberRange},
    {kSelectDesignMember, texts::Labels::SelectDesignMember, texts::DocumentTexts::DesignMemberNumberRange},
};

int LargestNumber(const TFrameModel& model, int rule) {
    if (rule == kSelectJoint) return model.Joints.Count();
    if (rule == kSelectMember) return model.Members.Count();
    // Design members are numbered by their entries, which take in single members too, so the limit
    // is the count of entries and not of design members.
    return model.DesignEntries.Count();
}

bool SelectByNumber(TFrameModel& model, const TNumberRule& r, bool add, int s) {
    std::string text;
    const int largest = LargestNumber(model, r.rule);
    TSelectNumberDialog dialog(text, largest, GetStrMenuText(r.caption), GetStrMenuText(r.range));
    if (!dialog.RunModal()) return false;
    TSelectionEdit selection(model);
    // Reached only after OK, so Cancel keeps the old selection. The numbers were checked against
    // the largest by the dialog and can be used as positions here.
    if (!add) selection.ClearSet(s);
    for (const int n : dialog.Numbers()) {
        if (r.rule == kSelectJoint) selection.AddJointToSet(n, s);
        else if (r.rule == kSelectMember) selection.AddMemberToSet(n, s);
        else MarkDesignEntry(model, n, s);
    }
    return true;
}

// The label offered first: that of the first selected joint, member or design entry.
std::string FirstLabel(const TFrameModel& model, int rule, int s) {
    if (rule == kSelectJointLabel) {
        const int j = TModelSelection(model).FirstSelectedJoint(s);
        return j >= 1 ? model.Joints.At(j).Label : std::string();
    }
    const int m = TModelSelection(model).FirstSelectedMember(s);
    if (m < 1) return {};
    if (rule == kSelectMemberLabel) return model.Members.At(m).Label;
    // The design label is found from the member through its entry; a member past the end of that
    // table offers empty text.
    return m <= model.DesignEntries.MemberEntry.Count() ? DesignEntryLabel(model, model.DesignEntries.MemberEntry.At(m))
                                                        : std::string();
}

bool SelectByLabel(TFrameModel& model, int rule, bool add, int s) {
    const TTextId caption = rule == kSelectJointLabel    ? texts::Labels::SelectJointLabel
                            : rule == kSelectMemberLabel ? texts::Labels::SelectMemberLabel
                                                         : texts::Labels::SelectDesignMemberLabel;
    // Read before the set is cleared below, as the offered label comes from the current selection.
    std::string text = FirstLabel(model, rule, s);
    const std::string title = GetStrMenuText(caption);
    TGetTextDialog dialog(title, title, text, 0, {});
    if (!dialog.RunModal()) return false;
    if (!add) TSelectionEdit(model).ClearSet(s);
    MarkByLabels(model, rule, text, s);
    return true;
}

// The user groups by name; the chosen one's position, 0 on Cancel.
class TSelectGroupDialog : public TGeneralSelectionDialog {
public:
    TSelectGroupDialog(const TFrameModel& model, int* result)
        : TGeneralSelectionDialog(result, GetStrMenuText(texts::SelectCaptions::SelectGroup), 0), model_(model) {}
    void FillList() override {
        // Names are added in the order of the groups, so the chosen position is also the group
        // number that the members carry.
        for (const TGroup& group : model_.Groups) GetList().Add(group.Name);
    }
    int GetListId() override { return dlg::GeneralSelection::Single; }

private:
    const TFrameModel& model_;
};

bool SelectByGroup(TFrameModel& model, bool add, int s, const TMemberShown& shown) {
    int group = 0;
    TSelectGroupDialog dialog(model, &group);
    // A result of 0 from Cancel and a position past the last group both end here, before the set
    // is touched.
    if (!dialog.RunModal() || group < 1 || group > model.Groups.Count()) return false;
    TSelectionEdit selection(model);
    if (!add) selection.ClearSet(s);
    for (int m = 1; m <= model.Members.Count(); ++m)
        if (model.Members.At(m).GroupNumber == group && shown(m)) selection.AddMemberToSet(m, s);
    return true;
}

// The section offered first is that of the set's first member.
bool SelectBySection(TFrameModel& model, const TSectionLibrary& sections, bool add, int s, const TMemberShown& shown) {
    TSelectionEdit selection(model);
    SectionRef chosen;
    // The first member must be found before ClearSet empties the set. With none selected, the
    // dialog starts from a default section reference.
    const int first = selection.FirstSelectedMember(s);
    if (first >= 1) GetMemberSectionRef(model, first, chosen);
    if (!ChooseSection(sections, kChooseToSelect, chosen)) return false;
    if (!add) selection.ClearSet(s);
    for (int m = 1; m <= model.Members.Count(); ++m) {
        const SectionRef& section = model.Members.At(m).Section;
        // A section is identified by its library group and its number together; the same number in
        // another group is a different section.
        if (section.group == chosen.group && section.section == chosen.section && shown(m))
            selection.AddMemberToSet(m, s);
    }
    return true;
}

}  // namespace

std::vector<std::string> SplitSelectItems(const std::string& text) {
    std::vector<std::string> items;
    std::string item;
    // The loop runs one step past the last character so that the end of the text closes the final
    // item as a separator would. Blank items are dropped: "1, 3-5;;8" gives "1", "3-5" and "8".
    // The end test comes first, so no separator is looked for there.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == ',' || text[i] == ';') {
            std::string trimmed = TrimBlanks(item);
            if (!trimmed.empty()) items.push_back(std::move(trimmed));
            item.clear();
        } else {
            item += text[i];
        }
    }
    return items;
}

TNumberListResult ReadNumberList(const std::string& text, int largest, const std::string& rangeMessage) {
    TNumberListResult result;
    // One number out of range rejects the whole entry: the numbers gathered so far are dropped, so
    // the caller never gets part of a list.
    const auto refuse = [&] {
        WarnWithArgs(rangeMessage, std::to_string(largest));
        result.ok = false;
        result.numbers.clear();
        return result;
    };
    for (const std::string& item : SplitSelectItems(text)) {
        // The search starts at the second character, so a leading minus is taken as a sign and not
        // as a range. Items are never empty, which keeps that start within the text.
        const std::size_t hyphen = item.find('-', 1);
        if (hyphen != std::string::npos) {
            const std::string a = TrimBlanks(item.substr(0, hyphen)), b = TrimBlanks(item.substr(hyphen + 1));
            if (AllDigits(a) && AllDigits(b)) {
                const long long from = DigitValue(a), to = DigitValue(b);
                if (!InRange(from, largest) || !InRange(to, largest)) return refuse();
                // The ends may come in either order: "5-3" gives 3, 4, 5. The counter is a long
                // long because an int could not step past an end equal to the largest int.
                for (long long n = std::min(from, to); n <= std::max(from, to); ++n)
                    result.numbers.push_back(static_cast<int>(n));
                continue;
            }
        }
        int n = 0;
        // Items that are no range of two digit strings arrive here, among them "-4", which InRange
        // then refuses, and "3-x". Text that cannot be read also empties the list, but without the
        // range message.
        if (!ReadIntegerText(item, n)) {
            result.ok = false;
            result.numbers.clear();
            return result;
        }
        if (!InRange(n, largest)) return refuse();
        result.numbers.push_back(n);
    }
    return result;
}

TSelectNumberDialog::TSelectNumberDialog(std::string& text, int largest, std::string caption, std::string rangeMessage)
    : TDialog(dlg::SelectNumber::kTemplate), text_(text), largest_(largest), caption_(std::move(caption)),
      rangeMessage_(std::move(rangeMessage)) {}

void TSelectNumberDialog::DoDataExchange(TDataExchange& dx) { DDX_Text(dx, dlg::SelectNumber::Numbers, text_); }

bool TSelectNumberDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    // The text is set before UpdateData(0) carries it into the field, and the field is selected
    // only after that, so typing replaces the 1.
    text_.assign(1, kFirstNumber);
    Item(dlg::SelectNumber::Group).SetText(caption_);
    SetTitle(caption_);
    UpdateData(0);
    Item(dlg::SelectNumber::Numbers).FocusAndSelectAll();
    return true;
}

void TSelectNumberDialog::OnOK() {
    UpdateData(1);
    TNumberListResult result = ReadNumberList(text_, largest_, rangeMessage_);
    // On a refused entry the dialog stays open with the text selected for correction, and the
    // stored numbers are not replaced.
    if (!result.ok) {
        Item(dlg::SelectNumber::Numbers).FocusAndSelectAll();
        return;
    }
    numbers_ = std::move(result.numbers);
    EndDialog(kIdOk);
}

void MarkByLabels(TFrameModel& model, int rule, const std::string& text, int s) {
    TSelectionEdit selection(model);
    // Each pattern is tried on its own and its matches are added to the set, so the result is the
    // union of all patterns. No set is cleared here; that is left to the caller.
    for (const std::string& pattern : SplitSelectItems(text)) {
        if (rule == kSelectJointLabel) {
            for (int j = 1; j <= model.Joints.Count(); ++j)
                if (WildcardMatch(model.Joints.At(j).Label, pattern)) selection.AddJointToSet(j, s);
        } else if (rule == kSelectMemberLabel) {
            for (int m = 1; m <= model.Members.Count(); ++m)
                if (WildcardMatch(model.Members.At(m).Label, pattern)) selection.AddMemberToSet(m, s);
        } else {
            for (int e = 1; e <= model.DesignEntries.Count(); ++e)
                if (model.DesignEntries.Entries.At(e) > 0 && WildcardMatch(DesignEntryLabel(model, e), pattern))
                    MarkDesignEntry(model, e, s);
        }
    }
}

bool SelectRuleHasInput(int rule) {
    // Names the same rules that RunSelectByInput handles, so a rule added to one must be added to
    // the other. The range tests rely on the order of the rule constants.
    return rule == kSelectSection || (rule >= kSelectJoint && rule <= kSelectDesignMember) || rule == kSelectGroup ||
           (rule >= kSelectJointLabel && rule <= kSelectDesignGroupLabel);
}

bool RunSelectByInput(TFrameModel& model, int rule, bool add, int s, const TSectionLibrary* sections,
                      const TMemberShown& shown) {
    // An empty filter counts every member as shown. Only the section and group rules use the
    // filter; numbers and labels reach hidden members too.
    const TMemberShown memberShown = shown ? shown : TMemberShown([](int) { return true; });
    // Without a section library this rule ends with false and no dialog.
    if (rule == kSelectSection) return sections && SelectBySection(model, *sections, add, s, memberShown);
    for (const TNumberRule& r : kNumberRules)
        if (r.rule == rule) return SelectByNumber(model, r, add, s);
    if (rule == kSelectGroup) return SelectByGroup(model, add, s, memberShown);
    if (rule >= kSelectJointLabel && rule <= kSelectDesignGroupLabel) return SelectByLabel(model, rule, add, s);
    return false;
}

}  // namespace bw
