// The design code's name and the texts of the codes a design record holds.
#include "design/DesignCode.h"

#include <gtest/gtest.h>

#include "model/records/FrameModel.h"
#include "resources/StringIds.h"

namespace bw {
namespace {

// Number 0 still gets a text back, so a caller cannot use an empty name as the sign that no code
// is set.
TEST(DesignCode, NamesAndTheDefault) {
    EXPECT_EQ(DefaultDesignCode(), DesignCode::AS4100);
    EXPECT_EQ(GetDesignCodeName(DesignCode::AS4100), "AS4100");
    EXPECT_EQ(GetDesignCodeName(DesignCode::ASD), "ASD");
    EXPECT_EQ(GetDesignCodeName(DesignCode::User), "User");
    EXPECT_EQ(GetDesignCodeName(0), "2") << "no code: the setting's own text";
    TFrameModel model;
    model.Initialise();
    SetDesignCode(model, DesignCode::AIJ);
    EXPECT_EQ(GetDesignCode(model), DesignCode::AIJ);
}

// The text hangs on the code as well as the number. ASD folds 2 and 3 into Rolled and 4 and 5 into
// Welded, while AS4100 keeps Hot Rolled for 2 and has no text for 6.
TEST(DesignCode, FabricationTextsFollowTheCode) {
    struct Case {
        int code, fabrication;
        const char* name;
    } cases[] = {
        {DesignCode::AS4100, 2, "Hot Rolled"},   {DesignCode::NZS3404, 5, "Heavily Welded"},
        {DesignCode::AS4100, 6, ""},             {DesignCode::ASD, 4, "Welded"},
        {DesignCode::ASD, 5, "Welded"},          {DesignCode::ASD, 2, "Rolled"},
        {DesignCode::ASD, 3, "Rolled"},          {DesignCode::AIJ, 1, "Rolled"},
    };
    for (const Case& c : cases) EXPECT_EQ(FabricationName(c.code, c.fabrication), c.name) << c.code << " " << c.fabrication;
    int fabrication = 0;
    ASSERT_TRUE(FabricationFromName(DesignCode::AS4100, "Hot Rolled", fabrication));
    EXPECT_EQ(fabrication, 2);
    // Finding a number by name does not undo naming: under ASD both 4 and 5 read Welded, yet the
    // name gives back 1.
    ASSERT_TRUE(FabricationFromName(DesignCode::ASD, "Welded", fabrication));
    EXPECT_EQ(fabrication, 1);
    EXPECT_FALSE(FabricationFromName(DesignCode::AS4100, "Welded", fabrication));
    EXPECT_FALSE(FabricationFromName(DesignCode::ASD, "", fabrication));
    EXPECT_EQ(LoadHeightName(1), "Shear Centre");
    EXPECT_EQ(LoadHeightName(2), "Top Flange");
    EXPECT_EQ(LoadHeightName(3), "");
    EXPECT_EQ(GetCodeListText(lists::FabricationNames, 2), "Hot Rolled");
    EXPECT_EQ(GetCodeListText(lists::FabricationNames, 7), "Stress Relieved") << "no item of its own";
}

// Joints are numbered from 1 in the order added. The first member leans 9 mm in x and in z over
// its 3 m height and passes; the second leans 11 mm in x and does not. Only two members exist, so
// entry 3 answers false.
TEST(DesignCode, AnEntryIsVerticalWithinOneCentimetre) {
    TFrameModel model;
    model.Initialise();
    for (const TPoint3D& p : {TPoint3D{0, 0, 0}, TPoint3D{0.009, 3, -0.009}, TPoint3D{5, 0, 0}, TPoint3D{5.011, 3, 0}})
        model.AddJoint(p);
    model.AddMember(1, 2);
    model.AddMember(3, 4);
    EXPECT_TRUE(IsEntryVerticalForDesign(model, 1));
    EXPECT_FALSE(IsEntryVerticalForDesign(model, 2));
    EXPECT_FALSE(IsEntryVerticalForDesign(model, 3));
}

}  // namespace
}  // namespace bw
