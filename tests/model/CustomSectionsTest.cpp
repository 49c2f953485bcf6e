// The sections that travel with a model and their check against the library in use.
#include <gtest/gtest.h>

#include <fstream>

#include "model/file/CustomSections.h"
#include "model/file/LibrarySwitch.h"
#include "sections/SectionLibraryStartup.h"
#include "tests/model/ModelFileSupport.h"
#include "tests/model/ModelFixtures.h"
#include "tests/support/TestSupport.h"

namespace bw {
namespace {

using namespace test;

struct Sec {
    std::string name;
    std::vector<double> values;  // Mass, A, Ix, Iy, J, E, G
};

// Appends a group and fills it, each section taking its place in the list as its number. The
// values must hold seven entries in the order of the field names. An ASSERT that fails leaves this
// helper alone, and the calling test goes on.
void AddGroup(TSectionLibrary& lib, const std::string& name, const std::vector<Sec>& sections) {
    ASSERT_TRUE(lib.groups.Grow());
    TSectionGroup& g = lib.GetGroup(lib.GroupCount());
    g.InitDefault(lib.GroupCount(), lib.GroupCount());
    g.name = name;
    for (const char* field : {"Mass", "A", "Ix", "Iy", "J", "E", "G"}) ASSERT_TRUE(g.AddField(field));
    for (const Sec& s : sections) {
        ASSERT_TRUE(g.sections.Grow());
        TSection& section = g.Section(g.SectionCount());
        section.name = s.name;
        section.number = static_cast<int16_t>(g.SectionCount());
        ASSERT_TRUE(section.SetFieldCount(7));
        for (int i = 0; i < 7; ++i) section.SetField(i + 1, s.values[std::size_t(i)]);
    }
}

// Apart from their names, sections built with the defaults differ in area alone, so area is what
// tells a renamed or moved section from its neighbours.
std::vector<double> Props(double area, double g = 80e9, double j = 1e-7) {
    return {30, area, 2e-5, 1e-6, j, 200e9, g};
}

class CustomSections : public ::testing::Test {
protected:
    // Three joints carry two members, and the saved library has one UB group whose sections 1 to 4
    // have areas 0.003 to 0.006. No section is assigned here; a test does that through Use.
    CustomSections() {
        model.Initialise();
        AddJoints(model, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
        model.AddMember(1, 2);
        model.AddMember(2, 3);
        AddGroup(saved, "UB", {{"200UB", Props(0.003)}, {"250UB", Props(0.004)}, {"310UB", Props(0.005)},
                               {"360UB", Props(0.006)}});
    }

    void Use(int m, int g, int s) { model.Members.At(m).Section = SectionRef{g, s}; }
    SectionRef Ref(int m) const { return model.Members.At(m).Section; }
    std::pair<int, int> GroupAndSection(int m) const { return {Ref(m).group, Ref(m).section}; }

    // Writes the body with `saved` and reads it back against `current`; the check's answer.
    bool ReadAgainst(TSectionLibrary& current) {
        int error = 0;
        const Bytes b = BodyBytes(dir.File("cs.bin"),
                                  [&](TBinaryDataFile& f) { EXPECT_EQ(WriteCustomSections(model, saved, f, error), 1); });
        TBinaryDataFile file;
        OpenBytes(file, dir.File("cs2.bin"), b);
        TSectionGroup own;
        bool changed = false;
        // Sections that differ or are missing are not read errors: the call returns 1 and leaves
        // error at 0, and the outcome shows in changed, the message boxes and the members.
        EXPECT_EQ(ReadCustomSections(model, current, own, file, error, changed), 1);
        EXPECT_EQ(error, 0);
        // A rename or a new number leaves changed false; a property out of tolerance or a missing
        // group sets it.
        return !changed;
    }

    std::vector<std::string> Messages() const {
        // All the texts are returned in order, so comparing with a list of one also proves that
        // nothing else was shown.
        std::vector<std::string> texts;
        for (const auto& r : platform.boxes.Shown()) texts.push_back(r.text);
        return texts;
    }

    HeadlessPlatform platform;
    TempDir dir;
    TFrameModel model;
    TSectionLibrary saved;
};

TEST_F(CustomSections, TheSameLibraryRewritesNothingAndSaysNothing) {
    Use(1, 1, 2);
    Use(2, 1, 4);
    TSectionLibrary same;
    AddGroup(same, "UB", {{"200UB", Props(0.003)}, {"250UB", Props(0.004)}, {"310UB", Props(0.005)},
                          {"360UB", Props(0.006)}});
    EXPECT_TRUE(ReadAgainst(same));
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Ref(1).section, 2);
    EXPECT_EQ(Ref(2).section, 4);
}

TEST_F(CustomSections, OnlyTheUsedSectionsAreCollectedInFirstUseOrder) {
    Use(1, 1, 3);
    Use(2, 1, 1);
    TSectionLibrary scratch;
    AddSectionsToLibrary(model, saved, scratch);
    ASSERT_EQ(scratch.GroupCount(), 1);
    const TSectionGroup& g = scratch.GetGroup(1);
    ASSERT_EQ(g.SectionCount(), 2);
    EXPECT_EQ(g.Section(1).name, "310UB");
    // The position follows the order of the members and the number stays that of the source
    // library: member 1 uses section 3, so 310UB stands first with number 3.
    EXPECT_EQ(g.Section(1).number, 3);
    EXPECT_EQ(g.Section(2).number, 1);
    EXPECT_EQ(g.number, 1);
}

TEST_F(CustomSections, ARenamedSectionIsFollowedToItsNewNumberWithTheRenameCaution) {
    Use(1, 1, 1);
    Use(2, 1, 2);
    TSectionLibrary current;
    // 250UB has a new name and the two sections have swapped places. With the name changed, the
    // properties are what is left to match it by; member 2 goes from 2 to 1 and member 1 from 1 to
    // 2.
    AddGroup(current, "UB", {{"250UB-2024", Props(0.004)}, {"200UB", Props(0.003)}});
    EXPECT_TRUE(ReadAgainst(current)) << "a rename alone does not discard results";
    EXPECT_EQ(Messages(), (std::vector<std::string>{
                              "Caution: The names of some sections used in this structure differ to those in the "
                              "sections library"}));
    EXPECT_EQ(Ref(1).section, 2);
    EXPECT_EQ(Ref(2).section, 1);
}

struct PropertyCase {
    double area;
    double g;
    bool caution;
};

class CustomSectionProperties : public CustomSections, public ::testing::WithParamInterface<PropertyCase> {};

TEST_P(CustomSectionProperties, SmallChangesPassAndLargeOnesAreReported) {
    Use(1, 1, 2);
    TSectionLibrary current;
    AddGroup(current, "UB", {{"200UB", Props(0.003)}, {"250UB", Props(GetParam().area, GetParam().g)}});
    EXPECT_EQ(ReadAgainst(current), !GetParam().caution);
    if (GetParam().caution)
        EXPECT_EQ(Messages(), (std::vector<std::string>{"Caution: The properties of some sections used in this "
                                                        "structure differ to those in the sections library"}));
    else
        EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Ref(1).section, 2) << "the library's section is kept either way";
}

// An area of 0.00402 is half a percent off and passes, 0.00408 is two percent off and does not, so
// the limit lies between. G drops by an eighth without a message.
INSTANTIATE_TEST_SUITE_P(Tolerance, CustomSectionProperties,
                         ::testing::Values(PropertyCase{0.004 * 1.005, 80e9, false},
                                           PropertyCase{0.004 * 1.02, 80e9, true},
                                           PropertyCase{0.004, 70e9, false}));  // G is not compared

TEST_F(CustomSections, AMissingGroupTakesTheSectionsAwayFromItsMembers) {
    Use(1, 1, 1);
    Use(2, 1, 3);
    TSectionLibrary current;
    AddGroup(current, "Channels", {{"PFC", Props(0.009)}});
    EXPECT_FALSE(ReadAgainst(current));
    EXPECT_EQ(Messages(), (std::vector<std::string>{
                              "Some of the sections used in the structure are missing from the sections library"}));
    // The current library does have a group 1 with a section 1, so a reference left as it was
    // would silently turn member 1 into a PFC. Zero stands for no section.
    EXPECT_EQ(Ref(1).group, 0);
    EXPECT_EQ(Ref(2).section, 0);
}

// 310UB moves from 3 to 4 and 360UB from 4 to 3. Replacing the numbers one pair after the other
// over all members would send member 1 from 3 to 4 and then back to 3, so a member that has been
// rewritten must be left out of later steps.
TEST_F(CustomSections, CrossedSectionNumbersRewriteEachMemberOnce) {
    Use(1, 1, 3);
    Use(2, 1, 4);
    TSectionLibrary current;
    AddGroup(current, "UB", {{"200UB", Props(0.003)}, {"250UB", Props(0.004)}, {"360UB", Props(0.006)},
                             {"310UB", Props(0.005)}});
    EXPECT_TRUE(ReadAgainst(current));
    EXPECT_EQ(Ref(1).section, 4);
    EXPECT_EQ(Ref(2).section, 3);
}

TEST_F(CustomSections, NegativePropertiesStillMatchThemselves) {
    // J is negative here. A tolerance taken as a share of the signed value would be negative too,
    // and even a difference of zero would exceed it, so the comparison must work with the
    // magnitude.
    AddGroup(saved, "Mono", {{"M1", Props(0.002, 80e9, -1e-7)}});
    Use(1, 2, 1);
    TSectionLibrary current;
    AddGroup(current, "UB", {{"200UB", Props(0.003)}});
    AddGroup(current, "Mono", {{"M1", Props(0.002, 80e9, -1e-7)}});
    EXPECT_TRUE(ReadAgainst(current));
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Ref(1).group, 2);
}

