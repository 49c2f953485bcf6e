#pragma once
// A frame model over a section library of the test's own holding one section with the
// sample values, for the tests that read members from the model.
#include <gtest/gtest.h>

#include "ElementTestSupport.h"
#include "mechanics/geometry/MemberGeometry.h"
#include "model/records/FrameModel.h"
#include "sections/SectionLibrary.h"
#include "sections/SectionQueries.h"
#include "tests/support/StandardSectionGroup.h"
#include "tests/support/TestSupport.h"

namespace bw::test {

class ModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        model.Initialise();
        const TElementSection s = SampleSection();
        AddStandardGroup(sections,
                         {{{kPropMass, s.mass},
                           {kPropA, s.A},
                           {kPropIx, s.Ix},
                           {kPropIy, s.Iy},
                           {kPropJ, s.J},
                           {kPropE, s.E},
                           {kPropG, s.G},
                           {kPropAsy, 3e-3},
                           {kPropAsx, 4e-3}}});
    }
    // The section's values as the library answers them (single precision).
    double Property(int p) const { return SectionProperty(sections, {1, 1}, p); }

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
    TSectionLibrary sections;
    TFrameModel model;
};

}  // namespace bw::test
