#pragma once
// A small frame for the member sheets' tests: members 1 and 2 along x (4 m each), member 3
// up the column at joint 3, member 4 back along x; members 1 and 2 form design member 1 and
// 3 and 4 design member 2 when asked for. A library of two groups: "Beams" with B1 and
// B2, and "Empty".
#include "controls/PropertySheet.h"
#include "sections/SectionLibrary.h"
#include "tests/dialogs/DialogsFixture.h"

namespace bw::test {

class MemberSheetTest : public DialogsTest {
protected:
    MemberSheetTest() {
        model.Initialise();
        for (const TPoint3D& p : {TPoint3D{0, 0, 0}, TPoint3D{4, 0, 0}, TPoint3D{8, 0, 0}, TPoint3D{8, 3, 0},
                                  TPoint3D{12, 3, 0}})
            model.AddJoint(p);
        for (int j = 1; j <= 4; ++j) model.AddMember(j, j + 1);
        sections.SetGroupCount(2);
        sections.GetGroup(1).name = "Beams";
        sections.GetGroup(2).name = "Empty";
        AddSectionToGroup(sections, 1);
        AddSectionToGroup(sections, 1);
        sections.GetGroup(1).Section(1).name = "B1";
        sections.GetGroup(1).Section(2).name = "B2";
    }
    void MakeDesignMembers() {
        for (const auto& chain : {std::vector<int>{1, 2}, std::vector<int>{3, 4}}) {
            TDesignMember d;
            for (int m : chain) d.MemberNumbers.Add(m);
            model.DesignMembers.Add(d);
        }
        model.RebuildDesignMemberLinks();
    }
    // Runs the sheet with the script playing the user on it.
    void QueueSheet(THeadlessDialogHosts::SheetScript script) { hosts.QueueSheetScript(std::move(script)); }

    TSectionLibrary sections;
};

}  // namespace bw::test
