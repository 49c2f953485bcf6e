/*
 * Keeps a short list of distinct section pairs in a deque, newest at the front. Push is the one
 * way in, so Rebuild gets its order and its freedom from duplicates by pushing the members'
 * sections one after another. Purge filters the same deque.
 */
#include "tools/sections/RecentSections.h"

#include <algorithm>

#include "model/queries/MemberSections.h"
#include "model/records/FrameModel.h"
#include "sections/SectionLibrary.h"

namespace bw {

namespace {
bool SameRef(const SectionRef& a, const SectionRef& b) { return a.group == b.group && a.section == b.section; }
}  // namespace

bool TRecentSections::Push(SectionRef ref) {
    if (ref.group < 1 || ref.section < 1) return false;
    if (!pairs_.empty() && SameRef(pairs_.front(), ref)) return false;
    pairs_.erase(std::remove_if(pairs_.begin(), pairs_.end(), [&](const SectionRef& p) { return SameRef(p, ref); }),
                 pairs_.end());
    // The earlier copy is already out here, so pushing again one of ten held pairs leaves nine and
    // costs no other pair its place.
    if (Count() >= kCapacity) pairs_.pop_back();
    pairs_.push_front(ref);
    return true;
}

void TRecentSections::Rebuild(const TFrameModel& model) {
    Clear();
    for (int m = 1; m <= model.Members.Count() && Count() < kCapacity; ++m) {
        SectionRef ref;
        if (GetMemberSectionRef(model, m, ref)) Push(ref);
    }
}

void TRecentSections::Purge(const TSectionLibrary& library) {
    pairs_.erase(std::remove_if(pairs_.begin(), pairs_.end(),
                                [&](const SectionRef& p) { return !library.IsValidSection(p.group, p.section); }),
                 pairs_.end());
}

}  // namespace bw
