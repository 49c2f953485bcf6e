// Writing archives: the exact lines of the fixed records, each record kind, the
// questions about what the format cannot hold, and round trips through the reader.
#include <gtest/gtest.h>

#include <filesystem>

#include "ArchiveTestFixture.h"
#include "model/loads/LoadCases.h"
#include "model/queries/MemberEnds.h"

namespace bw {
namespace {

using TWords = std::vector<std::string>;

// The tests build a small model, export it and compare the records split into words, so column
// spacing matters only where whole lines are compared.
class ArchiveExport : public test::ArchiveTest {
protected:
    // The base set-up runs first, then the model is emptied and given case 1, which the tests use
    // without adding it. Cases added later therefore number from 2.
    void SetUp() override {
        ArchiveTest::SetUp();
        model.Initialise();
        int n = 0;
        model.LoadCases.AddCase(CaseType::Ordinary, n);  // the emptied model's one case
    }
    // A 5 m member along x on joints 1 and 2.
    int Beam() {
        // Member(1, 2) refers to joints by number, so this must be called before other joints are
        // added. The member returned is then number 1.
        Joint(0, 0, 0);
        Joint(5, 0, 0);
        return Member(1, 2);
    }
};

TEST_F(ArchiveExport, TheEmptyModelGivesTheFixedLines) {
    model.LoadCases.Case(1).Name = "Dead";
    const std::vector<std::string> expected = {
        "* Title1",
        "* Title2",
        "* (Exported from Braceworks)",
        "     *",
        "  UNIT       2      m      N     kg      C",
        "VERT 2",
        "      ",
        "      ",
        "      ",
        "      ",
        "  MATL       1  2.00000e+011  0.300000  7850.00  1.17000e-005",
        "      ",
        "      ",
        "  CASE       1   Dead",
        "   END",
    };
    // The whole list is compared, so a missing, extra or reordered line fails, as does a change in
    // the blank lines or in the three-digit exponents.
    EXPECT_EQ(Lines(Export(model)), expected);
    EXPECT_TRUE(platform.boxes.Shown().empty());
}

TEST_F(ArchiveExport, JointsAndMembersWriteTheirCodes) {
    Beam();
    Joint(5, 3, 0);
    // Section {0, 0} stands for no section: the property field of this member's MEMB record is 0.
    Member(2, 3, {0, 0});
    model.SetJointRestraint(1, {1, 1, 1, 0, 0, 1});
    // End 2 is released in direction 6. The archive marks releases, not fixity, so the second end
    // code becomes 000001 while the fully fixed end stays 000000.
    model.Members.At(1).EndFixity.SetFixed(2, 6, false);
    model.Members.At(2).MemberFlags |= MemberFlag::CompressionOnly;
    const std::string text = Export(model);
    EXPECT_EQ(Records(text, "NODE"), (std::vector<TWords>{{"NODE", "1", "0.00000", "0.00000", "0.00000", "111001"},
                                                          {"NODE", "2", "5.00000", "0.00000", "0.00000", "000000"},
                                                          {"NODE", "3", "5.00000", "3.00000", "0.00000", "000000"}}));
    EXPECT_EQ(Records(text, "MEMB"),
              (std::vector<TWords>{{"MEMB", "1", "1", "2", "D", "1", "1", "000000", "000001", "00"},
                                   {"MEMB", "2", "2", "3", "D", "0", "1", "000000", "000000", "00"}}));
    EXPECT_EQ(Records(text, "MTYP"), (std::vector<TWords>{{"MTYP", "2", "CONLY"}}));
}

// Two members of one section share its PROP record; the property numbers follow first use.
TEST_F(ArchiveExport, SectionsAreNumberedByFirstUseAndNamedForTheArchive) {
    // The fixture's library already has groups 1 and 2, so this one becomes group 3, and {3, 1}
    // below is its first section.
    AddGroup("EA", kShapeEqualAngle, {{"75x75x6", {6.85, 0.87e-3, 0.46e-6, 0.46e-6, 0.01e-6, 200e9, 80e9, 0.075, 0.075, 0.006, 0.006}}});
    Beam();
    Joint(5, 3, 0);
    Joint(0, 3, 0);
    // In member order the sections are the default one, the angle, the default one and the angle,
    // which gives properties 1, 2, 1, 2 and two PROP records.
    Member(2, 3, {3, 1});
    Member(3, 4, {1, 1});
    Member(4, 1, {3, 1});
    const std::string text = Export(model);
    const auto props = Records(text, "PROP");
    ASSERT_EQ(props.size(), 2u);
    EXPECT_EQ(props[0], (TWords{"PROP", "1", "LIBR", "Asw", "310UB40.4", "Y"}));
    // The library name 75x75x6 is written in upper case with EA added.
    EXPECT_EQ(props[1], (TWords{"PROP", "2", "LIBR", "Asw", "75X75X6EA", "Y"}));
    const auto members = Records(text, "MEMB");
    EXPECT_EQ(members[1][5], "2");
    EXPECT_EQ(members[2][5], "1");
    EXPECT_EQ(members[3][5], "2");
    // The line after a PROP record: A, Asx, Asy, J, Iy, Ix.
    const std::vector<std::string> lines = Lines(text);
    // The size is tested before the second word is read, because blank lines give no words. The
    // values wanted are on the line after the match, hence i + 1.
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (Words(lines[i]).size() > 1 && Words(lines[i])[1] == "1" && Words(lines[i])[0] == "PROP") {
            EXPECT_EQ(Words(lines[i + 1])[0], "0.00521000");
        }
}

// Sections 105 of group 1 and 5 of group 2 are two properties.
TEST_F(ArchiveExport, SectionsOfDifferentGroupsNeverShareAProperty) {
    TSectionGroup& group = sections.GetGroup(1);
    group.sections.SetSize(105);
    // Sections 1 and 2 keep the fixture's data. The new ones, 3 to 105, need a name and the
    // standard number of fields before one of them can be exported.
    for (int s = 3; s <= 105; ++s) {
        group.Section(s).name = "S" + std::to_string(s);
        group.Section(s).SetFieldCount(kStandardPropertyCount);
    }
    AddGroup("Five", 7, {{"A1", {}}, {"A2", {}}, {"A3", {}}, {"A4", {}}, {"A5", {}}});
    Beam();
    Joint(5, 3, 0);
    Member(2, 3, {3, 5});
    // Member 1 moves from its default section to {1, 105}, while member 2 has {3, 5}, so two PROP
    // records are expected.
    model.SetMemberSection(sections, 1, {1, 105}, false);
    EXPECT_EQ(Records(Export(model), "PROP").size(), 2u);
}

TEST_F(ArchiveExport, SpringsSlavesAndMasses) {
    Joint(0, 0, 0);
    Joint(1, 0, 0);
    Joint(2, 0, 0);
    model.SetJointSpring(2, 5e6, 2);
    // The direction is given as -6, yet the stiffness lands in the sixth value without a sign.
    // Both springs of joint 2 share one SPRN record.
    model.SetJointSpring(2, 3e4, -6);
    // Joint 1 is the master and joint 3 the slave. The six values after the slave's number follow
    // the directions given here, with zeros where the joint is free of the master.
    model.SetLinkGroupEntry(1, {1, 1, 0, 0, 0, 1}, 3);
    model.RebuildLinks();
    model.SetJointMasses(1, {5, 5, 5, 0, 0, 0});
    const std::string text = Export(model);
    EXPECT_EQ(Records(text, "SPRN"), (std::vector<TWords>{{"SPRN", "2", "0.00000", "5.00000e+006", "0.00000",
                                                           "0.00000", "0.00000", "30000.0"}}));
    // The master joint is slaved to nobody.
    EXPECT_EQ(Records(text, "SLAV"), (std::vector<TWords>{{"SLAV", "3", "1", "1", "0", "0", "0", "1"}}));
    // NMAS has room for one mass, which is enough here because the three translational masses are
    // equal and the rotational ones are zero.
    EXPECT_EQ(Records(text, "NMAS"), (std::vector<TWords>{{"NMAS", "1", "5.00000"}}));
}

TEST_F(ArchiveExport, MassesTheArchiveCannotHoldAreAskedAbout) {
    struct TCase {
        std::array<double, 6> masses;
        std::string question;
    };
    // The first case has unequal translational masses (5, 5, 7) and the second has rotational
    // masses alone; neither fits the single value of NMAS.
    for (const TCase& c : {TCase{{5, 5, 7, 0, 0, 0}, "Microstran does not support different nodal masses in each DOF"},
                           TCase{{0, 0, 0, 1, 1, 1}, "Angular node masses not supported by Microstran"}}) {
        model.Initialise();
        Joint(0, 0, 0);
        Joint(1, 0, 0);
        // Both joints get the same masses so that the question can come up twice: OK goes on to
        // joint 2 and asks again, giving two boxes, while Cancel leaves it at one.
        model.SetJointMasses(1, c.masses);
        model.SetJointMasses(2, c.masses);
        for (plat::Answer answer : {plat::Answer::Ok, plat::Answer::Cancel}) {
            // Boxes from the previous pass are dropped, so the count below belongs to this export.
            platform.boxes.Clear();
            platform.boxes.QueueAnswer(answer);
            const std::string text = Export(model);
            EXPECT_TRUE(Records(text, "NMAS").empty());
            // Cancel stops the questions only: the rest is written.
            EXPECT_EQ(platform.ShownTexts(), std::vector<std::string>(answer == plat::Answer::Ok ? 2 : 1, c.question));
            EXPECT_EQ(platform.boxes.Shown()[0].buttons, plat::Buttons::OkCancel);
            EXPECT_EQ(Lines(text).back(), "   END");
        }
    }
}

TEST_F(ArchiveExport, PrescribedDisplacementsAreWarnedAboutOnce) {
    Joint(0, 0, 0);
    Joint(1, 0, 0);
    // Two joints are displaced, but one warning is expected for the whole export. The displacement
    // itself is lost, while its direction is still written as restrained: 010000 for joint 1.
    model.SetJointDisplacement(1, -0.01, {0, 1, 0, 0, 0, 0});
    model.SetJointDisplacement(2, 0.02, {1, 0, 0, 0, 0, 0});
    const std::string text = Export(model);
    EXPECT_EQ(platform.ShownTexts(), std::vector<std::string>{"Prescribed Nodal Displacements will not be written to file"});
    EXPECT_EQ(Records(text, "NODE")[0].back(), "010000");
}

TEST_F(ArchiveExport, LoadsAreWrittenOneRecordEach) {
    const int m = Beam();
    TLoadCase& lc = model.LoadCases.Case(1);
    // The arguments are joint, force and direction, so -10e3 appears as the second of the six
    // values.
    ASSERT_EQ(lc.AddJointLoad(2, -10e3, 2), 0);
    ASSERT_EQ(lc.AddMemberLoad(m, -25, 1.5, 0, 2000, 2000, 0, false, 5.0), 0);  // MZ 2000 N-m at 1.5 m, local
    // The right distance is measured from the far end: on the 5 m member, 2.0 puts the end of the
    // load at 5 - 2 = 3 m, and the record holds that position from the left end.
    ASSERT_EQ(lc.AddMemberLoad(m, 14, 1.0, 2.0, -300, -300, 0, false, 5.0), 0);   // partial uniform from 1 to 3 m
    // Both distances are zero, so the load covers the whole member and is written as UNIF without
    // positions. For these four loads a negative kind comes out as LO and a positive one as GL.
    ASSERT_EQ(lc.AddMemberLoad(m, -24, 0, 0, -400, -400, 0, false, 5.0), 0);
    ASSERT_EQ(lc.AddMemberLoad(m, 3, 2.0, 0, 700, 700, 0, false, 5.0), 0);
    const std::string text = Export(model);
    EXPECT_EQ(Records(text, "NDLD"), (std::vector<TWords>{{"NDLD", "2", "0.00000", "-10000.0", "0.00000", "0.00000",
                                                           "0.00000", "0.00000"}}));
    EXPECT_EQ(Records(text, "MBLD"),
              (std::vector<TWords>{{"MBLD", "1", "CONC", "MZ", "LO", "LE", "2000.00", "1.50000"},
                                   {"MBLD", "1", "TRAP", "FY", "GL", "LE", "-300.000", "1.00000", "-300.000", "3.00000"},
                                   {"MBLD", "1", "UNIF", "FZ", "LO", "-400.000"},
                                   {"MBLD", "1", "CONC", "FX", "GL", "LE", "700.000", "2.00000"}}));
}

TEST_F(ArchiveExport, SelfWeightAndFactoredCases) {
    int n = 0;
    model.LoadCases.AddCase(CaseType::SelfWeight, n);
    model.LoadCases.AddCase(CaseType::Factored, n);
    model.LoadCases.AddCase(CaseType::Ordinary, n);
    // Cases are numbered in the order added: 1 from the set-up, 2 self-weight, 3 factored, 4
    // ordinary.
    TLoadCase& factored = model.LoadCases.Case(3);
    factored.Name = "Both";
    factored.SetFactor(1, 1.2);
    // Case 4 comes after the combination in the file, so its factor is left out and reported,
    // while the factor for case 1 is still written.
    factored.SetFactor(4, 1.5);
    const std::string text = Export(model);
    // Gravity acts down the Y axis, as the reader expects of a self-weight case.
    EXPECT_EQ(Records(text, "GRAV"), (std::vector<TWords>{{"GRAV", "0.00000", "-9.80666", "0.00000"}}));
    EXPECT_EQ(Records(text, "COMB"), (std::vector<TWords>{{"COMB", "1", "1.20000"}}));
    EXPECT_EQ(platform.ShownTexts(),
              std::vector<std::string>{"Load case 3 combines load cases numbered after it: the archive cannot hold "
                                       "those factors, which are not written."});
}

TEST_F(ArchiveExport, NumbersAbove32767AreWrittenInFull) {
    // 32770 is past the largest signed 16-bit number; held in 16 bits it would come out as -32766.
    for (int j = 0; j < 32770; ++j) model.AddJoint({double(j), 0, 0});
    const auto nodes = Records(Export(model), "NODE");
    EXPECT_EQ(nodes.back()[1], "32770");
}

TEST_F(ArchiveExport, AFileThatCannotBeWrittenIsReportedAndLeftAlone) {
    // The folder is never created, so the file cannot be opened. Export must return 0, show one
    // message and not create the folder itself.
    const std::string folder = dir.File("missing");
    TBinaryDataFile file(folder + "/model.arc");
    EXPECT_EQ(ExportArchive(file, model, sections), 0);
    EXPECT_EQ(platform.boxes.Shown().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(folder));
}

// What the archive keeps of a model, written and read back.
TEST_F(ArchiveExport, ARoundTripKeepsWhatTheArchiveHolds) {
    AddGroup("Hollow", 7, {{"100x100x4 SHS", {11.6, 1.47e-3, 2.26e-6, 2.26e-6, 3.7e-6, 200e9, 80e9, 0.1, 0.1, 0.004, 0.004}}});
    Joint(0, 0, 0);
    Joint(0, 3.25, 0);
    // The small z offset makes member 2 slightly longer than 6.5 m (about 6.5012 m), so its loads
    // need the computed length L2 rather than a round figure.
    Joint(6.5, 3.25, 0.125);
    Joint(6.5, 0, 0);
    Member(1, 2, {1, 1});
    Member(2, 3, {3, 1});
    // This member runs from the higher joint number to the lower; the comparison of end joints
    // below shows that the order survives.
    Member(4, 3, {1, 1});
    model.Members.At(2).EndFixity.SetFixed(1, 6, false);
    model.Members.At(3).MemberFlags |= MemberFlag::TensionOnly;
    model.SetJointRestraint(1, {1, 1, 1, 1, 1, 1});
    model.SetJointRestraint(4, {1, 1, 1, 0, 0, 0});
    model.SetJointSpring(4, 2.5e6, 6);
    model.SetLinkGroupEntry(2, {1, 0, 1, 0, 0, 0}, 3);
    model.RebuildLinks();
    model.SetJointMasses(3, {150, 150, 150, 0, 0, 0});
    model.LoadCases.Case(1).Name = "Dead and superimposed dead load of the roof";
    TLoadCase& dead = model.LoadCases.Case(1);
    const double L2 = Distance3(MemberEndPosition(model, 2, 1), MemberEndPosition(model, 2, 2));
    ASSERT_EQ(dead.AddJointLoad(3, 12e3, 1), 0);
    ASSERT_EQ(dead.AddJointLoad(2, -4.5e3, 6), 0);
    ASSERT_EQ(dead.AddMemberLoad(2, 13, 2.0, 0, -9e3, -9e3, 0, false, L2), 0);
    ASSERT_EQ(dead.AddMemberLoad(2, -25, 1.0, 0, 3e3, 3e3, 0, false, L2), 0);
    ASSERT_EQ(dead.AddMemberLoad(2, 14, 0, 0, -2e3, -2e3, 0, false, L2), 0);
    // On the 3.25 m member this load ends at 3.25 - 1.0 = 2.25 m. The reader has to turn that
    // position back into a right distance of 1.0.
    ASSERT_EQ(dead.AddMemberLoad(1, -4, 0.5, 1.0, 1e3, 2e3, 0, false, 3.25), 0);
    int n = 0;
    model.LoadCases.AddCase(CaseType::SelfWeight, n);
    model.LoadCases.AddCase(CaseType::Factored, n);
    model.LoadCases.Case(3).Name = "Ultimate";
    model.LoadCases.Case(3).SetFactor(1, 1.2);
    model.LoadCases.Case(3).SetFactor(2, 1.35);

    Export(model);
    // Export has left its text in the file at path, and the import reads it into a second, emptied
    // model, so nothing is carried over in memory.
    TBinaryDataFile file(path);
    read.Initialise();
    ASSERT_EQ(ImportArchive(file, read, sections), 1);
    // The gravity value of the self-weight case.
    EXPECT_EQ(platform.ShownTexts().size(), 1u);

    ASSERT_EQ(read.Joints.Count(), 4);
    for (int j = 1; j <= 4; ++j) {
        const TPoint3D a = model.Joints.At(j).Position, b = read.Joints.At(j).Position;
        // Coordinates pass through decimal text with six significant figures, so they are compared
        // within a tolerance.
        EXPECT_NEAR(a.x, b.x, 1e-6);
        EXPECT_NEAR(a.y, b.y, 1e-6);
        EXPECT_NEAR(a.z, b.z, 1e-6);
        // The reader gives a joint its archive number as a label.
        EXPECT_EQ(read.Joints.At(j).Label, std::to_string(j));
    }
    ASSERT_EQ(read.Members.Count(), 3);
    for (int m = 1; m <= 3; ++m) {
        const TMember &a = model.Members.At(m), &b = read.Members.At(m);
        EXPECT_EQ(a.EndJoints, b.EndJoints);
        EXPECT_EQ(a.EndFixity, b.EndFixity);
        // The mask limits the comparison to the two one-way flags; other flags are not claimed to
        // survive.
        EXPECT_EQ(a.MemberFlags & (MemberFlag::TensionOnly | MemberFlag::CompressionOnly),
                  b.MemberFlags & (MemberFlag::TensionOnly | MemberFlag::CompressionOnly));
        EXPECT_EQ(a.Section.group, b.Section.group);
        EXPECT_EQ(a.Section.section, b.Section.section);
    }
    ASSERT_EQ(read.Supports.Count(), 2);
    EXPECT_EQ(read.Supports.At(1).Directions, model.Supports.At(1).Directions);
    EXPECT_EQ(read.Supports.At(2).Directions, model.Supports.At(2).Directions);
    ASSERT_EQ(read.Springs.Count(), 1);
    EXPECT_EQ(read.Springs.At(1).Direction, 6);
    EXPECT_FLOAT_EQ(read.Springs.At(1).Stiffness, 2.5e6f);
    ASSERT_EQ(read.LinkGroups.Count(), 1);
    EXPECT_EQ(read.LinkGroups.At(1).MasterJoint, 2);
    EXPECT_EQ(read.LinkGroups.At(1).Dof, (std::array<int32_t, 6>{1, 0, 1, 0, 0, 0}));
    ASSERT_EQ(read.Masses.Count(), 1);
    // Exact comparison works because 150 has an exact float value; the single mass in the file is
    // spread over the three translations again.
    EXPECT_EQ(read.Masses.At(1).Masses, (std::array<float, 6>{150, 150, 150, 0, 0, 0}));

    ASSERT_EQ(read.LoadCases.Count(), 3);
    const TLoadCase& back = read.LoadCases.Case(1);
    EXPECT_EQ(back.Name, dead.Name);
    ASSERT_EQ(back.JointLoads.Count(), 2);
    // Loads are compared index by index, so their order must survive too.
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(back.JointLoads.At(i).Joint, dead.JointLoads.At(i).Joint);
        EXPECT_EQ(back.JointLoads.At(i).Direction, dead.JointLoads.At(i).Direction);
        EXPECT_NEAR(back.JointLoads.At(i).Magnitude, dead.JointLoads.At(i).Magnitude, 1e-6);
    }
    ASSERT_EQ(back.MemberLoads.Count(), 4);
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        const TMemberLoad &a = dead.MemberLoads.At(i), &b = back.MemberLoads.At(i);
        EXPECT_EQ(a.Member, b.Member);
        EXPECT_EQ(a.Kind, b.Kind);
        EXPECT_NEAR(a.LeftDistance, b.LeftDistance, 1e-5);
        EXPECT_NEAR(a.RightDistance, b.RightDistance, 1e-5);
        EXPECT_NEAR(a.LeftMagnitude, b.LeftMagnitude, 1e-3);
        EXPECT_NEAR(a.RightMagnitude, b.RightMagnitude, 1e-3);
    }
    EXPECT_EQ(read.LoadCases.Case(2).CaseType, CaseType::SelfWeight);
    // The self-weight case was never named, and the reader must not invent a name for it.
    EXPECT_EQ(read.LoadCases.Case(2).Name, "");
    const TLoadCase& ultimate = read.LoadCases.Case(3);
    EXPECT_EQ(ultimate.CaseType, CaseType::Factored);
    EXPECT_EQ(ultimate.Name, "Ultimate");
    EXPECT_NEAR(ultimate.GetFactor(1), 1.2, 1e-6);
    EXPECT_NEAR(ultimate.GetFactor(2), 1.35, 1e-6);
}

