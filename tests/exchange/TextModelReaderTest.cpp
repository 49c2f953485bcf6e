// Reading text model files: round trips of every record kind and of the static results,
// and the files that are refused, each with its line and with the model left as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ExchangeFixture.h"
#include "core/units/UnitConversion.h"
#include "exchange/ModelExchange.h"
#include "exchange/table/MemberActionsTable.h"
#include "exchange/textmodel/TextModelReader.h"
#include "exchange/textmodel/TextModelWriter.h"
#include "sections/SectionQueries.h"

namespace bw {
namespace {

constexpr double kDegree = 3.14159265358979323846 / 180.0;

class TextModelReader : public test::ExchangeTest {
protected:
    // Every kind of record the file carries.
    void FullModel() {
        Joint(0, 0, 0);
        Joint(1.2345, 3.5, -2.25);
        Joint(6, 3.5, 0);
        Joint(6, 0, 0.125);
        Member(1, 2, {1, 1});
        Member(2, 3, {1, 2});
        Member(3, 4, {2, 1});
        Member(4, 1, {0, 0});
        model.Members.At(2).RollAngle = 30 * kDegree;
        // Members follow the program's direction rule, as every import leaves them.
        model.RebuildDesignMemberLinks();
        model.RelinkDesignMembers();
        model.ComputeMemberGeometry(false);
        model.SetJointRestraint(1, {1, 1, 1, 1, 1, 1});
        model.SetJointDisplacement(4, -0.005, {0, 1, 0, 0, 0, 0});
        model.SetJointSpring(3, 2.5e6, 1);
        model.SetJointSpring(3, 1.2e5, 5);
        const int dead = AddCase("Dead");
        const int wind = AddCase("Wind load from the north");  // longer than its field
        TLoadCase& d = model.LoadCases.Case(dead);
        const double L2 = model.Members.At(2).Length;
        ASSERT_EQ(d.AddJointLoad(2, -10e3, 2), 0);
        ASSERT_EQ(d.AddJointLoad(3, 3e3, 5), 0);
        ASSERT_EQ(d.AddMemberLoad(2, 13, 1.5, 0, -4e3, -4e3, 0, false, L2), 0);
        ASSERT_EQ(d.AddMemberLoad(2, -24, 0.5, 0.75, -1e3, -3e3, 0, false, L2), 0);
        ASSERT_EQ(d.AddMemberLoad(3, 25, 2.0, 0, 2e3, 2e3, 0, false, model.Members.At(3).Length), 0);
        ASSERT_EQ(d.AddMemberLoad(1, 14, 0, 0, -0.4e3, -0.4e3, 0, true, model.Members.At(1).Length), 0);
        TLoadCase& w = model.LoadCases.Case(wind);
        ASSERT_EQ(w.AddThermalLoad(2, 3, 25.0, -5.0, 11.7e-6, 0.248), 0);
        ASSERT_EQ(w.AddJointLoad(4, 7.5e3, 1), 0);
    }

    std::string Export(const TFrameModel& from, const TResultsStore& results) {
        TBinaryDataFile file(path);
        EXPECT_EQ(WriteTextModel(file, from, sections, results, 0, TNumericsFormat{}), 1);
        return ReadAll(path);
    }
    int Import(TFrameModel& into, TResultsStore& results) {
        TBinaryDataFile file(path);
        return ReadTextModel(file, into, sections, results);
    }

