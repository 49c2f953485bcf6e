// Analysis settings: texts, the 125-byte record and the chunk 25 body.
#include <gtest/gtest.h>

#include "model/loads/AnalysisSettings.h"
#include "model/loads/LoadCases.h"
#include "model/records/FrameModel.h"
#include "tests/model/LoadTestSupport.h"
#include "tests/support/TestSupport.h"

namespace bw {
namespace {

using namespace test;

Bytes DefaultRecord() {
    Bytes b;
    for (int32_t v : {1, 1, 40, 3, 1, 3}) PutLong(b, v);
    PutFloat(b, 0.001f);
    PutFloat(b, 1.0f);
    PutFloat(b, 0.0f);
    for (uint8_t v : {0, 1, 0, 1, 0, 0, 0, 0, 0}) b.push_back(v);
    PutZeros(b, 80);
    return b;
}

TEST(AnalysisSettings, TextsOfTheOptions) {
    TAnalysisSettings s;
    EXPECT_EQ(s.Describe(), "P-d,P-D");
    EXPECT_EQ(s.NormName(), "Forces+Displ.");
    s.SetCoordUpdating(1);
    s.SetTensionOnly(1);
    s.SetCompressionOnly(1);
    s.SetAxialShortening(1);
    EXPECT_EQ(s.Describe(), "P-d,P-D,P-D,TO,CO,AS");
    for (auto set : {&TAnalysisSettings::SetMemberPDelta, &TAnalysisSettings::SetCoordUpdating,
                     &TAnalysisSettings::SetFramePDelta, &TAnalysisSettings::SetTensionOnly,
                     &TAnalysisSettings::SetCompressionOnly, &TAnalysisSettings::SetAxialShortening})
        (s.*set)(0);
    EXPECT_EQ(s.Describe(), "");
    const struct {
        int32_t norm;
        const char* name;
    } norms[] = {{1, "Residual Forces"}, {2, "Displacement"}, {3, "Forces+Displ."}, {0, ""}, {4, ""}};
    for (const auto& n : norms) {
        s.SetConvergenceNorm(n.norm);
        EXPECT_EQ(s.NormName(), n.name) << n.norm;
    }
}

class SettingsFile : public ::testing::Test {
protected:
    HeadlessPlatform platform;
    TempDir dir;
    std::string path = dir.File("settings.bin");
};

TEST_F(SettingsFile, DefaultRecordIsByteExact) {
    const Bytes bytes = Written(path, [](TBinaryDataFile& f) { EXPECT_EQ(TAnalysisSettings().Write(f), 0); });
    EXPECT_EQ(bytes.size(), 125u);
    EXPECT_EQ(bytes, DefaultRecord());
}

TEST_F(SettingsFile, EveryFieldComesBackFromItsOwnPlace) {
    TAnalysisSettings s;
    s.Increments = 25;
    s.MaxIterations = 60;
    s.MinIterations = 7;
    s.SpareCount = 1;
    s.ConvergenceNorm = 2;
    s.Tolerance = 0.0005;
    s.SpareFactor = 2.5;
    s.SpareFlag = 1;
    s.TensionOnly = 1;
    s.UseCaseSettings = 1;
    const Bytes bytes = Written(path, [&](TBinaryDataFile& f) { s.Write(f); });
    TBinaryDataFile file;
    OpenWith(file, path, bytes);
    TAnalysisSettings back;
    ASSERT_EQ(back.Read(file), 0);
    EXPECT_EQ(back.Increments, 25);
    EXPECT_EQ(back.MaxIterations, 60);
    EXPECT_EQ(back.MinIterations, 7);
    EXPECT_EQ(back.ConvergenceNorm, 2);
    EXPECT_DOUBLE_EQ(back.Tolerance, static_cast<double>(0.0005f));
    EXPECT_DOUBLE_EQ(back.SpareFactor, 2.5);
    EXPECT_EQ(back.SpareFlag, 1);
    EXPECT_EQ(back.TensionOnly, 1);
    EXPECT_EQ(back.UseCaseSettings, 0) << "never stored";
    EXPECT_EQ(file.GetPosition(), 125u);
}

TEST_F(SettingsFile, ChunkBodyOfOneCaseAndItsReading) {
    TFrameModel model;
    int number = 0;
    model.LoadCases.AddCase(CaseType::Ordinary, number);
    const Bytes bytes = Written(path, [&](TBinaryDataFile& f) {
        int error = 0;
        model.LoadCases.WriteSettings(f, error);
        EXPECT_EQ(error, 0);
    });
    ASSERT_EQ(bytes.size(), 145u);
    Bytes expected;
    PutLong(expected, 1);
    PutZeros(expected, 8);
    const Bytes record = DefaultRecord();
    expected.insert(expected.end(), record.begin(), record.end());
    PutZeros(expected, 8);
    EXPECT_EQ(bytes, expected);

    // Two cases: the second record has another version and is stepped over
    // whole; its case keeps the record read before it.
    model.LoadCases.AddCase(CaseType::Ordinary, number);
    Bytes two;
    PutLong(two, 2);
    PutZeros(two, 8);
    Bytes first = record;
    first[7] = 9;  // Increments
    two.insert(two.end(), first.begin(), first.end());
    Bytes second = record;
    second[3] = 2;  // version
    second[7] = 4;
    two.insert(two.end(), second.begin(), second.end());
    PutZeros(two, 8);
    TBinaryDataFile file;
    OpenWith(file, path, two);
    int error = 0;
    model.LoadCases.Case(1).Settings.UseCaseSettings = 1;
    model.LoadCases.ReadSettings(file, error);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(model.LoadCases.Case(1).Settings.Increments, 9);
    EXPECT_EQ(model.LoadCases.Case(1).Settings.UseCaseSettings, 0);
    EXPECT_EQ(model.LoadCases.Case(2).Settings.Increments, 9);
    EXPECT_EQ(file.GetPosition(), two.size());
}

TEST_F(SettingsFile, ACaseCountOfAnotherModelIsRefused) {
    TFrameModel model;
    int number = 0;
    model.LoadCases.AddCase(CaseType::Ordinary, number);
    model.LoadCases.Case(1).Settings.Increments = 5;
    Bytes body;
    PutLong(body, 3);
    PutZeros(body, 8);
    TBinaryDataFile file;
    OpenWith(file, path, body);
    int error = 0;
    model.LoadCases.ReadSettings(file, error);
    EXPECT_EQ(error, 1);
    EXPECT_EQ(model.LoadCases.Case(1).Settings.Increments, 5);
    int set = 8;
    model.LoadCases.ReadSettings(file, set);  // an error already set: nothing is read
    EXPECT_EQ(set, 8);
}

}  // namespace
}  // namespace bw