// A library that names hollow sections and angles as the archive does ("100x100x6.0SHS",
// "75x75x6EA") gets its own sections back, and an angle's suffix is written once.
TEST_F(ArchiveExport, SectionsNamedAsTheArchiveNamesThemComeBack) {
    AddGroup("EA", kShapeEqualAngle, {{"75x75x6EA", {6.85, 0.87e-3, 0.46e-6, 0.46e-6, 0.01e-6, 200e9, 80e9, 0.075, 0.075, 0.006, 0.006}}});
    Joint(0, 0, 0);
    Joint(4, 0, 0);
    Joint(4, 3, 0);
    Joint(0, 3, 0);
    Member(1, 2, {1, 1});
    Member(2, 3, {2, 1});
    Member(3, 4, {3, 1});
    const auto props = Records(Export(model), "PROP");
    ASSERT_EQ(props.size(), 3u);
    // Field 4 is the section name. The fixture's hollow section comes out in upper case with
    // nothing else changed.
    EXPECT_EQ(props[1][4], "100X100X6.0SHS");
    EXPECT_EQ(props[2][4], "75X75X6EA");

    TBinaryDataFile file(path);
    read.Initialise();
    ASSERT_EQ(ImportArchive(file, read, sections), 1);
    // There is no self-weight case here, so unlike the round trip above the import shows no
    // message.
    EXPECT_EQ(platform.ShownTexts(), std::vector<std::string>{});
    ASSERT_EQ(read.Members.Count(), 3);
    for (int m = 1; m <= 3; ++m) {
        SCOPED_TRACE(m);
        // The archive holds the names in upper case and the library in mixed case, so the reader
        // must find the section regardless of case.
        EXPECT_EQ(read.Members.At(m).Section.group, model.Members.At(m).Section.group);
        EXPECT_EQ(read.Members.At(m).Section.section, model.Members.At(m).Section.section);
    }
}

}  // namespace
}  // namespace bw
