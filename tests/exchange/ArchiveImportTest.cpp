// Reading archives: record sequences and what each gives the model, the messages with
// their exact texts, and the files that are refused.
#include <gtest/gtest.h>

#include <functional>

#include "ArchiveTestFixture.h"
#include "exchange/ModelExchange.h"
#include "model/loads/LoadCases.h"

namespace bw {
namespace {

// Feeds short archive texts to the importer and checks three things: the return value (1 when the
// file is taken, 0 when it is refused), what the model then holds, and the message boxes shown.
// Most tests go through Import(), which writes the text to a file, empties the shared model `read`
// and parses into it. The tables clear the recorded boxes before an import, so that Shown() speaks
// for the current row alone. Two tests call the import functions directly, one for the range
// checks of the document's import and one for a file that does not exist.
constexpr double kPi = 3.14159265358979323846;

class ArchiveImport : public test::ArchiveTest {
protected:
    void SetUp() override {
        ArchiveTest::SetUp();
        // The lookup row of the first table expects this group at number 3 and its one section at
        // number 1. The group must therefore be added after the base SetUp, and adding a group
        // before it would shift that number.
        AddGroup("Hollow", 7, {{"100x100x4 SHS", {11.6, 1.47e-3, 2.26e-6, 2.26e-6, 3.7e-6, 200e9, 80e9, 0.1, 0.1, 0.004, 0.004}}});
    }
    const TJointSupport* SupportOf(int j) const {
        for (const TJointSupport& s : read.Supports)
            if (s.Joint == j) return &s;
        return nullptr;
    }
    // Tests compare this whole list, so an extra box, a missing one or a changed order fails as
    // surely as a wrong text.
    std::vector<std::string> Shown() const { return platform.ShownTexts(); }
    // Two unrestrained nodes 4 apart along X. Without a UNIT record that is 4 m, the member length
    // behind the load distances expected below. It is a plain char pointer, so one side must be
    // made a std::string before another text is added to it.
    static constexpr const char* kTwoNodes = "NODE 1 0 0 0 000000\nNODE 2 4 0 0 000000\n";
};

// Each line of the table: a record sequence and what the model holds after it.
struct TSequence {
    // Goes into the trace, so a failure inside a check tells which row it came from.
    const char* name;
    std::string text;
    // A failed ASSERT inside one of these functions leaves that function alone; the loop still
    // goes on to the next row.
    std::function<void(const TFrameModel&)> check;
};

// Rows do not depend on one another, since Import() empties the model first. The boxes a row
// raises are not compared here: the GRAV row, for instance, shows a message whose text the next
// test checks.
TEST_F(ArchiveImport, RecordSequencesGiveTheModelTheirData) {
    const std::vector<TSequence> sequences = {
        {"without UNIT the values are in set 1 (m, kN, tonne, kN-m)",
         "NODE 1 1 2 3 000000\nNMAS 1 2\nNDLD 1 5 0 0 0 0 7\nEND\n",
         [](const TFrameModel& m) {
             EXPECT_DOUBLE_EQ(m.Joints.At(1).Position.z, 3.0);
             // 2 tonne becomes 2000 kg, because the model holds SI base units whatever set the
             // file uses.
             EXPECT_NEAR(m.Masses.At(1).Masses[0], 2000.0, 1e-9);
             // The NMAS record ends after its first value; the values it leaves out must read as
             // zero.
             EXPECT_EQ(m.Masses.At(1).Masses[3], 0.0f);
             const TLoadCase& lc = m.LoadCases.Case(1);
             // Of the six values on the NDLD record two are not zero, and each of those becomes a
             // load of its own. The direction is the value's place in the record, so the 7 in
             // sixth place gives direction 6.
             ASSERT_EQ(lc.JointLoads.Count(), 2);
             EXPECT_NEAR(lc.JointLoads.At(1).Magnitude, 5000.0, 1e-6);
             EXPECT_EQ(lc.JointLoads.At(2).Direction, 6);
             EXPECT_NEAR(lc.JointLoads.At(2).Magnitude, 7000.0, 1e-6);
         }},
        {"UNIT 3 reads millimetres and newtons",
         "UNIT 3 mm N t C\nNODE 1 1500 0 0 000000\nNDLD 1 0 -20 0 0 0 0\nEND\n",
         [](const TFrameModel& m) {
             EXPECT_NEAR(m.Joints.At(1).Position.x, 1.5, 1e-12);
             // Newtons need no scaling. The -20 is second in its record and is still load 1, as
             // the zero before it makes no load.
             EXPECT_NEAR(m.LoadCases.Case(1).JointLoads.At(1).Magnitude, -20.0, 1e-12);
         }},
        {"UNIT 4 reads feet, kips, kip-s^2/ft and kip/ft",
         "UNIT 4 ft kip\nNODE 1 10 0 0 000000\nNMAS 1 1\nSPRN 1 2 0 0 0 0 0\nNDLD 1 1 0 0 0 0 0\nEND\n",
         [](const TFrameModel& m) {
             EXPECT_NEAR(m.Joints.At(1).Position.x, 3.048, 1e-5);
             // The mass unit follows from force and length: 1 kip-s^2/ft is 4448.2216 / 0.3048,
             // about 14593.9 kg. The stiffness below uses the same quotient, as 1 kip/ft is that
             // many N/m.
             EXPECT_NEAR(m.Masses.At(1).Masses[0], 4448.2216 / 0.3048, 0.5);
             EXPECT_NEAR(m.Springs.At(1).Stiffness, 2 * 4448.2216 / 0.3048, 1.0);
             EXPECT_NEAR(m.LoadCases.Case(1).JointLoads.At(1).Magnitude, 4448.2216, 0.01);
         }},
        {"UNIT 5 reads inches and kip-in moments",
         "UNIT 5\nNODE 1 0 12 0 000000\nNDLD 1 0 0 0 0 0 1\nEND\n",
         [](const TFrameModel& m) {
             EXPECT_NEAR(m.Joints.At(1).Position.y, 0.3048, 1e-6);
             // The value stands in sixth place and is a moment, so it takes the length factor as
             // well: 4448.2216 * 0.0254 is about 112.98 N-m.
             EXPECT_NEAR(m.LoadCases.Case(1).JointLoads.At(1).Magnitude, 4448.2216 * 0.0254, 0.001);
         }},
        {"TYPE 3 with 110000 restrains DOFs 1 to 3",
         "TYPE 3\nNODE 1 0 0 0 110000\nEND\n",
         [](const TFrameModel& m) {
             ASSERT_EQ(m.Supports.Count(), 1);
             // The third digit is 0 and DOF 3 still comes out restrained, so the structure type
             // can add restraints to those the digits ask for. The next row shows the opposite:
             // under TYPE 1 the digits for DOFs 4 to 6 are dropped.
             EXPECT_EQ(m.Supports.At(1).Directions, (TSixFlags{1, 1, 1, 0, 0, 0}));
         }},
        {"an inactive DOF is never restrained",
         "TYPE 1\nNODE 1 0 0 0 111111\nEND\n",
         [](const TFrameModel& m) { EXPECT_EQ(m.Supports.At(1).Directions, (TSixFlags{1, 1, 1, 0, 0, 0})); }},
        {"SPRN node 5 with 0,1000,0,0,0,0 in set 1 is a Y spring of 1,000,000 N/m",
         "NODE 5 0 0 0 000000\nSPRN 5 0 1000 0 0 0 0\nEND\n",
         [](const TFrameModel& m) {
             ASSERT_EQ(m.Springs.Count(), 1);
             EXPECT_EQ(m.Springs.At(1).Direction, 2);
             EXPECT_FLOAT_EQ(m.Springs.At(1).Stiffness, 1.0e6f);
         }},
        {"SLAV 7 with 3,3,0,0,0,3 is one entry with DOFs 1, 2 and 6",
         "NODE 3 0 0 0 000000\nNODE 7 1 0 0 000000\nSLAV 7 3 3 0 0 0 3\nEND\n",
         [](const TFrameModel& m) {
             ASSERT_EQ(m.LinkGroups.Count(), 1);
             // Joints are numbered in the order of their NODE records, not by the file's node
             // numbers: node 3 is joint 1 and node 7 is joint 2. The model must hold the joint
             // number.
             EXPECT_EQ(m.LinkGroups.At(1).MasterJoint, 1);
             EXPECT_EQ(m.LinkGroups.At(1).Dof, (std::array<int32_t, 6>{1, 1, 0, 0, 0, 1}));
             EXPECT_EQ(m.Joints.At(2).LinkGroups, (std::array<int16_t, 6>{1, 1, 0, 0, 0, 1}));
         }},
        {"SLAV 7 with 3,4,0,0,0,0 is two entries, one per master",
         "NODE 3 0 0 0 000000\nNODE 4 2 0 0 000000\nNODE 7 1 0 0 000000\nSLAV 7 3 4 0 0 0 0\nEND\n",
         [](const TFrameModel& m) {
             // The SLAV values are master nodes, one place per DOF, with 0 for no link. Masters 3
             // and 4 in the first two places give one entry for DOF 1 and another for DOF 2; node
             // 4, the second NODE record, is master joint 2.
             ASSERT_EQ(m.LinkGroups.Count(), 2);
             EXPECT_EQ(m.LinkGroups.At(1).Dof, (std::array<int32_t, 6>{1, 0, 0, 0, 0, 0}));
             EXPECT_EQ(m.LinkGroups.At(2).MasterJoint, 2);
             EXPECT_EQ(m.LinkGroups.At(2).Dof, (std::array<int32_t, 6>{0, 1, 0, 0, 0, 0}));
         }},
        {"MEMB joins the mapped nodes, with its releases, label and direction code",
         std::string(kTwoNodes) + "NODE 9 0 3 0 000000\nMEMB 12 9 2 D 1 1 000001 000111 11\nEND\n",
         [](const TFrameModel& m) {
             const TMember& member = m.Members.At(1);
             // Node 9 is the third NODE record and so joint 3; node 2 is joint 2. The order of the
             // ends is kept as written.
             EXPECT_EQ(member.EndJoints, (std::array<int32_t, 2>{3, 2}));
             EXPECT_EQ(member.Label, "12");
             // A 1 in the release digits frees that DOF, the reverse of fixity. 000001 frees DOF 6
             // at end 1, and 000111 frees DOFs 4 to 6 at end 2. The checks look at both sides of
             // each boundary: 5 and 6, then 3 and 4.
             EXPECT_TRUE(member.EndFixity.IsFixed(1, 5));
             EXPECT_FALSE(member.EndFixity.IsFixed(1, 6));
             EXPECT_TRUE(member.EndFixity.IsFixed(2, 3));
             EXPECT_FALSE(member.EndFixity.IsFixed(2, 4));
             // Direction code 11 turns the section by half a turn.
             EXPECT_DOUBLE_EQ(member.RollAngle, kPi);
         }},
        {"MTYP TONLY makes a tension-only member, CONLY then a compression-only one",
         std::string(kTwoNodes) + "MEMB 12 1 2 D 0 1 000000 000000\nMTYP 12 TONLY\nMEMB 13 2 1 D 0 1 000000 000000\n"
                                  "MTYP 13 TONLY\nMTYP 13 CONLY\nEND\n",
         [](const TFrameModel& m) {
             EXPECT_EQ(m.Members.At(1).MemberFlags & MemberFlag::TensionOnly, MemberFlag::TensionOnly);
             // The mask covers both bits, so this also proves that CONLY cleared the tension-only
             // bit set by the record before it. Testing the compression bit alone would let a
             // member with both flags pass.
             EXPECT_EQ(m.Members.At(2).MemberFlags & (MemberFlag::TensionOnly | MemberFlag::CompressionOnly),
                       MemberFlag::CompressionOnly);
         }},
        {"100X100X4SHS is looked up as 100x100x4 SHS",
         std::string(kTwoNodes) + "MEMB 1 1 2 D 4 1 000000 000000\nPROP 4 LIBR Asw 100X100X4SHS Y\n1 2 3 4 5 6\nEND\n",
         [](const TFrameModel& m) {
             // The file's name differs from the library's in the case of its X and in the missing
             // blank; the lookup has to bridge both to reach the section added in SetUp.
             EXPECT_EQ(m.Members.At(1).Section.group, 3);
             EXPECT_EQ(m.Members.At(1).Section.section, 1);
         }},
        {"a PROP before the MEMB records using it leaves them without a section",
         std::string(kTwoNodes) + "PROP 4 LIBR Asw 100X100X4SHS Y\n1 2 3 4 5 6\nMEMB 1 1 2 D 4 1 000000 000000\nEND\n",
         [](const TFrameModel& m) {
             // A PROP record reaches the members already read with its property number, here 4.
             // The same records in the other order give group 3, section 1 in the row above; 0 and
             // 0 mean no section.
             EXPECT_EQ(m.Members.At(1).Section.group, 0);
             EXPECT_EQ(m.Members.At(1).Section.section, 0);
         }},
        {"CASE Dead, NDLD, CASE Live, NDLD give the initial case named Dead and a new case Live",
         std::string(kTwoNodes) + "CASE 1 Dead\nNDLD 1 0 -1 0 0 0 0\nCASE 2 Live\nNDLD 2 0 -2 0 0 0 0\nEND\n",
         [](const TFrameModel& m) {
             // A new model already has one case. The first loaded CASE takes it over and gives it
             // its name; the second adds a case, so the count is 2 and not 3.
             ASSERT_EQ(m.LoadCases.Count(), 2);
             EXPECT_EQ(m.LoadCases.Case(1).Name, "Dead");
             EXPECT_EQ(m.LoadCases.Case(2).Name, "Live");
             EXPECT_EQ(m.LoadCases.Case(2).JointLoads.At(1).Joint, 2);
         }},
        {"a CASE that no load follows makes no case",
         std::string(kTwoNodes) + "CASE 1 Empty\nCASE 2 Live load on the roof\nNDLD 2 0 -2 0 0 0 0\nEND\n",
         [](const TFrameModel& m) {
             // The name from a CASE record waits until a load needs it, so the next CASE simply
             // replaces \"Empty\". The name that is kept runs to the end of the line, blanks
             // included.
             ASSERT_EQ(m.LoadCases.Count(), 1);
             EXPECT_EQ(m.LoadCases.Case(1).Name, "Live load on the roof");
         }},
        {"CASE and GRAV 0,-9.81,0 first give one self-weight case with an empty name",
         "CASE 1 Self weight\nGRAV 0 -9.81 0\nEND\n",
         [](const TFrameModel& m) {
             ASSERT_EQ(m.LoadCases.Count(), 1);
             EXPECT_EQ(m.LoadCases.Case(1).CaseType, CaseType::SelfWeight);
             // The CASE record did give a name, but the self-weight case does not take it.
             EXPECT_EQ(m.LoadCases.Case(1).Name, "");
         }},
        {"MBLD TRI2 FR 0.25 on a 4 m member gives ramps of 1 m",
         std::string(kTwoNodes) + "MEMB 1 1 2 D 0 1 000000 000000\nMBLD 1 TRI2 FY GL FR -3 0.25\nEND\n",
         [](const TFrameModel& m) {
             const TLoadCase& lc = m.LoadCases.Case(1);
             ASSERT_EQ(lc.MemberLoads.Count(), 3);
             // Columns are left distance, right distance, left and right magnitude, each distance
             // measured from its own end. With ramps of 0.25 * 4 = 1 m the first load covers 0 to
             // 1 m, which is 3 m from the right end; the uniform part covers 1 to 3 m, and the
             // last ramp starts at 3 m. -3 kN/m is -3000 N/m.
             const double expected[3][4] = {{0, 3, 0, -3000}, {1, 1, -3000, -3000}, {3, 0, -3000, 0}};
             for (int i = 0; i < 3; ++i) {
                 const TMemberLoad& l = lc.MemberLoads.At(i + 1);
                 EXPECT_EQ(l.Kind, 14);
                 EXPECT_NEAR(l.LeftDistance, expected[i][0], 1e-12);
                 EXPECT_NEAR(l.RightDistance, expected[i][1], 1e-12);
                 EXPECT_NEAR(l.LeftMagnitude, expected[i][2], 1e-9);
                 EXPECT_NEAR(l.RightMagnitude, expected[i][3], 1e-9);
             }
         }},
        {"MBLD CONC MZ LO LE and TRI1 and TRAP",
         std::string(kTwoNodes) +
             "MEMB 1 1 2 D 0 1 000000 000000\nMBLD 1 CONC MZ LO LE 2 1.5\nMBLD 1 TRI1 FX GL 4\n"
             "MBLD 1 TRAP FZ LO LE 1 0.5 2 3.5\nEND\n",
         [](const TFrameModel& m) {
             const TLoadCase& lc = m.LoadCases.Case(1);
             // One load from CONC, two from TRI1 and one from TRAP, in file order, which is why
             // the numbers 1 to 4 below match these pieces.
             ASSERT_EQ(lc.MemberLoads.Count(), 4);
             EXPECT_EQ(lc.MemberLoads.At(1).Kind, -25);
             EXPECT_NEAR(lc.MemberLoads.At(1).LeftMagnitude, 2000.0, 1e-9);
             EXPECT_NEAR(lc.MemberLoads.At(1).LeftDistance, 1.5, 1e-12);
             // A point load stores its distance from both ends: 4 - 1.5 = 2.5.
             EXPECT_NEAR(lc.MemberLoads.At(1).RightDistance, 2.5, 1e-12);
             // TRI1 is split at mid-span. The first half ends 2 m from the right end, and the
             // second starts 2 m from the left at the peak of 4000.
             EXPECT_NEAR(lc.MemberLoads.At(2).RightDistance, 2.0, 1e-12);
             EXPECT_NEAR(lc.MemberLoads.At(3).LeftDistance, 2.0, 1e-12);
             EXPECT_NEAR(lc.MemberLoads.At(3).LeftMagnitude, 4000.0, 1e-9);
             const TMemberLoad& trap = lc.MemberLoads.At(4);
             EXPECT_EQ(trap.Kind, -24);
             EXPECT_NEAR(trap.LeftDistance, 0.5, 1e-12);
             // The record gives 3.5 as a position from the left end, and the model stores what
             // remains to the right: 4 - 3.5 = 0.5.
             EXPECT_NEAR(trap.RightDistance, 0.5, 1e-12);
             EXPECT_NEAR(trap.RightMagnitude, 2000.0, 1e-9);
         }},
        {"a point load a rounding beyond the member's end sits at the end",
         std::string(kTwoNodes) + "MEMB 1 1 2 D 0 1 000000 000000\nMBLD 1 CONC FY GL LE 1 4.00002\nEND\n",
         [](const TFrameModel& m) {
             const TMemberLoad& l = m.LoadCases.Case(1).MemberLoads.At(1);
             // An overshoot of 0.00002 m is taken as rounding and pulled back to 4, so that the
             // right distance is exactly 0 and not slightly negative. A load at 5 m on the same
             // member is skipped with a warning, as a later test shows.
             EXPECT_DOUBLE_EQ(l.LeftDistance, 4.0);
             EXPECT_DOUBLE_EQ(l.RightDistance, 0.0);
         }},
        {"a last line without its line end is read",
         "NODE 1 0 0 0 000000\nNODE 2 1 0 0 000000", [](const TFrameModel& m) { EXPECT_EQ(m.Joints.Count(), 2); }},
        {"records after END are not applied", "NODE 1 0 0 0 000000\r\nEND\r\nNODE 2 1 0 0 000000\r\n",
         [](const TFrameModel& m) { EXPECT_EQ(m.Joints.Count(), 1); }},
        {"comments, blank and short lines and unknown keywords are skipped",
         "* a comment\n\n  \nAB\nXYZW 1 2 3\nMATL 1 2e11\n  NODE 1 0 0 0 000000  \nEND",
         [](const TFrameModel& m) { EXPECT_EQ(m.Joints.Count(), 1); }},
    };
    for (const TSequence& s : sequences) {
        SCOPED_TRACE(s.name);
        platform.boxes.Clear();
        // A refused import ends the whole test, because the checks would otherwise look up joints
        // and cases that were not read.
        ASSERT_EQ(Import(s.text), 1);
        s.check(read);
    }
}

// The warnings let the reading go on; the model still takes the rest of the file.
TEST_F(ArchiveImport, WarningsShowTheirTextsAndReadingGoesOn) {
    struct TCase {
        std::string text;
        std::vector<std::string> shown;
    };
    // Compared whole, so a change to the importer's wording must be made here too.
    const std::string gravityValue =
        "Barceworks uses a hard coded value of gravity 9.8033 m/s^2 which acts in the negative Y-axis direction. A "
        "self weight load case will be added to the Frame.";
    // Texts are listed in the order they appear. GRAV along X gets two: the complaint about the
    // direction, then the usual notice, as the self-weight case is still made. The row with
    // direction codes 00, 01 and 11 expects a single box for its three members. Restraint and
    // release digits must number six, so 11100 and 00000 are both reported.
    const std::vector<TCase> cases = {
        {"NODE 1 0 0 0 11100\nEND\n", {"Invalid restraint data: 11100"}},
        {"TYPE 2\nVERT 3\nEND\n", {"Braceworks does not support changing the vertical axis to the X or Z axes"}},
        {"CASE 1 Self\nGRAV 0 -9.81 0\nEND\n", {gravityValue}},
        {"CASE 1 Self\nGRAV 9.81 0 0\nEND\n", {"Gravity loads can only be applied in the Y-axis direction", gravityValue}},
        {std::string(kTwoNodes) + "MEMB 12 1 2 D 0 1 000000 000000\nMTYP 12 CABLE\nEND\n",
         {"Braceworks does not support cable elements"}},
        {std::string(kTwoNodes) + "MEMB 1 1 2 D 0 1 000000 000000 00\nMEMB 2 2 1 D 0 1 000000 000000 01\n"
                                  "MEMB 3 2 1 D 0 1 000000 000000 11\nEND\n",
         {"X-section direction code fully not supported"}},
        {std::string(kTwoNodes) + "MEMB 1 1 2 D 3 1 000000 000000\nPROP 3 LIBR Asw 999X1UB Y\n1 2 3 4 5 6\nEND\n",
         {"No matching section was found in Sections library for 999X1UB"}},
        {std::string(kTwoNodes) + "MEMB 1 1 2 D 0 1 00000 000000\nEND\n", {"Invalid restraint data: 00000"}},
        {std::string(kTwoNodes) + "MEMB 1 1 2 D 0 1 000000 000000\nMBLD 1 UNIF MX GL 3\nEND\n",
         {"Distributed moments not supported by BW"}},
        {std::string(kTwoNodes) + "NODE 1 5 5 5 000000\nEND\n", {"Node 1 is defined twice: the second NODE record is skipped."}},
        {std::string(kTwoNodes) + "MEMB 1 1 2 D 0 1 000000 000000\nMEMB 1 2 1 D 0 1 000000 000000\nEND\n",
         {"Member 1 is defined twice: the second MEMB record is skipped."}},
        {std::string(kTwoNodes) + "MEMB 1 1 2 D 0 1 000000 000000\nMBLD 1 CONC FY GL LE 1 5\nEND\n",
         {"A member load on member 1 lies outside the member: it is skipped."}},
        {std::string(kTwoNodes) + "PROP 1 SHAP\n1 2\nEND\n", {"SHAP keyword not supported when reading properties"}},
        {std::string(kTwoNodes) + "PROP 1 PRIS\n1 2\nEND\n", {"Pris keyword not supported when reading properties"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.text);
        platform.boxes.Clear();
        EXPECT_EQ(Import(c.text), 1);
        EXPECT_EQ(Shown(), c.shown);
    }
    // Each is an OK box; the SHAP box carries the stop icon.
    EXPECT_EQ(platform.boxes.Shown().back().buttons, plat::Buttons::Ok);
    // These two checks see the boxes left by the last row of the table, the PRIS one. A row added
    // after it changes which box is tested.
    EXPECT_EQ(platform.boxes.Shown().back().icon, plat::Icon::Stop);
}

// Loads the model cannot hold are left out, not stored without a kind; so are the
// duplicate node's data.
TEST_F(ArchiveImport, LoadsAndRecordsTheModelCannotHoldAreLeftOut) {
    // Four records are dropped in one import, each for a different reason. The box for axis XX is
    // one that can be cancelled; no answer is queued for it here, and the import still has to
    // return 1.
    ASSERT_EQ(Import(std::string(kTwoNodes) + "MEMB 1 1 2 D 0 1 000000 000000\nMBLD 1 UNIF MX GL 3\n"
                                              "MBLD 1 UNIF FY XX 3\nMBLD 1 CONC FY GL LE 1 5\nNODE 2 9 9 9 111111\nEND\n"),
              1);
    EXPECT_EQ(read.LoadCases.Case(1).MemberLoads.Count(), 0);
    EXPECT_EQ(read.Joints.Count(), 2);
    // Node 2 keeps the 4 of its first record, not the 9 of the second. The 111111 on the second
    // record must not leave a support behind either, which the next check covers.
    EXPECT_EQ(read.Joints.At(2).Position.x, 4.0);
    EXPECT_EQ(read.Supports.Count(), 0);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Distributed moments not supported by BW",
                                                 "Invalid member load axis: XX",
                                                 "A member load on member 1 lies outside the member: it is skipped.",
                                                 "Node 2 is defined twice: the second NODE record is skipped."}));
}

