#include "model/records/RecordList.h"

namespace bw {

bool TIntList::Find(int start, int32_t v, int& position) const {
    for (int p = start < 1 ? 1 : start; p <= Count(); ++p) {
        if (At(p) == v) {
            position = p;
            return true;
        }
    }
    position = 0;
    return false;
}

bool TIntList::RemoveNumber(int32_t v, bool renumber) {
    int p = 0;
    const bool found = Find(1, v, p);
    if (found) RemoveAt(p, 1);
    if (renumber)
        for (int32_t& e : *this)
            if (e > v) --e;
    return found;
}

bool TIntList::Renumber(const TIntList& map, bool drop) {
    bool any = false;
    for (int p = Count(); p >= 1; --p) {
        const int32_t e = At(p);
        if (e < 1 || e > map.Count()) continue;
        any = true;
        if (!drop || map.At(e) != 0)
            At(p) = map.At(e);
        else
            RemoveAt(p, 1);
    }
    return any;
}

}  // namespace bw
