#include "model/design/DesignMembers.h"

namespace bw {

namespace {

// Whether losing the member at position p breaks the chain.
bool LossBreaksChain(const TIntList& chain, int p) {
    return chain.Count() <= 2 || (p > 1 && p < chain.Count());
}

}  // namespace

void TDesignMemberList::DeleteMember(int32_t m) {
    for (int d = Count(); d >= 1; --d) {
        const TIntList& chain = At(d).MemberNumbers;
        int p = 0;
        if (chain.Find(1, m, p) && LossBreaksChain(chain, p)) RemoveAt(d, 1);
    }
    ForwardDeleteMember(m);
}

bool TDesignMemberList::RenumberMembers(const TIntList& map, bool drop) {
    bool changed = false;
    if (drop) {
        for (int d = Count(); d >= 1; --d) {
            const TIntList& chain = At(d).MemberNumbers;
            for (int p = 1; p <= chain.Count(); ++p) {
                const int32_t e = chain.At(p);
                if (e >= 1 && e <= map.Count() && map.At(e) == 0 && LossBreaksChain(chain, p)) {
                    RemoveAt(d, 1);
                    changed = true;
                    break;
                }
            }
        }
    }
    for (TDesignMember& member : *this) {
        TIntList& chain = member.MemberNumbers;
        for (int p = chain.Count(); p >= 1; --p) {
            const int32_t e = chain.At(p);
            if (e < 1 || e > map.Count()) continue;
            if (drop && map.At(e) == 0) {
                chain.RemoveAt(p, 1);
                changed = true;
            } else if (chain.At(p) != map.At(e)) {
                chain.At(p) = map.At(e);
                changed = true;
            }
        }
    }
    return changed;
}

}  // namespace bw