// Errors stop the reading and refuse the file.
TEST_F(ArchiveImport, ErrorsStopTheImport) {
    struct TCase {
        std::string text;
        std::string shown;
    };
    // References are checked as the record is read, so a node or member has to come before its
    // use. The two SLAV rows differ in which side is unknown: first the slave node 7, then the
    // master node 3. The PROP row fails because the record needs a second line. Where a row has no
    // END, the error comes before the end would matter.
    const std::vector<TCase> cases = {
        {"UNIT 6\nNODE 1 0 0 0 000000\nEND\n", "Custom units not supported by Braceworks"},
        {"NODE 1 0 0 0 000000\nSLAV 7 1 0 0 0 0 0\nEND\n",
         "Invalid node specified reading the line\nSLAV 7 1 0 0 0 0 0"},
        {"NODE 7 0 0 0 000000\nSLAV 7 3 0 0 0 0 0\n", "Invalid node specified reading the line\nSLAV 7 3 0 0 0 0 0"},
        {"NODE 1 0 0 0 000000\nMEMB 1 1 2 D 0 1 000000 000000\n",
         "Invalid node specified reading the line\nMEMB 1 1 2 D 0 1 000000 000000"},
        {"SPRN 5 0 1 0 0 0 0\n", "Invalid node specified reading the line\nSPRN 5 0 1 0 0 0 0"},
        {"NMAS 5 1\n", "Invalid node specified reading the line\nNMAS 5 1"},
        {"NDLD 5 1 0 0 0 0 0\n", "Invalid node specified reading the line\nNDLD 5 1 0 0 0 0 0"},
        {"NDIS 5 1 0 0 0 0 0\n", "Invalid node specified reading the line\nNDIS 5 1 0 0 0 0 0"},
        {"MTYP 12 TONLY\n", "Invalid element specified reading the line\nMTYP 12 TONLY"},
        {"MBLD 12 UNIF FY GL 1\n", "Invalid element specified reading the line\nMBLD 12 UNIF FY GL 1"},
        {"PROP 1 LIBR Asw 100X100X4SHS Y", "Unexpected end of file while reading properties"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.text);
        platform.boxes.Clear();
        EXPECT_EQ(Import(c.text), 0);
        // Exactly one box proves that the reading stopped at the error. It is an ASSERT because
        // the two lines below index the first box.
        ASSERT_EQ(Shown(), std::vector<std::string>{c.shown});
        EXPECT_EQ(platform.boxes.Shown()[0].icon, plat::Icon::Stop);
        EXPECT_EQ(platform.boxes.Shown()[0].buttons, plat::Buttons::Ok);
    }
}

