// Sizing result families for a model, and the memory test before an analysis.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "model/records/FrameModel.h"
#include "results/ResultFamilies.h"

namespace bw {
namespace {

class FakeStore : public TResultFamilyStore {
public:
    bool AllocateFamily(int family, int slots, int, int) override {
        allocated[family] = slots;
        return family != failing;
    }
    void FreeFamily(int family) override { allocated.erase(family); freed.push_back(family); }
    int IsFamilyPresent(int family) const override { return allocated.count(family) ? 1 : 0; }
    std::map<int, int> allocated;
    std::vector<int> freed;
    int failing = -1;
};

class FakeResultsFile : public TResultsFileHandle {
public:
    void Discard() override { ++discards; }
    void Reset() override { ++resets; }
    int discards = 0, resets = 0;
};

// A new model with two ordinary static cases.
void TwoCases(TFrameModel& model) {
    model.Initialise();
    int n = 0;
    model.LoadCases.AddCase(CaseType::Ordinary, n);
    model.LoadCases.AddCase(CaseType::Ordinary, n);
}

TEST(ResultFamilies, AreSizedFromTheModelAndTheMemoryTestLeavesNothingBehind) {
    TFrameModel model;
    TwoCases(model);
    FakeStore store;
    FakeResultsFile file;
    EXPECT_TRUE(AllocateResultFamily(model, store, 10, ResultFamily::Static, true));
    EXPECT_EQ(store.allocated[ResultFamily::Static], 2 + 3);
    EXPECT_TRUE(AllocateResultFamily(model, store, 10, ResultFamily::TimeHistory));
    EXPECT_TRUE(AllocateResultFamily(model, store, 10, ResultFamily::Nonlinear));
    EXPECT_EQ(store.allocated.count(ResultFamily::TimeHistory), 0u);

    store.allocated = {{ResultFamily::Modes, 4}, {ResultFamily::TimeHistory, 2}, {ResultFamily::Static, 5}};
    EXPECT_TRUE(CanAllocateResults(model, store, file, 10, true, false, false));
    EXPECT_EQ(store.allocated, (std::map<int, int>{{ResultFamily::Modes, 4}, {ResultFamily::TimeHistory, 2}}));
    store.failing = ResultFamily::TimeHistory;
    EXPECT_FALSE(CanAllocateResults(model, store, file, 10, true, true, true));
    EXPECT_TRUE(store.allocated.empty());
}

// Two cases on 3 joints and 2 members: 12 x 3 + 28 x 2 = 92 values of 4 bytes a slot, so
// the results need more than 736 bytes; memory short of that is refused before any
// allocation is tried.
TEST(ResultFamilies, TheMemoryTestRefusesResultsBeyondTheMemoryThatCanBeHad) {
    TFrameModel model;
    TwoCases(model);
    for (int j = 0; j < 3; ++j) model.AddJoint({double(j), 0, 0});
    model.AddMember(1, 2);
    model.AddMember(2, 3);
    FakeStore store;
    FakeResultsFile file;
    store.allocated = {{ResultFamily::Static, 2}};
    EXPECT_FALSE(CanAllocateResults(model, store, file, 10, true, false, false, false, 736));
    EXPECT_EQ(store.allocated, (std::map<int, int>{{ResultFamily::Static, 2}})) << "nothing tried, nothing freed";
    EXPECT_TRUE(CanAllocateResults(model, store, file, 10, true, false, false, false, 1 << 20));
    EXPECT_TRUE(CanAllocateResults(model, store, file, 10, true, false, false, false, 0)) << "not known";
    // The modes count as slots too.
    EXPECT_FALSE(CanAllocateResults(model, store, file, 100, false, false, true, false, 100 * 92 * 4));
}

}  // namespace
}  // namespace bw
