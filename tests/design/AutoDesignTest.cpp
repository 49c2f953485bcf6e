// Auto design over a scripted checker: a trial passes when its section is heavy enough
// for the entry (a mass per entry), so the chosen section is known from the masses
// alone: the lightest section of the group at or above the entry's need.
#include "design/AutoDesign.h"

#include "design/BestSections.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "design/DesignCode.h"
#include "mechanics/along/ModelMemberActions.h"
#include "mechanics/geometry/MemberGeometry.h"
#include "model/design/DesignData.h"
#include "model/records/FrameModel.h"
#include "model/records/ModelSelection.h"
#include "platform/HeadlessBusy.h"
#include "platform/StatusBar.h"
#include "report/CalcLog.h"
#include "results/ResultsStore.h"
#include "sections/SectionQueries.h"
#include "tests/support/RecordingSink.h"
#include "tests/support/StandardSectionGroup.h"
#include "tests/support/TestSupport.h"
#include "tests/support/ZeroMemberResults.h"

namespace bw::test {
namespace {

// Passes a trial section whose mass reaches the entry's need; notes every section it
// is asked to check, per entry, in the order asked. After `abortAfter` trials the run's
// poll answers that Escape was pressed.
class TScriptedChecker final : public TCodeChecker {
public:
    int ResizeResults(int) override { return 1; }
    int RemoveResult(int) override { return 1; }
    void Reset() override {}
    int ConstraintCount() const override { return 5; }
    std::string CheckKindText(int) const override { return {}; }
    void PrepareEntry(TCheckContext& ctx, int entry, uint32_t) override {
        const SectionRef s = ctx.Record(entry)->DesignSection;
        tried[entry].push_back(SectionProperty(ctx.Sections, s, kPropMass));
        if (abortAfter > 0 && --abortAfter == 0) escape = true;
    }
    void CheckKind(TCheckContext& ctx, int entry, const ResultKey& key, int kind) override {
        if (kind != 1) return;
        TDesignRecord* record = ctx.Record(entry);
        const double mass = SectionProperty(ctx.Sections, record->DesignSection, kPropMass);
        const double need = needs.count(entry) != 0 ? needs[entry] : 0.0;
        const int percent = mass > 0.0 ? static_cast<int>(100.0 * need / mass) : 999;
        ctx.RecordUtilisation(entry, kind, percent, key);
        if (mass < need) record->CheckFailed = 1;
    }
    bool UsesLimitStates() const override { return limitStates; }
    // A limit-state code leaves the case out (as a sway frame's) for trial sections
    // lighter than `leaveOutBelow`.
    int PrepareLoadCase(TCheckContext& ctx, int entry, const ResultKey&) override {
        return SectionProperty(ctx.Sections, ctx.Record(entry)->DesignSection, kPropMass) < leaveOutBelow ? 1 : 0;
    }
    bool FailsSizingCriterion(const TCheckContext& ctx, int entry) const override {
        return refuseMass > 0.0 &&
               SectionProperty(ctx.Sections, ctx.Record(entry)->DesignSection, kPropMass) == refuseMass;
    }

