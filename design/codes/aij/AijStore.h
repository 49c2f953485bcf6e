#pragma once
// The AIJ checker's values per design entry: the standard strength, the allowable
// stresses of the load case being checked and the two slenderness values. Rebuilt for
// every load case; never saved.
#include <vector>

namespace bw::aij {

struct TAijMemberValues {
    float F = 0.0f;       // standard strength, Pa
    float ft = 0.0f;      // allowable tension
    float fs = 0.0f;      // allowable shear
    float fc = 0.0f;      // allowable compression
    float fb = 0.0f;      // allowable bending
    float lambda = 0.0f;  // governing slenderness
    float Lambda = 0.0f;  // limiting slenderness
};

class TAijStore {
public:
    static constexpr int kGrowthStep = 15;
    static constexpr int kOutOfMemory = 8;

    // n records; new ones zero-filled, the capacity grows by at least the step and is kept
    // when shrinking; 0 frees it. 0 (error code 8, contents kept) when memory runs out.
    int Resize(int n);
    // Grows to hold entry `entry` (from 1) when it does not yet.
    int EnsureEntry(int entry);
    int Count() const { return static_cast<int>(values_.size()); }
    int ErrorCode() const { return errorCode_; }
    // The record of entry `entry` (from 1); nullptr outside the store.
    TAijMemberValues* At(int entry);
    const TAijMemberValues* At(int entry) const;

private:
    std::vector<TAijMemberValues> values_;
    int errorCode_ = 0;
};

}  // namespace bw::aij
