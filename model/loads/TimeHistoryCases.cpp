/*
 * Keeps the list of time-history cases with their joint loads and excitations, and stores it in
 * the model file. Loads and excitations name a series by id, name and number; LinkSeries refreshes
 * name and number from the open load library by the id. In the file they hold only an item number
 * into a table of distinct series, which Write collects while it writes the cases and puts behind
 * them. Read therefore gathers the item numbers first, resolves them once the table is read, and
 * changes the list only at the end. Failed allocations leave codes that ErrorSum and TakeErrors
 * add up.
 */
#include "model/loads/TimeHistoryCases.h"

#include <cmath>
#include <map>
#include <new>
#include <vector>

#include "core/files/BinaryDataFile.h"
#include "model/loads/LoadLibrary.h"
#include "model/loads/TimeSeries.h"
#include "model/merge/ModelMerge.h"
#include "model/records/FrameModel.h"
#include "model/records/Renumbering.h"

namespace bw {

namespace {

constexpr int32_t kBodyVersion = 1;
// The sizes follow from the fields in Write, with 4 bytes to a long or float and 2 to a short. A
// case takes 72 bytes up to Frequency2, 3 * 20 for the excitations and 20 for the load count and
// zeros, together 152. A load takes 4 + 2 + 4 + 4 = 14 and a series item 32 + 4 + 4 + 8 = 48. A
// change of the stored form must change these too, since Read checks its counts with them.
constexpr uint32_t kCaseRecordBytes = 152;
constexpr uint32_t kLoadRecordBytes = 14;
constexpr uint32_t kSeriesItemBytes = 48;

// The series items of the stored form: every distinct series (by identity, then name)
// that a load or excitation names, numbered from 1.
class TSeriesItems {
public:
    int Number(const TSeriesRef& s) {
        // A reference that names no series gets 0, which Read turns back into an empty reference.
        if (s.Id == 0 && s.Name.empty() && s.Number == 0) return 0;
        // The library number is not part of the key: references that differ only in it share one
        // item, which keeps the number of the first. Numbering series A, B and A again gives 1, 2
        // and 1.
        const auto key = std::make_pair(s.Id, s.Name);
        auto it = numbers_.find(key);
        if (it != numbers_.end()) return it->second;
        items_.push_back(s);
        const int n = static_cast<int>(items_.size());
        numbers_.emplace(key, n);
        return n;
    }
    const std::vector<TSeriesRef>& Items() const { return items_; }

private:
    std::map<std::pair<int32_t, std::string>, int> numbers_;
    std::vector<TSeriesRef> items_;
};

bool ValidKind(int32_t kind) { return kind == TimeHistoryKind::Dynamic || kind == TimeHistoryKind::Seismic; }

}  // namespace

int TTimeHistoryCase::AddJointLoad(int& index, int32_t joint, int direction, double factor, const TSeriesRef& series) {
    TTimeHistoryLoad load;
    load.Joint = joint;
    load.Direction = static_cast<int16_t>(direction);
    load.Factor = factor;
    load.SetSeries(series);
    // The index stays 0 when the load could not be added; the code is also kept in ErrorCode for a
    // later ErrorSum.
    index = 0;
    if (!Loads.Add(load)) return ErrorCode = kErrorOutOfMemory;
    index = Loads.Count();
    return 0;
}

int TTimeHistoryCase::AddJointLoadCopy(int32_t joint, const TTimeHistoryLoad& load) {
    TTimeHistoryLoad copy = load;
    copy.Joint = joint;
    if (!Loads.Add(copy)) return ErrorCode = kErrorOutOfMemory;
    return 0;
}

bool TTimeHistoryCase::RemoveJointLoads(int32_t joint) {
    bool removed = false;
    // Runs from the end, so that a removal does not shift loads that are still to be looked at.
    for (int i = Loads.Count(); i >= 1; --i) {
        if (Loads.At(i).Joint != joint) continue;
        Loads.RemoveAt(i, 1);
        removed = true;
    }
    return removed;
}

// Loads and ErrorCode are not copied; CopySelected relies on this and adds the loads itself. A new
// setting of the case must be added here as well.
void TTimeHistoryCase::CopySettings(const TTimeHistoryCase& o) {
    Name = o.Name;
    Kind = o.Kind;
    Activity = o.Activity;
    TimeStep = o.TimeStep;
    StepCount = o.StepCount;
    DampingEntry = o.DampingEntry;
    RayleighAlpha = o.RayleighAlpha;
    RayleighBeta = o.RayleighBeta;
    DampingRatio = o.DampingRatio;
    Frequency1 = o.Frequency1;
    Frequency2 = o.Frequency2;
    Excitations = o.Excitations;
}

bool TTimeHistoryCaseList::RemoveJoint(int32_t j) {
    bool changed = false;
    // The call stands left of the ||, so it runs for every case; with `changed` first, the cases
    // after the first hit would keep old joint numbers.
    for (int c = 1; c <= Count(); ++c)
        changed = RemoveAndRenumber(Case(c).Loads, j, [](TTimeHistoryLoad& l) -> int32_t& { return l.Joint; }) ||
                  changed;
    return changed;
}

int TTimeHistoryCaseList::AddCase(int kind, int& number) {
    number = 0;
    // A full list gives 1 and failed memory kErrorOutOfMemory; number is 0 in both cases.
    if (!CanAddCase()) return 1;
    if (!SetCount(Count() + 1)) return kErrorOutOfMemory;
    number = Count();
    TTimeHistoryCase& c = Case(number);
    // An unknown kind becomes a dynamic case, so the list keeps to the two kinds that Read
    // accepts.
    c.Kind = ValidKind(kind) ? kind : TimeHistoryKind::Dynamic;
    // A seismic case starts with its first excitation in use, along the first axis.
    if (c.Kind == TimeHistoryKind::Seismic) {
        c.Excitations[0].InUse = 1;
        c.Excitations[0].Direction = {1.0, 0.0, 0.0};
    }
    Modified = 1;
    return 0;
}

void TTimeHistoryCaseList::DeleteCase(int n) {
    if (n < 1 || n > Count()) return;
    Cases.RemoveAt(n, 1);
    Modified = 1;
}

// Copies the identity of the series into the reference; the id is what LinkSeries later searches
// by.
int TTimeHistoryCaseList::UseSeries(TSeriesRef& ref, const TTimeSeries& series, int number) {
    ref.Name = series.Name;
    ref.Number = number;
    ref.Id = series.Id;
    return 0;
}

bool TTimeHistoryCaseList::LinkSeries(const TLoadLibrary& library, bool removeMissing) {
    // Without an open library the result is false, even for a list that names no series.
    const bool open = library.Loaded != 0 && library.GroupCount() > 0;
    bool all = open;
    auto link = [&](auto& holder) {
        // The number is a position in the library's table and means nothing without one. Id and
        // name stay, so a later call can link again.
        if (!open) {
            holder.SeriesNumber = 0;
            return true;
        }
        std::string name;
        // The name is taken over from the library, so a series that was renamed there is followed
        // by its id.
        const int n = library.FirstTable().FindSeriesById(holder.SeriesId, name);
        holder.SeriesNumber = n;
        if (n != 0) {
            holder.SeriesName = name;
            return true;
        }
        all = false;
        return false;
    };
    for (int c = Count(); c >= 1; --c) {
        TTimeHistoryCase& thc = Case(c);
        // Runs backwards because a load whose series is missing may be removed on the way.
        for (int i = thc.Loads.Count(); i >= 1; --i) {
            if (!link(thc.Loads.At(i)) && open && removeMissing) thc.Loads.RemoveAt(i, 1);
        }
        for (int e = 2; e >= 0; --e) {
            TExcitation& x = thc.Excitations[e];
            // An excitation is never removed, since each case has a fixed three; a missing series
            // only gets number 0. Unused ones without a series are skipped, so they do not turn
            // the result false.
            if (x.InUse > 0 || x.SeriesId != 0) link(x);
        }
    }
    return all;
}

// Compares only the number of cases and their kinds in order; names, settings and loads may
// differ.
bool TTimeHistoryCaseList::SameLayout(const TTimeHistoryCaseList& other) const {
    if (Count() != other.Count()) return false;
    for (int c = 1; c <= Count(); ++c)
        if (Case(c).Kind != other.Case(c).Kind) return false;
    return true;
}

int TTimeHistoryCaseList::CopySelected(TFrameModel& target, const TMergeOptions& options,
                                       const TIntList& jointMap) const {
    TTimeHistoryCaseList& to = target.TimeHistoryCases;
    // A target with only some of its cases is not left behind: each failure empties its list and
    // gives 0.
    auto fail = [&] {
        to.Reset();
        return 0;
    };
    if (!to.SetCount(Count())) return fail();
    for (int c = 1; c <= Count(); ++c) {
        const TTimeHistoryCase& from = Case(c);
        TTimeHistoryCase& into = to.Case(c);
        into.CopySettings(from);
        into.Loads.SetSize(0);
        // The case itself is copied all the same, so the case numbers in the target match those
        // here even when no loads come along.
        if (from.Kind != TimeHistoryKind::Dynamic || !options.JointLoads) continue;
        for (const TTimeHistoryLoad& l : from.Loads) {
            int32_t joint = l.Joint;
            // An empty map keeps the joint numbers. Otherwise the entry at the old number is the
            // new one, and 0 means not copied: with the map 0, 1 a load on joint 2 moves to joint
            // 1, while loads on joints 1 and 3 are dropped.
            if (jointMap.Count() > 0) {
                joint = l.Joint >= 1 && l.Joint <= jointMap.Count() ? jointMap.At(l.Joint) : 0;
                if (joint == 0) continue;
            }
            if (into.AddJointLoadCopy(joint, l) != 0) return fail();
        }
    }
    return 1;
}

void TTimeHistoryCaseList::Assign(const TTimeHistoryCaseList& other) {
    // Reset would empty the source too if a list were assigned to itself.
    if (this == &other) return;
    Reset();
    int mark = 0;
    if (!SetCount(other.Count())) {
        mark = kErrorOutOfMemory;
    } else {
        // Copying names and loads may run out of memory; the list is then emptied rather than left
        // half copied.
        try {
            for (int c = 1; c <= Count(); ++c) Case(c) = other.Case(c);
        } catch (const std::bad_alloc&) {
            Reset();
            mark = kErrorOutOfMemory;
        }
    }
    // The array's error is moved into the list's own code and then cleared, so that ErrorSum does
    // not count it twice.
    ErrorCode = mark + Cases.ErrorCode();
    Cases.ClearErrorCode();
    Modified = other.Modified;
}

void TTimeHistoryCaseList::Write(TBinaryDataFile& file, int& error) const {
    if (error != 0) return;
    TSeriesItems items;
    file.WriteLong(kBodyVersion);
    file.WriteLong(Count());
    // Read skips the same ten longs; the reserved counts must be changed on both sides together.
    file.WriteZeroLongs(10);
    for (int c = 1; c <= Count(); ++c) {
        const TTimeHistoryCase& thc = Case(c);
        file.WriteText32(thc.Name);
        file.WriteLong(thc.Kind);
        file.WriteLong(thc.Activity);
        file.WriteFloat(thc.TimeStep);
        file.WriteLong(thc.StepCount);
        file.WriteLong(thc.DampingEntry);
        file.WriteFloat(thc.RayleighAlpha);
        file.WriteFloat(thc.RayleighBeta);
        file.WriteFloat(thc.DampingRatio);
        file.WriteFloat(thc.Frequency1);
        file.WriteFloat(thc.Frequency2);
        for (const TExcitation& x : thc.Excitations) {
            file.WriteLong(x.InUse);
            for (double d : x.Direction) file.WriteFloat(d);
            // Number enters a series on first sight, so the table is complete only after the last
            // load is written and has to follow the cases.
            file.WriteLong(items.Number(x.Series()));
        }
        file.WriteLong(thc.Loads.Count());
        file.WriteZeroLongs(4);
        for (const TTimeHistoryLoad& l : thc.Loads) {
            file.WriteLong(l.Joint);
            file.WriteShort(l.Direction);
            file.WriteFloat(l.Factor);
            file.WriteLong(items.Number(l.Series()));
        }
    }
    file.WriteLong(static_cast<int32_t>(items.Items().size()));
    for (const TSeriesRef& s : items.Items()) {
        file.WriteText32(s.Name);
        file.WriteLong(s.Number);
        file.WriteLong(s.Id);
        file.WriteZeroLongs(2);
    }
    error = file.GetFirstError();
}

void TTimeHistoryCaseList::Read(TBinaryDataFile& file, int& error) {
    if (error != 0) return;
    // Keeps an error that is already set, then prefers the file's own one; InvalidParameter marks
    // a file that could be read but holds values out of range.
    auto bad = [&] {
        if (error == 0) error = file.GetFirstError() != 0 ? file.GetFirstError() : FileError::InvalidParameter;
    };
    int32_t version = 0, count = 0;
    file.ReadLong(version);
    file.ReadLong(count);
    file.SkipLongs(10);
    // The count is checked against the bytes left before memory is taken for it: 3 cases need at
    // least 456.
    if (file.GetFirstError() != 0 || version != kBodyVersion || count < 0 || count > kMaxTimeHistoryCases ||
        !file.CanRead(uint64_t(count) * kCaseRecordBytes)) {
        return bad();
    }
    // Series item numbers of excitations and loads, resolved once the items are read.
    std::vector<TTimeHistoryCase> cases;
    std::vector<std::array<int32_t, 3>> excitationItems(count);
    std::vector<std::vector<int32_t>> loadItems(count);
    try {
        cases.resize(count);
        for (int c = 0; c < count; ++c) {
            TTimeHistoryCase& thc = cases[c];
            int32_t loads = 0;
            file.ReadText32(thc.Name);
            file.ReadLong(thc.Kind);
            file.ReadLong(thc.Activity);
            file.ReadFloat(thc.TimeStep);
            file.ReadLong(thc.StepCount);
            file.ReadLong(thc.DampingEntry);
            file.ReadFloat(thc.RayleighAlpha);
            file.ReadFloat(thc.RayleighBeta);
            file.ReadFloat(thc.DampingRatio);
            file.ReadFloat(thc.Frequency1);
            file.ReadFloat(thc.Frequency2);
            for (int e = 0; e < 3; ++e) {
                TExcitation& x = thc.Excitations[e];
                file.ReadLong(x.InUse);
                for (double& d : x.Direction) file.ReadFloat(d);
                file.ReadLong(excitationItems[c][e]);
            }
            file.ReadLong(loads);
            file.SkipLongs(4);
            // The load count gets the same check, 14 bytes each, before SetSize and resize rely on
            // it.
            if (file.GetFirstError() != 0 || !ValidKind(thc.Kind) || thc.StepCount < 0 || loads < 0 ||
                !file.CanRead(uint64_t(loads) * kLoadRecordBytes)) {
                return bad();
            }
            if (!thc.Loads.SetSize(loads)) {
                error = kErrorOutOfMemory;
                return;
            }
            loadItems[c].resize(loads);
            for (int i = 1; i <= loads; ++i) {
                TTimeHistoryLoad& l = thc.Loads.At(i);
                file.ReadLong(l.Joint);
                file.ReadShort(l.Direction);
                file.ReadFloat(l.Factor);
                file.ReadLong(loadItems[c][i - 1]);
                // Only positive directions are accepted here. A read error inside this loop is
                // caught by the check after the item count.
                if (l.Direction < 1 || l.Direction > 6) return bad();
            }
        }
        int32_t itemCount = 0;
        file.ReadLong(itemCount);
        if (file.GetFirstError() != 0 || itemCount < 0 || !file.CanRead(uint64_t(itemCount) * kSeriesItemBytes))
            return bad();
        std::vector<TSeriesRef> items(itemCount);
        for (TSeriesRef& s : items) {
            file.ReadText32(s.Name);
            file.ReadLong(s.Number);
            file.ReadLong(s.Id);
            file.SkipLongs(2);
        }
        if (file.GetFirstError() != 0) return bad();
        // Item numbers count from 1, so item 2 is items[1], and 0 gives an empty reference. A
        // number beyond the table makes the whole read fail.
        auto resolve = [&](int32_t item, auto& holder) {
            if (item < 0 || item > itemCount) return false;
            holder.SetSeries(item == 0 ? TSeriesRef{} : items[item - 1]);
            return true;
        };
        for (int c = 0; c < count; ++c) {
            for (int e = 0; e < 3; ++e)
                if (!resolve(excitationItems[c][e], cases[c].Excitations[e])) return bad();
            for (int i = 1; i <= cases[c].Loads.Count(); ++i)
                if (!resolve(loadItems[c][i - 1], cases[c].Loads.At(i))) return bad();
        }
        // The list is touched for the first time here; the checks above worked on local data, so a
        // damaged body leaves the cases as they were.
        if (!SetCount(count)) {
            error = kErrorOutOfMemory;
            return;
        }
        // The cases are moved, not copied, from the zero-based vector to the list that counts from
        // 1.
        for (int c = 0; c < count; ++c) Case(c + 1) = std::move(cases[c]);
    } catch (const std::bad_alloc&) {
        error = kErrorOutOfMemory;
    }
}

// Adds the codes of the list, its array, the cases and their loads and clears none. After several
// failures the sum is no single error code.
int TTimeHistoryCaseList::ErrorSum() const {
    int sum = ErrorCode + Cases.ErrorCode() + Cases.Items.ErrorCode();
    for (int c = 1; c <= Count(); ++c) sum += Case(c).Loads.ErrorCode() + Case(c).ErrorCode;
    return sum;
}

// Adds the same codes as ErrorSum but clears them on the way, so that a failure is not counted
// again by the next call.
int TTimeHistoryCaseList::TakeErrors() {
    int sum = ErrorCode + Cases.ErrorCode() + Cases.Items.TakeErrorCode();
    ErrorCode = 0;
    Cases.ClearErrorCode();
    for (int c = 1; c <= Count(); ++c) {
        sum += Case(c).Loads.TakeErrorCode() + Case(c).ErrorCode;
        Case(c).ErrorCode = 0;
    }
    return sum;
}

}  // namespace bw