    std::map<int, double> needs;
    std::map<int, std::vector<double>> tried;
    int abortAfter = 0;
    bool escape = false;
    double refuseMass = 0.0;
    bool limitStates = false;
    double leaveOutBelow = 0.0;
};

class AutoDesignTest : public ::testing::Test {
protected:
    // Group 1 holds sections of these masses (kg/m) in library order, not sorted; depth
    // grows with mass. Group 2 holds a single 50 kg/m section.
    void SetUp() override {
        std::vector<TPropertyValues> group;
        for (double mass : kMasses)
            group.push_back({{kPropMass, mass}, {kPropA, mass / 7850.0}, {kPropD, mass / 100.0}, {kPropB, 0.15}});
        AddStandardGroup(sections, group);
        AddStandardGroup(sections, {{{kPropMass, 50.0}, {kPropA, 50.0 / 7850.0}, {kPropD, 0.4}, {kPropB, 0.15}}});
    }
    // `count` members along x, each of section `section` (group 1 unless said), all
    // selected; one load case checked for strength.
    void BuildModel(int count, SectionRef section = {1, 1}) {
        model.Initialise();
        for (int j = 0; j <= count; ++j) model.AddJoint({6.0 * j, 0, 0});
        for (int m = 1; m <= count; ++m) {
            model.AddMember(m, m + 1);
            model.Members.At(m).Section = section;
            model.Members.At(m).SetBits |= SetBit(1);
        }
        ComputeMemberLengths(model);
        int number = 0;
        model.LoadCases.AddCase(0, number);
        model.EnableDesignData(1);
        model.DesignEntries.Build(model.Members, model.DesignMembers);
        SetDesignCode(model, DesignCode::ASD);
        auto fake = std::make_unique<TScriptedChecker>();
        checker = fake.get();
        checkers.Replace(DesignCode::ASD, std::move(fake));
        for (int k = 1; k <= count; ++k) model.DesignData.EnsureRecord(sections, k);
        settings.Kinds = 0b10;
        settings.Keys = {ResultKey{0, 0, 1}};
        settings.Strength[0] = 1;
        log.SetCurrentReportView(&view);
        log.SetLogLevel(1);
    }
    TDesignRecord& Record(int k) { return *ctx.Record(k); }
    double Mass(SectionRef s) const { return SectionProperty(sections, s, kPropMass); }
    int Run() {
        ctx.Run = TDesignRunControl([this] { return checker->escape; }, {});
        TAutoDesign design(dispatch, ctx);
        const int result = design.Run();
        changed = design.ChangedRecords();
        return result;
    }
    // A size limit in force for the entry: Max Depth.
    void LimitDepth(int k, double depth) {
        Record(k).SetLimit(1, true);
        Record(k).SetMaxDepth(depth);
    }
    void JoinGroup(int k, int editTime) {
        Record(k).LimitMask |= 1u << 5;
        Record(k).LimitsEditTime = editTime;
    }
    const std::vector<std::string>& StatusTexts() {
        return static_cast<plat::HeadlessStatusBar&>(plat::CurrentStatusBar()).texts;
    }

