#pragma once
// Builders shared by the tests of the model's queries, selection and views.
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "model/queries/ModelViews.h"
#include "model/records/FrameModel.h"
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

// Model windows that project by a fixed rule and record the marks they were asked for.
class FakeViews : public TModelViews {
public:
    bool HasView(int kind) const override { return kind == 1 || kind == 3; }
    int ProjectionType(int kind) const override { return projection.count(kind) ? projection.at(kind) : 1; }
    // x = 100 x + 10 k + t, y = -100 y: distinct per window kind and projection.
    TScreenPoint ProjectToScreen(int kind, int t, const TPoint3D& p) const override {
        return {static_cast<int32_t>(100 * p.x) + 10 * kind + t, static_cast<int32_t>(-100 * p.y)};
    }
    bool PointInClipBox(const TPoint3D& p) const override { return p.x < clipX; }
    int ClipMode() const override { return clipMode; }
    void DrawJointMark(int kind, int j) override { marks.push_back({kind, j}); }
    void EraseJointMark(int kind, int j) override { erased.push_back({kind, j}); }
    void DrawMemberMark(int kind, int m) override { marks.push_back({kind, -m}); }

    std::map<int, int> projection;
    double clipX = 1e9;
    int clipMode = 1;
    std::vector<std::pair<int, int>> marks, erased;
};

}  // namespace bw::test
