/*
 * Runs a model document's New, Open, Save, Save As, import and quit steps against a fake model
 * reader and writer, queued dialog answers and status panes held in memory. A test queues its
 * answers first, issues the command, then looks at what was asked, read, written or cleared and at
 * the document's title, path and modified flag. The save-changes question comes before the file
 * dialog, and the dialog before the reader or writer. A cancel or a failed save must stop the
 * steps after it and leave the model modified.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/numbers/NumberFormat.h"
#include "core/units/DisplayFormat.h"
#include "core/units/UnitConversion.h"
#include "platform/HeadlessFileDialogs.h"
#include "resources/CommandIds.h"
#include "document/StatusBar.h"
#include "document/BWDocument.h"
#include "tests/document/DocumentTestSupport.h"
#include "tests/support/TestSupport.h"

namespace bw {
namespace {

using plat::Answer;

// A status bar kept in memory.
class MemoryPanes : public TStatusPanes {
public:
    // Pane numbers run from 0 to 2; one outside that range reads as empty text and is ignored when
    // written.
    std::string PaneText(int pane) const override { return pane >= 0 && pane < 3 ? texts[pane] : ""; }
    void SetPaneText(int pane, const std::string& text) override {
        if (pane >= 0 && pane < 3) texts[pane] = text;
    }
    void ShowProgress(bool, int) override {}
    bool ProgressShown() const override { return false; }
    void StepProgress(long) override {}
    std::string texts[3];
};

// The document is given a pointer to the fake reader and writer, so it is declared after them and
// destroyed before them. The status panes are set through a free function rather than on the
// document, so they outlast the fixture unless they are cleared.
class DocumentTest : public ::testing::Test {
protected:
    DocumentTest() : dialogsScope_(dialogs) {
        SetStatusPanes(&panes);
        doc.SetModelIO(&io);
    }
    // Clears the pointer while the panes still exist, so that nothing run after this test can
    // write to destroyed ones.
    ~DocumentTest() override { SetStatusPanes(nullptr); }

    test::HeadlessPlatform platform;
    test::FakeModelIO io;
    plat::HeadlessFileDialogs dialogs;
    MemoryPanes panes;
    TBWDocument doc;

private:
    plat::ScopedService<plat::FileDialogs> dialogsScope_;
};

// The mark is a star at the very end of the text. When a name is replaced, the old text decides
// whether the new one is marked: "old.bwd*" with "new.bwd" gives "new.bwd*".
TEST(StatusBarMark, KeepsAddsAndRemovesOnlyTheTrailingMark) {
    EXPECT_EQ(TextWithModifiedMark("frame.bwd", true), "frame.bwd*");
    EXPECT_EQ(TextWithModifiedMark("frame.bwd*", true), "frame.bwd*");
    EXPECT_EQ(TextWithModifiedMark("frame.bwd*", false), "frame.bwd");
    EXPECT_EQ(TextWithModifiedMark("a*b.bwd", false), "a*b.bwd");  // a star of the name stays
    EXPECT_EQ(TextKeepingModifiedMark("old.bwd*", "new.bwd"), "new.bwd*");
    EXPECT_EQ(TextKeepingModifiedMark("old.bwd", "new.bwd"), "new.bwd");
    EXPECT_EQ(TextKeepingModifiedMark("", ""), "");
}

TEST_F(DocumentTest, ModifiedDocumentAsksBeforeEachVerbAndCancelStops) {
    struct Case {
        int command;
        const char* question;
    } cases[] = {
        {cmd::FileNew, "Save changes to 'Untitled' before new?"},
        {cmd::FileOpen, "Save changes to 'Untitled' before opening frame?"},
        {cmd::FileClose, "Save changes to 'Untitled' before closing?"},
    };
    for (const Case& c : cases) {
        // Empties the list of shown boxes so that entry 0 is the question of this verb, not of the
        // one before.
        platform.boxes.Clear();
        doc.SetModified(true);
        const int clearsBefore = io.clears;
        platform.boxes.QueueAnswer(Answer::Cancel);
        EXPECT_TRUE(doc.OnCommand(c.command));
        ASSERT_EQ(platform.boxes.Shown().size(), 1u) << c.command;
        EXPECT_EQ(platform.boxes.Shown()[0].text, c.question);
        EXPECT_EQ(platform.boxes.Shown()[0].buttons, plat::Buttons::YesNoCancel);
        EXPECT_TRUE(doc.GetModifiedFlag()) << "cancel must leave the model as it was";
        EXPECT_EQ(io.clears, clearsBefore);
        // No file dialog may open for any of the three, not even for Open: the question is settled
        // first.
        EXPECT_TRUE(dialogs.Requests().empty());
    }
}

// A window with a document of its own hands it the File commands, which ask as the
// document's own do; while the window has none they are off.
TEST_F(DocumentTest, AWindowsOwnDocumentTakesTheFileCommandsAndNoneLeavesThemOff) {
    // The table is handed a function that looks the document up, not the document itself. Setting
    // this pointer later therefore turns the same rows on without building them again.
    TDocument* windowDocument = nullptr;
    TCommandMap rows;
    ASSERT_TRUE(rows.Add(WindowDocumentTable([&] { return windowDocument; })));
    for (const int command : {cmd::FileNew, cmd::FileOpen, cmd::FileClose, cmd::FileSave, cmd::FileSaveAs}) {
        TCommandUI ui;
        // Update still finds the row when there is no document; it reports the command as off, and
        // Execute then returns false.
        ASSERT_TRUE(rows.Update(command, ui)) << command;
        EXPECT_FALSE(ui.enabled) << command;
        EXPECT_FALSE(rows.Execute(command)) << command;
    }
    windowDocument = &doc;
    TCommandUI save;
    rows.Update(cmd::FileSave, save);
    EXPECT_TRUE(save.enabled);
    doc.SetModified(true);
    platform.boxes.QueueAnswer(Answer::Cancel);
    EXPECT_TRUE(rows.Execute(cmd::FileNew));
    ASSERT_EQ(platform.boxes.Shown().size(), 1u);
    EXPECT_EQ(platform.boxes.Shown()[0].text, "Save changes to 'Untitled' before new?");
    EXPECT_TRUE(doc.GetModifiedFlag()) << "cancelled";
}

TEST_F(DocumentTest, NewOnAnUnmodifiedModelAsksNothing) {
    doc.OnCommand(cmd::FileNew);
    EXPECT_TRUE(platform.boxes.Shown().empty());
    EXPECT_EQ(io.clears, 1);
    EXPECT_FALSE(doc.GetModifiedFlag());
    // The title of an unnamed model is empty. The word 'Untitled' appears in questions and as the
    // save dialog's suggested name, not in the title.
    EXPECT_EQ(doc.GetTitle(), "");
}

TEST_F(DocumentTest, AnsweringNoDiscardsAndYesSavesFirst) {
    doc.SetModified(true);
    platform.boxes.QueueAnswer(Answer::No);
    doc.OnCommand(cmd::FileNew);
    EXPECT_TRUE(io.writes.empty());
    EXPECT_EQ(io.clears, 1);
    EXPECT_FALSE(doc.GetModifiedFlag());

    doc.SetModified(true);
    platform.boxes.QueueAnswer(Answer::Yes);
    // The model has no name yet, so answering Yes leads on to the save dialog, which needs an
    // answer of its own.
    dialogs.QueueChoice(std::string("/tmp/portal.bwd"));
    doc.OnCommand(cmd::FileNew);
    ASSERT_EQ(io.writes.size(), 1u);
    EXPECT_EQ(io.writes[0], "/tmp/portal.bwd");
    // The second clear shows that New went on after the save; the first came from the No answer
    // above.
    EXPECT_EQ(io.clears, 2);
}

TEST_F(DocumentTest, YesThenCancelledSaveDialogStopsTheVerb) {
    doc.SetModified(true);
    platform.boxes.QueueAnswer(Answer::Yes);
    // An empty choice is a cancelled dialog. It has to count as a cancel of the whole verb,
    // although the answer to the question was Yes.
    dialogs.QueueChoice(std::nullopt);
    EXPECT_FALSE(doc.CanProceed(kVerbQuit));
    EXPECT_EQ(platform.boxes.Shown()[0].text, "Save changes to 'Untitled' before quitting?");
    EXPECT_TRUE(doc.GetModifiedFlag());
}

TEST_F(DocumentTest, FailedSaveStopsTheVerbAndKeepsNameAndFlag) {
    // The user agrees to save and picks a file, so the write is the one step that fails. New must
    // then not clear the model, or the unsaved work would be lost.
    io.writeSucceeds = 0;
    doc.SetModified(true);
    platform.boxes.QueueAnswer(Answer::Yes);
    dialogs.QueueChoice(std::string("/tmp/portal.bwd"));
    EXPECT_FALSE(doc.CanProceed(kVerbNew));
    EXPECT_EQ(io.clears, 0);
    EXPECT_TRUE(doc.GetModifiedFlag());
    EXPECT_EQ(doc.GetPathName(), "") << "a file never written must not become the model's name";
}

TEST_F(DocumentTest, SaveAsNamesTheModelAndShowsItInPaneOne) {
    doc.SetModified(true);
    // Without a name the pane shows the mark alone.
    EXPECT_EQ(panes.texts[1], "*");
    // The chosen name has no extension and the save adds it: "/tmp/models/portal" is written as
    // "/tmp/models/portal.bwd".
    dialogs.QueueChoice(std::string("/tmp/models/portal"));
    doc.OnCommand(cmd::FileSaveAs);
    ASSERT_EQ(dialogs.Requests().size(), 1u);
    EXPECT_FALSE(dialogs.Requests()[0].open);
    EXPECT_EQ(dialogs.Requests()[0].title, "Save frame as");
    ASSERT_EQ(io.writes.size(), 1u);
    EXPECT_EQ(io.writes[0], "/tmp/models/portal.bwd");
    EXPECT_EQ(doc.GetTitle(), "portal.bwd");
    EXPECT_EQ(panes.texts[1], "portal.bwd");
    EXPECT_FALSE(doc.GetModifiedFlag());

    // A named model saves without a dialog.
    doc.SetModified(true);
    EXPECT_EQ(panes.texts[1], "portal.bwd*");
    doc.OnCommand(cmd::FileSave);
    // Still one dialog request, the one from Save As, while the number of writes has gone up to
    // two.
    EXPECT_EQ(dialogs.Requests().size(), 1u);
    EXPECT_EQ(io.writes.size(), 2u);
    EXPECT_EQ(panes.texts[1], "portal.bwd");
}

TEST_F(DocumentTest, OpenReadsTheChosenFileAndNamesTheModel) {
    dialogs.QueueChoice(std::string("/tmp/portal.bwd"));
    doc.OnCommand(cmd::FileOpen);
    ASSERT_EQ(dialogs.Requests().size(), 1u);
    EXPECT_TRUE(dialogs.Requests()[0].open);
    ASSERT_EQ(io.reads.size(), 1u);
    EXPECT_EQ(io.clears, 0) << "the reader replaces the model only once the file was read";
    EXPECT_EQ(doc.GetTitle(), "portal.bwd");
    EXPECT_FALSE(doc.GetModifiedFlag());
}

TEST_F(DocumentTest, TheFileDialogsStartInTheModelsFolder) {
    // A dialog request is recorded even when its answer is a cancel, so a test can read the
    // starting folder without changing the model.
    auto lastFolder = [this] { return dialogs.Requests().back().initialFolder; };
    dialogs.QueueChoice(std::string("/models/a/portal.bwd"));
    doc.OnCommand(cmd::FileOpen);
    EXPECT_EQ(lastFolder(), "") << "a new model has no folder: the dialog chooses";
    dialogs.QueueChoice({});
    doc.OnCommand(cmd::FileOpen);
    EXPECT_EQ(lastFolder(), "/models/a");
    // An imported model is untitled, but its file had a folder.
    dialogs.QueueChoice(std::string("/models/b/frame.txt"));
    doc.ImportFile(ExchangeFormat::TextModel);
    // The import dialog opened before its file was chosen, so it still started in the previous
    // folder. The new folder shows from the next dialog on.
    EXPECT_EQ(lastFolder(), "/models/a");
    ASSERT_TRUE(doc.GetTitle().empty());
    const std::function<void()> verbs[] = {
        [this] { doc.OnCommand(cmd::FileOpen); },
        [this] { doc.ImportStructure([](TPoint3D&, bool&) { return false; }); },
        [this] { doc.ExportModel(ExchangeFormat::TextModel); },
        [this] { doc.OnCommand(cmd::FileSave); },
    };
    // Each dialog is cancelled, and a cancel must not move the folder, so all four start in the
    // imported file's folder.
    for (const auto& verb : verbs) {
        dialogs.QueueChoice({});
        verb();
        EXPECT_EQ(lastFolder(), "/models/b");
    }
    // The last verb was a plain Save, which has to ask for a name because the imported model is
    // untitled.
    EXPECT_EQ(dialogs.Requests().back().initialName, "Untitled");
    dialogs.QueueChoice(std::string("/models/c/saved.bwd"));
    // A completed Save As moves the folder too, from /models/b to /models/c.
    doc.OnCommand(cmd::FileSaveAs);
    dialogs.QueueChoice({});
    doc.OnCommand(cmd::FileOpen);
    EXPECT_EQ(lastFolder(), "/models/c");
}

TEST_F(DocumentTest, ReadOutcomesTable) {
    struct Case {
        const char* path;
        int readSucceeds;
        const char* title;
        bool modified;
    } cases[] = {
        {"/tmp/a.bwd", 1, "a.bwd", false},
        {"/tmp/b.bwd", 0, "a.bwd", true},  // a failed read leaves the model, its name and state
        {"/tmp/a.txt", 1, "", true},       // an imported model is untitled, in no model file yet
    };
    // The rows share one document, so their order matters: the title expected after the failed
    // read is the one the first row left. The flag is set before each read, so a false afterwards
    // shows that the read cleared it.
    for (const Case& c : cases) {
        io.readSucceeds = c.readSucceeds;
        doc.SetModified(true);
        EXPECT_EQ(doc.ReadFile(TPathName(c.path).GetFileTypeCode(), c.path), c.readSucceeds) << c.path;
        EXPECT_EQ(doc.GetTitle(), c.title) << c.path;
        EXPECT_EQ(doc.GetModifiedFlag(), c.modified) << c.path;
    }
}

TEST_F(DocumentTest, OpeningAModelRemovesWhatKilledSavesLeftInItsFolder) {
    test::TempDir dir;
    // The leftover's name is built from the model's own file name and a process number, and it
    // lies in the folder of the model about to be opened.
    const std::string left = dir.File(".portal.bwd." + std::to_string(test::EndedProcess()) + "-1.tmp");
    // The stream is a temporary, so the file is written and closed by the end of this statement,
    // before the read looks at the folder.
    std::ofstream(left) << "half a model";
    EXPECT_EQ(doc.ReadFile(MakeTypeCode("BW3D"), dir.File("portal.bwd")), 1);
    EXPECT_FALSE(std::filesystem::exists(left));
}

TEST_F(DocumentTest, WithoutModelFilesOpenAndSaveRefuseAndKeepTheModel) {
    io.readable = false;
    io.writable = false;
    doc.SetModified(true);
    EXPECT_EQ(doc.ReadFile(MakeTypeCode("BW3D"), "/tmp/a.bwd"), 0);
    ASSERT_EQ(platform.boxes.Shown().size(), 1u);
    EXPECT_EQ(platform.boxes.Shown()[0].text, "Model files cannot be read yet: '/tmp/a.bwd' was not opened.");
    EXPECT_EQ(io.clears, 0);
    EXPECT_TRUE(doc.GetModifiedFlag());

    // Starts false, so the true expected below must have been set by the refused save. That is how
    // a caller learns to stop, as it would after a cancelled dialog.
    bool cancelled = false;
    EXPECT_EQ(doc.SaveFrameAs(true, cancelled), 0);
    EXPECT_TRUE(cancelled);
    EXPECT_TRUE(dialogs.Requests().empty()) << "no file is asked for when it cannot be written";
    EXPECT_EQ(platform.boxes.Shown().back().text, "Model files cannot be written yet: the model was not saved.");
    EXPECT_TRUE(doc.GetModifiedFlag());
}

TEST_F(DocumentTest, MoreThanFiftyStaticCasesCannotBeSaved) {
    // One above the limit; the second half of the test uses exactly 50, which is still allowed.
    io.staticCases = 51;
    TCommandMap rows;
    ASSERT_TRUE(rows.Add(doc.FileTable()));
    TCommandUI ui;
    ASSERT_TRUE(rows.Update(cmd::FileSave, ui));
    EXPECT_FALSE(ui.enabled);
    // The save-changes path bypasses the menu, so the save itself refuses.
    bool cancelled = false;
    EXPECT_EQ(doc.SaveFrameAs(true, cancelled), 0);
    EXPECT_TRUE(cancelled);
    EXPECT_TRUE(io.writes.empty());
    io.staticCases = 50;
    // A fresh state keeps the disabled answer for 51 cases from carrying over into this check.
    ui = {};
    rows.Update(cmd::FileSaveAs, ui);
    EXPECT_TRUE(ui.enabled);
}

TEST_F(DocumentTest, OpenIfNativeTakesOnlyNativeFilesAndAsksFirst) {
    // NotMine is the answer for an empty path or another file type. Failed means that the file was
    // native but was not opened, whether through a cancel or a failed read.
    EXPECT_EQ(doc.OpenIfNative(""), TOpenAnswer::NotMine);
    EXPECT_EQ(doc.OpenIfNative("/tmp/a.clc"), TOpenAnswer::NotMine);
    EXPECT_TRUE(io.reads.empty());
    doc.SetModified(true);
    platform.boxes.QueueAnswer(Answer::Cancel);
    EXPECT_EQ(doc.OpenIfNative("/tmp/a.bwd"), TOpenAnswer::Failed) << "taken, but the user cancelled";
    EXPECT_TRUE(io.reads.empty());
    // The cancelled attempt left the model modified, so the question comes again. No discards the
    // changes and the read goes ahead without a file dialog.
    platform.boxes.QueueAnswer(Answer::No);
    EXPECT_EQ(doc.OpenIfNative("/tmp/a.bwd"), TOpenAnswer::Opened);
    EXPECT_TRUE(dialogs.Requests().empty());
    EXPECT_EQ(io.reads.size(), 1u);
    // The successful open cleared the modified flag, so no answer is queued here and the failure
    // comes from the reader.
    io.readSucceeds = 0;
    EXPECT_EQ(doc.OpenIfNative("/tmp/b.bwd"), TOpenAnswer::Failed);
}

}  // namespace
}  // namespace bw