TEST_F(CustomSections, AModelWithoutSectionsWritesNoGroupsAndReadsQuietly) {
    TSectionLibrary current;
    EXPECT_TRUE(ReadAgainst(current));
    EXPECT_TRUE(Messages().empty());
}

// Another library opened for the model: the members follow their sections to their
// numbers there, and the model's own group goes along as the last group.
TEST_F(CustomSections, AnotherLibraryTakesTheModelsOwnGroupAndTheMembersFollowTheirSections) {
    // The library in use as the program has it: read from its file.
    {
        TBinaryDataFile file(dir.File("old.slb"));
        ASSERT_TRUE(saved.Write(file));
    }
    TSectionLibrary inUse;
    inUse.file.SetPath(dir.File("old.slb"));
    ASSERT_TRUE(ReadSectionsLibrary(inUse));
    ASSERT_TRUE(AddFrameGroup(inUse));
    AddSectionToGroup(inUse, 2);
    inUse.GetGroup(2).Section(1).name = "Own";
    Use(1, 1, 3);  // 310UB
    Use(2, 2, 1);  // the model's own
    TSectionLibrary other;
    AddGroup(other, "CHS", {{"48CHS", Props(0.001)}});
    AddGroup(other, "UB", {{"250UB", Props(0.004)}, {"310UB", Props(0.005)}});
    const std::string path = dir.File("other.slb");
    {
        TBinaryDataFile file(path);
        ASSERT_TRUE(other.Write(file));
    }
    // Clears what the edits above may have set, so the question is not expected. Its callback
    // answers Cancel, so a call would also stop the switch.
    inUse.modified = 0;
    bool asked = false, remapped = false;
    const auto ask = [&asked] {
        asked = true;
        return TLibrarySave::Cancel;
    };
    ASSERT_EQ(SwitchSectionsLibrary(model, inUse, path, ask, remapped), TLibrarySwitch::Switched);
    EXPECT_FALSE(asked) << "nothing unsaved to ask about";
    EXPECT_EQ(inUse.file.GetPath(), path);
    ASSERT_EQ(inUse.GroupCount(), 3);
    EXPECT_TRUE(inUse.HasFrameGroup());
    EXPECT_EQ(inUse.GetGroup(3).name, "Frame");
    EXPECT_EQ(inUse.GetGroup(3).number, 3);
    ASSERT_EQ(inUse.GetGroup(3).SectionCount(), 1);
    EXPECT_EQ(inUse.GetGroup(3).Section(1).name, "Own");
    // UB is the second group of the new library and 310UB its second section, hence 1,3 becomes
    // 2,2. CHS and UB take the first two places, so the model's group moves from 2 to 3 and its
    // section stays 1.
    EXPECT_EQ(GroupAndSection(1), std::pair(2, 2));
    EXPECT_EQ(GroupAndSection(2), std::pair(3, 1));
    EXPECT_TRUE(remapped);
    EXPECT_EQ(inUse.modified, 0);
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
}