// The document's import refuses an archive whose values the model file could not hold.
TEST_F(ArchiveImport, ValuesTheModelFileCannotHoldRefuseTheFileNamingThem) {
    // 1e300 is beyond single precision as written. The joint load shows that the limit applies
    // after conversion: 1e38 would fit, but in kN it becomes 1e41 N, past 3.40282e+038. The spring
    // fails on its sign, as stiffness starts at 0.
    const struct {
        std::string text;
        std::string named;
    } cases[] = {
        {"NODE 1 1e300 0 0 000000\nEND\n", "The x coordinate of joint 1 must be a number from -3.40282e+038"},
        {"NODE 1 0 0 0 000000\nSPRN 1 0 -2 0 0 0 0\nEND\n", "The spring stiffness along Y of joint 1 must be a number from 0 to"},
        {"NODE 1 0 0 0 000000\nNDLD 1 0 0 1e38 0 0 0\nEND\n",
         "The magnitude of joint load 1 of load case 1 must be a number from -3.40282e+038"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        WriteAll(path, c.text);
        // Import() is not used here, because it calls the archive reader directly; the model must
        // therefore be emptied by hand before the document's import fills it.
        read.Initialise();
        platform.boxes.Clear();
        TBinaryDataFile file(path);
        EXPECT_EQ(ImportExchangeFile(file, MakeTypeCode("ARCH"), read, sections, store), 0);
        ASSERT_EQ(Shown().size(), 1u);
        // rfind from position 0 finds the text at the very start or not at all, so this is a test
        // for a prefix. The rest of the message is left open.
        EXPECT_EQ(Shown()[0].rfind(c.named, 0), 0u) << Shown()[0];
    }
}

// Questions (stop icon) and cautions (exclamation) ask OK or Cancel; Cancel refuses the file.
TEST_F(ArchiveImport, QuestionsAndCautionsStopTheImportOnCancel) {
    struct TCase {
        std::string text;
        std::string shown;
        plat::Icon icon;
        // How many other boxes the row raises before the one under test. The second GRAV row needs
        // 1, as its first GRAV already shows the self-weight notice.
        int boxesBefore = 0;
    };
    const std::string member = std::string(kTwoNodes) + "MEMB 12 1 2 D 0 1 000000 000000\n";
    const std::vector<TCase> cases = {
        {member + "MTYP 12 ROPE\n", "Invalid Member type: ROPE", plat::Icon::Stop},
        {"PROP 1 BOXX\n1 2\n", "Invalid Property keyword: BOXX", plat::Icon::Stop},
        {"CASE 1 A\nGRAV 0 -9.81 0\nGRAV 0 -9.81 0\n", "No load case created for gravity loading", plat::Icon::Stop, 1},
        {member + "MBLD 12 DISP FY GL 1\n", "DISP load type not supported by Braceworks", plat::Icon::Stop},
        {member + "MBLD 12 WAVE FY GL 1\n", "Invalid member load type: WAVE", plat::Icon::Stop},
        {member + "MBLD 12 UNIF FY XY 1\n", "Invalid member load axis: XY", plat::Icon::Stop},
        {member + "MBLD 12 CONC FY GL XX 1 1\n", "Invalid member load scale: XX", plat::Icon::Stop},
        {kTwoNodes + std::string("NDIS 1 0.1 0 0 0 0 0\n"),
         "Prescibed nodal displacements are not compatable with Braceworks", plat::Icon::Stop},
        {kTwoNodes + std::string("NDLD 1 1 0 0 0 0 0\nCOMB 1 1.5\n"), "This is not a combined load case",
         plat::Icon::Stop},
        {"MOFF 1 0 0 0\n", "Braceworks does not support member offsets", plat::Icon::Exclamation},
        {"MSPR 1 0 0 0\n", "Braceworks does not support member springs", plat::Icon::Exclamation},
        {"TEMP 1 20\n", "Braceworks does not support nodal temperatures", plat::Icon::Exclamation},
        {"NODE 1 0 0 0 000000\nEND\nSMEM 1 2 3\n", "Design data will be ignored", plat::Icon::Exclamation},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.text);
        for (plat::Answer answer : {plat::Answer::Ok, plat::Answer::Cancel}) {
            platform.boxes.Clear();
            // Answers are used up in order. Without these OKs the earlier box would take the
            // answer meant for the question, and Cancel would not reach it.
            for (int i = 0; i < c.boxesBefore; ++i) platform.boxes.QueueAnswer(plat::Answer::Ok);
            platform.boxes.QueueAnswer(answer);
            // The same text is imported twice, once per answer, from an empty model each time. The
            // return value is what tells the two apart: 1 after OK, 0 after Cancel.
            EXPECT_EQ(Import(c.text + "NODE 99 0 0 0 000000\nEND\n"), answer == plat::Answer::Ok ? 1 : 0);
            ASSERT_FALSE(platform.boxes.Shown().empty());
            // The box under test is the last one shown, whatever came before it. The check above
            // keeps back() from being called on an empty list.
            const plat::MessageRequest& box = platform.boxes.Shown().back();
            EXPECT_EQ(box.text, c.shown);
            EXPECT_EQ(box.icon, c.icon);
            EXPECT_EQ(box.buttons, plat::Buttons::OkCancel);
        }
    }
}

