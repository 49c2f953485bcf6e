/*
 * Shows and edits the properties of a member or design member in a property sheet.
 * TMemberSheetData loads the values from the model and its pages share it; the Member page checks
 * its fields in StoreControls, moves them into the shared data, and OnApply then writes them to
 * the model. An entry number above 0 is a design member, one below 0 is the single member of that
 * number negated, and 0 is none. With a selection set the changes go to each entry that has a
 * member in the set; with set 0 they go to the one entry.
 */
#include "dialogs/members/MemberSheet.h"

#include "controls/ListControls.h"
#include "controls/Messages.h"
#include "core/numbers/NumberFormat.h"
#include "core/strings/StringLists.h"
#include "core/units/UnitConversion.h"
#include "dialogs/DialogFields.h"
#include "mechanics/geometry/MemberGeometry.h"
#include "mechanics/geometry/MemberTexts.h"
#include "model/design/DesignEntries.h"
#include "model/queries/DesignEntryQueries.h"
#include "model/records/FrameModel.h"
#include "model/records/ModelSelection.h"
#include "resources/StringIds.h"
#include "resources/dialogs/DialogIds.h"
#include "sections/SectionLibrary.h"
#include "sections/SectionQueries.h"

namespace bw {

namespace {
constexpr int kListItems = 10;

// The sheet takes its shown values from the entry of the first selected member; with nothing
// selected the entry is 0.
int FirstMarkedEntry(const TFrameModel& model, int set) {
    const int m = TModelSelection(model).FirstSelectedMember(set);
    return m > 0 ? EntryIdOfMember(model, m) : 0;
}
}  // namespace

// ---- shared data ------------------------------------------------------------

TMemberSheetData::TMemberSheetData(TFrameModel& model, const TSectionLibrary& sections, int entry,
                                   const TNumericsFormat& numbers)
    : model(model), sections(sections), numbers(numbers), entry(entry) {
    Load();
}

TMemberSheetData::TMemberSheetData(TFrameModel& model, const TSectionLibrary& sections, int set, bool single,
                                   const TNumericsFormat& numbers)
    : model(model),
      sections(sections),
      numbers(numbers),
      entry(FirstMarkedEntry(model, set)),
      set(set),
      single(single) {
    Load();
}

// Takes the values the fields start from. The design record is a copy, so edits to it do not reach
// the model by themselves, and it keeps its initial state when there is no entry, no design data
// or no position for the entry.
void TMemberSheetData::Load() {
    length = EntryLength(model, entry);
    slope = EntrySlope(model, entry);
    orientation = EntryOrientation(model, entry);
    section = EntrySection(model, entry);
    if (entry != 0 && model.DesignDataOn == 1) {
        const int k = EntryPosition(model, entry);
        if (k > 0) design = TDesignEntries(model).CopyRecord(sections, k);
    }
}

// Length and slope belong to one member between two joints, so they can be edited only when this
// holds. A design member fails on the sign of its entry.
bool TMemberSheetData::IsSingleMember() const {
    int m = 0;
    return single && entry < 0 && EntryAsMember(model, entry, m);
}

void TMemberSheetData::SetLength(double value) {
    if (IsSingleMember()) length = value;
}

void TMemberSheetData::SetSlope(double value) {
    if (IsSingleMember()) slope = value;
}

// Needs only a single entry, not a single member: a design member's orientation can be set too,
// unlike its length and slope.
void TMemberSheetData::SetOrientation(double value) {
    if (single) orientation = value;
}

// For a single entry the reference is brought into the library's range. In a group of 8 sections,
// section 0 or 9 becomes 1; an unknown group gives an empty reference; section 0 of an empty group
// stays 0. Otherwise the reference is stored as given.
void TMemberSheetData::SetSection(SectionRef ref) {
    if (single) {
        if (!sections.IsValidGroup(ref.group)) {
            ref = {};
        } else {
            const int count = sections.GetGroup(ref.group).SectionCount();
            if ((ref.section < 1 && count > 0) || ref.section > count) ref.section = 1;
        }
    }
    section = ref;
}

// ---- the pages' entries -----------------------------------------------------

int TMemberSheetPage::MarkedFrom(int k) const {
    // The increment comes first, so the search starts after position k and 0 means from the
    // beginning. The result is the entry's number, not its position, and 0 when no further entry
    // has a member in the set.
    const TFrameModel& model = data_.model;
    for (++k; k <= model.DesignEntries.Count(); ++k)
        if (AnyEntryMemberInSet(model, k, data_.set)) return model.DesignEntries.Entries.At(k);
    return 0;
}

int TMemberSheetPage::FirstEntry() const { return data_.set == 0 ? data_.entry : MarkedFrom(0); }

// Finds the entry's position anew at each step. An entry without a position would restart the
// search at the first, so loops test IsValidEntry before they ask for the next.
int TMemberSheetPage::NextEntry(int entry) const {
    if (data_.set == 0) return 0;
    return MarkedFrom(EntryPosition(data_.model, entry));
}

bool TMemberSheetPage::IsValidEntry(int entry) const {
    return entry != 0 && EntryPosition(data_.model, entry) > 0;
}

// Widens the selection to whole entries: if one member of a design member is in the set, its other
// members are added as well. Set 0 stands for no selection, so there is nothing to widen.
int TMemberSheetPage::MarkEntries() {
    if (data_.set == 0) return 1;
    for (int e = FirstEntry(); IsValidEntry(e); e = NextEntry(e))
        for (int32_t m : EntryMemberNumbers(data_.model, e)) TSelectionEdit(data_.model).AddMemberToSet(m, data_.set);
    return 1;
}

// ---- the Member page --------------------------------------------------------

TMemberPage::TMemberPage(TMemberSheetData& data) : TMemberSheetPage(dlg::MemberPage::kTemplate, data) {}

bool TMemberPage::OnInitDialog() {
    using namespace dlg::MemberPage;
    TMemberSheetPage::OnInitDialog();
    const TFrameModel& model = data_.model;
    if (data_.entry > 0) {
        Item(EndsLabel).SetText(GetStrMenuText(texts::PropertyCaptions::MembersLabel));
        SetCaption(GetStrMenuText(texts::PropertyCaptions::DesignMemberPage));
        // A design member lists its members where a single member shows its two end joints; the
        // label and page caption change to suit.
        Item(Ends).SetText(EntryMembersText(model, data_.entry));
    } else if (data_.entry < 0 && -data_.entry <= model.Members.Count()) {
        const TMember& member = model.Members.At(-data_.entry);
        Item(Ends).SetText(FormatStrMenuText(texts::PropertyCaptions::JointPairTitle,
                                             model.Joints.JointText(member.EndJoint(1), false),
                                             model.Joints.JointText(member.EndJoint(2), false)));
    }
    Item(Length).Enable(data_.IsSingleMember());
    Item(Slope).Enable(data_.IsSingleMember());
    Item(Orientation).Enable(data_.single);
    // Has to be read before FillControls, which writes label_ into its field.
    label_ = EntryLabel(model, data_.entry);
    FillControls();
    return true;
}

void TMemberPage::FillControls() {
    using namespace dlg::MemberPage;
    Item(Length).SetText(FormatLength(data_.length, Numbers()));
    Item(Slope).SetText(FormatAngle(data_.slope, Numbers()));
    Item(Orientation).SetText(FormatAngle(data_.orientation, Numbers()));
    Item(LengthUnit).SetText(LengthUnitText());
    Item(SlopeUnit).SetText(AngleUnitText());
    Item(OrientationUnit).SetText(AngleUnitText());
    Item(Label).SetText(label_);
    FillSectionCombos(true);
}

// The rows are numbered from 1 like the library's groups, so a row number is a group number. None
// comes last: with 12 groups it is row 13, and the other methods recognise it as the last row.
void TMemberPage::FillGroupCombo() {
    TComboBox groups(*this, dlg::MemberPage::Group, kListItems);
    groups.Reset();
    for (int g = 1; g <= data_.sections.GroupCount(); ++g) groups.Add(GroupName(data_.sections, g));
    groups.Add(GetStrMenuText(texts::General::None));
    groups.FitDropHeight();
}

void TMemberPage::FillSectionCombo() {
    TComboBox list(*this, dlg::MemberPage::Section, kListItems);
    list.Reset();
    const int g = data_.section.group;
    if (data_.sections.IsValidGroup(g)) {
        for (int s = 1; s <= data_.sections.GetGroup(g).SectionCount(); ++s)
            list.Add(SectionName(data_.sections, {g, s}));
    }
    // A missing or empty group still gets one row, so that row 1 can be selected whatever the
    // group.
    if (list.GetCount() == 0) list.Add(GetStrMenuText(texts::General::None));
    list.FitDropHeight();
}

// Group 0 is matched by the last row, None. The cast is needed because TComboBox takes a page that
// is not const, though the list is only read.
bool TMemberPage::GroupMatches() const {
    TComboBox groups(const_cast<TMemberPage&>(*this), dlg::MemberPage::Group);
    const int g = data_.section.group;
    return g >= 1 ? groups.GetSel() == g : groups.GetSel() == groups.GetCount();
}

// Section 0 has no row of its own and counts as row 1, the same rule by which the list is selected
// elsewhere on the page.
bool TMemberPage::SectionMatches() const {
    TComboBox list(const_cast<TMemberPage&>(*this), dlg::MemberPage::Section);
    return list.GetSel() == (data_.section.section >= 1 ? data_.section.section : 1);
}

void TMemberPage::FillSectionCombos(bool force) {
    TComboBox groups(*this, dlg::MemberPage::Group, kListItems);
    // The extra one is the None row; a different count means that the list is not filled yet or
    // the library's groups have changed in number.
    if (groups.GetCount() != data_.sections.GroupCount() + 1) FillGroupCombo();
    // Kept from before the selection is changed. Asked again after SetSel it would be true, and
    // the refilled section list could be left without its selection.
    const bool groupMatched = GroupMatches();
    if (!groupMatched || force) {
        const int g = data_.section.group;
        groups.SetSel(g >= 1 && g <= data_.sections.GroupCount() ? g : groups.GetCount());
        FillSectionCombo();
    }
    if (!groupMatched || !SectionMatches() || force) {
        TComboBox list(*this, dlg::MemberPage::Section, kListItems);
        list.SetSel(data_.section.section >= 1 ? data_.section.section : 1);
    }
}

void TMemberPage::OnGroupChange() {
    TComboBox groups(*this, dlg::MemberPage::Group);
    const int chosen = groups.GetSel();
    // The None row and no selection both give group 0. Section 0 asks SetSection for the group's
    // first section, and the data must be set before FillSectionCombo, which lists the group held
    // there.
    data_.SetSection({chosen >= 1 && chosen < groups.GetCount() ? chosen : 0, 0});
    FillSectionCombo();
    TComboBox(*this, dlg::MemberPage::Section).SetSel(data_.section.section >= 1 ? data_.section.section : 1);
    sectionChanged_ = true;
}

void TMemberPage::OnSectionChange() {
    // Choosing the row already shown is no change, so it does not mark the section for writing to
    // the entries.
    if (GroupMatches() && SectionMatches()) return;
    const int chosen = TComboBox(*this, dlg::MemberPage::Section).GetSel();
    data_.SetSection(data_.section.group >= 1 ? SectionRef{data_.section.group, chosen} : SectionRef{});
    sectionChanged_ = true;
}

// Only records which fields were touched; their texts are read and checked in StoreControls.
void TMemberPage::OnEditChange(int id) {
    using namespace dlg::MemberPage;
    switch (id) {
        case Length: lengthChanged_ = true; break;
        case Slope: slopeChanged_ = true; break;
        case Orientation: orientationChanged_ = true; break;
        case Label: labelChanged_ = true; break;
        default: break;
    }
}

void TMemberPage::OnSelChange(int id) {
    if (id == dlg::MemberPage::Group) OnGroupChange();
    else if (id == dlg::MemberPage::Section) OnSectionChange();
}

// Reads and checks every field before it stores any, so a refusal leaves the shared data as it was
// and returns false, which makes OnApply stop before the model is touched.
bool TMemberPage::StoreControls(bool changedRequest) {
    using namespace dlg::MemberPage;
    double length = 0.0, slope = 0.0, orientation = 0.0;
    if (!ReadFiniteField(*this, Length, length) || !ReadFiniteField(*this, Slope, slope) ||
        !ReadFiniteField(*this, Orientation, orientation))
        return false;
    length = LengthFromUser(length);
    // A member of no length would put its two ends on one point.
    if (lengthChanged_ && data_.IsSingleMember() && length < kJointTolerance) {
        WarnById(texts::GeometryEditing::ZeroLength);
        FocusControl(Length, true);
        return false;
    }
    const std::string label = Item(Label).GetText();
    if (!CheckEntryLabel(data_.entry, label)) {
        FocusControl(Label, true);
        return false;
    }
    // Fields left alone keep the model's exact values, not their rounded texts.
    if (lengthChanged_ && data_.IsSingleMember()) {
        data_.SetLength(length);
        // Carries the new length into the copied design record as well, so the design pages do not
        // go on with the old one.
        data_.design.SetLengthByMask(data_.length, false);
    }
    if (slopeChanged_) data_.SetSlope(AngleFromUser(slope));
    if (orientationChanged_) data_.SetOrientation(AngleFromUser(orientation));
    label_ = label;
    if (changedRequest) data_.changed = true;
    return true;
}

// The geometry is written only for a single member, while orientation, section and label go to
// every entry of the loop, each only if it was changed. With a selection set, one new label or
// section is therefore given to all marked entries.
bool TMemberPage::OnApply() {
    if (!StoreControls(false)) return false;
    TFrameModel& model = data_.model;
    int m = 0;
    if (data_.IsSingleMember() && EntryAsMember(model, data_.entry, m)) {
        // The length first, so that a new slope turns the member at its new length.
        if (lengthChanged_) SetMemberLengthAndSlope(model, m, data_.length, MemberGeometry(model, m).Slope());
        // Reads the length back from the model, where the line above may just have changed it; -m
        // is the entry number of the single member m, so member 7 is entry -7.
        if (slopeChanged_) SetMemberLengthAndSlope(model, m, EntryLength(model, -m), data_.slope);
        modelChanged_ = lengthChanged_ || slopeChanged_;
    }
    for (int e = FirstEntry(); IsValidEntry(e); e = NextEntry(e)) {
        if (orientationChanged_ && data_.single) SetEntryOrientation(model, e, data_.orientation);
        if (sectionChanged_) SetEntrySection(model, data_.sections, e, data_.section);
        if (labelChanged_) SetEntryLabel(model, e, label_, true);
    }
    modelChanged_ = modelChanged_ || (orientationChanged_ && data_.single) || sectionChanged_ || labelChanged_;
    return true;
}

// ---- the sheet --------------------------------------------------------------

std::vector<int> DesignPageTemplates(int designCode) {
    constexpr int kAs4100 = 2, kNzs3404 = 3;
    if (designCode == kAs4100) return {565, 566, 554, 553, 556, 567};
    if (designCode == kNzs3404) return {565, 566, 554, 553, 556, 567, 569};
    return {361, 555, 554, 562, 553, 556};
}

TMemberSheet::TMemberSheet(TMemberSheetData& data)
    : TPropertySheet(FormatStrMenuText(
          data.entry > 0 ? texts::PropertyCaptions::DesignMemberTitle : texts::PropertyCaptions::MemberTitle,
          EntryTitleText(data.entry))),
      data_(data),
      memberPage_(data) {}

void TMemberSheet::AddPages(const TMemberSheetSetup& setup) {
    AddPage(&memberPage_);
    // A single member has no design pages, and neither has a sheet whose setup supplies no
    // function to make them.
    if (data_.entry <= 0 || !setup.designPages) return;
    for (int templateId : DesignPageTemplates(setup.designCode)) {
        std::unique_ptr<TMemberSheetPage> page = setup.designPages(templateId, data_);
        // A template for which no page is made is left out and the later ones still follow.
        if (!page) continue;
        // The sheet is given a plain pointer, so it must be taken before the move empties `page`.
        // designPages_ then owns the page and keeps it alive; the move does not change the page's
        // address.
        AddPage(page.get());
        designPages_.push_back(std::move(page));
    }
}

bool RunMemberPropertySheet(TFrameModel& model, const TSectionLibrary& sections, const TNumericsFormat& numbers,
                            int entry, const TMemberSheetSetup& setup) {
    // An entry the model does not list gives false without a sheet being shown.
    if (EntryPosition(model, entry) == 0) return false;
    // Declared before the sheet and so destroyed after it, as the sheet's pages work on this one
    // object until they are gone.
    TMemberSheetData data(model, sections, entry, numbers);
    TMemberSheet sheet(data);
    sheet.AddPages(setup);
    return sheet.RunModal();
}

}  // namespace bw
