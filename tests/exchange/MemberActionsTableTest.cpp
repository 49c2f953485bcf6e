// The member actions table: the sign rules of both variants, the headings, and the
// extremes of a solved beam against its closed-form values.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ExchangeFixture.h"
#include "core/files/PlatformFile.h"
#include "exchange/ModelExchange.h"
#include "exchange/table/MemberActionsTable.h"
#include "mechanics/results/ResultQuantities.h"
#include "tests/support/OfficeConverter.h"

namespace bw {
namespace {

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + 1)
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}

class MemberActionsTable : public test::ExchangeTest {
protected:
    void SetUp() override {
        ExchangeTest::SetUp();
        saved = ResultDisplayPreferences();
    }
    void TearDown() override {
        ResultDisplayPreferences() = saved;
        ExchangeTest::TearDown();
    }
    void Preferences(bool tensionPositive, bool tensionFace) {
        ResultDisplayPreferences().tensionPositive = tensionPositive ? 1 : 0;
        ResultDisplayPreferences().tensionFace = tensionFace ? 1 : 0;
    }
    // The table's lines: CR ends each, so the text after the last CR is empty and dropped.
    std::vector<std::string> Write(bool spreadsheet) {
        TBinaryDataFile file(path);
        EXPECT_EQ(WriteMemberActionsTable(file, model, sections, store, spreadsheet), 1);
        std::vector<std::string> lines = Split(ReadAll(path), '\r');
        EXPECT_EQ(lines.back(), "");
        lines.pop_back();
        return lines;
    }
    // A simply supported beam of span L under w, cases "UDL" and "Tie" (an axial pull P).
    void SolvedBeam(double L, double w, double P) {
        SimpleBeam(L);
        ASSERT_EQ(model.LoadCases.Case(AddCase("UDL")).AddMemberLoad(1, 14, 0, 0, -w, -w, 0, false, L), 0);
        ASSERT_EQ(model.LoadCases.Case(AddCase("Tie")).AddJointLoad(2, P, 1), 0);
        ASSERT_EQ(Analyse(), AnalysisCode::Ok);
    }
    TResultDisplayPreferences saved;
    std::string path = dir.File("actions.txt");
};

TEST_F(MemberActionsTable, SignRulesOfBothVariants) {
    struct Case {
        bool tensionPositive, tensionFace, spreadsheet;
        int action;
        double max, min;
        TActionExtremes expected;
    } cases[] = {
        // An axial diagram from -12.5 to 30.
        {true, true, true, 1, 30, -12.5, {30, -12.5, 30}},
        {true, true, false, 1, 30, -12.5, {30, -12.5, 30}},
        {false, true, true, 1, 30, -12.5, {12.5, -30, -30}},
        {false, true, false, 1, 30, -12.5, {30, -12.5, 30}},
        // Moments follow the tension-face preference in the spreadsheet only.
        {false, false, true, 6, 8, -2, {2, -8, -8}},
        {false, false, false, 6, 8, -2, {8, -2, 8}},
        {false, true, true, 5, 8, -2, {8, -2, 8}},
        // Shears keep their signs; a diagram above zero has a negative column of 0.
        {false, false, true, 2, 7, 3, {7, 0, 7}},
        // A tie gives the negative one.
        {true, true, true, 3, 5, -5, {5, -5, -5}},
        {true, true, true, 4, 0, 0, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "action " << c.action << " max " << c.max << " spreadsheet " << c.spreadsheet
                                        << " TP " << c.tensionPositive << " TF " << c.tensionFace);
        Preferences(c.tensionPositive, c.tensionFace);
        const TActionExtremes x = ActionExtremesOfDiagram(c.max, c.min, c.action, c.spreadsheet);
        EXPECT_EQ(x.positive, c.expected.positive);
        EXPECT_EQ(x.negative, c.expected.negative);
        EXPECT_EQ(x.larger, c.expected.larger);
        EXPECT_FALSE(std::signbit(x.negative) && x.negative == 0.0);  // never written "-0.0"
    }
}

