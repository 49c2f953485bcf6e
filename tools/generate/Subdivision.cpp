/*
 * Holds the shares into which a member is cut and applies them to a selection set. The record
 * keeps three parallel arrays, indexed from 0 while callers count parts from 1: proportion, length
 * and whether the part was typed. Typing a proportion or a length fixes that part and updates its
 * counterpart, after which the untyped parts are levelled in the same unit. The sum and sign
 * checks only report, so the caller has to consult them before splitting.
 */
#include "tools/generate/Subdivision.h"

#include <cmath>
#include <new>

#include "core/geometry/Vector3D.h"
#include "model/queries/MemberEnds.h"
#include "model/records/FrameModel.h"
#include "model/records/ModelSelection.h"

namespace bw {

namespace {
constexpr double kLengthSumTolerance = 0.001;  // of L
constexpr double kProportionSumTolerance = 0.001;

double Sum(const std::vector<double>& values) {
    double s = 0.0;
    for (double v : values) s += v;
    return s;
}
}  // namespace

bool TSubdivision::Resize(int n) {
    if (n < 0) return false;
    try {
        // The new arrays are built aside and swapped in afterwards; swapping cannot run out of
        // memory, so a failure leaves the three old arrays intact and of equal size.
        std::vector<double> lengths(std::size_t(n), n > 0 ? length_ / n : 0.0);
        std::vector<double> proportions(std::size_t(n), n > 0 ? 1.0 / n : 0.0);
        std::vector<bool> fixed(std::size_t(n), false);
        lengths_.swap(lengths);
        proportions_.swap(proportions);
        fixed_.swap(fixed);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

void TSubdivision::SetTotalLength(double length) {
    // Written as a negation so that NaN is turned away along with zero and negative lengths.
    if (!(length > 0.0)) return;
    length_ = length;
    for (double& l : lengths_) l = length_ / PartCount();
}

int TSubdivision::UnfixedCount() const {
    int u = 0;
    for (bool f : fixed_) u += f ? 0 : 1;
    return u;
}

void TSubdivision::SetProportion(int k, double p) {
    if (k >= 1 && k <= PartCount() && p > 0.0 && p <= 1.0) {
        proportions_[std::size_t(k - 1)] = p;
        lengths_[std::size_t(k - 1)] = p * length_;
        fixed_[std::size_t(k - 1)] = true;
    }
    BalanceByProportion();
}

void TSubdivision::SetLength(int k, double l) {
    if (k >= 1 && k <= PartCount() && l > 0.0 && l <= length_) {
        lengths_[std::size_t(k - 1)] = l;
        proportions_[std::size_t(k - 1)] = l / length_;
        fixed_[std::size_t(k - 1)] = true;
    }
    BalanceByLength();
}

void TSubdivision::BalanceByProportion() { Balance(proportions_, 1.0, lengths_, length_); }

void TSubdivision::BalanceByLength() { Balance(lengths_, length_, proportions_, 1.0 / length_); }

void TSubdivision::Balance(std::vector<double>& shared, double total, std::vector<double>& derived, double factor) {
    const int u = UnfixedCount();
    // With all parts typed there is nothing to level and the division below would be by zero. The
    // typed values then stand even if their sum is off.
    if (u == 0) return;
    double s = 0.0;
    for (int i = 0; i < PartCount(); ++i)
        if (fixed_[std::size_t(i)]) s += shared[std::size_t(i)];
    for (int i = 0; i < PartCount(); ++i) {
        if (fixed_[std::size_t(i)]) continue;
        // With four parts and one fixed at 0.4, the other three get (1 - 0.4) / 3 = 0.2, and for L
        // = 6 a length of 1.2 each. Fixed parts that exceed the total make this negative, which
        // HasNonPositive reports.
        shared[std::size_t(i)] = (total - s) / u;
        derived[std::size_t(i)] = shared[std::size_t(i)] * factor;
    }
}

bool TSubdivision::LengthsAddUp() const { return std::fabs(Sum(lengths_) - length_) < kLengthSumTolerance * length_; }

bool TSubdivision::ProportionsAddUp() const { return std::fabs(Sum(proportions_) - 1.0) < kProportionSumTolerance; }

bool TSubdivision::HasNonPositive() const {
    for (int i = 0; i < PartCount(); ++i)
        if (!(lengths_[std::size_t(i)] > 0.0) || !(proportions_[std::size_t(i)] > 0.0)) return true;
    return false;
}

double FirstSelectedMemberLength(const TFrameModel& model, int set) {
    const int m = TModelSelection(model).FirstSelectedMember(set);
    if (m < 1) return 1.0;
    return Length3(SubtractVectors(MemberEndPosition(model, m, 2), MemberEndPosition(model, m, 1)));
}

bool SubdivideMembersInSet(TFrameModel& model, int set, const std::vector<double>& proportions, void (*pump)()) {
    const TDivision division{proportions};
    // Counted before the loop, because splitting appends members that must not be split again.
    const int members = model.Members.Count();
    for (int m = 1; m <= members; ++m) {
        if (!TModelSelection(model).IsMemberInSet(m, set)) continue;
        if (pump != nullptr) pump();
        if (!model.SubdivideMember(m, division)) return false;
    }
    return true;
}

}  // namespace bw
