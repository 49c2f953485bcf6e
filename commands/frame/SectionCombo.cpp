/*
 * Fills the section list, interprets a picked item and assigns a recent section. The functions
 * share one numbering from 1: the recent sections, then the selection's own section if it was
 * added, then the library item. SectionComboChoiceAt must therefore follow any change to the order
 * in FillSectionCombo. Pushing a section can reorder the recent list, so a list filled before an
 * assignment may no longer match it.
 */
#include "commands/frame/SectionCombo.h"

#include "core/strings/StringLists.h"
#include "dialogs/EditSelection.h"
#include "model/queries/MemberSections.h"
#include "model/records/FrameModel.h"
#include "model/records/ModelSelection.h"
#include "resources/StringIds.h"
#include "results/ResultsStore.h"
#include "sections/SectionQueries.h"
#include "document/ModelDocument.h"
#include "tools/sections/RecentSections.h"

namespace bw {

namespace {

bool SameSection(const SectionRef& a, const SectionRef& b) { return a.group == b.group && a.section == b.section; }
bool IsSection(const SectionRef& ref) { return ref.group >= 1 && ref.section > 0; }
}  // namespace

SectionRef CommonSectionOfSelection(const TFrameModel& model) {
    // A SectionRef left as made stands for no common section, both for an empty selection and for
    // a mixed one.
    SectionRef common;
    bool first = true;
    for (int m = 1; m <= model.Members.Count(); ++m) {
        if (!TModelSelection(model).IsMemberInSet(m, kFrameSet)) continue;
        SectionRef ref;
        GetMemberSectionRef(model, m, ref);
        if (first) {
            common = ref;
            first = false;
        } else if (!SameSection(ref, common)) {
            return {};
        }
    }
    return common;
}

TSectionComboFill FillSectionCombo(const TFrameModel& model, const TSectionLibrary& sections,
                                   TRecentSections& recent) {
    // Purging comes first because the item positions below have to match the positions in the
    // recent list.
    recent.Purge(sections);
    TSectionComboFill fill;
    if (FrameCount(model.Members.SetCounts) == 0) return fill;
    fill.filled = true;
    const SectionRef common = CommonSectionOfSelection(model);
    for (int i = 1; i <= recent.Count(); ++i) {
        fill.items.push_back(SectionName(sections, recent.At(i)));
        if (!fill.listed && SameSection(recent.At(i), common)) {
            fill.listed = true;
            fill.selected = i;
        }
    }
    if (!fill.listed && IsSection(common)) {
        fill.items.push_back(SectionName(sections, common));
        fill.appended = true;
        // The size after the push is the new item's number counted from 1: with three recent
        // sections the extra item is 4, and the library item then becomes 5.
        fill.selected = int(fill.items.size());
    }
    fill.items.push_back(GetStrMenuText(texts::LibraryNames::SectionsLibrary) + "...");
    return fill;
}

TSectionComboChoice SectionComboChoiceAt(int index, int recentCount, bool appended) {
    if (index >= 1 && index <= recentCount) return TSectionComboChoice::RecentSection;
    if (appended && index == recentCount + 1) return TSectionComboChoice::OwnSection;
    // With three recent sections the library is item 5 when the own section was added and item 4
    // when it was not.
    if (index == recentCount + (appended ? 2 : 1)) return TSectionComboChoice::SectionsLibrary;
    return TSectionComboChoice::None;
}

bool AssignRecentSection(TModelDocument& document, int k) {
    TRecentSections& recent = document.RecentSections();
    TFrameModel& model = document.Model();
    if (k < 1 || k > recent.Count() || FrameCount(model.Members.SetCounts) == 0 || document.Steps().Count() > 0)
        return false;
    // Copied out before the push below, after which position k may hold another section.
    const SectionRef ref = recent.At(k);
    // An edit like any other: undoable, and the results of the old sections go.
    TModelDocument::TEditStep step(document, texts::General::SectionType);
    bool changed = false;
    for (int m = 1; m <= model.Members.Count(); ++m) {
        if (!TModelSelection(model).IsMemberInSet(m, kFrameSet)) continue;
        SectionRef old;
        GetMemberSectionRef(model, m, old);
        // Members that already have the section are passed over, so picking the section they all
        // share leaves no undo step and keeps the results.
        if (SameSection(old, ref)) continue;
        model.SetMemberSection(document.Sections(), m, ref, true);
        changed = true;
    }
    // Comes before the test for a change, so the pick counts as recently used even when no member
    // needed it.
    recent.Push(ref);
    if (!changed) {
        step.Cancel(false);
        return false;
    }
    document.DiscardResults(ResultFamily::All, 0);
    document.MarkChanged(Change::Attributes);
    return true;
}

}  // namespace bw
