// The text model file as written: one small model byte for byte against the layout,
// the static results, and what a failed write leaves behind.
#include <gtest/gtest.h>

#include <filesystem>

#include "ExchangeFixture.h"
#include "core/files/PlatformFile.h"
#include "core/numbers/NumberFormat.h"
#include "exchange/textmodel/TextModelWriter.h"

namespace bw {
namespace {

class TextModelWriter : public test::ExchangeTest {
protected:
    std::string Write() {
        TBinaryDataFile file(path);
        EXPECT_EQ(WriteTextModel(file, model, sections, store, 0, TNumericsFormat{}), 1);
        return ReadAll(path);
    }
    std::string path = dir.File("small.txt");
};

std::string Lines(std::initializer_list<const char*> lines) {
    std::string text;
    for (const char* line : lines) text += std::string(line) + "\r\n";
    return text;
}

TEST_F(TextModelWriter, SmallModelMatchesTheColumnLayout) {
    SmallModel();
    std::string title = "Thu, Jan 01, 1970 small.txt";
    if (title.size() < 60) title.resize(60, ' ');
    const std::string expected = title + "\r\n" + Lines({
        "METRIC         ",
        "JOINTS         ",
        "    2",
        "    1      0.0000      0.0000      0.0000",
        "    2      4.0000      0.0000      3.0000",
        "MEMBERS        ",
        "    1",
        "    1    1    2    1    1      0.0000UB             310UB40.4                    1",
        "SECTIONS       ",
        "    1",
        "310UB40.4                    1    1    1  304.0000  165.0000    6.1000   10.2000",
        // The library keeps singles: A and E are the nearest singles to 5.21e-3 and 2e11.
        "     40.4000   5210.0001     86.4000      7.6500      0.1570 199999.9959  80000.0000",
        "RESTRAINTS     ",
        "    1",
        "    1    1    1    1    1    1    1    1      0.0000      0.0000      0.0000      0.0000      0.0000      0.0000",
        "SPRINGS        ",
        "    1",
        "    1    2    0    1    0    0    0    0      0.0000      5.0000      0.0000      0.0000      0.0000      0.0000",
        "LOADS          ",
        "    1",
        "LOAD CASE      ",
        "Dead           ",
        "JOINT LOAD     ",
        "    1",
        "    1    2    0    0    1    0    0    0      0.0000      0.0000    -10.0000      0.0000      0.0000      0.0000",
        "MEMBER LOAD    ",
        "    1",
        "    1    1   14      0.0000      0.0000     -2.0000     -2.0000",
        "THERMAL LOAD   ",
        "    1",
        "    1    1    2     20.0000      5.0000     11.7000    304.0000",
        "END            ",
    });
    EXPECT_EQ(Write(), expected);
}

TEST_F(TextModelWriter, SectionsAreListedOnceInOrderOfFirstUse) {
    for (int i = 0; i <= 5; ++i) Joint(i, 0, 0);
    Member(1, 2, {1, 2});
    Member(2, 3, {2, 1});  // the second group is used first by member 2
    Member(3, 4, {1, 1});
    Member(4, 5, {1, 2});
    Member(5, 6, {0, 0});  // no section: empty names, shape 0, nothing in SECTIONS
    model.Members.At(1).Section = {1, 2};
    const std::string text = Write();
    const auto line = [&](const std::string& start) {
        const std::size_t at = text.find("\r\n" + start);
        return at == std::string::npos ? std::string() : text.substr(at + 2, text.find("\r\n", at + 2) - at - 2);
    };
    EXPECT_NE(text.find("SECTIONS       \r\n    3\r\n250UB25.7                    1    2    1"), std::string::npos);
    const std::size_t a = text.find("\r\n250UB25.7 "), b = text.find("\r\n310UB40.4 "), c = text.find("\r\n100x100x6.0SHS ");
    EXPECT_LT(a, b);
    EXPECT_LT(b, c);
    EXPECT_EQ(line("    5    5    6    0    0"), "    5    5    6    0    0      0.0000" + std::string(40, ' ') + "    0");
}

TEST_F(TextModelWriter, StaticResultsFollowTheLoadsAsTheyWereSolved) {
    // A cantilever with a tip load: displacement P L^3 / 3EI, reaction P and P L.
    const double L = 3.0, P = 12e3;
    Joint(0, 0, 0);
    Joint(L, 0, 0);
    Member(1, 2);
    model.SetJointRestraint(1, {1, 1, 1, 1, 1, 1});
    const int c1 = AddCase("Tip");
    AddCase("Empty");
    ASSERT_EQ(model.LoadCases.Case(c1).AddJointLoad(2, -P, 2), 0);
    ASSERT_EQ(Analyse(), AnalysisCode::Ok);
    const std::string text = Write();
    const double EI = 200e9 * SectionProperty(sections, {1, 1}, kPropIx);
    char expected[200];
    // Joint 2: uy in mm, rz in radE-3; joint 1 carries the reaction in kN and kN-m.
    std::snprintf(expected, sizeof expected, "    2      0.0000%12.4f      0.0000      0.0000      0.0000%12.4f",
                  -P * L * L * L / (3 * EI) * 1000, -P * L * L / (2 * EI) * 1000);
    EXPECT_NE(text.find(std::string("RESULTS        \r\nLOAD CASE      \r\nTip            \r\n") +
                        "DISPLACEMENTS AND REACTIONS   \r\n"),
              std::string::npos);
    EXPECT_NE(text.find(expected), std::string::npos) << text;
    EXPECT_NE(text.find("      0.0000      0.0000      0.0000      0.0000     12.0000      0.0000      0.0000      0.0000     36.0000\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("MEMBER ACTIONS "), std::string::npos);
    EXPECT_NE(text.find("END            \r\n"), std::string::npos);
}

TEST_F(TextModelWriter, FailedWriteLeavesNoPartialFileAndKeepsTheOldOne) {
    SmallModel();
    // A small file fails when it is flushed at the end; a large one while it is written.
    for (int joints : {0, 20000}) {
        SCOPED_TRACE(joints);
        if (joints > 0) {
            ASSERT_TRUE(model.ReserveJoints(joints));
        }
        std::filesystem::remove(path);
        platform.boxes.Clear();
        {
            ScopedFileFailure failure(TFileStep::Write, joints > 0 ? 2 : 0);
            TBinaryDataFile file(path);
            EXPECT_EQ(WriteTextModel(file, model, sections, store, 0, TNumericsFormat{}), 0);
        }
        EXPECT_FALSE(std::filesystem::exists(path));
        ASSERT_EQ(platform.boxes.Shown().size(), 1u);  // reported once
        WriteAll(path, "older file");
        {
            ScopedFileFailure failure(TFileStep::Write, joints > 0 ? 2 : 0);
            TBinaryDataFile file(path);
            EXPECT_EQ(WriteTextModel(file, model, sections, store, 0, TNumericsFormat{}), 0);
        }
        EXPECT_EQ(ReadAll(path), "older file");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()), 1);
    }
}

TEST_F(TextModelWriter, WideNumbersAndLargeIndicesAreWrittenInFull) {
    const int last = 33000;
    ASSERT_TRUE(model.ReserveJoints(last));
    model.Joints.At(last).Position = {123456789.0, 0, 0};
    Member(1, last);
    const std::string text = Write();
    // Not wrapped to a 16-bit value, and never touching the field before it.
    EXPECT_NE(text.find("\r\n 33000\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n 33000 123456789.0      0.0000      0.0000\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n    1    1 33000    1    1"), std::string::npos);
}

}  // namespace
}  // namespace bw
