/*
 * Renumbers joints and members by their position along three axes taken in priority order.
 * SortPlaces swaps the model's records in place and returns order[new] = old, by which the stored
 * result rows are moved; InverseOf turns that into table[old] = new, through which references held
 * elsewhere in the model are passed. Joints are done before members, and running out of memory on
 * the way ends in a false return.
 */
#include "tools/generate/Renumber.h"

#include <cmath>
#include <functional>
#include <new>
#include <utility>
#include <vector>

#include "model/queries/MemberEnds.h"
#include "model/records/FrameModel.h"
#include "platform/BusyInput.h"
#include "results/ResultsStore.h"

namespace bw {

namespace {

// Axes are coded 1 for x and 2 for y; other values mean z.
double Coordinate(const TPoint3D& p, int axis) { return axis == 1 ? p.x : axis == 2 ? p.y : p.z; }

// A Hoare partition sort over positions first..last (1-based) with a copied pivot: it
// ends whatever the comparison does with near-equal points, which std::sort does not
// promise for a tolerance that is no strict weak order. `swap` exchanges two places.
void PartitionSort(int first, int last, const std::function<TPoint3D(int)>& position,
                   const std::function<void(int, int)>& swap, const std::array<int, 3>& axes) {
    // An empty range or a single place ends at once, so models with no records or one need no
    // special case.
    while (first < last) {
        // A copy, because the swaps below may move the record it came from.
        const TPoint3D pivot = position((first + last) / 2);
        // Once for each partition, so waiting input is handled during a long sort without a call
        // at each comparison.
        plat::CurrentBusyPump().Pump();
        int i = first, j = last;
        while (i <= j) {
            while (ComparePositions(position(i), pivot, axes) < 0) ++i;
            while (ComparePositions(position(j), pivot, axes) > 0) --j;
            if (i <= j) {
                // Also reached with i == j, so `swap` must accept the same place twice. Places
                // equal to the pivot are exchanged too, so records at equal positions may change
                // their relative order.
                swap(i, j);
                ++i;
                --j;
            }
        }
        // The smaller side by recursion, the larger by the loop: the stack stays shallow.
        if (j - first < last - i) {
            if (first < j) PartitionSort(first, j, position, swap, axes);
            first = i;
        } else {
            if (i < last) PartitionSort(i, last, position, swap, axes);
            last = j;
        }
    }
}

// Rows of `width` values: row n (from 1) takes the old row order[n].
void PermuteRows(std::vector<float>& values, int width, const std::vector<int>& order) {
    // order[0] is unused, so there is one row fewer than entries.
    const std::size_t rows = order.size() - 1;
    // An array too short for all rows, such as an empty one, is left as it is.
    if (values.size() < rows * std::size_t(width)) return;
    // The old rows are copied first, as writing in place would overwrite rows still to be read.
    // With width 6 and order[1] = 3, values 0 to 5 take the old values 12 to 17.
    const std::vector<float> old(values.begin(), values.begin() + std::ptrdiff_t(rows * std::size_t(width)));
    for (std::size_t n = 1; n <= rows; ++n)
        for (int k = 0; k < width; ++k)
            values[(n - 1) * std::size_t(width) + std::size_t(k)] = old[std::size_t(order[n] - 1) * std::size_t(width) + std::size_t(k)];
}

void PermuteRows(std::vector<double>& values, int width, const std::vector<int>& order) {
    const std::size_t rows = order.size() - 1;
    if (values.size() < rows * std::size_t(width)) return;
    const std::vector<double> old(values);
    for (std::size_t n = 1; n <= rows; ++n)
        for (int k = 0; k < width; ++k)
            values[(n - 1) * std::size_t(width) + std::size_t(k)] = old[std::size_t(order[n] - 1) * std::size_t(width) + std::size_t(k)];
}

// The families whose rows follow their joints and members; time history is dropped.
constexpr int kReorderedFamilies[] = {ResultFamily::Static, ResultFamily::Nonlinear, ResultFamily::Modes};

void ReorderJointResults(TResultsStore& results, const std::vector<int>& order) {
    for (int family : kReorderedFamilies) {
        if (!results.IsFamilyPresent(family)) continue;
        for (TResultSlot& slot : results.Family(family).slots) {
            PermuteRows(slot.displacements, 6, order);
            PermuteRows(slot.reactions, 6, order);
        }
    }
    // These displacements are kept outside the families' slots and need the same reordering.
    for (std::vector<double>& d : results.nonlinearDisplacements) PermuteRows(d, 6, order);
}

void ReorderMemberResults(TResultsStore& results, const std::vector<int>& order) {
    for (int family : kReorderedFamilies) {
        if (!results.IsFamilyPresent(family)) continue;
        for (TResultSlot& slot : results.Family(family).slots) {
            PermuteRows(slot.memberActions, 12, order);
            PermuteRows(slot.memberShapes, 16, order);
        }
    }
}

// table[old] = new, as the model's renumbering services take it.
TIntList InverseOf(const std::vector<int>& order) {
    // An order of 3, 1, 2 gives table[3] = 1, table[1] = 2 and table[2] = 3.
    TIntList table;
    // Thrown so that a failed SetSize takes the same way out as a failed vector: the catch in
    // RenumberJointsAndMembers.
    if (!table.SetSize(int(order.size()) - 1)) throw std::bad_alloc();
    for (int n = 1; n < int(order.size()); ++n) table.At(order[std::size_t(n)]) = n;
    return table;
}

void RemapJointReferences(TFrameModel& model, const TIntList& table) {
    // Numbers outside the table, such as 0, stay unchanged. Each reference may pass through only
    // once: a second pass would take a new number for an old one.
    auto map = [&table](int32_t& j) {
        if (j >= 1 && j <= table.Count()) j = table.At(j);
    };
    for (TMember& m : model.Members)
        for (int32_t& j : m.EndJoints) map(j);
    for (TSpringMember& s : model.SpringMembers)
        for (int32_t& j : s.EndJoints) map(j);
    model.LoadCases.RenumberJointLoads(table);
    for (int c = 1; c <= model.TimeHistoryCases.Count(); ++c)
        for (TTimeHistoryLoad& load : model.TimeHistoryCases.Case(c).Loads) map(load.Joint);
    for (TJointMass& r : model.Masses) map(r.Joint);
    for (TJointSpring& r : model.Springs) map(r.Joint);
    for (TJointSupport& r : model.Supports) map(r.Joint);
    model.LinkGroups.RenumberJoints(table, false);
}

bool RemapMemberReferences(TFrameModel& model, const TIntList& table, const std::vector<int>& order) {
    // Joints list their members by number, so these lists have to follow the members' new numbers.
    for (TJoint& j : model.Joints)
        for (int i = 0; i < j.ConnectedMembers.Count; ++i) {
            int32_t& m = j.ConnectedMembers.Values[std::size_t(i)];
            if (m >= 1 && m <= table.Count()) m = table.At(m);
        }
    model.DesignMembers.RenumberMembers(table, false);
    model.Groups.RenumberMembers(table, false);
    model.LoadCases.RenumberMemberLoads(table);
    // The slots are held by member place, so the values themselves move. The copy counts from 0
    // and the list from 1, hence the - 1.
    if (model.DesignDataOn == 1 && model.DesignData.Slots.Count() >= table.Count()) {
        TIntList& slots = model.DesignData.Slots;
        const std::vector<int32_t> old(slots.begin(), slots.end());
        for (int n = 1; n < int(order.size()); ++n) slots.At(n) = old[std::size_t(order[std::size_t(n)] - 1)];
    }
    // The links and then the design entries are rebuilt last, when the design members and groups
    // already hold the new numbers.
    model.RebuildDesignMemberLinks();
    model.RebuildGroupLinks();
    return model.DesignEntries.Build(model.Members, model.DesignMembers);
}

// order[new] = old after sorting places 1..n; order[0] unused.
std::vector<int> SortPlaces(int n, const std::function<TPoint3D(int)>& position,
                            const std::function<void(int, int)>& swapRecords, const std::array<int, 3>& axes) {
    std::vector<int> order(std::size_t(n) + 1);
    for (int i = 0; i <= n; ++i) order[std::size_t(i)] = i;
    // The record and its entry in `order` are swapped together, which keeps order[place] naming
    // the record's old number. The sort reads positions by place, so the records must move at
    // once.
    PartitionSort(1, n, position, [&](int a, int b) {
        swapRecords(a, b);
        std::swap(order[std::size_t(a)], order[std::size_t(b)]);
    }, axes);
    return order;
}

}  // namespace

std::array<int, 3> AxesOf(TRenumberOrder order) {
    // Floors sorts by y, then z, then x, so one level is numbered through before the next. Frames
    // starts with z, and Bays takes x, y, z.
    switch (order) {
        case TRenumberOrder::Floors: return {2, 3, 1};
        case TRenumberOrder::Frames: return {3, 2, 1};
        case TRenumberOrder::Bays: break;
    }
    return {1, 2, 3};
}

TRenumberOrder OrderOf(const std::array<int, 3>& axes) {
    // Only the first axis decides: {2, 1, 3} reads as Floors just as {2, 3, 1} does.
    return axes[0] == 2 ? TRenumberOrder::Floors : axes[0] == 3 ? TRenumberOrder::Frames : TRenumberOrder::Bays;
}

int ComparePositions(const TPoint3D& a, const TPoint3D& b, const std::array<int, 3>& axes) {
    for (int k : axes) {
        const double u = Coordinate(a, k), v = Coordinate(b, k);
        // A difference below the tolerance is a tie and passes the decision to the next axis; 0
        // means a tie on all three.
        if (std::fabs(u - v) >= kRenumberTolerance) return u < v ? -1 : 1;
    }
    return 0;
}

bool RenumberJointsAndMembers(TFrameModel& model, TResultsStore* results, const TRenumberSettings& settings) {
    try {
        if (settings.joints) {
            const std::vector<int> order = SortPlaces(
                model.Joints.Count(), [&](int j) { return model.Joints.At(j).Position; },
                [&](int a, int b) { model.SwapJoints(a, b); }, settings.axes);
            if (results != nullptr) ReorderJointResults(*results, order);
            // Results are moved by `order` itself, but references need its inverse, since they
            // hold old numbers.
            RemapJointReferences(model, InverseOf(order));
        }
        if (settings.members) {
            // The midpoint is the same whichever end comes first. Members name their ends by joint
            // number, so the joint references must be remapped before this is used.
            auto midpoint = [&](int m) {
                return ScaledVector(AddVectors(MemberEndPosition(model, m, 1), MemberEndPosition(model, m, 2)), 0.5);
            };
            const std::vector<int> order = SortPlaces(
                model.Members.Count(), midpoint, [&](int a, int b) { model.SwapMembers(a, b); }, settings.axes);
            if (results != nullptr) ReorderMemberResults(*results, order);
            if (!RemapMemberReferences(model, InverseOf(order), order)) return false;
        }
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

}  // namespace bw