// A file full of one unsupported record asks once, not once a line.
TEST_F(ArchiveImport, ARepeatedCautionIsShownOnce) {
    // The repeat is judged by message and not for cautions as a whole: three MOFF and two TEMP
    // records give two boxes, in the order of their first records.
    ASSERT_EQ(Import("MOFF 1\nMOFF 2\nMOFF 3\nTEMP 1\nTEMP 2\nEND\n"), 1);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Braceworks does not support member offsets",
                                                 "Braceworks does not support nodal temperatures"}));
}

// Combination components are the file's case numbers, whichever cases were made.
TEST_F(ArchiveImport, CombinationsFindTheirComponentsByTheFilesCaseNumbers) {
    ASSERT_EQ(Import(std::string(kTwoNodes) +
                     "CASE 1 Dead\nNDLD 1 0 -1 0 0 0 0\nCASE 2 Nothing\nCASE 3 Live\nNDLD 1 0 -2 0 0 0 0\n"
                     "CASE 4 Both\nCOMB 1 1.2\nCOMB 3 1.5\nCOMB 2 0.9\nCOMB 4 2\nCOMB 7 1\nEND\n"),
              1);
    // Case 2 of the file has no loads and is not made, so file cases 1, 3 and 4 become model cases
    // 1, 2 and 3.
    ASSERT_EQ(read.LoadCases.Count(), 3);
    const TLoadCase& both = read.LoadCases.Case(3);
    EXPECT_EQ(both.Name, "Both");
    EXPECT_EQ(both.CaseType, CaseType::Factored);
    EXPECT_DOUBLE_EQ(both.GetFactor(1), 1.2);
    // COMB 3 1.5 names the file's case 3, which is model case 2. Taking the 3 as a model number
    // would make the combination refer to itself.
    EXPECT_DOUBLE_EQ(both.GetFactor(2), 1.5);
    // Neither COMB 4, which names the combination itself, nor a mix-up with file case 3 may leave
    // a factor for model case 3.
    EXPECT_FALSE(both.IsFactorIncluded(3));
    EXPECT_EQ(Shown(), (std::vector<std::string>{
                           "Load case 2 of the combination was not read from the file: its factor is skipped.",
                           "Load case 4 of the combination was not read from the file: its factor is skipped.",
                           "Load case 7 of the combination was not read from the file: its factor is skipped."}));
}

