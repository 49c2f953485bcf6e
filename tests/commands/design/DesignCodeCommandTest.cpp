// Choosing a steel code from the Design menu: records whose grade the new code lacks start
// again from its first grade and say so in the log; the others keep theirs; the Plot
// window's efficiency kind, a number of the old code's list, goes back to the overall one.
#include <gtest/gtest.h>

#include <string>

#include "commands/design/DesignCommands.h"
#include "design/DesignCode.h"
#include "document/BWDocument.h"
#include "model/design/DesignData.h"
#include "model/records/FrameModel.h"
#include "plot/PlotState.h"
#include "plot/WindowState.h"
#include "report/CalcLog.h"
#include "report/PlainTextSink.h"
#include "tests/support/TestSupport.h"

namespace bw {
namespace {

// t/cm2 in pascals, with the code's 1 t = 9.81 kN.
constexpr double kTonnePerCm2 = 9.81e3 / 1e-4;

class DesignCodeCommand : public ::testing::Test {
protected:
    DesignCodeCommand() {
        doc.NewModel();
        TFrameModel& m = doc.Data().Model();
        m.AddJoint({0, 0, 0});
        m.AddJoint({0, 3, 0});
        m.AddJoint({4, 3, 0});
        m.AddMember(1, 2);
        m.AddMember(2, 3);
        doc.Data().CalcLog().SetCurrentReportView(&view);
        Choose(DesignCode::AS4100);
        m.EnableDesignData(1);
        m.DesignEntries.Build(m.Members, m.DesignMembers);
    }
    ~DesignCodeCommand() override { doc.Data().CalcLog().SetCurrentReportView(nullptr); }
    bool Choose(int code) {
        doc.SetModified(false);
        return commands.SelectDesignCode(code);
    }
    TDesignRecord& Record(int entry) { return *doc.Data().Model().DesignData.EntryRecord(doc.Data().Sections(), entry); }

    test::HeadlessPlatform platform;
    TBWDocument doc;
    TWindowState windows{doc.Data()};
    TDesignCommands commands{doc, windows};
    TTextBufferSink sink;
    TCalcReportView view{sink};
};

TEST_F(DesignCodeCommand, AGradeTheNewCodeLacksTakesItsFirstGradeAndTheLogSaysSo) {
    EXPECT_EQ(Record(1).SteelGrade, 101) << "AS3679 grade 250";
    EXPECT_EQ(Record(2).SteelGrade, 101);
    windows.PlotState().ShownEfficiencyKind = 7;
    sink.Clear();

    // AIJ grade 1 takes F = 2.4 t/cm2 below 40 mm and 2.2 t/cm2 above: in Fy and Fu, where
    // AS4100 kept 250 and 410 MPa.
    ASSERT_TRUE(Choose(DesignCode::AIJ));
    for (int entry : {1, 2}) {
        const TDesignRecord& r = Record(entry);
        EXPECT_EQ(r.SteelGrade, 1);
        EXPECT_NEAR(r.Fy, 2.4 * kTonnePerCm2, 1e2);
        EXPECT_NEAR(r.Fu, 2.2 * kTonnePerCm2, 1e2);
    }
    const std::string log = sink.Text();
    EXPECT_NE(log.find("1 takes the steel grade"), std::string::npos) << log;
    EXPECT_NE(log.find("2 takes the steel grade"), std::string::npos) << log;
    EXPECT_EQ(windows.PlotState().ShownEfficiencyKind, 0) << "kind 7 of AS4100 is another kind under AIJ";

    // Grade 5 is a grade of AIJ and of ASD alike: kept, and nothing to say.
    Record(1).SteelGrade = 5;
    sink.Clear();
    ASSERT_TRUE(Choose(DesignCode::ASD));
    EXPECT_EQ(Record(1).SteelGrade, 5);
    EXPECT_EQ(Record(2).SteelGrade, 1);
    EXPECT_EQ(sink.Text().find("takes the steel grade"), std::string::npos) << sink.Text();
}

TEST_F(DesignCodeCommand, NoEfficiencyPlotStaysNone) {
    ASSERT_EQ(windows.PlotState().ShownEfficiencyKind, -1);
    ASSERT_TRUE(Choose(DesignCode::ASD));
    EXPECT_EQ(windows.PlotState().ShownEfficiencyKind, -1);
}

}  // namespace
}  // namespace bw