    static constexpr double kMasses[] = {45.0, 20.0, 60.0, 30.0, 25.0};
    HeadlessPlatform platform;
    TSectionLibrary sections;
    TFrameModel model;
    TZeroResults results;
    TResultsStore store;
    TModelMemberActions actions{model, sections, results};
    TRecordingSink sink;
    TCalcReportView view{sink};
    TCalcLog log;
    TDesignCheckSettings settings;
    TCodeCheckers checkers;
    TCodeDispatch dispatch{checkers, model, sections};
    TCheckContext ctx{model, sections, store, actions, log, settings};
    TScriptedChecker* checker = nullptr;
    bool changed = false;
};

TEST_F(AutoDesignTest, SearchesFromTheLightestAndStopsAtTheFirstPass) {
    struct Case {
        double need;
        std::vector<double> tried;
        double best;
    };
    const Case cases[] = {
        {0.0, {20.0}, 20.0},                                // the lightest passes: one trial
        {28.0, {20.0, 25.0, 30.0}, 30.0},                   // in between
        {55.0, {20.0, 25.0, 30.0, 45.0, 60.0}, 60.0},       // only the heaviest: each once
    };
    for (const Case& c : cases) {
        BuildModel(1);
        checker->needs[1] = c.need;
        EXPECT_EQ(Run(), 1);
        EXPECT_EQ(checker->tried[1], c.tried) << "need " << c.need;
        EXPECT_EQ(Mass(Record(1).BestSection), c.best) << "need " << c.need;
        EXPECT_EQ(Record(1).DesignFlags, 0b11u);
        EXPECT_EQ(Record(1).DesignSection.section, 1) << "back on the member's own section";
        EXPECT_TRUE(changed);
    }
}

TEST_F(AutoDesignTest, NoPassingSectionKeepsTheBestSectionAndSaysSo) {
    BuildModel(1);
    Record(1).BestSection = {1, 4};
    Record(1).DesignFlags = 1;
    checker->needs[1] = 100.0;
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(checker->tried[1].size(), std::size(kMasses));
    EXPECT_EQ(Record(1).BestSection.section, 4);
    ASSERT_FALSE(StatusTexts().empty());
    EXPECT_NE(std::find(StatusTexts().begin(), StatusTexts().end(),
                        "Could not find an optimal section for design member 1 in group " + GroupName(sections, 1)),
              StatusTexts().end());
}

// A trial section for which a chosen case was left out has not passed: the search goes
// on to heavier sections, and an entry whose every section leaves the case out gets no
// best section (an earlier one no longer counts) and says why. The run warns once.
TEST_F(AutoDesignTest, ATrialWithACaseLeftOutNeverPasses) {
    const std::string why = "Sway Frame moment amplification not support - Linear results cases will not be "
                            "included in designed";
    BuildModel(1);
    checker->limitStates = true;
    checker->leaveOutBelow = 28.0;
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(checker->tried[1], (std::vector<double>{20.0, 25.0, 30.0}));
    EXPECT_EQ(Mass(Record(1).BestSection), 30.0);
    EXPECT_EQ(platform.ShownTexts(), std::vector<std::string>{why});

    BuildModel(2);
    checker->limitStates = true;
    checker->leaveOutBelow = 1e9;
    for (int k = 1; k <= 2; ++k) {
        Record(k).BestSection = {1, 2};
        Record(k).DesignFlags = 1;
    }
    sink.Clear();
    EXPECT_EQ(Run(), 1);
    for (int k = 1; k <= 2; ++k) {
        EXPECT_EQ(checker->tried[k].size(), std::size(kMasses)) << k;
        EXPECT_FALSE(TestBit32(Record(k).DesignFlags, 0)) << k;
    }
    EXPECT_EQ(platform.ShownTexts(), (std::vector<std::string>{why, why})) << "once for each of the two runs";
    const std::string said = "could not be checked, so it has no best section: " + why;
    ASSERT_FALSE(StatusTexts().empty());
    EXPECT_NE(StatusTexts().back().find(said), std::string::npos) << StatusTexts().back();
    EXPECT_NE(sink.Text().find(said), std::string::npos) << sink.Text();
}

TEST_F(AutoDesignTest, RefusedSectionsAreNeverChecked) {
    // Depth is mass / 100: a 0.35 m limit rules out 45 and 60 kg/m; the sizing
    // criterion rules out 25 kg/m.
    BuildModel(1);
    LimitDepth(1, 0.35);
    checker->refuseMass = 25.0;
    checker->needs[1] = 40.0;
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(checker->tried[1], (std::vector<double>{20.0, 30.0}));
    EXPECT_FALSE(TestBit32(Record(1).DesignFlags, 0));
}

TEST_F(AutoDesignTest, SingleSectionGroupIsTriedOnce) {
    BuildModel(1, {2, 1});
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(checker->tried[1], std::vector<double>{50.0});
    EXPECT_EQ(Mass(Record(1).BestSection), 50.0);
}

TEST_F(AutoDesignTest, DesignGroupSharesItsHeaviestBestSection) {
    // Entries 1-3 are one design group; 3 finds nothing and 4 is of the group but not
    // selected; 5 is of another group.
    BuildModel(5);
    for (int k = 1; k <= 4; ++k) JoinGroup(k, 7);
    JoinGroup(5, 8);
    model.Members.At(4).SetBits &= static_cast<uint8_t>(~SetBit(1));
    Record(4).BestSection = {1, 2};
    checker->needs = {{1, 30.0}, {2, 45.0}, {3, 100.0}, {5, 21.0}};
    EXPECT_EQ(Run(), 1);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(Mass(Record(k).BestSection), 45.0) << "entry " << k;
        EXPECT_TRUE(TestBit32(Record(k).DesignFlags, 0)) << "entry " << k;
    }
    EXPECT_EQ(Record(4).BestSection.section, 2);
    EXPECT_TRUE(checker->tried[4].empty());
    EXPECT_EQ(Mass(Record(5).BestSection), 25.0);
}

TEST_F(AutoDesignTest, EscapeStopsTheRunAndRestoresEverySection) {
    BuildModel(3);
    checker->needs = {{1, 0.0}, {2, 50.0}, {3, 0.0}};
    checker->abortAfter = 3;  // during entry 2's second trial
    EXPECT_EQ(Run(), 0);
    EXPECT_TRUE(changed) << "entry 1 has its best section: the model is modified";
    EXPECT_EQ(Mass(Record(1).BestSection), 20.0);
    EXPECT_FALSE(TestBit32(Record(2).DesignFlags, 0));
    EXPECT_TRUE(checker->tried[3].empty());
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(Record(k).DesignSection.group, 1) << "entry " << k;
        EXPECT_EQ(Record(k).DesignSection.section, 1) << "entry " << k;
        EXPECT_EQ(Record(k).SectionProps[0], 45.0f) << "entry " << k;
    }
}

