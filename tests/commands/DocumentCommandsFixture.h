#pragma once
// A real model document for the tests of commands over it: the notifications it sends,
// the pending undo step's name, dialogs answered by script, and the check that a refused
// or cancelled command left model and history as they were.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "document/ModelDocument.h"
#include "model/records/ModelSelection.h"
#include "tests/dialogs/DialogsFixture.h"
#include "tests/support/EditingTest.h"

namespace bw::test {

class RecordingListener : public TDocumentListener {
public:
    void DocumentChanged(const TDocumentChange& change) override { kinds.push_back(change.kinds); }
    // Some notification said any of the kinds.
    bool Heard(uint32_t kind) const {
        for (uint32_t k : kinds)
            if (k & kind) return true;
        return false;
    }
    std::vector<uint32_t> kinds;
};

class DocumentCommandsTest : public EditingTest<DialogsTest> {
protected:
    TModelDocument& EditedDocument() override { return document; }
    DocumentCommandsTest() {
        Frame().Initialise();
        document.Subscribe(listener);
    }
    ~DocumentCommandsTest() override { document.Unsubscribe(listener); }
    TFrameModel& Frame() { return document.Model(); }
    std::string PendingStep() const {
        return document.UndoStack().Pending() ? document.UndoStack().PendingDescription() : "";
    }
    // The next dialog gets the fields typed, then OK; without `ok` it is left, as Cancel.
    void Answer(std::vector<std::pair<int, std::string>> fields = {}, bool ok = true) {
        hosts.QueueScript([fields, ok](TDialog& d) {
            for (const auto& [id, text] : fields) d.UserSetText(id, text);
            if (ok) d.UserOk();
        });
    }
    // The Frame window's selection becomes exactly these members; the notifications heard
    // so far are forgotten.
    void SelectMembers(std::initializer_list<int> members) {
        TSelectionEdit(Frame()).ClearSet(1);
        for (int m : members) TSelectionEdit(Frame()).AddMemberToSet(m, 1);
        listener.kinds.clear();
    }
    // A refused or cancelled command: no step, no notification, nothing of the model changed.
    void ExpectUntouched(int joints, int members) {
        EXPECT_FALSE(document.UndoStack().Pending());
        EXPECT_EQ(document.UndoStack().Count(), 0);
        EXPECT_TRUE(listener.kinds.empty());
        EXPECT_EQ(Frame().Joints.Count(), joints);
        EXPECT_EQ(Frame().Members.Count(), members);
    }

    TModelDocument document;
    RecordingListener listener;
};

}  // namespace bw::test
