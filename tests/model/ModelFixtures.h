#pragma once
// Small builders shared by the model tests.
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <vector>

#include "core/strings/BitSet.h"
#include "model/records/FrameModel.h"

namespace bw::test {

inline TIntList IntList(std::initializer_list<int32_t> values) {
    TIntList list;
    for (int32_t v : values) list.Add(v);
    return list;
}

inline std::vector<int32_t> Values(const TIntList& list) { return {list.begin(), list.end()}; }

inline std::array<int32_t, 2> Ends(const TFrameModel& model, int m) { return model.Members.At(m).EndJoints; }

inline TSixFlags Flags(std::initializer_list<int> directions) {
    TSixFlags f{};
    for (int d : directions) f[d - 1] = 1;
    return f;
}

inline void AddJoints(TFrameModel& model, std::initializer_list<TPoint3D> points) {
    for (const TPoint3D& p : points) ASSERT_TRUE(model.AddJoint(p));
}

// A bit set of the given size with the listed bits set.
inline TBitSet Bits(int size, std::initializer_list<int> set) {
    TBitSet bits;
    bits.SetSize(size);
    for (int i : set) bits.Set(i);
    return bits;
}

}  // namespace bw::test
