#pragma once
// A frame model over a program section library holding one section with the
// sample values, for the tests that read members from the model.
#include <gtest/gtest.h>

#include "ElementTestSupport.h"
#include "mechanics/geometry/MemberGeometry.h"
#include "model/records/FrameModel.h"
#include "sections/SectionLibrary.h"
#include "sections/SectionQueries.h"
#include "tests/support/TestSupport.h"

namespace bw::test {

class ModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClearSectionsLibrary();
        model.Initialise();
        TSectionLibrary& library = SectionLibrary();
        library.SetGroupCount(1);
        TSectionGroup& group = library.GetGroup(1);
        for (int f = 1; f <= kStandardPropertyCount; ++f) group.AddField("F" + std::to_string(f));
        group.propertyMap.SetSize(kStandardPropertyCount);
        for (int p = 1; p <= kStandardPropertyCount; ++p)
            group.propertyMap[p - 1] = static_cast<int16_t>(p);
        group.sections.SetSize(1);
        TSection& section = group.Section(1);
        section.SetFieldCount(kStandardPropertyCount);
        const TElementSection s = SampleSection();
        const double values[][2] = {{kPropMass, s.mass}, {kPropA, s.A},   {kPropIx, s.Ix},
                                    {kPropIy, s.Iy},     {kPropJ, s.J},   {kPropE, s.E},
                                    {kPropG, s.G},       {kPropAsy, 3e-3}, {kPropAsx, 4e-3}};
        for (const auto& v : values) section.SetField(static_cast<int>(v[0]), v[1]);
    }
    void TearDown() override { ClearSectionsLibrary(); }

    // The section's values as the library answers them (single precision).
    static double Property(int p) { return SectionProperty({1, 1}, p); }

    // Joints at a and b (new ones), a member between them with the sample
    // section; lengths stored as an analysis would.
    int AddMember(const TPoint3D& a, const TPoint3D& b) {
        EXPECT_TRUE(model.AddJoint(a));
        EXPECT_TRUE(model.AddJoint(b));
        const int n = model.Joints.Count();
        EXPECT_TRUE(model.AddMember(n - 1, n));
        const int m = model.Members.Count();
        model.Members.At(m).Section = {1, 1};
        ComputeMemberLengths(model);
        return m;
    }

    HeadlessPlatform platform;
    TFrameModel model;
};

}  // namespace bw::test