// A file that is no library, or a switch cancelled at the question about the unsaved
// changes, leaves the library in use and the members as they were; Save writes them first.
TEST_F(CustomSections, ALibraryThatDoesNotReadOrACancelledSwitchKeepsTheLibraryInUse) {
    const std::string old = dir.File("old.slb"), bad = dir.File("bad.slb"), next = dir.File("next.slb");
    saved.file.SetPath(old);
    ASSERT_TRUE(saved.Write(saved.file));
    Use(1, 1, 3);
    {
        TBinaryDataFile file(next);
        ASSERT_TRUE(saved.Write(file));
    }
    std::ofstream(bad, std::ios::binary) << "not a library";
    // Starts as true, so the false checked after the failed switch must have been written by the
    // call.
    bool remapped = true;
    const auto answer = [](TLibrarySave a) { return [a] { return a; }; };
    const auto kept = [&](const std::string& name) {
        EXPECT_EQ(saved.file.GetPath(), old);
        EXPECT_EQ(saved.GroupCount(), 1);
        EXPECT_EQ(saved.GetGroup(1).Section(1).name, name);
        EXPECT_EQ(GroupAndSection(1), std::pair(1, 3));
    };
    EXPECT_EQ(SwitchSectionsLibrary(model, saved, bad, answer(TLibrarySave::Save), remapped), TLibrarySwitch::NotRead);
    EXPECT_FALSE(remapped);
    kept("200UB");

    // From here the edited name exists in memory alone: both library files were written before it.
    saved.GetGroup(1).Section(1).name = "200UB edited";
    saved.modified = 1;
    EXPECT_EQ(SwitchSectionsLibrary(model, saved, next, answer(TLibrarySave::Cancel), remapped),
              TLibrarySwitch::Cancelled);
    kept("200UB edited");
    EXPECT_EQ(SwitchSectionsLibrary(model, saved, next, answer(TLibrarySave::Save), remapped),
              TLibrarySwitch::Switched);
    EXPECT_EQ(saved.file.GetPath(), next);
    // The old file is read afresh; it can hold the edited name only if Save wrote it there before
    // the switch moved on to the new path.
    TSectionLibrary written;
    written.file.SetPath(old);
    ASSERT_TRUE(ReadSectionsLibrary(written));
    EXPECT_EQ(written.GetGroup(1).Section(1).name, "200UB edited");
}

}  // namespace
}  // namespace bw
