#pragma once
// A model window over a small model: a front view of 10 px per metre about (215, 115)
// on 430 x 230 pixels (x = 215 + 10 x, y = 115 - 10 y), and a section library whose one
// section is red, to which a test may add sized sections.
#include <gtest/gtest.h>

#include "core/numbers/NumberFormat.h"
#include "graphics/ViewExtents.h"
#include "sections/SectionLibrary.h"
#include "tests/model/QueryFixtures.h"
#include "views/StructureDrawing.h"
#include "views/ViewStateProjection.h"

namespace bw::test {

inline constexpr TColour kSectionRed{0xFF00, 0, 0, 0};

class StructureFixture : public ::testing::Test {
protected:
    StructureFixture() : state(CreateViewState({0, 0, 430, 230}, false)) {
        model.Initialise();
        sections.SetGroupCount(1);
        sections.GetGroup(1).sections.SetSize(1);
        sections.GetGroup(1).Section(1).colour = kSectionRed;
    }

    // A group of one section of the shape, with D and B in metres when d is above 0.
    SectionRef AddSizedSection(int shape, double d = 0.0, double b = 0.0) {
        sections.SetGroupCount(sections.GroupCount() + 1);
        const int g = sections.GroupCount();
        TSectionGroup& group = sections.GetGroup(g);
        group.shape = static_cast<int16_t>(shape);
        group.sections.SetSize(1);
        if (d > 0.0) {
            // SI fields, mapped one to one to the standard properties.
            group.propertyMap.SetSize(kPropB);
            for (int p = 1; p <= kPropB; ++p) {
                group.AddField("");
                group.propertyMap[p - 1] = static_cast<int16_t>(p);
            }
            group.Section(1).SetFieldCount(group.FieldCount());
            group.Section(1).SetField(kPropD, d);
            group.Section(1).SetField(kPropB, b);
        }
        return {g, 1};
    }

    // The window's joints projected as the model now stands.
    TStructureScene Scene(int kind = ViewKind::Frame) {
        points.UpdateAll(model, TViewStateProjection(state, true));
        TStructureScene scene{model, sections, {kind, state, points}, {clipMode, &points}};
        scene.switches = switches;
        scene.colours = colours;
        scene.designBands = bands;
        return scene;
    }

    TFrameModel model;
    TSectionLibrary sections;
    TViewState state;
    TViewPoints points;
    int clipMode = 1;
    TStructureSwitches switches;
    TStructureColours colours;
    TDesignMemberBands* bands = nullptr;
    // The number format the model scenes are given: the fixed three-decimal numbers.
    TNumericsFormat numbers;
};

}  // namespace bw::test
