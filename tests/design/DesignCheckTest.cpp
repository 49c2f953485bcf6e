// The check of one design entry: its size constraints, the order of its passes and kinds
// through a recording checker, what the design record keeps, skipped load cases, abort,
// and the entries it refuses.
#include "design/DesignCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/codes/CodeDispatch.h"
#include "design/codes/Utilisation.h"
#include "mechanics/design/EntryValues.h"
#include "mechanics/results/ResultQuantities.h"
#include "model/design/DesignMembers.h"
#include "model/queries/DesignEntryQueries.h"
#include "tests/support/DesignCheckFixture.h"
#include "tests/support/TestSupport.h"

namespace bw::test {
namespace {

// Writes down every call; each kind records kind x 10 percent, and fails (with a failed
// row) the kinds in `failing`.
class TRecordingChecker final : public TCodeChecker {
public:
    explicit TRecordingChecker(bool limitStates) : limitStates_(limitStates) {}
    int ResizeResults(int) override { return 1; }
    int RemoveResult(int) override { return 1; }
    void Reset() override {}
    int CheckKindCount() const override { return limitStates_ ? 18 : 12; }
    int StrengthKindCount() const override { return limitStates_ ? 16 : 12; }
    int ConstraintCount() const override { return limitStates_ ? 5 : 6; }
    std::string CheckKindText(int) const override { return {}; }
    bool UsesLimitStates() const override { return limitStates_; }
    void SetUpSection(TCheckContext&, int) override { calls.push_back("section"); }
    void PrepareEntry(TCheckContext&, int, uint32_t) override { calls.push_back("entry"); }
    int PrepareLoadCase(TCheckContext&, int, const ResultKey& key) override {
        calls.push_back("case " + std::to_string(key.index));
        if (key.index == notWorkedOutCase) return kCaseNotWorkedOut;
        return key.index == skipCase ? 1 : 0;
    }
    void CheckKind(TCheckContext& ctx, int entry, const ResultKey& key, int kind) override {
        calls.push_back(std::to_string(key.index) + ":" + std::to_string(kind));
        lengths.push_back(ctx.Entry(entry).StoredLength);
        const bool fails = failing & (1u << kind);
        ctx.Log.LogCheckRow(aijrow::StrengthF, 0, {}, entry, fails ? 150 : 10 * kind, fails ? -1 : 1);
        ctx.RecordUtilisation(entry, kind, fails ? 150 : 10 * kind, key);
        if (key.index == abortInCase) escape = true;
    }
    bool CheckConstraint(TCheckContext& ctx, int entry, int i) override {
        calls.push_back("constraint " + std::to_string(i));
        ctx.Record(entry)->SetCheckResult(i, !constraintSixFails);
        return constraintSixFails;
    }

    std::vector<std::string> calls;
    // The entry's stored length as each kind read it.
    std::vector<double> lengths;
    uint32_t failing = 0;
    int skipCase = 0;
    int notWorkedOutCase = 0;
    int abortInCase = 0;
    // What the run's poll answers: the user pressed Escape.
    bool escape = false;
    bool constraintSixFails = false;

private:
    bool limitStates_;
};

class DesignCheckTest : public DesignCheckFixture {
protected:
    TRecordingChecker& Use(int code, bool limitStates, int cases = 2) {
        BuildModel(code, cases);
        auto checker = std::make_unique<TRecordingChecker>(limitStates);
        TRecordingChecker& kept = *checker;
        checkers.Replace(code, std::move(checker));
        sink.Clear();
        return kept;
    }

