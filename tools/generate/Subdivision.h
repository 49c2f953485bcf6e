#pragma once
// Splitting members in given shares: the record the Subdivide dialog edits (part shares
// as proportions and as lengths of one member, typed values fixing their parts while
// the others share what is left), and the split of the selected members.
#include <vector>

namespace bw {

class TFrameModel;

class TSubdivision {
public:
    int PartCount() const { return static_cast<int>(proportions_.size()); }
    double TotalLength() const { return length_; }
    // Part k from 1.
    double Proportion(int k) const { return proportions_[std::size_t(k - 1)]; }
    double Length(int k) const { return lengths_[std::size_t(k - 1)]; }
    bool IsFixed(int k) const { return fixed_[std::size_t(k - 1)]; }
    const std::vector<double>& Proportions() const { return proportions_; }

    // n equal parts, none fixed; false (the parts as they were) when memory ran out.
    bool Resize(int n);
    // A positive length becomes L and every part length L/n; the proportions stay.
    void SetTotalLength(double length);
    // 0 < p <= 1 fixes part k at p; the unfixed parts then share the rest.
    void SetProportion(int k, double p);
    // 0 < l <= L fixes part k at l; the unfixed parts then share the rest.
    void SetLength(int k, double l);
    bool LengthsAddUp() const;
    bool ProportionsAddUp() const;
    bool HasNonPositive() const;

private:
    void BalanceByProportion();
    void BalanceByLength();
    // The unfixed parts share equally what the fixed ones leave of `total` in `shared`;
    // `derived` follows as shared·factor.
    void Balance(std::vector<double>& shared, double total, std::vector<double>& derived, double factor);
    int UnfixedCount() const;

    double length_ = 1.0;
    std::vector<double> lengths_;
    std::vector<double> proportions_;
    std::vector<bool> fixed_;
};

// The length between the end positions (offsets included) of the lowest-numbered member
// of set `set`; 1 m when the set has none.
double FirstSelectedMemberLength(const TFrameModel& model, int set);

// Splits every member of set `set` that existed before, in number order, into the
// parts; each keeps its number as its first part, and its new joints, then its new
// members, follow those of the members before it. `pump` is called once per member
// split. False when memory ran out (the members split so far stay split).
bool SubdivideMembersInSet(TFrameModel& model, int set, const std::vector<double>& proportions,
                           void (*pump)() = nullptr);

}  // namespace bw
