// The program-wide state: extents, the reset for a new model, result-family sizing, the station table.
#include <gtest/gtest.h>

#include <map>

#include "model/loads/AnalysisRequest.h"
#include "model/state/ProgramState.h"
#include "tests/model/ModelFixtures.h"

namespace bw {
namespace {

using namespace test;

// The box starts at -1 throughout, so a bound that was not written would show in the comparison.
TModelBox ExtentsOf(std::initializer_list<TPoint3D> points) {
    TFrameModel model;
    model.Initialise();
    AddJoints(model, points);
    TModelBox box{-1, -1, -1, -1, -1, -1};
    ComputeModelExtents(model, box);
    return box;
}

void ExpectBox(const TModelBox& box, const TModelBox& expected) {
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(box[std::size_t(i)], expected[std::size_t(i)], 1e-12) << i;
}

TEST(ModelExtents, AFlatModelGetsATenthOfAnotherExtentAsThickness) {
    // All joints have y = 2. The thickness is a tenth of 10, not of 4, and is centred: 1.5 to 2.5.
    // In the next line both x and y are flat and take 0.5 each from the height of 5.
    ExpectBox(ExtentsOf({{0, 2, 0}, {10, 2, 4}}), {0, 1.5, 0, 10, 2.5, 4});
    ExpectBox(ExtentsOf({{0, 0, 0}, {0, 0, 5}}), {-0.25, -0.25, 0, 0.25, 0.25, 5});
    // A single joint has no extent to take a tenth of, so the box shrinks to a point.
    ExpectBox(ExtentsOf({{1, 2, 3}}), {1, 2, 3, 1, 2, 3});
    TFrameModel empty;
    TModelBox box{1, 2, 3, 4, 5, 6};
    ComputeModelExtents(empty, box);
    // Without joints the caller's box is left as it was.
    ExpectBox(box, {1, 2, 3, 4, 5, 6});
}

// Writes the calls into one list, so that their order can be compared and not just their number.
// The modified flag is kept apart; -1 means that it was not set.
class RecordingHooks : public TProgramStateHooks {
public:
    void FreeAllResults() override { calls.push_back("free"); }
    void DiscardResults(int kind, int) override { calls.push_back("discard" + std::to_string(kind)); }
    void DeleteAllSteps() override { calls.push_back("steps"); }
    void SetModelModified(int flag) override { modified = flag; }
    void RedrawView(int kind, int) override { calls.push_back("redraw" + std::to_string(kind)); }
    std::vector<std::string> calls;
    int modified = -1;
};

TEST(ProgramState, ClearingLeavesAnEmptyModelWithOneCaseAndATenMetreBox) {
    RecordingHooks hooks;
    // Installed before anything is cleared, since the functions under test report to the hooks
    // through this service.
    plat::ScopedService<TProgramStateHooks> scope(hooks);
    // The state is program-wide, so it is filled here first; otherwise the checks after clearing
    // could pass on a model that was empty anyway.
    AddJoints(CurrentFrame, {{0, 0, 0}, {3, 0, 0}});
    CurrentAnalysisRequest.AnalysisTypeChosen = 1;
    ClearModelState();
    EXPECT_EQ(CurrentFrame.Joints.Count(), 0);
    EXPECT_EQ(CurrentFrame.LoadCases.Count(), 1);
    ExpectBox(ModelExtents, {0, 0, 0, 10, 10, 10});
    EXPECT_EQ(CurrentAnalysisRequest.AnalysisTypeChosen, 0);
    EXPECT_EQ(hooks.calls, (std::vector<std::string>{"free", "discard4", "steps"}));
    hooks.calls.clear();
    RedrawModelViews(1);
    EXPECT_EQ(hooks.calls, (std::vector<std::string>{"redraw1", "redraw3", "redraw5"}));
    ResetForNewModel();
    EXPECT_EQ(hooks.modified, 0);
    EXPECT_EQ(MemberStationTable.StationCount, 9);
    EXPECT_EQ(PlotRefreshFlags[6][4], 1);
    EXPECT_EQ(PlotRefreshFlags[6][1], 0);
}

TEST(MemberStations, DirectionCodesMapToSlotsAndBack) {
    EXPECT_EQ(MapDirectionCode(10), 0);
    EXPECT_EQ(MapDirectionCode(19), 0);
    EXPECT_EQ(MapDirectionCode(1), 5);
    EXPECT_EQ(MapDirectionCode(21), 19);
    // The round trip through all 19 slots also shows that no two slots share a code. Slot 0 stands
    // for no match, as for codes 10 and 19 above, and slots outside 1 to 19 give 0 as well.
    for (int slot = 1; slot <= 19; ++slot) EXPECT_EQ(MapDirectionCode(MapDirectionSlot(slot)), slot);
    EXPECT_EQ(MapDirectionSlot(0), 0);
    EXPECT_EQ(MapDirectionSlot(20), 0);
    TMemberStationTable table;
    EXPECT_TRUE(table.Resize(25));
    EXPECT_EQ(table.Arrays[20].size(), 25u);
    EXPECT_FALSE(table.Resize(0));
    // A refused size does not keep the previous 25 stations but falls back to 9.
    EXPECT_EQ(table.StationCount, 9);
}

// Keeps in memory which families are held and with how many slots. A family is entered even when
// its allocation is made to fail, so the code under test has to free that one too before the store
// counts as empty.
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

TEST(ResultFamilies, AreSizedFromTheModelAndTheMemoryTestLeavesNothingBehind) {
    TFrameModel model;
    model.Initialise();
    int n = 0;
    model.LoadCases.AddCase(CaseType::Ordinary, n);
    model.LoadCases.AddCase(CaseType::Ordinary, n);
    FakeStore store;
    FakeResultsFile file;
    EXPECT_TRUE(AllocateResultFamily(model, store, Family::Static, true));
    // Two load cases and three further slots.
    EXPECT_EQ(store.allocated[Family::Static], 2 + 3);
    // The model has no time-history cases, so this succeeds without asking the store for anything,
    // as the count below shows.
    EXPECT_TRUE(AllocateResultFamily(model, store, Family::TimeHistory));
    EXPECT_TRUE(AllocateResultFamily(model, store, Family::Nonlinear));
    EXPECT_EQ(store.allocated.count(Family::TimeHistory), 0u);

    store.allocated = {{Family::Modes, 4}, {Family::TimeHistory, 2}, {Family::Static, 5}};
    // Only the first of the three flags is set. The static family is tried and released, although
    // it was held before the call, and the other two are not touched.
    EXPECT_TRUE(CanAllocateResults(model, store, file, true, false, false));
    EXPECT_EQ(store.allocated, (std::map<int, int>{{Family::Modes, 4}, {Family::TimeHistory, 2}}));
    store.failing = Family::TimeHistory;
    EXPECT_FALSE(CanAllocateResults(model, store, file, true, true, true));
    // With all three flags set everything is released, including the family whose allocation
    // failed.
    EXPECT_TRUE(store.allocated.empty());
}

}  // namespace
}  // namespace bw
