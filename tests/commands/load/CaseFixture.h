#pragma once
// A model document with a frame of two members, a section of 10 kg/m and ordinary
// cases, with the program's load dialogs and commands over it, headless.
#include <string>
#include <vector>

#include "core/strings/StringLists.h"
#include "commands/load/ProgramLoadDialogs.h"
#include "plot/WindowState.h"
#include "model/loads/LoadCases.h"
#include "model/loads/TimeHistoryCases.h"
#include "sections/SectionLibrary.h"
#include "commands/load/LoadCommands.h"
#include "document/ModelDocument.h"
#include "tests/dialogs/DialogsFixture.h"
#include "tests/document/DocumentRecorders.h"
#include "tests/support/EditingTest.h"

namespace bw::test {

class CaseTest : public EditingTest<DialogsTest> {
protected:
    TModelDocument& EditedDocument() override { return document; }
    CaseTest() {
        TFrameModel& m = Model();
        m.Initialise();
        m.LoadCases.RemoveAllCases();
        // One group of one section with 29 fields: field 1 is the mass per length.
        TSectionLibrary& sections = document.Sections();
        sections.SetGroupCount(1);
        TSectionGroup& group = sections.GetGroup(1);
        group.name = "G";
        for (int f = 1; f <= 29; ++f) group.AddField("F" + std::to_string(f));
        group.propertyMap.SetSize(29);
        for (int p = 1; p <= 29; ++p) group.propertyMap[p - 1] = static_cast<int16_t>(p);
        group.sections.SetSize(1);
        group.Section(1).number = 1;
        group.Section(1).name = "S";
        group.Section(1).SetFieldCount(29);
        group.Section(1).SetField(1, 10.0);
        for (TPoint3D p : {TPoint3D{0, 0, 0}, TPoint3D{4, 0, 0}, TPoint3D{4, 4, 0}}) EXPECT_TRUE(m.AddJoint(p));
        EXPECT_TRUE(m.AddMember(1, 2));
        EXPECT_TRUE(m.AddMember(2, 3));
        for (int k = 1; k <= 2; ++k) m.SetMemberSection(sections, k, {1, 1}, false);
        document.Subscribe(spy);
    }
    ~CaseTest() override { document.Unsubscribe(spy); }

    TFrameModel& Model() { return document.Model(); }
    TLoadCaseList& Cases() { return document.Model().LoadCases; }
    int AddStatic(int32_t type, const std::string& name) {
        int number = 0;
        EXPECT_EQ(Cases().AddCase(type, number), 0);
        Cases().Case(number).Name = name;
        return number;
    }
    int AddTimeHistory(int kind, const std::string& name) {
        int number = 0;
        EXPECT_EQ(Model().TimeHistoryCases.AddCase(kind, number), 0);
        Model().TimeHistoryCases.Case(number).Name = name;
        return number;
    }
    void AddJointLoad(int c) { EXPECT_EQ(Cases().Case(c).AddJointLoad(1, 1000.0, 2), 0); }
    // The name of the step the last command left pending; none after a Cancel.
    std::string PendingStep() const { return document.UndoStack().Pending() ? document.UndoStack().PendingDescription() : ""; }
    // A cancelled or refused command left no step and the history as it was.
    bool NothingPending() const { return !document.UndoStack().Pending() && document.UndoStack().Count() == history; }
    // Queues the user's part in the next dialog.
    void Then(THeadlessDialogHosts::Script script) { hosts.QueueScript(std::move(script)); }

    TModelDocument document;
    ChangeSpy spy;
    int history = 0;  // the undo history's length a cancelled command leaves
    TWindowState windows{document};
    TProgramLoadDialogs dialogs{document, windows};
    TLoadCommands commands{document, &dialogs};
};

}  // namespace bw::test