    std::string path = dir.File("model.txt");
};

// Values compared in the display unit in which they were written, to their 4 decimals.
#define EXPECT_WRITTEN(toUser, a, b) EXPECT_NEAR((toUser)(a), (toUser)(b), 6e-5 + 1e-7 * std::fabs((toUser)(b)))

TEST_F(TextModelReader, EveryRecordKindComesBackWithinTheWrittenPrecision) {
    FullModel();
    Export(model, store);
    TFrameModel back;
    back.Initialise();
    TResultsStore results;
    ASSERT_EQ(Import(back, results), TextModelRead::Ok);
    EXPECT_TRUE(platform.boxes.Shown().empty());

    ASSERT_EQ(back.Joints.Count(), model.Joints.Count());
    for (int j = 1; j <= model.Joints.Count(); ++j) {
        EXPECT_WRITTEN(LengthToUser, back.Joints.At(j).Position.x, model.Joints.At(j).Position.x);
        EXPECT_WRITTEN(LengthToUser, back.Joints.At(j).Position.y, model.Joints.At(j).Position.y);
        EXPECT_WRITTEN(LengthToUser, back.Joints.At(j).Position.z, model.Joints.At(j).Position.z);
    }
    ASSERT_EQ(back.Members.Count(), model.Members.Count());
    for (int m = 1; m <= model.Members.Count(); ++m) {
        const TMember &a = back.Members.At(m), &b = model.Members.At(m);
        EXPECT_EQ(a.EndJoints, b.EndJoints);
        EXPECT_EQ(a.Section.group, b.Section.group);
        EXPECT_EQ(a.Section.section, b.Section.section);
        EXPECT_WRITTEN(AngleToUser, a.RollAngle, b.RollAngle);
        EXPECT_NEAR(a.Length, b.Length, 1e-4);
    }
    EXPECT_EQ(back.Joints.At(2).ConnectedMembers.Count, 2);  // adjacency rebuilt

    ASSERT_EQ(back.Supports.Count(), model.Supports.Count());
    for (int i = 1; i <= model.Supports.Count(); ++i) {
        const TJointSupport &a = back.Supports.At(i), &b = model.Supports.At(i);
        EXPECT_EQ(a.Joint, b.Joint);
        EXPECT_EQ(a.Directions, b.Directions);
        for (int k = 0; k < 3; ++k) EXPECT_WRITTEN(DeflectionToUser, a.Displacements[k], b.Displacements[k]);
    }
    EXPECT_FLOAT_EQ(back.Supports.At(2).Displacements[1], -0.005f);
    ASSERT_EQ(back.Springs.Count(), 2);
    for (int i = 1; i <= 2; ++i) {
        const TJointSpring &a = back.Springs.At(i), &b = model.Springs.At(i);
        EXPECT_EQ(a.Joint, b.Joint);
        EXPECT_EQ(a.Direction, b.Direction);
        EXPECT_NEAR(a.Stiffness, b.Stiffness, 1e-6 * b.Stiffness);
    }

    ASSERT_EQ(back.LoadCases.Count(), 2);
    for (int c = 1; c <= 2; ++c) {
        SCOPED_TRACE(c);
        const TLoadCase &a = back.LoadCases.Case(c), &b = model.LoadCases.Case(c);
        EXPECT_EQ(a.Name, b.Name);
        ASSERT_EQ(a.JointLoads.Count(), b.JointLoads.Count());
        for (int i = 1; i <= b.JointLoads.Count(); ++i) {
            EXPECT_EQ(a.JointLoads.At(i).Joint, b.JointLoads.At(i).Joint);
            EXPECT_EQ(a.JointLoads.At(i).Direction, b.JointLoads.At(i).Direction);
            EXPECT_WRITTEN(ForceToUser, a.JointLoads.At(i).Magnitude, b.JointLoads.At(i).Magnitude);
        }
        ASSERT_EQ(a.MemberLoads.Count(), b.MemberLoads.Count());
        for (int i = 1; i <= b.MemberLoads.Count(); ++i) {
            const TMemberLoad &x = a.MemberLoads.At(i), &y = b.MemberLoads.At(i);
            EXPECT_EQ(x.Member, y.Member);
            EXPECT_EQ(x.Kind, y.EffectiveKind());  // the self-weight mark is not carried
            EXPECT_WRITTEN(LengthToUser, x.LeftDistance, y.LeftDistance);
            EXPECT_WRITTEN(LengthToUser, x.RightDistance, y.RightDistance);
            EXPECT_WRITTEN(ForceToUser, x.LeftMagnitude, y.LeftMagnitude);  // kN, kN/m, kN-m alike here
            EXPECT_WRITTEN(ForceToUser, x.RightMagnitude, y.RightMagnitude);
        }
        ASSERT_EQ(a.ThermalLoads.Count(), b.ThermalLoads.Count());
        for (int i = 1; i <= b.ThermalLoads.Count(); ++i) {
            const TThermalLoad &x = a.ThermalLoads.At(i), &y = b.ThermalLoads.At(i);
            EXPECT_EQ(x.Member, y.Member);
            EXPECT_EQ(x.Axis, y.Axis);
            EXPECT_WRITTEN(TemperatureChangeToUser, x.TopTemp, y.TopTemp);
            EXPECT_WRITTEN(TemperatureChangeToUser, x.BottomTemp, y.BottomTemp);
            EXPECT_WRITTEN(ThermalCoeffToUser, x.ThermalCoeff, y.ThermalCoeff);
            EXPECT_WRITTEN(DeflectionToUser, x.Depth, y.Depth);
        }
    }
    EXPECT_FALSE(results.IsFamilyPresent(ResultFamily::Static));
    // The file written again from what was read is the same file.
    const std::string first = ReadAll(path);
    EXPECT_EQ(Export(back, results), first);
}

TEST_F(TextModelReader, StaticResultsComeBackAndServeTheValuesAlongMembers) {
    // A simply supported beam with a uniform load, and a second case without loads.
    const double L = 6.0, w = 10e3;
    SimpleBeam(L);
    const int c = AddCase("UDL");
    AddCase("None");
    ASSERT_EQ(model.LoadCases.Case(c).AddMemberLoad(1, 14, 0, 0, -w, -w, 0, false, L), 0);
    ASSERT_EQ(Analyse(), AnalysisCode::Ok);
    Export(model, store);

    TFrameModel back;
    back.Initialise();
    TResultsStore results;
    ASSERT_EQ(Import(back, results), TextModelRead::Ok);
    ASSERT_TRUE(results.IsFamilyPresent(ResultFamily::Static));
    const TResultSlot &a = results.Family(0).slots[0], &b = store.Family(0).slots[0];
    for (int k = 0; k < 12; ++k) {
        EXPECT_WRITTEN(k % 6 < 3 ? DeflectionToUser : RotationToUser, a.displacements[k], b.displacements[k]);
        EXPECT_WRITTEN(k % 6 < 3 ? ForceToUser : MomentToUser, a.reactions[k], b.reactions[k]);
        EXPECT_WRITTEN(k % 6 < 3 ? ForceToUser : MomentToUser, a.memberActions[k], b.memberActions[k]);
    }
    EXPECT_NEAR(a.reactionTotals[1], w * L, 0.1);
    // Midspan moment w L^2 / 8 from the shapes rebuilt out of the displacements read.
    const TActionExtremes moment = MemberActionExtremes(back, sections, results, {0, 0, 1}, 1, true, 6);
    EXPECT_NEAR(std::fabs(moment.larger), w * L * L / 8, 1.0);
    EXPECT_EQ(results.Family(0).slots[1].displacements, std::vector<float>(12, 0.0f));
}

// A file names the sections it lists; read where the library numbers them otherwise,
// each member still gets its own section. A name the library lacks keeps the number.
TEST_F(TextModelReader, MembersKeepTheirSectionsInALibraryNumberedOtherwise) {
    for (int i = 0; i <= 3; ++i) Joint(i, 0, 0);
    Member(1, 2, {1, 1});  // 310UB40.4
    Member(2, 3, {1, 2});  // 250UB25.7
    Member(3, 4, {2, 1});  // 100x100x6.0SHS
    Export(model, store);

    // The same sections, the first group's two in the other order, and the SHS renamed.
    TSectionGroup& ub = sections.GetGroup(1);
    std::swap(ub.Section(1), ub.Section(2));
    sections.GetGroup(2).Section(1).name = "100x100x5.0SHS";
    TFrameModel back;
    back.Initialise();
    TResultsStore results;
    ASSERT_EQ(Import(back, results), TextModelRead::Ok);
    ASSERT_EQ(back.Members.Count(), 3);
    EXPECT_EQ(SectionName(sections, back.Members.At(1).Section), "310UB40.4");
    EXPECT_EQ(SectionName(sections, back.Members.At(2).Section), "250UB25.7");
    EXPECT_EQ(back.Members.At(3).Section.group, 2);
    EXPECT_EQ(back.Members.At(3).Section.section, 1);
}

TEST_F(TextModelReader, IndicesAbove32767ReadBack) {
    const int last = 33000;
    ASSERT_TRUE(model.ReserveJoints(last));
    model.Joints.At(last).Position = {123456789.0, 0, 0};
    Member(1, last);
    Export(model, store);
    TFrameModel back;
    back.Initialise();
    ASSERT_EQ(Import(back, store), TextModelRead::Ok);
    ASSERT_EQ(back.Joints.Count(), last);
    EXPECT_EQ(back.Members.At(1).EndJoint(2), last);
    EXPECT_NEAR(back.Joints.At(last).Position.x, 123456789.0, 0.05);
}

// The small file of the writer's layout test, line by line (line 1 is the title).
std::vector<std::string> SmallFileLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find("\r\n", start)) != std::string::npos; start = at + 2)
        lines.push_back(text.substr(start, at - start));
    return lines;
}