// Loads after a combination that opened the file go to the initial case when they have a
// CASE of their own, and nowhere when they have none.
TEST_F(ArchiveImport, LoadsNeverGoIntoACombination) {
    ASSERT_EQ(Import(std::string(kTwoNodes) + "CASE 2 Both\nCOMB 1 1.2\nCASE 3 Wind\nNDLD 1 1 0 0 0 0 0\n"
                                              "NDLD 2 1 0 0 0 0 0\nCASE 4 Gusts\nCOMB 3 1.5\nNDLD 2 1 0 0 0 0 0\nEND\n"),
              1);
    // The opening combination does not use the initial case: it becomes case 2 and leaves case 1
    // empty for the loads of Wind. Gusts follows as case 3.
    ASSERT_EQ(read.LoadCases.Count(), 3);
    EXPECT_EQ(read.LoadCases.Case(1).Name, "Wind");
    // Both Wind loads are here and no third one, so the NDLD after Gusts did not fall back to the
    // last case that had loads.
    EXPECT_EQ(read.LoadCases.Case(1).JointLoads.Count(), 2);
    EXPECT_EQ(read.LoadCases.Case(2).Name, "Both");
    EXPECT_EQ(read.LoadCases.Case(3).Name, "Gusts");
    // The factor was given for the file's case 3, which is Wind and so model case 1.
    EXPECT_DOUBLE_EQ(read.LoadCases.Case(3).GetFactor(1), 1.5);
    EXPECT_EQ(Shown(), (std::vector<std::string>{
                           "Load case 1 of the combination was not read from the file: its factor is skipped.",
                           "Loads follow the combination \"Gusts\" without a CASE of their own: they are skipped."}));
}