// The Design command's progress window counts the selected entries, and the run steps
// once for each entry it designed, however many sections it tried.
TEST_F(AutoDesignTest, TheProgressCountsTheEntriesDone) {
    BuildModel(3);
    checker->needs = {{1, 0.0}, {2, 28.0}, {3, 55.0}};
    TAutoDesign design(dispatch, ctx);
    EXPECT_EQ(design.StepCount(), 3);
    int steps = 0;
    ctx.Run = TDesignRunControl({}, [&steps](int n) { steps += n; });
    EXPECT_EQ(design.Run(), 1);
    EXPECT_EQ(steps, 3);
}

TEST_F(AutoDesignTest, EntryWithoutSectionsIsLeftOut) {
    BuildModel(2);
    model.Members.At(1).Section = {};
    checker->needs[2] = 0.0;
    EXPECT_EQ(Run(), 1);
    EXPECT_TRUE(checker->tried[1].empty());
    EXPECT_EQ(Mass(Record(2).BestSection), 20.0);
    EXPECT_NE(sink.Text().find("Design member 1 has no section group to search"), std::string::npos);
}

TEST_F(AutoDesignTest, LogShowsEachTrial) {
    BuildModel(1);
    checker->needs[1] = 22.0;
    Run();
    const std::string text = sink.Text();
    EXPECT_NE(text.find("Designing design member 1"), std::string::npos);
    const auto first = text.find("Trying section");
    ASSERT_NE(first, std::string::npos);
    EXPECT_NE(text.find("Trying section", first + 1), std::string::npos);
    EXPECT_NE(text.find("88%"), std::string::npos) << "22 of 25 kg/m";
}

// Use Best Sections over the records auto design left: entry 1 has a best section and is
// selected, 2 is selected without one, 3 has one and is not selected, 4 has no record.
class BestSectionsTest : public AutoDesignTest {
protected:
    void SetUp() override {
        AutoDesignTest::SetUp();
        BuildModel(4);
        TSelectionEdit(model).ClearSet(1);
        TSelectionEdit(model).AddMemberToSet(1, 1);
        TSelectionEdit(model).AddMemberToSet(2, 1);
        Record(1).BestSection = {1, 4};
        Record(1).DesignFlags = 1;
        Record(3).BestSection = {1, 2};
        Record(3).DesignFlags = 1;
        model.DesignData.ClearMemberRecord(4);
    }
    std::vector<int> Selected() const {
        std::vector<int> members;
        for (int m = 1; m <= model.Members.Count(); ++m)
            if (TModelSelection(model).IsMemberInSet(m, 1)) members.push_back(m);
        return members;
    }
    std::vector<int> Sections() const {
        std::vector<int> numbers;
        for (int m = 1; m <= model.Members.Count(); ++m) numbers.push_back(model.Members.At(m).Section.section);
        return numbers;
    }
};

TEST_F(BestSectionsTest, SelectedOnlyChangesTheSelectedEntriesWithABestSection) {
    EXPECT_EQ(ApplyBestSections(model, sections, true, 1), 1);
    EXPECT_EQ(Sections(), (std::vector<int>{4, 1, 1, 1}));
    EXPECT_EQ(Selected(), std::vector<int>{1});
}

TEST_F(BestSectionsTest, AllMembersChangesEveryEntryWithABestSection) {
    EXPECT_EQ(ApplyBestSections(model, sections, false, 1), 2);
    EXPECT_EQ(Sections(), (std::vector<int>{4, 1, 2, 1}));
    EXPECT_EQ(Selected(), (std::vector<int>{1, 3}));
}

TEST_F(BestSectionsTest, NothingToTakeChangesNoSection) {
    Record(1).DesignFlags = 0;
    EXPECT_EQ(ApplyBestSections(model, sections, true, 1), 0);
    EXPECT_EQ(Sections(), (std::vector<int>{1, 1, 1, 1}));
    EXPECT_TRUE(Selected().empty());
}

TEST_F(BestSectionsTest, RecordsFollowTheNewSections) {
    Record(1).Efficiency[0] = 80;
    Record(2).DesignSection = {1, 3};
    ApplyBestSections(model, sections, false, 1);
    UpdateDesignSections(model, sections, false, 1);
    EXPECT_EQ(Record(1).DesignSection.section, 4);
    EXPECT_EQ(Record(1).SectionProps[0], 30.0f);
    EXPECT_EQ(Record(1).Efficiency[0], 0);
    EXPECT_EQ(Record(2).DesignSection.section, 3) << "not selected: left alone";
}

}  // namespace
}  // namespace bw::test
