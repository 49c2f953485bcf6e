// Result keys are named by their case, mode or time-history case, and read the store
// at the slot the store itself uses.
#include <gtest/gtest.h>

#include "model/records/FrameModel.h"
#include "results/ResultsStore.h"
#include "results/ResultKeyNames.h"

namespace bw {
namespace {

class ResultKeyNames : public ::testing::Test {
protected:
    ResultKeyNames() {
        model.Initialise();
        int number = 0;
        while (model.LoadCases.Count() < 2) model.LoadCases.AddCase(CaseType::Ordinary, number);
        model.LoadCases.Case(1).Name = "Dead";
        model.LoadCases.Case(2).Name = "Wind";
        TAnalysisSettings& settings = model.LoadCases.Case(2).Settings;
        settings = TAnalysisSettings{};
        settings.SetCoordUpdating(0);
        settings.SetFramePDelta(0);
        settings.SetMemberPDelta(1);
        settings.SetTensionOnly(1);
        EXPECT_TRUE(model.TimeHistoryCases.SetCount(1));
        model.TimeHistoryCases.Case(1).Name = "Quake";
    }
    TFrameModel model;
};

TEST_F(ResultKeyNames, EachFamilyHasItsNameAndSlot) {
    struct Case {
        ResultKey key;
        bool withSettings;
        const char* name;
        int slot;
    } cases[] = {
        {{0, 0, 1}, false, "Dead", 1},
        {{0, 1, 1}, false, "Dead", 51},
        {{0, 1, 2}, false, "Wind", 52},
        {{0, 1, 2}, true, "Wind (P-d,TO)", 52},
        {{0, 0, 2}, true, "Wind", 2},  // linear results carry no settings
        {{1, 0, 3}, true, "Mode Shape 3", 123},
        {{2, 0, 1}, false, "Quake", 101},
        {{0, 0, 3}, false, "", 3},    // no case 3
        {{2, 0, 2}, false, "", 102},  // no time-history case 2
        {{0, 1, 0}, true, "", 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key.kind << "," << c.key.subKind << "," << c.key.index);
        EXPECT_EQ(GetResultKeyName(model, c.key, c.withSettings), c.name);
        EXPECT_EQ(GetResultSlot(c.key), c.slot);
        EXPECT_EQ(GetResultSlot(c.key), TResultsStore::SlotOf(c.key));
    }
}

TEST_F(ResultKeyNames, AKindOfNoFamilyIsNamedAsALoadCaseAndHasNoSlot) {
    // The store keeps nothing for such a key, so no slot number may reach it.
    EXPECT_EQ(GetResultKeyName(model, {5, 0, 2}, true), "Wind");
    EXPECT_EQ(GetResultSlot({5, 0, 2}), 0);
}

}  // namespace
}  // namespace bw
