// Values along members of the model: which loads count, the kept set-up, and
// the design entries and design sections of the model.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ModelTestSupport.h"
#include "mechanics/along/ModelMemberActions.h"
#include "mechanics/design/ModelEntryValues.h"
#include "tests/support/ZeroMemberResults.h"

namespace bw::test {
namespace {

class AlongModel : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        first = AddMember({0, 0, 0}, {3, 0, 0});
        EXPECT_TRUE(model.AddJoint({7, 0, 0}));
        EXPECT_TRUE(model.AddMember(2, model.Joints.Count()));
        second = model.Members.Count();
        model.Members.At(second).Section = {1, 1};
        ComputeMemberLengths(model);
        int n = 0;
        ASSERT_EQ(model.LoadCases.AddCase(CaseType::Ordinary, n), 0);
        ASSERT_EQ(model.LoadCases.AddCase(CaseType::Ordinary, n), 0);
        ASSERT_EQ(model.LoadCases.AddCase(CaseType::Factored, n), 0);
        TLoadCase& one = model.LoadCases.Case(1);
        ASSERT_EQ(one.AddMemberLoad(first, -14, 0.0, 0.0, -1000.0, -1000.0, 0.0, false, 3.0), 0);
        ASSERT_EQ(one.AddMemberLoad(first, -13, 1.0, 2.0, -500.0, 0.0, 0.0, false, 3.0), 0);
        one.MemberLoads.At(2).Active = 0;  // switched off
        TLoadCase& two = model.LoadCases.Case(2);
        ASSERT_EQ(two.AddMemberLoad(first, -13, 2.0, 1.0, -200.0, 0.0, 0.0, false, 3.0), 0);
        // The factored case holds copies of the other cases' loads.
        TLoadCase& factored = model.LoadCases.Case(3);
        ASSERT_TRUE(factored.MemberLoads.Add(one.MemberLoads.At(1)));
    }

    double ShearAt(const ResultKey& key, double x) {
        TModelMemberActions actions(model, sections, results);
        std::vector<double> out(1, 0.0);
        actions.Values(key, first, 2, {x}, out);
        return out[0];
    }

    // Entry 1 a design member of both members; section 2 of the group, twice the area and
    // the second moment of section 1, serves as a design section.
    void AddDesignMemberAndHeavySection() {
        ASSERT_TRUE(model.DesignMembers.SetSize(1));
        model.DesignMembers.At(1).MemberNumbers.Add(first);
        model.DesignMembers.At(1).MemberNumbers.Add(second);
        model.RebuildDesignMemberLinks();
        TSectionGroup& group = sections.GetGroup(1);
        group.sections.SetSize(2);
        TSection& heavy = group.Section(2);
        heavy.SetFieldCount(kStandardPropertyCount);
        heavy.SetField(kPropA, 2.0 * Property(kPropA));
        heavy.SetField(kPropE, Property(kPropE));
        heavy.SetField(kPropIx, 2.0 * Property(kPropIx));
    }

    int first = 0, second = 0;
    TZeroResults results;
};

TEST_F(AlongModel, LoadsOfTheCaseThatAreSwitchedOn) {
    EXPECT_NEAR(ShearAt({0, 0, 1}, 2.5), -1000.0 * 2.5, 1e-9);  // not the switched-off point load
    EXPECT_NEAR(ShearAt({0, 0, 2}, 2.5), -200.0, 1e-9);
    EXPECT_NEAR(ShearAt({1, 0, 1}, 2.5), 0.0, 1e-9);  // a mode shape takes none
}

// A staged solution adds every case's loads once: the factored copies are left out.
TEST_F(AlongModel, ConstructionStepModeTakesEveryOrdinaryCase) {
    results.stepMode = true;
    EXPECT_NEAR(ShearAt({0, 0, 1}, 2.5), -1000.0 * 2.5 - 200.0, 1e-9);
    EXPECT_TRUE(results.stepMode);
}

TEST_F(AlongModel, KeptSetUpFollowsTheResults) {
    TModelMemberActions actions(model, sections, results);
    std::vector<double> out(1, 0.0);
    actions.Values({0, 0, 2}, first, 1, {1.0}, out);
    EXPECT_EQ(out[0], 0.0);
    results.endActions[0] = 750.0;
    actions.Values({0, 0, 2}, first, 1, {1.0}, out);
    EXPECT_EQ(out[0], 0.0);  // same results generation: the kept set-up
    results.generation = 2;
    actions.Values({0, 0, 2}, first, 1, {1.0}, out);
    EXPECT_EQ(out[0], 750.0);
    results.endActions[0] = 10.0;
    actions.Reset();
    actions.Values({0, 0, 2}, first, 1, {1.0}, out);
    EXPECT_EQ(out[0], 10.0);
    out[0] = -3.0;
    actions.Values({0, 0, 2}, 99, 1, {1.0}, out);  // no such member
    EXPECT_EQ(out[0], -3.0);
}

