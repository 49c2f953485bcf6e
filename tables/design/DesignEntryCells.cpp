/*
 * Reduces an entry's members to one show state through the caller's memberShow, and resolves the
 * entry's section through the library before any name of it is read.
 */
#include "tables/design/DesignEntryCells.h"

#include "model/design/DesignEntries.h"
#include "model/queries/DesignEntryQueries.h"
#include "model/records/FrameModel.h"
#include "sections/SectionLibrary.h"
#include "sections/SectionQueries.h"
#include "tables/grid/CellData.h"

namespace bw {

TRecordShow DesignEntryShow(const TFrameModel& model, int k, const std::function<TRecordShow(int)>& memberShow) {
    const TIntList members = EntryMemberNumbers(model, EntryIdAt(model, k));
    // An entry without members starts with all false and comes out Hidden, not Normal. One Normal
    // and one Hidden member leave any true and all false, hence Dimmed.
    bool any = false, all = members.Count() > 0;
    for (int i = 1; i <= members.Count(); ++i) {
        const TRecordShow show = memberShow(members.At(i));
        any = any || show != TRecordShow::Hidden;
        all = all && show == TRecordShow::Normal;
    }
    return all ? TRecordShow::Normal : any ? TRecordShow::Dimmed : TRecordShow::Hidden;
}

std::string EntrySectionName(const TFrameModel& model, const TSectionLibrary& sections, int k) {
    const SectionRef ref = TDesignEntries(model).Section(k);
    return sections.IsValidSection(ref.group, ref.section) ? SectionName(sections, ref) : std::string();
}

bool AddEntrySectionGroup(const TFrameModel& model, const TSectionLibrary& sections, int k, TChoiceList& list) {
    const SectionRef ref = TDesignEntries(model).Section(k);
    // The group number fetches the group below, so an entry without a valid section must leave
    // here.
    if (!sections.IsValidSection(ref.group, ref.section)) return false;
    const int count = sections.GetGroup(ref.group).SectionCount();
    for (int s = 1; s <= count; ++s) list.Add(SectionName(sections, {ref.group, s}));
    return true;
}

}  // namespace bw