TEST_F(MemberActionsTable, HeadingsNameTheSignConvention) {
    Joint(0, 0, 0);
    Joint(3, 0, 0);
    Member(1, 2);
    struct Case {
        bool tensionPositive, spreadsheet;
        const char *ten, *comp;
    } cases[] = {{false, true, "Max. Ten(+)", "or comp(-)"},
                 {false, false, "Max. Ten(-)", "or comp(+)"},
                 {true, false, "Max. Ten(+)", "or comp(-)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ten);
        Preferences(c.tensionPositive, true);
        // Without results the file holds the four heading lines alone.
        const std::vector<std::string> lines = Write(c.spreadsheet);
        ASSERT_EQ(lines.size(), 4u);
        EXPECT_EQ(lines[0], "Braceworks");
        for (int i = 1; i <= 3; ++i) EXPECT_EQ(Split(lines[i], '\t').size(), 21u) << lines[i];
        EXPECT_EQ(lines[1], std::string("Member\tFrom\tTo\tSection\tLength\tMaximum\tMaximum\t") + c.ten +
                                "\tMax. Strong Shear\tMax. Strong Shear\tMax. Strong Shear\tMax. Weak Shear\tMax. Weak Shear"
                                "\tMax. Weak Shear\tMax. Strong Mmt\tMax. Strong Mmt\tMax. Strong Mmt\tMax. Weak Mmt"
                                "\tMax. Weak Mmt\tMax. Weak Mmt\tMax. Torsion");
        EXPECT_EQ(Split(lines[2], '\t')[7], c.comp);
        EXPECT_EQ(Split(lines[2], '\t')[20], "(absolute)");
        EXPECT_EQ(lines[3], "\t\t\t\tm\tkN\tkN\tkN\tkN\tkN\tkN\tkN\tkN\tkN\tkN-m\tkN-m\tkN-m\tkN-m\tkN-m\tkN-m\tkN-m");
    }
}

TEST_F(MemberActionsTable, SolvedBeamGivesItsClosedFormExtremes) {
    const double L = 6.0, w = 10e3, P = 25e3;
    SolvedBeam(L, w, P);
    Preferences(false, true);
    const std::vector<std::string> lines = Write(true);
    // Two cases: each case's name, its member line and an empty line.
    ASSERT_EQ(lines.size(), 4u + 3u + 3u);
    EXPECT_EQ(lines[4], "UDL");
    EXPECT_EQ(lines[6], "");
    EXPECT_EQ(lines[7], "Tie");
    EXPECT_EQ(lines[9], "");
    const std::vector<std::string> udl = Split(lines[5], '\t'), tie = Split(lines[8], '\t');
    ASSERT_EQ(udl.size(), 21u);
    EXPECT_EQ(std::vector<std::string>(udl.begin(), udl.begin() + 8),
              (std::vector<std::string>{"1", "1", "2", "310UB40.4", "6.00", "0.0", "0.0", "0.0"}));
    // Shear w L / 2 either way (a tie gives the negative one); moment w L^2 / 8 at midspan.
    EXPECT_EQ(udl[8], "30.0");
    EXPECT_EQ(udl[9], "-30.0");
    EXPECT_EQ(udl[10], "-30.0");
    const bool sagging = udl[14] == "45.0";
    EXPECT_EQ(udl[sagging ? 14 : 15], sagging ? "45.0" : "-45.0");
    EXPECT_EQ(udl[sagging ? 15 : 14], "0.0");
    EXPECT_EQ(udl[16], sagging ? "45.0" : "-45.0");
    EXPECT_EQ(udl[20], "0.0");
    // The pulled tie shows tension positive in the spreadsheet, whatever the preference.
    EXPECT_EQ(std::vector<std::string>(tie.begin() + 5, tie.begin() + 8),
              (std::vector<std::string>{"25.0", "0.0", "25.0"}));
    Preferences(true, true);
    EXPECT_EQ(Split(Write(true)[8], '\t')[5], "25.0");
    // The design text shows the program's convention: compression positive with the preference off.
    Preferences(false, true);
    const std::vector<std::string> design = Split(Write(false)[8], '\t');
    EXPECT_EQ(std::vector<std::string>(design.begin() + 5, design.begin() + 8),
              (std::vector<std::string>{"0.0", "-25.0", "-25.0"}));
}

// A spreadsheet reads the table into its 21 columns: the converted comma-separated table
// has 21 fields on every line, and the numbers stand in their columns.
TEST_F(MemberActionsTable, ASpreadsheetReadsTheTableIntoItsColumns) {
    if (!test::OfficeIsInstalled())
        GTEST_SKIP() << "soffice (LibreOffice) is not installed: the table is not read back";
    SolvedBeam(6.0, 10e3, 25e3);
    Preferences(false, true);
    const std::vector<std::string> lines = Write(true);
    // Read as tab-separated UTF-8 text from the first line, written with commas.
    const std::string filter = "Text - txt - csv (StarCalc)";
    const std::optional<std::string> csv =
        test::ConvertWithOffice(path, "csv:" + filter + ":44,34,76,1", filter + ":9,34,76,1");
    ASSERT_TRUE(csv.has_value());
    std::vector<std::vector<std::string>> rows;
    for (std::string line : Split(*csv, '\n')) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        std::vector<std::string> fields = Split(line, ',');
        for (std::string& field : fields)
            if (field.size() >= 2 && field.front() == '"' && field.back() == '"')
                field = field.substr(1, field.size() - 2);
        rows.push_back(fields);
    }
    // The empty line after the last case lies past the sheet's used rows.
    ASSERT_EQ(rows.size(), lines.size() - 1) << *csv;
    for (const auto& row : rows) EXPECT_EQ(row.size(), 21u) << *csv;
    EXPECT_EQ(rows[1][0], "Member");
    EXPECT_EQ(rows[1][20], "Max. Torsion");
    EXPECT_EQ(rows[4][0], "UDL");
    EXPECT_EQ(rows[5][3], "310UB40.4");
    EXPECT_DOUBLE_EQ(std::stod(rows[5][8]), 30.0);  // shear w L / 2
    EXPECT_EQ(rows[7][0], "Tie");
    EXPECT_DOUBLE_EQ(std::stod(rows[8][5]), 25.0);  // the tie's tension
}

TEST_F(MemberActionsTable, OneCaseHasNoEmptyLineAndAFailedWriteLeavesNoFile) {
    Joint(0, 0, 0);
    Joint(4, 0, 0);
    Member(1, 2);
    model.SetJointRestraint(1, {1, 1, 1, 1, 1, 1});
    ASSERT_EQ(model.LoadCases.Case(AddCase("Tip")).AddJointLoad(2, -1e3, 2), 0);
    ASSERT_EQ(Analyse(), AnalysisCode::Ok);
    const std::vector<std::string> lines = Write(true);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(Split(lines[5], '\t')[10], "1.0");  // constant shear P, positive in this beam's axes
    WriteAll(path, "older table");
    {
        ScopedFileFailure failure(TFileStep::Write);
        TBinaryDataFile file(path);
        EXPECT_EQ(ExportModel(ExportCode::SpreadsheetText, file, model, sections, store, TNumericsFormat{}), 0);
    }
    EXPECT_EQ(ReadAll(path), "older table");
    EXPECT_EQ(platform.boxes.Shown().size(), 1u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()), 1);
}

}  // namespace
}  // namespace bw
