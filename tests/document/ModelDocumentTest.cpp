// The model document's one change notification: an edit inside an undo step is heard
// once, with what it changed; a dropped step tells nothing, a restored one tells the
// restore; discarding results is heard; a change outside a step is caught.
#include <gtest/gtest.h>

#include <vector>

#include "core/units/DisplayFormat.h"
#include "core/units/UnitConversion.h"
#include "core/units/Units.h"
#include "model/records/ModelSelection.h"
#include "resources/StringIds.h"
#include "document/ModelDocument.h"
#include "tests/document/DocumentTestSupport.h"
#include "tests/support/TestSupport.h"

namespace bw {
namespace {

using Heard = test::HeardChanges;


class ModelDocumentTest : public ::testing::Test {
protected:
    ModelDocumentTest() {
        document.Model().Initialise();
        document.Subscribe(heard);
    }
    ~ModelDocumentTest() override { document.Unsubscribe(heard); }

    test::HeadlessPlatform platform;
    TModelDocument document;
    Heard heard;
};

TEST_F(ModelDocumentTest, AnEditInAStepIsHeardOnceWithEverythingItChanged) {
    document.BeginUndoStep();
    ASSERT_TRUE(document.Model().AddJoint({0, 0, 0}));
    ASSERT_TRUE(document.Model().AddJoint({3, 0, 0}));
    ASSERT_TRUE(document.Model().AddMember(1, 2));
    TSelectionEdit(document.Model()).AddMemberToSet(1, 1, true);
    document.MarkChanged(Change::Attributes);
    // A step inside the edit's own step sends nothing of its own.
    document.DiscardResults(ResultFamily::All, 0);
    EXPECT_TRUE(heard.changes.empty()) << "nothing is heard before the step ends";
    document.EndUndoStep();

    ASSERT_EQ(heard.changes.size(), 1u);
    const TDocumentChange& change = heard.changes[0];
    for (uint32_t kind : {Change::Geometry, Change::Attributes, Change::Selection, Change::ResultsDiscarded})
        EXPECT_TRUE(change.Has(kind)) << kind;
    EXPECT_FALSE(change.Has(Change::Loads | Change::NewModel | Change::ResultsNew | Change::Units));
    using M = TDocumentChange::TMark;
    EXPECT_EQ(change.marks, (std::vector<M>{{1, TMarkedRecord::Member, 1, true},
                                            {1, TMarkedRecord::Joint, 1, true},
                                            {1, TMarkedRecord::Joint, 2, true}}));
    EXPECT_EQ(document.ChangesOutsideSteps(), 0);

    // A step that marks nothing is not heard.
    { TModelDocument::TEditStep quiet(document); }
    EXPECT_EQ(heard.changes.size(), 1u);
}

TEST_F(ModelDocumentTest, ADroppedStepTellsNothingAndARestoredOneTellsTheRestore) {
    {
        TModelDocument::TEditStep step(document);
        ASSERT_TRUE(document.Model().AddJoint({0, 0, 0}));
    }
    heard.changes.clear();
    EXPECT_FALSE(document.UndoStack().CanUndo()) << "a step without a name is no edit to undo";

    document.BeginUndoStep(texts::General::FreeJoint);
    EXPECT_EQ(document.UndoStack().PendingDescription(), "Free Joint");
    document.CancelUndoStep(false);
    EXPECT_TRUE(heard.changes.empty());
    EXPECT_FALSE(document.UndoStack().CanUndo());

    // Half an edit, then the saved model back: the restore is heard, as a whole model
    // that keeps its windows' views.
    const int before = document.Model().Joints.Count();
    document.BeginUndoStep(texts::General::FreeJoint);
    ASSERT_TRUE(document.Model().AddJoint({5, 0, 0}));
    document.CancelUndoStep(true);
    EXPECT_EQ(document.Model().Joints.Count(), before);
    ASSERT_EQ(heard.changes.size(), 1u);
    EXPECT_TRUE(heard.changes[0].Has(Change::WholeModel));
    EXPECT_FALSE(heard.changes[0].Has(Change::NewModel));
    EXPECT_FALSE(document.InUndoStep());

    // Cancelling an inner step cancels the edit as a whole.
    heard.changes.clear();
    document.BeginUndoStep();
    document.BeginUndoStep();
    document.MarkChanged(Change::Loads);
    document.CancelUndoStep(false);
    EXPECT_FALSE(document.InUndoStep());
    document.EndUndoStep();  // the outer end finds no step left
    EXPECT_TRUE(heard.changes.empty());
}

// Whatever command made it, an edit that leaves a value the model file cannot hold is taken
// back with the message naming it: the model stays one that saves and opens again.
TEST_F(ModelDocumentTest, AnEditLeavingAValueNoModelFileHoldsIsTakenBackNamingIt) {
    ASSERT_TRUE(document.Model().AddJoint({0, 0, 0}));
    ASSERT_TRUE(document.Model().AddJoint({3, 0, 0}));
    {
        TModelDocument::TEditStep step(document, texts::General::FreeJoint);
        document.Model().SetJointPosition(2, {3, 4e38, 0});
        document.MarkChanged(Change::Geometry);
    }
    EXPECT_EQ(document.Model().Joints.At(2).Position, (TPoint3D{3, 0, 0}));
    EXPECT_FALSE(document.UndoStack().CanUndo());
    EXPECT_FALSE(document.InUndoStep());
    EXPECT_EQ(platform.ShownTexts(),
              std::vector<std::string>{
                  "The y coordinate of joint 2 must be a number from -3.40282e+038 to 3.40282e+038 (in SI units)."});
    // An edit within the limits is kept.
    {
        TModelDocument::TEditStep step(document, texts::General::FreeJoint);
        document.Model().SetJointPosition(2, {3, 3e38, 0});
    }
    EXPECT_EQ(document.Model().Joints.At(2).Position.y, 3e38);
    EXPECT_TRUE(document.UndoStack().CanUndo());
}

TEST_F(ModelDocumentTest, DiscardingResultsIsHeardWithTheFamiliesThatWent) {
    TResultsStore& results = document.Results();
    ASSERT_EQ(results.AllocateFamily(ResultFamily::Modes, 2, 0, 0), 0);
    results.SetFamilyPresent(ResultFamily::Modes, 1);
    document.ShownKey() = {1, 0, 2};
    document.DiscardResults(1, 0);
    ASSERT_EQ(heard.changes.size(), 1u);
    EXPECT_TRUE(heard.changes[0].Has(Change::ResultsDiscarded));
    EXPECT_TRUE(heard.changes[0].discarded.modes);
    EXPECT_FALSE(heard.changes[0].discarded.statics || heard.changes[0].discarded.timeHistory);
    EXPECT_EQ(document.ShownKey(), (ResultKey{0, 0, 1}));

    // Nothing left to drop: the windows showing results still hear of it.
    document.DiscardResults(1, 0);
    ASSERT_EQ(heard.changes.size(), 2u);
    EXPECT_FALSE(heard.changes[1].discarded.Any());
}

TEST_F(ModelDocumentTest, AChangeOutsideAStepIsCaughtAndStillHeard) {
    document.MarkChanged(Change::Loads);
    EXPECT_EQ(document.ChangesOutsideSteps(), 1);
    ASSERT_EQ(heard.changes.size(), 1u);
    EXPECT_TRUE(heard.changes[0].Has(Change::Loads));
    // The model's own changes outside a step are caught too, and heard with the next step.
    ASSERT_TRUE(document.Model().AddJoint({1, 0, 0}));
    EXPECT_EQ(document.ChangesOutsideSteps(), 2);
    EXPECT_EQ(heard.changes.size(), 1u);
    { TModelDocument::TEditStep step(document); }
    ASSERT_EQ(heard.changes.size(), 2u);
    EXPECT_TRUE(heard.changes[1].Has(Change::Geometry));
}

TEST_F(ModelDocumentTest, ADisplayChangeIsHeardAtOnceAndIsNoEdit) {
    document.DisplayChanged();
    ASSERT_EQ(heard.changes.size(), 1u);
    EXPECT_EQ(heard.changes[0].kinds, Change::Units);
    EXPECT_FALSE(heard.changes[0].Has(Change::ModelData));
    EXPECT_EQ(document.ChangesOutsideSteps(), 0);
    // Inside an edit it goes out with the edit's one notification.
    {
        TModelDocument::TEditStep step(document);
        document.MarkChanged(Change::Loads);
        document.DisplayChanged();
        EXPECT_EQ(heard.changes.size(), 1u);
    }
    ASSERT_EQ(heard.changes.size(), 2u);
    EXPECT_EQ(heard.changes[1].kinds, Change::Loads | Change::Units);
}

TEST_F(ModelDocumentTest, PageDimensionsFollowTheUnitSystemWhenTheDisplayChanges) {
    InitUnits();
    const int16_t saved = GetUnitSet();
    SelectUnitSetBySystem(kMetricSystem);
    document.DisplayChanged();
    EXPECT_EQ(FormatDimension(72, document.DisplayFormat().dimensionUnit), "25mm");
    SelectUnitSetBySystem(kImperialSystem);
    EXPECT_EQ(document.DisplayFormat().dimensionUnit, kDimensionMillimetres) << "told with DisplayChanged";
    document.DisplayChanged();
    EXPECT_EQ(FormatDimension(72, document.DisplayFormat().dimensionUnit), "1.00in");
    // A document made now starts from the unit set in use.
    TModelDocument other;
    EXPECT_EQ(other.DisplayFormat().dimensionUnit, kDimensionInches);
    SetUnitSet(saved);
    document.DisplayChanged();
}

TEST_F(ModelDocumentTest, ANewModelIsOneChangeWithTheTenMetreBoxAndOneCase) {
    ASSERT_TRUE(document.Model().AddJoint({0, 0, 0}));
    document.Request().AnalysisTypeChosen = 1;
    document.Request().ModeCount = 4;
    heard.changes.clear();
    document.ClearModelState();
    EXPECT_EQ(document.Model().Joints.Count(), 0);
    EXPECT_EQ(document.Model().LoadCases.Count(), 1);
    EXPECT_EQ(document.Extents(), kEmptyModelBox);
    EXPECT_EQ(document.Request().AnalysisTypeChosen, 0);
    EXPECT_EQ(document.Request().ModeCount, 4) << "the number of modes is the user's choice";
    ASSERT_EQ(heard.changes.size(), 1u);
    EXPECT_TRUE(heard.changes[0].Has(Change::NewModel));
}

TEST_F(ModelDocumentTest, TwoDocumentsKeepTheirModelsApart) {
    TModelDocument other;
    other.Model().Initialise();
    Heard otherHeard;
    other.Subscribe(otherHeard);
    {
        TModelDocument::TEditStep step(document);
        ASSERT_TRUE(document.Model().AddJoint({0, 0, 0}));
    }
    EXPECT_EQ(other.Model().Joints.Count(), 0);
    EXPECT_TRUE(otherHeard.changes.empty());
    EXPECT_EQ(heard.changes.size(), 1u);
    other.Unsubscribe(otherHeard);
}


// Families present before a discard, as bits: 1 static, 2 modes, 4 time history, 8 nonlinear.
constexpr int kStaticBit = 1, kModesBit = 2, kTimeHistoryBit = 4, kNonlinearBit = 8;

class DiscardResultsTest : public ModelDocumentTest {
protected:
    DiscardResultsTest() {
        {
            TModelDocument::TEditStep step(document);
            TFrameModel& model = document.Model();
            model.AddJoint({0, 0, 0});
            model.AddJoint({8, 0, 0});
            model.AddMember(1, 2);
            int number = 0;
            while (model.LoadCases.Count() < 1) model.LoadCases.AddCase(CaseType::Ordinary, number);
            EXPECT_TRUE(model.TimeHistoryCases.SetCount(1));
        }
        heard.changes.clear();
    }
    void Present(int bits, int modes = 5) {
        TResultsStore& results = document.Results();
        const struct {
            int bit, family, slots;
        } families[] = {{kStaticBit, ResultFamily::Static, 1},
                        {kModesBit, ResultFamily::Modes, modes},
                        {kTimeHistoryBit, ResultFamily::TimeHistory, 1},
                        {kNonlinearBit, ResultFamily::Nonlinear, 1}};
        for (const auto& f : families) {
            if (!(bits & f.bit)) continue;
            ASSERT_EQ(results.AllocateFamily(f.family, f.slots, 2, 1), 0);
            results.SetFamilyPresent(f.family, 1);
        }
        if (bits & kModesBit) document.Model().DynamicCaseCount = modes;
    }
    int PresentNow() const {
        const TResultsStore& results = document.Results();
        return (results.IsFamilyPresent(ResultFamily::Static) ? kStaticBit : 0) |
               (results.IsFamilyPresent(ResultFamily::Modes) ? kModesBit : 0) |
               (results.IsFamilyPresent(ResultFamily::TimeHistory) ? kTimeHistoryBit : 0) |
               (results.IsFamilyPresent(ResultFamily::Nonlinear) ? kNonlinearBit : 0);
    }
    // A time-history results file in use, with one case.
    void OpenResultsFile() {
        TResultsFile& file = document.ResultsFile();
        ASSERT_TRUE(file.Create(dir.File("frame.bth"), 2, 1));
        TResultSlot slot;
        slot.displacements.assign(12, 0.0f);
        slot.reactions.assign(12, 0.0f);
        slot.memberActions.assign(12, 0.0f);
        slot.memberShapes.assign(16, 0.0f);
        ASSERT_EQ(file.BeginCase(1, 0.01, 0), 0);
        ASSERT_EQ(file.WriteIncrement(slot), 0);
        ASSERT_EQ(file.EndCase(), 0);
        ASSERT_EQ(file.Finish(), 0);
        ASSERT_TRUE(file.InUse());
    }
    test::TempDir dir;
};

TEST_F(DiscardResultsTest, EachKindFreesItsFamiliesAndAlwaysMarksTheModelModified) {
    constexpr int all = kStaticBit | kModesBit | kTimeHistoryBit | kNonlinearBit;
    struct Case {
        int kind, force, before, after;
        bool fileClosed;
        ResultKey shownBefore, shownAfter;
    } cases[] = {
        // After a linear and nonlinear run only the static families go.
        {0, 0, kStaticBit | kNonlinearBit | kModesBit | kTimeHistoryBit, kModesBit | kTimeHistoryBit, false,
         {0, 0, 1}, {0, 0, 1}},
        {0, 0, kModesBit, kModesBit, false, {1, 0, 5}, {1, 0, 5}},
        // Nonlinear results of the old loads go even when no linear ones are kept.
        {0, 0, kNonlinearBit, 0, false, {0, 1, 1}, {0, 1, 1}},
        {1, 0, all, kStaticBit | kTimeHistoryBit | kNonlinearBit, false, {1, 0, 5}, {0, 0, 1}},
        {1, 1, 0, 0, false, {1, 0, 2}, {0, 0, 1}},
        {2, 0, all, kStaticBit | kModesBit | kNonlinearBit, true, {2, 0, 1}, {2, 0, 1}},
        // Forced, the results file goes even without time-history results.
        {2, 1, 0, 0, true, {0, 0, 1}, {0, 0, 1}},
        {2, 0, 0, 0, false, {0, 0, 1}, {0, 0, 1}},
        {4, 0, all, 0, true, {1, 0, 3}, {0, 0, 1}},
        {4, 0, 0, 0, false, {0, 0, 1}, {0, 0, 1}},
        // A kind of no family discards nothing and still counts as a change.
        {3, 1, all, all, false, {1, 0, 3}, {1, 0, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " force " << c.force << " before " << c.before);
        document.FreeAllResults();
        Present(c.before);
        OpenResultsFile();
        document.ShownKey() = c.shownBefore;
        heard.changes.clear();

        document.DiscardResults(c.kind, c.force);
        EXPECT_EQ(PresentNow(), c.after);
        EXPECT_EQ(!document.ResultsFile().InUse(), c.fileClosed);
        EXPECT_EQ(document.ShownKey(), c.shownAfter);
        if (c.before & kModesBit && !(c.after & kModesBit)) {
            EXPECT_EQ(document.Model().DynamicCaseCount, 0);
        }
        ASSERT_EQ(heard.changes.size(), 1u);
        EXPECT_TRUE(heard.changes[0].Has(Change::ResultsDiscarded)) << "the document is modified";
        EXPECT_TRUE(heard.changes[0].Has(Change::MemberDetails));
    }
}

TEST_F(DiscardResultsTest, TheShownKeyLeavesAModeThatIsGone) {
    // Fewer modes than the one shown: mode 1 while mode shapes remain.
    Present(kModesBit, 3);
    document.ShownKey() = {1, 0, 5};
    document.DiscardResults(0, 0);
    EXPECT_EQ(document.ShownKey(), (ResultKey{1, 0, 1}));

    // With no static case left, the first time-history case.
    document.Model().LoadCases.RemoveAllCases();
    document.ShownKey() = {1, 0, 2};
    document.DiscardResults(1, 0);
    EXPECT_EQ(document.ShownKey(), (ResultKey{2, 0, 1}));
}

}  // namespace
}  // namespace bw
