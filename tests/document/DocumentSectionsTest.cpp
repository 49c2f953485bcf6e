// Each model document holds the section library in use: the model's own sections that one
// document's "Frame" group gains are not seen by another document, and the engine answers
// a member's section from the library it is handed.
#include <gtest/gtest.h>

#include "model/queries/MemberSections.h"
#include "model/records/FrameModel.h"
#include "sections/SectionLibrary.h"
#include "sections/SectionLibraryStartup.h"
#include "sections/SectionQueries.h"
#include "core/units/UnitConversion.h"
#include "document/ModelDocument.h"
#include "tests/support/TestSections.h"
#include "tests/support/TestSupport.h"

namespace bw {
namespace {

// Both documents start as the program does: the shipped library read, the "Frame" group last.
class DocumentSections : public ::testing::Test {
protected:
    void SetUp() override {
        for (TModelDocument* document : {&first, &second}) {
            test::ReadShippedSections(document->Sections());
            ASSERT_TRUE(AddFrameGroup(document->Sections()));
            TFrameModel& model = document->Model();
            model.Initialise();
            ASSERT_TRUE(model.AddJoint({0, 0, 0}));
            ASSERT_TRUE(model.AddJoint({3, 0, 0}));
            ASSERT_TRUE(model.AddMember(1, 2));
        }
        frame = first.Sections().GroupCount();
        ASSERT_EQ(second.Sections().GroupCount(), frame);
    }

    test::HeadlessPlatform platform;
    TModelDocument first, second;
    int frame = 0;
};

TEST_F(DocumentSections, AFrameGroupSectionOfOneDocumentIsNotSeenByAnother) {
    TSectionLibrary& own = first.Sections();
    AddSectionToGroup(own, frame);
    own.GetGroup(frame).Section(1).name = "Own beam";
    ASSERT_TRUE(SetSectionProperty(own, {frame, 1}, kPropA, 1.5e-3));

    const TSectionLibrary& other = second.Sections();
    EXPECT_EQ(own.GetGroup(frame).SectionCount(), 1);
    EXPECT_EQ(other.GetGroup(frame).SectionCount(), 0);
    EXPECT_TRUE(other.HasFrameGroup());
    int s = 0, g = 0;
    EXPECT_TRUE(FindSectionByName(own, "Own beam", s, g));
    EXPECT_EQ(g, frame);
    EXPECT_FALSE(FindSectionByName(other, "Own beam", s, g));

    // The same reference in each document's model reads that document's library.
    first.Model().Members.At(1).Section = {frame, 1};
    second.Model().Members.At(1).Section = {frame, 1};
    double area = 0.0;
    EXPECT_EQ(LookUpMemberSection(first.Model(), first.Sections(), 1, kPropA, area), 1);
    EXPECT_FLOAT_EQ(static_cast<float>(area), 1.5e-3f);
    EXPECT_EQ(LookUpMemberSection(second.Model(), second.Sections(), 1, kPropA, area), 0);
    EXPECT_EQ(area, 0.0);
}

TEST_F(DocumentSections, AQueryAnswersFromTheLibraryItIsHanded) {
    int s = 0, g = 0;
    ASSERT_TRUE(FindSectionByName(first.Sections(), "310UB40.4", s, g));
    const SectionRef ref{g, s};
    const double tabulated = SectionProperty(first.Sections(), ref, kPropIx);
    ASSERT_GT(tabulated, 0.0);
    // The second document's library is changed; the first one's answer is not.
    ASSERT_TRUE(SetSectionProperty(second.Sections(), ref, kPropIx, 2 * tabulated));
    EXPECT_EQ(SectionProperty(first.Sections(), ref, kPropIx), tabulated);
    EXPECT_FLOAT_EQ(static_cast<float>(SectionProperty(second.Sections(), ref, kPropIx)),
                    static_cast<float>(2 * tabulated));
    first.Model().Members.At(1).Section = ref;
    double ix = 0.0;
    ASSERT_EQ(LookUpMemberSection(first.Model(), second.Sections(), 1, kPropIx, ix), 1);
    EXPECT_FLOAT_EQ(static_cast<float>(ix), static_cast<float>(2 * tabulated));
    ASSERT_EQ(LookUpMemberSection(first.Model(), first.Sections(), 1, kPropIx, ix), 1);
    EXPECT_EQ(ix, tabulated);
}

// A group the user makes stores its values in the units on display when it is made.
TEST_F(DocumentSections, ANewGroupTakesTheUnitsOnDisplay) {
    InitUnits();
    int millimetres = 0;
    for (int set = 1; set <= kUnitSetCount && millimetres == 0; ++set) {
        SetUnitSet(set);
        if (UnitText(kDeflectionUnits) == "mm" && UnitText(kStressUnits) == "MPa") millimetres = set;
    }
    ASSERT_NE(millimetres, 0) << "a unit set in millimetres and megapascals";
    int n = 0;
    ASSERT_TRUE(first.Sections().NewGroup(n));
    const TSectionGroup& group = first.Sections().GetGroup(n);
    EXPECT_EQ(group.Field(kPropD).unit, "mm");
    EXPECT_FLOAT_EQ(group.Field(kPropD).factor, 0.001f);
    EXPECT_EQ(group.Field(kPropFy).unit, "MPa");
    EXPECT_FLOAT_EQ(group.Field(kPropFy).factor, 1e6f);
    InitUnits();
}

}  // namespace
}  // namespace bw
