#include "model/records/RecordList.h"

#include "core/files/BinaryDataFile.h"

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

bool TIntList::Read(TBinaryDataFile& file) {
    int32_t n = 0;
    if (file.ReadLong(n) != 0) return false;
    if (n <= 0) return false;
    return ReadElements(file, n);
}

bool TIntList::ReadElements(TBinaryDataFile& file, int n) {
    if (n <= 0) return false;
    // A count the file cannot hold is a damaged file, not a reason to allocate.
    if (!file.CanRead(uint64_t{4} * static_cast<uint32_t>(n))) {
        file.SetError(FileError::EndOfFile);
        return false;
    }
    if (!ResizeWithStep(n, true)) {
        file.SetError(kErrorOutOfMemory);
        return false;
    }
    for (int32_t& e : *this)
        if (file.ReadLong(e) != 0) break;
    return file.GetFirstError() == 0;
}

bool TIntList::Write(TBinaryDataFile& file) const {
    file.WriteLong(static_cast<int32_t>(Count()));
    for (const int32_t e : *this)
        if (file.WriteLong(e) != 0) break;
    return file.GetFirstError() == 0;
}

}  // namespace bw
