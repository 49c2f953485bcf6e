// The results file named in the model file: saving and reopening the model brings the
// time-history results back.
#include "TimeHistoryFixture.h"

#include "model/file/ModelFile.h"
#include "model/loads/AnalysisRequest.h"
#include "model/file/ModelFileFormat.h"

namespace bw::test {
namespace {

// Answers with the case count of the results file it refers to at the moment of asking, so a
// session sees later changes to that file. It holds a reference only; the file must outlive it, as
// the fixture's member does.
class ResultsCompanions : public TModelFileCompanions {
public:
    explicit ResultsCompanions(const TResultsFile& file) : file_(file) {}
    int TimeHistoryResultCount() const override { return file_.CaseCount(); }

private:
    const TResultsFile& file_;
};

class TimeHistoryModelFile : public TimeHistoryTest {
protected:
    // The handler the test registers captures this fixture. Both chunk kinds get empty handlers
    // before the fixture goes, or a later model file in the same run could call into a destroyed
    // object.
    void TearDown() override {
        RegisterModelFileChunk(Chunk::TimeHistoryResults, {});
        RegisterModelFileChunk(Chunk::OldTimeHistoryResults, {});
        TimeHistoryTest::TearDown();
    }
    int WriteModel(TFrameModel& m, const std::string& path) {
        TAnalysisRequest request;
        ResultsCompanions companions(resultsFile);
        TModelFileSession session(m, request, companions, sections);
        TBinaryDataFile out(path);
        return TModelFileWriter(session).Write(out);
    }
    int ReadModel(TFrameModel& m, const std::string& path) {
        TAnalysisRequest request;
        ResultsCompanions companions(resultsFile);
        TModelFileSession session(m, request, companions, sections);
        TBinaryDataFile in(path);
        return TModelFileReader(session).Read(in, false);
    }

    // Separate from the fixture's own file; the test points results here so that History reads
    // this one.
    TResultsFile resultsFile;
};

TEST_F(TimeHistoryModelFile, ResultsSurviveClosingAndReopeningTheModel) {
    Column(3.0, 20e3);
    AddCase();  // a model file holds at least one static case
    const double dt = Period() / 40;
    const int s = Series("Step", 2, dt, 40 * dt, [](double) { return 5e3; });
    const int c = Case(TimeHistoryKind::Dynamic, dt, 40);
    int index = 0;
    ASSERT_EQ(model.TimeHistoryCases.Case(c).AddJointLoad(index, 2, 1, 1.0, Ref(s)), 0);
    ComputeMemberLengths(model);
    ASSERT_EQ(SetUpActiveDOF(model, dof), 0);
    // Called directly because Solve() would write to the fixture's other file. No store is passed,
    // so the family that History reads into is allocated below.
    ASSERT_EQ(SolveTimeHistory(model, sections, dof, library, options, dir.File("frame.bth"), resultsFile, nullptr, {},
                               failure),
              AnalysisCode::Ok);
    results = &resultsFile;
    ASSERT_EQ(store.AllocateFamily(ResultFamily::TimeHistory, 1, model.Joints.Count(), model.Members.Count()), 0);
    const std::vector<double> before = History(c, 2, 1);
    // Increments run from 0, the start, to 40, which makes 41 values.
    ASSERT_EQ(before.size(), 41u);

    RegisterTimeHistoryResultsChunks([this](TModelFileSession&) { return &resultsFile; });
    ASSERT_EQ(WriteModel(model, dir.File("frame.bwd")), 1);
    // With the count and the path cleared, whatever the file holds after the read must have come
    // from the model file.
    resultsFile.Reset(0);
    resultsFile.SetPath({});

    TFrameModel reopened;
    reopened.Initialise();
    ASSERT_EQ(ReadModel(reopened, dir.File("frame.bwd")), 1)
        << (platform.boxes.Shown().empty() ? std::string() : platform.boxes.Shown().back().text);
    ASSERT_EQ(reopened.TimeHistoryCases.Count(), 1);
    EXPECT_EQ(reopened.TimeHistoryCases.Case(1).Loads.At(1).SeriesId, library.FirstTable().Series(s).Id);
    EXPECT_TRUE(resultsFile.InUse());
    EXPECT_EQ(resultsFile.Path(), dir.File("frame.bth"));
    // Compared exactly: the same stored values are read again, so there is no rounding to allow
    // for.
    EXPECT_EQ(History(c, 2, 1), before);

    // A model moved to another folder with its results file finds the file beside it.
    const std::string moved = dir.File("moved");
    std::filesystem::create_directory(moved);
    // History closes the results file after its last read, so it is not held open here. Once both
    // files are moved, the old path leads nowhere and only the model's new folder can give the
    // right one.
    std::filesystem::rename(dir.File("frame.bwd"), moved + "/frame.bwd");
    std::filesystem::rename(dir.File("frame.bth"), moved + "/frame.bth");
    resultsFile.Reset(0);
    TFrameModel again;
    again.Initialise();
    ASSERT_EQ(ReadModel(again, moved + "/frame.bwd"), 1);
    EXPECT_TRUE(resultsFile.InUse());
    EXPECT_EQ(resultsFile.Path(), moved + "/frame.bth");
    EXPECT_EQ(History(c, 2, 1), before);

    // Discarding the results deletes the file.
    resultsFile.Discard();
    EXPECT_FALSE(std::filesystem::exists(moved + "/frame.bth"));
    EXPECT_FALSE(resultsFile.InUse());
}

}  // namespace
}  // namespace bw::test