TEST_F(AlongModel, DesignEntriesAndDesignSections) {
    AddDesignMemberAndHeavySection();
    const TEntryChain chain = EntryChainOf(model, 1);
    EXPECT_EQ(chain.members, (std::vector<int>{first, second}));
    EXPECT_NEAR(chain.lengths[0] + chain.lengths[1], 7.0, 1e-12);
    EXPECT_EQ(EntryChainOf(model, -second).members, (std::vector<int>{second}));
    EXPECT_TRUE(EntryChainOf(model, 5).members.empty());

    TDesignRecord record;
    record.DesignSection = {1, 2};
    ASSERT_TRUE(model.DesignData.StoreRecord(first, record));
    EXPECT_NEAR(DesignSectionProperty(model, sections, 1, kPropA), 2.0 * Property(kPropA), 1e-12);

    TModelMemberActions actions(model, sections, results);
    const TExtremesSource source = ModelExtremesSource(model, actions, {0, 0, 1});
    EXPECT_NEAR(source.stressSection(first, true).A, 2.0 * Property(kPropA), 1e-12);
    EXPECT_NEAR(source.stressSection(first, false).A, Property(kPropA), 1e-12);
    EXPECT_NEAR(source.deflectionScale(first, 20), 0.5, 1e-6);
    // Reading with the design section leaves the model's own section alone.
    EXPECT_EQ(model.Members.At(first).Section.section, 1);
    // The diagram stations of the member follow its switched-on loads.
    EXPECT_EQ(source.diagramStations(first, 1, 21).size(), 4u + 19u);

    // Along the design member, entry 1: the load on the first member only.
    std::vector<double> v(2, 0.0);
    EntryValuesAlong(model, actions, {0, 0, 1}, 1, 2, {2.0, 5.0}, v);
    EXPECT_NEAR(v[0], -2000.0, 1e-9);
    EXPECT_NEAR(v[1], 0.0, 1e-9);
    double at = 0.0;
    EvaluateMemberActions(model, actions, {0, 0, 1}, -first, 2, 1.0, at);
    EXPECT_NEAR(at, -1000.0, 1e-9);
    TResultExtremes x;
    DesignMemberActions(model, actions, {0, 0, 1}, 21, 1, 2, x);
    EXPECT_NEAR(x.min, -3000.0, 1e-2);
    EXPECT_NEAR(x.positionOfMin, 3.0, 1e-3);
}

// The set-up of an entry for one case reads its record's design section at each read: the
// deflection under the first member's UDL, w x^4 / 24 EI at x = 3 m with no end actions,
// halves with twice the second moment and comes back with the section.
TEST_F(AlongModel, EntryCaseActionsTakeTheRecordsSectionAtEachRead) {
    AddDesignMemberAndHeavySection();
    TModelMemberActions actions(model, sections, results);
    TDesignRecord record;
    record.DesignSection = {1, 1};
    const TEntryCaseActions along(model, actions, {0, 0, 1}, 1, &record);
    const double own = 1000.0 * 81.0 / (24.0 * Property(kPropE) * Property(kPropIx));
    const auto largest = [&] {
        const TResultExtremes x = along.Extremes(20);
        return std::max(std::fabs(x.max), std::fabs(x.min));
    };
    EXPECT_NEAR(largest(), own, 1e-6 * own);
    record.DesignSection = {1, 2};
    EXPECT_NEAR(largest(), 0.5 * own, 1e-6 * own);
    record.DesignSection = {1, 1};
    EXPECT_NEAR(largest(), own, 1e-6 * own);
}

// Values at positions along an entry, V = w x on the loaded first member: a chain of two
// members position by position, 0 on the unloaded member and beyond the entry (7 m); a
// single member in one pass.
TEST_F(AlongModel, EntryCaseActionsValuesAtPositions) {
    AddDesignMemberAndHeavySection();
    TModelMemberActions actions(model, sections, results);
    std::vector<double> v{9.0};
    TEntryCaseActions(model, actions, {0, 0, 1}, 1, nullptr).ValuesAt(2, {1.0, 2.5, 5.0, 7.5}, v);
    EXPECT_EQ(v.size(), 4u);
    const double chain[] = {-1000.0, -2500.0, 0.0, 0.0};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(v[i], chain[i], 1e-9) << i;
    TEntryCaseActions(model, actions, {0, 0, 1}, -first, nullptr).ValuesAt(2, {0.5, 3.0}, v);
    EXPECT_EQ(v.size(), 2u);
    EXPECT_NEAR(v[0], -500.0, 1e-9);
    EXPECT_NEAR(v[1], -3000.0, 1e-9);
    double at = 1.0;
    TEntryCaseActions(model, actions, {0, 0, 1}, 1, nullptr).ValueAt(2, 7.5, at);
    EXPECT_EQ(at, 1.0);  // beyond the entry: left as it was
}

}  // namespace
}  // namespace bw::test