// The self-weight case takes the unused initial case's place; a combination made before
// it keeps its components.
TEST_F(ArchiveImport, TheSelfWeightCaseReplacesTheUnusedInitialCase) {
    ASSERT_EQ(Import("CASE 1 Self\nGRAV 0 -9.81 0\nCASE 2 Factored\nCOMB 1 1.25\nEND\n"), 1);
    // Two and not three: had the self-weight case been added beside the initial one, the
    // combination would be case 3.
    ASSERT_EQ(read.LoadCases.Count(), 2);
    EXPECT_EQ(read.LoadCases.Case(1).CaseType, CaseType::SelfWeight);
    EXPECT_DOUBLE_EQ(read.LoadCases.Case(2).GetFactor(1), 1.25);
}

TEST_F(ArchiveImport, AFileThatCannotBeOpenedIsReportedAndReadsNothing) {
    read.Initialise();
    TBinaryDataFile file(dir.File("missing.arc"));
    // Called directly, because Import() would first write the file it is about to open. The model
    // is emptied above so that the joint count of 0 has a known start.
    EXPECT_EQ(ImportArchive(file, read, sections), 0);
    EXPECT_EQ(read.Joints.Count(), 0);
    ASSERT_EQ(platform.boxes.Shown().size(), 1u);
    // Looks for the file's name within the message and leaves the other wording free.
    EXPECT_NE(platform.boxes.Shown()[0].text.find("missing.arc"), std::string::npos);
}

// More cases than a model holds: the loads beyond them are told about and left out.
TEST_F(ArchiveImport, LoadsBeyondTheFiftiethCaseAreLeftOut) {
    std::string text = kTwoNodes;
    // Each of the 52 cases gets a load, since a CASE without one makes no case and the limit would
    // not be reached.
    for (int c = 1; c <= 52; ++c) text += "CASE " + std::to_string(c) + " C" + std::to_string(c) + "\nNDLD 1 1 0 0 0 0 0\n";
    ASSERT_EQ(Import(text + "END\n"), 1);
    EXPECT_EQ(read.LoadCases.Count(), kMaxStaticCases);
    EXPECT_EQ(read.LoadCases.Case(kMaxStaticCases).Name, "C50");
    // Cases 51 and 52 both lose their loads, yet the message appears once.
    EXPECT_EQ(Shown(), std::vector<std::string>{
                           "A model holds at most 50 load cases: the loads of the cases beyond them are skipped."});
}

}  // namespace
}  // namespace bw
