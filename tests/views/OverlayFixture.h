#pragma once
// The structure fixture's window as the overlay families see it, with its display
// switches and colours, drawn onto a recording context whose font is 9 points at 96
// pixels per inch: 12 pixels high (ascent 10, descent 2, no leading), every character 6
// pixels wide.
#include <gtest/gtest.h>

#include <vector>

#include "controls/BusyState.h"
#include "core/numbers/NumberFormat.h"
#include "core/units/Units.h"
#include "graphics/RecordingContext.h"
#include "tests/views/StructureFixture.h"
#include "views/ModelScene.h"

namespace bw::test {

inline std::vector<TDrawOp> OfKind(const std::vector<TDrawOp>& ops, TDrawOp::Kind kind) {
    std::vector<TDrawOp> found;
    for (const TDrawOp& op : ops)
        if (op.kind == kind) found.push_back(op);
    return found;
}

// Australian display units (set 2: kN, kN-m, kN/m, mm, MPa, degrees C) and the busy state
// not aborted, for the scope's life; the units are put back afterwards.
class DisplayUnitsScope {
public:
    DisplayUnitsScope() {
        InitUnits();
        SetUnitSet(2);
        ResetBusyState();
    }
    ~DisplayUnitsScope() {
        InitUnits();
        ResetBusyState();
    }
    DisplayUnitsScope(const DisplayUnitsScope&) = delete;
    DisplayUnitsScope& operator=(const DisplayUnitsScope&) = delete;
};

class OverlayFixture : public StructureFixture {
protected:
    // The family drawn onto a fresh recording context; what it recorded.
    template <class Family>
    std::vector<TDrawOp> Draw(Family family) {
        TRecordingContext dc({0, 0, 430, 230});
        dc.Begin(nullptr, false);
        TFontSpec font = dc.GetFont();
        font.pointSize = 9;
        dc.SetFont(font);
        const TTextMetrics metrics = dc.GetTextMetrics();
        EXPECT_EQ(metrics.ascent, 10);
        EXPECT_EQ(metrics.ascent + metrics.descent + metrics.externalLeading, 12);
        const TModelScene scene{Scene(), flags, colours, state, numbers, rendered};
        family(dc, scene);
        dc.End();
        return dc.ops;
    }

    TDisplayFlags flags = NoSwitches();
    TColourSettings colours;
    // The window draws its members as solids.
    bool rendered = false;

private:
    // Every switch the overlays read off, so that each test names what it turns on.
    static TDisplayFlags NoSwitches() {
        TDisplayFlags f;
        f.jointNumbers = f.jointLabels = f.memberNumbers = f.memberLabels = f.memberLengths = 0;
        f.groupNames = f.sectionNames = f.sectionAxes = f.memberAxes = f.jointAxes = 0;
        f.designMemberLabels = f.designMemberNumbers = 0;
        return f;
    }
};

}  // namespace bw::test
