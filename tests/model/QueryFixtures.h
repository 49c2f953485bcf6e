#pragma once
// Builders shared by the tests of the model's queries, selection and views.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "model/records/FrameModel.h"
#include "model/records/ModelSelection.h"
#include "tests/model/ModelFixtures.h"

namespace bw::test {

// The selection counts of the three counted lists equal their set bits.
template <class List>
int BitsInSet(const List& list, int s) {
    int n = 0;
    for (const auto& r : list)
        if (r.SetBits & SetBit(s)) ++n;
    return n;
}

inline void ExpectCountsMatchBits(const TFrameModel& model) {
    for (int s = 1; s <= kCountedSets; ++s) {
        EXPECT_EQ(model.Joints.SetCounts[s - 1], BitsInSet(model.Joints, s)) << "joints, set " << s;
        EXPECT_EQ(model.Members.SetCounts[s - 1], BitsInSet(model.Members, s)) << "members, set " << s;
        EXPECT_EQ(model.SpringMembers.SetCounts[s - 1], BitsInSet(model.SpringMembers, s))
            << "spring members, set " << s;
    }
}

// Set s, e.g. "J1 J2 M1 S1".
inline std::string SelectedIn(const TFrameModel& model, int s) {
    std::string text;
    auto add = [&text](char c, int n) { text += (text.empty() ? "" : " ") + std::string(1, c) + std::to_string(n); };
    for (int j = 1; j <= model.Joints.Count(); ++j)
        if (TModelSelection(model).IsJointInSet(j, s)) add('J', j);
    for (int m = 1; m <= model.Members.Count(); ++m)
        if (TModelSelection(model).IsMemberInSet(m, s)) add('M', m);
    for (int i = 1; i <= model.SpringMembers.Count(); ++i)
        if (TModelSelection(model).IsSpringMemberInSet(i, s)) add('S', i);
    return text;
}

// The model's owner, recording the selection marks the windows are to draw: joints by
// number, members by minus their number.
class FakeViews : public TModelObserver {
public:
    void SelectionMarkChanged(int set, TMarkedRecord record, int number, bool marked) override {
        if (record == TMarkedRecord::SpringMember) return;
        (marked ? marks : erased).push_back({set, record == TMarkedRecord::Joint ? number : -number});
    }

    std::vector<std::pair<int, int>> marks, erased;
};

}  // namespace bw::test
