#include <gtest/gtest.h>

#include "core/containers/Allocation.h"
#include "core/strings/StringLists.h"
#include "resources/StringIds.h"
#include "sections/SectionLibraryStartup.h"
#include "sections/SectionQueries.h"
#include "tests/sections/LibraryFixture.h"

namespace bw {
namespace {

using test::LibraryTest;

TDisplayUnit MillimetreUnits(int kind) {
    switch (kind) {
    case kUnitDeflection: return {"mm", 0.001};
    case kUnitStress: return {"MPa", 1e6};
    case kUnitArea: return {"mm^2", 1e-6};
    default: return {"x", 2.0};
    }
}

TEST_F(LibraryTest, NewGroupHasTheStandardFieldsInTheDisplayUnits) {
    TSectionLibrary& library = sections;
    int n = 0;
    ASSERT_TRUE(library.NewGroup(n));
    EXPECT_EQ(n, 1);
    const TSectionGroup& si = library.GetGroup(1);
    EXPECT_EQ(si.name, "Group1");
    EXPECT_EQ(si.FieldCount(), 29);
    EXPECT_EQ(si.MapCount(), 29);
    EXPECT_EQ(si.SectionCount(), 0);
    EXPECT_EQ(si.aux, 1);
    EXPECT_EQ(si.symbol, 11);
    EXPECT_EQ(si.locked, 0);
    for (int p = 1; p <= 29; ++p) {
        EXPECT_EQ(si.MapEntry(p), p);
        EXPECT_EQ(si.Field(p).name, GetStrMenuText(lists::PropertyNames, p));
        EXPECT_EQ(si.Field(p).factor, 1.0f);
    }
    EXPECT_EQ(si.Field(2).name, "A");
    EXPECT_EQ(si.Field(2).unit, "m^2");
    EXPECT_TRUE(sections.modified != 0);

    sections.displayUnits = MillimetreUnits;
    ASSERT_TRUE(library.NewGroup(n));
    const TSectionGroup& mm = library.GetGroup(2);
    EXPECT_EQ(mm.name, "Group2");
    EXPECT_EQ(mm.Field(kPropD).unit, "mm");
    EXPECT_FLOAT_EQ(mm.Field(kPropD).factor, 0.001f);
    EXPECT_FLOAT_EQ(mm.Field(kPropE).factor, 1e6f);
    EXPECT_FLOAT_EQ(mm.Field(kPropA).factor, 1e-6f);
}

// New units: the model's own group, while empty, takes them; once it holds a section its
// values stay in the units they were typed in.
TEST_F(LibraryTest, AnEmptyFrameGroupTakesNewUnitsAndOneWithSectionsKeepsItsOwn) {
    TSectionLibrary& library = sections;
    library.SetGroupCount(2);
    ASSERT_TRUE(AddFrameGroup(library));
    ASSERT_EQ(library.GetGroup(3).Field(kPropD).unit, "m");
    library.displayUnits = MillimetreUnits;
    RenewEmptyFrameGroup(library);
    ASSERT_EQ(library.GroupCount(), 3);
    EXPECT_TRUE(library.HasFrameGroup());
    EXPECT_EQ(library.GetGroup(3).name, "Frame");
    EXPECT_EQ(library.GetGroup(3).Field(kPropD).unit, "mm");
    EXPECT_FLOAT_EQ(library.GetGroup(3).Field(kPropD).factor, 0.001f);

    AddSectionToGroup(library, 3);
    library.displayUnits = nullptr;
    RenewEmptyFrameGroup(library);
    ASSERT_EQ(library.GroupCount(), 3);
    EXPECT_EQ(library.GetGroup(3).SectionCount(), 1);
    EXPECT_EQ(library.GetGroup(3).Field(kPropD).unit, "mm");

    // A library without the model's group has no last group to renew.
    RemoveFrameGroup(library);
    RenewEmptyFrameGroup(library);
    EXPECT_EQ(library.GroupCount(), 2);
}

TEST_F(LibraryTest, NewGroupIsRefusedAtFiveHundredGroups) {
    TSectionLibrary& library = sections;
    library.SetGroupCount(500);
    int n = 7;
    EXPECT_FALSE(library.NewGroup(n));
    EXPECT_EQ(library.GroupCount(), 500);
    EXPECT_EQ(n, 7);
    ASSERT_EQ(Messages().size(), 1u);
}

TEST_F(LibraryTest, AddFieldGivesEverySectionAZeroOrNothingWhenMemoryRunsOut) {
    TSectionGroup& group = AddPlainGroup(sections, 2, 3);
    for (int s = 1; s <= 3; ++s) group.Section(s).SetField(1, 10.0 * s);
    ASSERT_TRUE(group.AddField(""));
    EXPECT_EQ(group.FieldCount(), 3);
    EXPECT_EQ(group.Field(3).name, "Field 3");
    EXPECT_EQ(group.Field(3).unit, "");
    EXPECT_EQ(group.Field(3).factor, 1.0f);
    for (int s = 1; s <= 3; ++s) {
        EXPECT_EQ(group.Section(s).ValueCount(), 3);
        EXPECT_EQ(group.Section(s).GetField(3), 0.0);
    }

    // The definitions and the first two sections grow; the third cannot.
    bool added = true;
    for (int allowed = 0; allowed < 8 && added; ++allowed) {
        TSectionGroup trial = group;
        {
            ScopedAllocationFailure failure(allowed);
            added = trial.AddField("");
        }
        if (!added) {
            EXPECT_EQ(trial.FieldCount(), 3);
            for (int s = 1; s <= 3; ++s) {
                EXPECT_EQ(trial.Section(s).ValueCount(), 3);
                EXPECT_EQ(trial.Section(s).GetField(1), 10.0 * s);
            }
        }
    }
}

TEST_F(LibraryTest, GroupCopiesOwnTheirOutlines) {
    TSectionLibrary& library = sections;
    TSectionGroup& source = AddPlainGroup(library, 1, 1);
    source.Section(1).outline = NewSectionOutline();
    AddOutlineRect(kOutlineSolidRect, 1, -1, 1, 1, -1, 0, 0, *source.Section(1).outline);
    int n = 0;
    ASSERT_TRUE(library.AddGroupCopy(source, n));
    EXPECT_EQ(n, 2);
    library.DeleteGroup(1);
    ASSERT_EQ(library.GroupCount(), 1);
    const TSection& copy = library.GetGroup(1).Section(1);
    ASSERT_TRUE(copy.outline);
    EXPECT_EQ(copy.outline->RectCount(), 1);
    EXPECT_EQ(copy.outline->rects[0].right, 1.0f);
}

TEST_F(LibraryTest, DeletingGroupsAndSearching) {
    TSectionLibrary& library = sections;
    library.SetGroupCount(3);
    library.GetGroup(3).name = "Frame";
    sections.modified = 0;
    library.DeleteGroup(9);
    EXPECT_EQ(library.GroupCount(), 3);
    EXPECT_TRUE(sections.modified != 0);

    int g = 0;
    EXPECT_TRUE(library.FindGroupNoCase("frame", g));
    EXPECT_EQ(g, 3);
    EXPECT_FALSE(library.FindGroupNoCase("fram", g));
    EXPECT_EQ(g, 0);

    library.SetGroupCount(0);
    EXPECT_EQ(sections.GroupCount(), 0);
}

TEST_F(LibraryTest, SectionsAreAddedAndDeletedWithTheirNumbers) {
    TSectionLibrary& library = sections;
    TSectionGroup& group = AddPlainGroup(library, 4, 3);
    sections.modified = 0;
    AddSectionToGroup(sections, 1);
    ASSERT_EQ(group.SectionCount(), 4);
    EXPECT_EQ(group.Section(4).name, "Section4");
    EXPECT_EQ(group.Section(4).number, 4);
    EXPECT_EQ(group.Section(4).ValueCount(), 4);
    EXPECT_TRUE(sections.modified != 0);

    DeleteSection(sections, 1, 2);
    ASSERT_EQ(group.SectionCount(), 3);
    EXPECT_EQ(group.Section(2).name, "S3");
    EXPECT_EQ(group.Section(2).number, 2);
    EXPECT_EQ(group.Section(3).number, 3);

    // Out of memory: nothing is added and nothing is reported.
    {
        ScopedAllocationFailure failure(0);
        AddSectionToGroup(sections, 1);
    }
    EXPECT_EQ(group.SectionCount(), 3);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(LibraryTest, AppendGroupFieldNamesTheFieldAndReportsMemory) {
    TSectionLibrary& library = sections;
    TSectionGroup& group = AddPlainGroup(library, 29, 2);
    AppendGroupField(sections, 1);
    ASSERT_EQ(group.FieldCount(), 30);
    EXPECT_EQ(group.Field(30).name, "Field 30");
    EXPECT_EQ(group.Section(2).ValueCount(), 30);
    {
        ScopedAllocationFailure failure(0);
        AppendGroupField(sections, 1);
    }
    EXPECT_EQ(group.FieldCount(), 30);
    EXPECT_EQ(group.Section(1).ValueCount(), 30);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], "There is not enough memory to do that");
}

TEST_F(LibraryTest, DeletingAFieldRenumbersTheMap) {
    TSectionGroup& group = AddMappedGroup(29, kShapeISection);
    group.Section(1).SetField(6, 66.0);
    DeleteGroupField(sections, 1, 5);
    EXPECT_EQ(group.FieldCount(), 28);
    EXPECT_EQ(group.MapEntry(5), 0);  // named the deleted field
    EXPECT_EQ(group.MapEntry(4), 4);
    EXPECT_EQ(group.MapEntry(6), 5);  // moved down with its field
    EXPECT_EQ(group.MapEntry(29), 28);
    for (int p = 1; p <= 29; ++p) EXPECT_LE(group.MapEntry(p), group.FieldCount());
    EXPECT_EQ(SectionProperty(sections, {1, 1}, kPropE), 66.0);
}

TEST_F(LibraryTest, ASectionWithoutValuesReadsZeroAndIgnoresStores) {
    TSection section;
    EXPECT_EQ(section.GetField(1), 0.0);
    section.SetField(1, 5.0);
    EXPECT_FALSE(section.HasValues());
    EXPECT_FALSE(section.SetFieldCount(-1));
}

TEST_F(LibraryTest, MaterialsAreRemovedFromOutlines) {
    TSectionLibrary& library = sections;
    TSectionGroup& group = AddPlainGroup(library, 1, 1);
    group.Section(1).outline = NewSectionOutline();
    TSectionOutline& outline = *group.Section(1).outline;
    AddOutlineRect(kOutlineSolidRect, 2, 0, 1, 1, 0, 0, 0, outline);
    AddOutlineRect(kOutlineSolidRect, 3, 0, 1, 1, 0, 0, 0, outline);
    AddOutlineEllipse(kOutlineSolidEllipse, 1, 0, 0, 1, 1, 0, outline);
    int m = 0;
    for (int i = 0; i < 3; ++i) library.AddMaterial(m);
    EXPECT_EQ(m, 3);
    library.DeleteMaterial(2);
    EXPECT_EQ(library.MaterialCount(), 2);
    EXPECT_EQ(outline.rects[0].material, 0);
    EXPECT_EQ(outline.rects[1].material, 2);
    EXPECT_EQ(outline.ellipses[0].material, 1);
    library.ClearMaterials();
    EXPECT_EQ(outline.ellipses[0].material, 0);
    EXPECT_EQ(outline.rects[1].material, 0);
}

}  // namespace
}  // namespace bw
