#pragma once
// A beam line of three members along x, 4 m, 6 m and 3 m long, each a design entry of its
// own, with design data on: the design pages run alone on the members selected in the
// Frame window (set 1), with a script playing the user on the sheet.
#include <string>

#include "controls/PropertySheet.h"
#include "design/DesignCode.h"
#include "dialogs/design/DesignPages.h"
#include "model/design/DesignData.h"
#include "model/records/FrameModel.h"
#include "model/records/ModelSelection.h"
#include "sections/SectionLibrary.h"
#include "tests/dialogs/DialogsFixture.h"

namespace bw::test {

class DesignPagesTest : public DialogsTest {
protected:
    static constexpr int kFrameSelection = 1;

    DesignPagesTest() {
        model.Initialise();
        for (double x : {0.0, 4.0, 10.0, 13.0}) model.AddJoint({x, 0, 0});
        for (int j = 1; j <= 3; ++j) model.AddMember(j, j + 1);
        model.RebuildDesignMemberLinks();
        model.EnableDesignData();
        SetDesignCode(model, DesignCode::AS4100);
        for (int k = 1; k <= 3; ++k) model.DesignData.EnsureRecord(sections, k);
    }
    // The design record of entry position k (member k).
    TDesignRecord& Record(int k) { return *model.DesignData.EntryRecord(sections, k); }
    void Select(std::initializer_list<int> members) {
        for (int m : members) TSelectionEdit(model).AddMemberToSet(m, kFrameSelection);
    }
    // Runs the page alone on the selection, the script acting on its one page; true for OK.
    bool RunAlone(int templateId, std::function<void(TPropertySheet&, TDialog&)> script) {
        hosts.QueueSheetScript([script](TPropertySheet& sheet) { script(sheet, *sheet.GetPage(1)); });
        return RunDesignPageAlone(templateId, model, sections, numbers);
    }

    TSectionLibrary sections;
    TNumericsFormat numbers;
};

}  // namespace bw::test