    HeadlessPlatform platform;
};

TEST_F(DesignCheckTest, SizeConstraintsRowsAndBits) {
    Use(DesignCode::ASD, false, 0);
    log.SetLogLevel(3);
    struct Case {
        double maxD, minD, maxB, minB;
        int failed;
        uint32_t passed;
        const char* row;
    } cases[] = {
        // 310UB40.4: D 304 mm, B 165 mm.
        // The sink gets the Symbol font's codes of >= (0xB3) and <= (0xA3).
        {0.35, 0.25, 0.2, 0.1, 0, 0x1F, "D < max D, 0.304 < 0.350 OK 13% under"},
        {0.3, 0.25, 0.2, 0.1, 1, 0x1C, "D \xb3 max D, 0.304 \xb3 0.300 FAILED 1% over"},
        {0.35, 0.31, 0.2, 0.1, 1, 0x1A, "D \xa3 min D, 0.304 \xa3 0.310 FAILED 2% over"},
        {0.35, 0.25, 0.16, 0.1, 1, 0x16, "B \xb3 max B, 0.165 \xb3 0.160 FAILED 3% over"},
        {0.35, 0.25, 0.2, 0.2, 1, 0x0E, "B \xa3 min B, 0.165 \xa3 0.200 FAILED 21% over"},
        {0.35, 0.25, 0.2, 0.165, 0, 0x1F, "B > min B, 0.165 > 0.165 OK 0% under"},
    };
    for (const Case& c : cases) {
        TDesignRecord& r = *Record();
        r.SetMaxDepth(c.maxD);
        r.SetMinDepth(c.minD);
        r.SetMaxWidth(c.maxB);
        r.SetMinWidth(c.minB);
        for (int i = 1; i <= 5; ++i) r.SetLimit(i, true);
        sink.Clear();
        int failed = -1;
        ASSERT_EQ(Check(failed), 1);
        const std::string text = sink.Text();
        EXPECT_EQ(failed, c.failed) << text;
        EXPECT_EQ(Record()->CheckFailed, c.failed) << text;
        EXPECT_EQ(Record()->PassedConstraints, c.passed) << text;
        EXPECT_EQ(Record()->CheckedConstraints, 0x1Fu) << "constraint 5 is never checked";
        EXPECT_NE(text.find("Design Constraints"), std::string::npos);
        EXPECT_NE(text.find(c.row), std::string::npos) << text;
        EXPECT_EQ(text.find("All constraints PASSED") != std::string::npos, c.failed == 0) << text;
    }
}

TEST_F(DesignCheckTest, PassingConstraintRowsShowAtDetailTwoOrThree) {
    Use(DesignCode::ASD, false, 0);
    TDesignRecord& r = *Record();
    r.SetMaxDepth(0.35);
    r.SetMaxWidth(0.2);
    r.SetLimit(1, true);
    r.SetLimit(3, true);
    log.SetLogLevel(2);
    int failed = -1;
    Check(failed);
    EXPECT_NE(sink.Text().find("D < max D"), std::string::npos);
    EXPECT_EQ(sink.Text().find("B < max B"), std::string::npos) << "level 3";
    EXPECT_NE(sink.Text().find("All constraints PASSED"), std::string::npos);
}

TEST_F(DesignCheckTest, AijsSixthConstraintGoesToItsChecker) {
    TRecordingChecker& checker = Use(DesignCode::AIJ, false, 0);
    Record()->SetLimit(6, true);
    checker.constraintSixFails = true;
    int failed = -1;
    Check(failed);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(Record()->PassedConstraints, 0u);
    EXPECT_EQ(Record()->CheckedConstraints, (1u << 6) | 1u);
    EXPECT_EQ(Record()->CheckFailed, 1) << "a failed constraint is not cleared by the load cases";
}

// Serviceability first (limit-state codes only), then strength; kinds outside the set are
// not checked; a flagged serviceability case is ignored by the other codes.
TEST_F(DesignCheckTest, PassesAndKindsInOrder) {
    TRecordingChecker& as = Use(DesignCode::AS4100, true);
    settings.Kinds = (1u << 1) | (1u << 16) | (1u << 17) | (1u << 18);
    settings.Serviceability[0] = 1;
    int failed = -1;
    ASSERT_EQ(Check(failed), 1);
    EXPECT_EQ(as.calls, (std::vector<std::string>{"section", "entry", "1:17", "1:18", "case 1", "1:1", "1:16", "case 2",
                                                  "2:1", "2:16"}));
    EXPECT_NE(sink.Text().find(" (Serviceability Limit State)"), std::string::npos);
    EXPECT_NE(sink.Text().find(" (Strength Limit State)"), std::string::npos);
    EXPECT_NE(sink.Text().find("Design Checks"), std::string::npos);
    EXPECT_NE(sink.Text().find("Deflection Checks"), std::string::npos);

    TRecordingChecker& asd = Use(DesignCode::ASD, false);
    settings.Kinds = (1u << 2) | (1u << 12);
    settings.Serviceability[0] = 1;
    Check(failed);
    EXPECT_EQ(asd.calls, (std::vector<std::string>{"entry", "case 1", "1:2", "1:12", "case 2", "2:2", "2:12"}));
    EXPECT_EQ(sink.Text().find("Serviceability"), std::string::npos);
}

// In a check the overall value also takes the kinds not checked this time; in auto design
// only the kinds checked count.
TEST_F(DesignCheckTest, TheOverallValueAndTheRecordedSet) {
    Use(DesignCode::ASD, false, 1);
    settings.Kinds = 1u << 3;
    TDesignRecord& r = *Record();
    r.Efficiency[7] = 95;
    r.GoverningCase[7] = 1;
    r.RecordedChecks = 1u << 7;
    int failed = -1;
    Check(failed);
    EXPECT_EQ(Record()->Efficiency[3], 30);
    EXPECT_EQ(Record()->Efficiency[7], 95) << "not in the set: kept";
    EXPECT_EQ(Record()->Efficiency[0], 95);
    EXPECT_EQ(Record()->RecordedChecks, (1u << 7) | (1u << 3) | 1u);

    Record()->Efficiency[7] = 95;
    Check(failed, 1);
    EXPECT_EQ(Record()->Efficiency[7], 0) << "auto design resets every kind";
    EXPECT_EQ(Record()->Efficiency[0], 30);
}

TEST_F(DesignCheckTest, AFailedRowFailsTheEntryAndItsRecord) {
    TRecordingChecker& checker = Use(DesignCode::ASD, false, 1);
    settings.Kinds = (1u << 4) | (1u << 5);
    checker.failing = 1u << 4;
    log.SetLogLevel(0);  // a failed row marks the record even with the log off
    int marked = 0;
    log.Hooks().markMemberFailed = [&marked](int) { ++marked; };
    int failed = -1;
    Check(failed);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(Record()->CheckFailed, 1);
    EXPECT_EQ(Record()->Efficiency[0], 150);
    log.MarkFailed(1);
    EXPECT_EQ(marked, 1) << "the caller's hook is back after the check";

    checker.failing = 0;
    Check(failed);
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(Record()->CheckFailed, 0);
}

// A load case the checker leaves out fails the entry, in a check as in a trial of auto
// design, record included: with another case checked the overall value names the left-out
// case as not worked out. Auto design warns once per run, not once per check.
TEST_F(DesignCheckTest, ASkippedLoadCase) {
    TRecordingChecker& checker = Use(DesignCode::AS4100, true, 2);
    settings.Kinds = 1u << 1;
    checker.skipCase = 1;
    for (const int design : {0, 1}) {
        bool warnPending = true;
        TDesignCheck check(dispatch, ctx);
        check.ShareWarnOnce(warnPending);
        int failed = -1;
        check.CheckDesignEntry(1, failed, design);
        check.CheckDesignEntry(1, failed, design);
        EXPECT_EQ(failed, 1) << design;
        EXPECT_EQ(check.LeftOutReason(), 1) << design;
        EXPECT_EQ(Record()->CheckFailed, 1) << design;
        EXPECT_EQ(Record()->Efficiency[1], 10) << "case 2 was checked";
        EXPECT_EQ(Record()->Efficiency[0], kMaxUtilisationPercent) << design;
        int subKind = -1, index = -1;
        ASSERT_TRUE(Record()->GetGoverningCase(0, 2, subKind, index));
        EXPECT_EQ(index, 1) << "the case left out governs";
        EXPECT_TRUE(TestBit32(Record()->RecordedChecks, 0));
        EXPECT_EQ(warnPending, design == 0) << "a check does not warn";
    }
    EXPECT_EQ(checker.calls, (std::vector<std::string>{"section", "entry", "case 1", "case 2", "2:1", "section", "entry",
                                                       "case 1", "case 2", "2:1", "section", "entry", "case 1",
                                                       "case 2", "2:1", "section", "entry", "case 1", "case 2", "2:1"}));
    EXPECT_EQ(platform.ShownTexts(),
              (std::vector<std::string>{"Sway Frame moment amplification not support - Linear results cases will "
                                        "not be included in designed"}));
}

// An entry none of whose cases was checked stays unrecorded (it reads as not checked),
// also for the kinds an earlier check had recorded; it still fails.
TEST_F(DesignCheckTest, AnEntryWithEveryCaseLeftOutReadsAsNotChecked) {
    TRecordingChecker& checker = Use(DesignCode::AS4100, true, 1);
    settings.Kinds = 1u << 2;
    int failed = -1;
    ASSERT_EQ(Check(failed), 1);
    ASSERT_EQ(Record()->RecordedChecks, (1u << 2) | 1u);
    checker.skipCase = 1;
    ASSERT_EQ(Check(failed), 1);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(Record()->CheckFailed, 1);
    EXPECT_EQ(Record()->RecordedChecks, 0u);
}

// A case the checker cannot work out (a member beyond its elastic buckling load) fails
// the entry with its overall value not worked out, even with no other case checked; it
// warns of nothing, for it leaves nothing out.
TEST_F(DesignCheckTest, ACaseThatCannotBeWorkedOutFailsTheEntry) {
    TRecordingChecker& checker = Use(DesignCode::AS4100, true, 1);
    settings.Kinds = 1u << 1;
    checker.notWorkedOutCase = 1;
    for (const int design : {0, 1}) {
        bool warnPending = true;
        TDesignCheck check(dispatch, ctx);
        check.ShareWarnOnce(warnPending);
        int failed = -1;
        ASSERT_EQ(check.CheckDesignEntry(1, failed, design), 1);
        EXPECT_EQ(failed, 1) << design;
        EXPECT_EQ(check.LeftOutReason(), 0) << design;
        EXPECT_EQ(Record()->CheckFailed, 1) << design;
        EXPECT_EQ(Record()->Efficiency[0], kMaxUtilisationPercent) << design;
        EXPECT_TRUE(TestBit32(Record()->RecordedChecks, 0)) << design;
        EXPECT_TRUE(warnPending) << design;
    }
    EXPECT_TRUE(platform.ShownTexts().empty());
}

TEST_F(DesignCheckTest, AnAbortFinishesTheCurrentLoadCase) {
    TRecordingChecker& checker = Use(DesignCode::ASD, false, 3);
    settings.Kinds = (1u << 1) | (1u << 2);
    checker.abortInCase = 1;
    ctx.Run = TDesignRunControl([&checker] { return checker.escape; }, {});
    int failed = -1;
    EXPECT_EQ(Check(failed), 1);
    EXPECT_EQ(checker.calls, (std::vector<std::string>{"entry", "case 1", "1:1", "1:2"}));
}

// The Check command's progress window counts the design columns of every entry: a check
// steps once per kind of each pass, so an entry fills its columns exactly.
TEST_F(DesignCheckTest, AnEntryStepsOncePerColumn) {
    Use(DesignCode::AS4100, true, 2);
    settings.Kinds = 1u << 1;
    settings.Serviceability[0] = 1;
    int steps = 0;
    ctx.Run = TDesignRunControl({}, [&steps](int n) { steps += n; });
    int failed = -1;
    ASSERT_EQ(Check(failed), 1);
    // Two strength passes of 16 kinds and one serviceability pass of 2.
    EXPECT_EQ(steps, 2 * 16 + 2);
    EXPECT_EQ(steps, dispatch.GetDesignColumnCount(settings));
}

// Each check finds its entry afresh: an edit between two checks is read by the second.
TEST_F(DesignCheckTest, EachCheckReadsTheEntryAsItIsThen) {
    TRecordingChecker& checker = Use(DesignCode::ASD, false, 1);
    settings.Kinds = (1u << 1) | (1u << 2);
    int failed = -1;
    ASSERT_EQ(Check(failed), 1);
    model.Members.At(1).Length = 8.0;
    ASSERT_EQ(Check(failed), 1);
    EXPECT_EQ(checker.lengths, (std::vector<double>{6.0, 6.0, 8.0, 8.0}));
    EXPECT_EQ(ctx.ScopedEntry, nullptr);
}

TEST_F(DesignCheckTest, AnEmptyKeyListChecksTheConstraintsAndResetsTheKinds) {
    TRecordingChecker& checker = Use(DesignCode::ASD, false, 0);
    settings.Kinds = 1u << 2;
    Record()->Efficiency[2] = 40;
    Record()->Efficiency[0] = 40;
    Record()->CheckFailed = 1;
    int failed = -1;
    EXPECT_EQ(Check(failed), 1);
    EXPECT_EQ(Record()->Efficiency[2], 0);
    EXPECT_EQ(Record()->Efficiency[0], 0);
    EXPECT_EQ(Record()->CheckFailed, 0);
    EXPECT_EQ(checker.calls, (std::vector<std::string>{"entry"}));
}

TEST_F(DesignCheckTest, EntriesThatCannotBeChecked) {
    Use(DesignCode::ASD, false, 1);
    int failed = -1;
    model.DesignDataOn = 0;
    EXPECT_EQ(Check(failed), 0);
    EXPECT_EQ(failed, 0);
    EXPECT_TRUE(sink.Text().empty());
    EXPECT_TRUE(platform.ShownTexts().empty());
}

// A design member that breaks its rules is not checked: the message names it and why.
TEST_F(DesignCheckTest, ADesignMemberThatBreaksItsRulesIsRefused) {
    TRecordingChecker& checker = Use(DesignCode::ASD, false, 1);
    model.AddJoint({12, 0, 0});
    model.AddMember(2, 3);
    model.Members.At(2).Section = model.Members.At(1).Section;
    ComputeMemberLengths(model);
    TIntList members;
    members.Add(1);
    members.Add(2);
    model.RebuildAdjacency();
    ASSERT_EQ(model.GroupMembers(members), 1) << (platform.ShownTexts().empty() ? "" : platform.ShownTexts()[0]);
    ASSERT_EQ(model.DesignEntries.Count(), 1);
    model.DesignData.EnsureRecord(sections, 1);
    int failed = -1;
    EXPECT_EQ(Check(failed), 1) << "a sound design member is checked";
    model.Members.At(2).Section.section += 1;
    for (int design : {0, 1}) {
        platform.boxes.Clear();
        checker.calls.clear();
        EXPECT_EQ(Check(failed, design), 0);
        EXPECT_EQ(failed, 0);
        EXPECT_TRUE(checker.calls.empty());
        const std::string verb = design ? "designing" : "checking";
        EXPECT_EQ(platform.ShownTexts(),
                  (std::vector<std::string>{"Cannot continue " + verb + " due to an error in design member " +
                                            GetEntryLabel(model, 1, true) +
                                            "\n All members in a design member must contain the same section type"}));
    }
}

// The entry's heading, its group and section, and per kind the member, case and kind
// heading: shown whenever the log is on for a code without limit states, from detail 3
// for a limit-state code.
TEST_F(DesignCheckTest, TheLogNamesTheEntryCaseAndKind) {
    Use(DesignCode::User, false, 1);
    settings.Kinds = 1u << 1;
    int failed = -1;
    Check(failed);
    const std::string text = sink.Text();
    for (const char* line : {"Checking design member 1", "Members: 1", "Section: 310UB40.4", "Load Case: Case 1",
                             "Design Member 1, Case 1, Major Bending"})
        EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
    EXPECT_NE(text.find("Group: "), std::string::npos);

    Use(DesignCode::AS4100, true, 1);
    settings.Kinds = 1u << 1;
    Check(failed);
    EXPECT_EQ(sink.Text().find("Design Member 1, Case 1"), std::string::npos) << "level 3";
    EXPECT_NE(sink.Text().find("Load Case: Case 1 (Strength Limit State)"), std::string::npos) << sink.Text();
    log.SetLogLevel(3);
    sink.Clear();
    Check(failed);
    EXPECT_NE(sink.Text().find("Design Member 1, Case 1, Bending: Major section capacity"), std::string::npos)
        << sink.Text();
}

// The context keeps an entry's actions per load case within the entry's scope and reads
// them again outside it: the shear of a UDL w on the 6 m member reaches 6 w.
TEST_F(DesignCheckTest, TheActionsOfEachLoadCaseAreTheirOwn) {
    BuildModel(DesignCode::AS4100, 2);
    ASSERT_EQ(model.LoadCases.Case(1).AddMemberLoad(1, -14, 0.0, 0.0, -1000.0, -1000.0, 0.0, false, 6.0), 0);
    ASSERT_EQ(model.LoadCases.Case(2).AddMemberLoad(1, -14, 0.0, 0.0, -200.0, -200.0, 0.0, false, 6.0), 0);
    const ResultKey one{0, 0, 1}, two{0, 0, 2};
    const auto shear = [&](const ResultKey& key) { return ctx.ActionExtremes(1, key, ResultKind::ShearY).min; };
    {
        const TEntryScope scope(ctx, 1);
        EXPECT_NEAR(shear(one), -6000.0, 1e-3);
        EXPECT_NEAR(shear(two), -1200.0, 1e-3);
        EXPECT_NEAR(shear(one), -6000.0, 1e-3);
    }
    // Outside the scope a changed load is read as it is now.
    model.LoadCases.Case(1).MemberLoads.At(1).LeftMagnitude = -500.0;
    model.LoadCases.Case(1).MemberLoads.At(1).RightMagnitude = -500.0;
    EXPECT_NEAR(shear(one), -3000.0, 1e-3);
}

}  // namespace
}  // namespace bw::test