TEST_F(TextModelReader, BadFilesAreRefusedWithTheirLineAndChangeNothing) {
    SmallModel();
    const std::vector<std::string> good = SmallFileLines(Export(model, store));
    ASSERT_EQ(good.size(), 33u);
    ASSERT_EQ(good[28], "    1    1   14      0.0000      0.0000     -2.0000     -2.0000");

    struct Case {
        const char* what;
        int line;          // the line replaced (0: none) and named by the message
        const char* text;  // nullptr: the line removed
        const char* reason;
    } cases[] = {
        {"count beyond the lines left", 4, "   99", "the count 99"},
        {"negative count", 8, "   -1", "the count -1"},
        {"missing field", 6, "    2      4.0000      0.0000", "a number is missing"},
        {"letter in a real", 5, "    1      0.0O00      0.0000      0.0000", "\"0.0O00\" is not a number"},
        {"letter in an integer", 9, "    1    1   2x    1    1      0.0000", "\"2x\" is not a number"},
        {"end joint beyond the joints", 9, "    1    1    3    1    1      0.0000", "joint 3 does not exist"},
        {"support on joint 0", 16, "    1    0    1    1    1    1    1    1  0 0 0 0 0 0", "joint 0 does not exist"},
        {"spring in two directions", 19, "    1    2    1    1    0    0    0    0  0 5 0 0 0 0", "exactly one"},
        {"member load on a missing member", 29, "    1    2   14  0 0 -2 -2", "member 2 does not exist"},
        {"unknown member load kind", 29, "    1    1   17  0 0 -2 -2", "17 is not a member load kind"},
        {"thermal load on member 0", 32, "    1    0    2  20 5 11.7 304", "member 0 does not exist"},
        {"too many load cases", 21, "   51", "at most 50 load cases"},
        {"wrong keyword", 14, "RESTRAINT", "\"RESTRAINTS\" was expected"},
        {"no END line", 33, nullptr, "the file ends before \"END\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> lines = good;
        if (c.text) lines[c.line - 1] = c.text;
        else lines.erase(lines.begin() + (c.line - 1));
        std::string text;
        for (const std::string& line : lines) text += line + "\r\n";
        WriteAll(path, text);

        TFrameModel target;
        target.Initialise();
        target.AddJoint({9, 9, 9});
        TResultsStore results;
        SetUnitSet(1);
        platform.boxes.Clear();
        EXPECT_EQ(Import(target, results), TextModelRead::FormatError);
        EXPECT_EQ(target.Joints.Count(), 1);
        EXPECT_EQ(target.Joints.At(1).Position.x, 9.0);
        EXPECT_EQ(target.Members.Count(), 0);
        EXPECT_EQ(GetUnitSet(), 1);  // the file's unit set is not kept
        ASSERT_EQ(platform.boxes.Shown().size(), 1u);
        const std::string& message = platform.boxes.Shown()[0].text;
        EXPECT_NE(message.find("The text file does not appear to be in the correct format"), std::string::npos);
        EXPECT_NE(message.find("Line " + std::to_string(c.line) + ": "), std::string::npos) << message;
        EXPECT_NE(message.find(c.reason), std::string::npos) << message;
    }
}

TEST_F(TextModelReader, TheSecondLineDecidesWhetherItIsATextModel) {
    Joint(1, 2, 3);
    std::vector<std::string> lines = SmallFileLines(Export(model, store));
    struct Case {
        const char* unitLine;
        int status;
        int set;
    } cases[] = {{"  M E T R I C ", TextModelRead::Ok, 2}, {"IMPERIAL", TextModelRead::Ok, 1},
                 {"metric", TextModelRead::NotTextModel, 5}, {"SECTION", TextModelRead::NotTextModel, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unitLine);
        lines[1] = c.unitLine;
        std::string text;
        for (const std::string& line : lines) text += line + "\r\n";
        WriteAll(path, text);
        SetUnitSet(5);
        TFrameModel target;
        target.Initialise();
        EXPECT_EQ(Import(target, store), c.status);
        EXPECT_EQ(GetUnitSet(), c.set);
        if (c.status == TextModelRead::Ok) {
            ASSERT_EQ(target.Joints.Count(), 1);
            // The file's values are taken in the units of its system.
            EXPECT_NEAR(LengthToUser(target.Joints.At(1).Position.x), 1.0, 1e-9);
        }
    }
    // The document's import refuses what is no text model, with its message.
    platform.boxes.Clear();
    TBinaryDataFile file(path);
    TFrameModel target;
    target.Initialise();
    EXPECT_EQ(ImportExchangeFile(file, MakeTypeCode("TEXT"), target, sections, store), 0);
    ASSERT_EQ(platform.boxes.Shown().size(), 1u);
    EXPECT_NE(platform.boxes.Shown()[0].text.find("Line 2: "), std::string::npos);
    // Nothing reads the foreign text format: refused with a message, never an empty success.
    EXPECT_EQ(ImportExchangeFile(file, MakeTypeCode("SGTX"), target, sections, store), 0);
    ASSERT_EQ(platform.boxes.Shown().size(), 2u);
    EXPECT_EQ(platform.boxes.Shown()[1].text, "'" + path + "' was not read: files of this kind cannot be read.");
}

TEST_F(TextModelReader, FreeFormatValuesInOtherColumnsReadTheSame) {
    const std::string text =
        "title\nMETRIC\nJOINTS\n2\n1 0 0 0\n\n2 3.5 -1e-1 2.5E+000\nMEMBERS\n1\n1 1 2 1 2 90 any names here\n"
        "SECTIONS\n0\nRESTRAINTS\n0\nSPRINGS\n0\nLOADS\n1\nLOADCASE\n  Case one  \nJOINTLOAD\n0\n"
        "MEMBER LOAD\n0\nT H E R M A L L O A D\n0\nEND";  // LF and no end on the last line
    WriteAll(path, text);
    TFrameModel target;
    target.Initialise();
    ASSERT_EQ(Import(target, store), TextModelRead::Ok);
    EXPECT_NEAR(target.Joints.At(2).Position.y, -0.1, 1e-12);
    EXPECT_NEAR(target.Joints.At(2).Position.z, 2.5, 1e-12);
    EXPECT_NEAR(target.Members.At(1).RollAngle, 90 * kDegree, 1e-12);
    EXPECT_EQ(target.Members.At(1).Section.section, 2);
    EXPECT_EQ(target.LoadCases.Case(1).Name, "Case one");
}

}  // namespace
}  // namespace bw
