// The calculation document: New, Open and Save of calculation files with the sheet they
// are attached to, the save-changes question, and the files it refuses.
#include <gtest/gtest.h>

#include <fstream>

#include "core/eval/Evaluator.h"
#include "core/files/PlatformFile.h"
#include "platform/HeadlessFileDialogs.h"
#include "resources/CommandIds.h"
#include "tables/calc/CalcDocument.h"
#include "tables/calc/CalcSheet.h"
#include "tests/support/TestSupport.h"

namespace bw {
namespace {

using plat::Answer;

// Joins a grid, its calculation sheet and the document, with message boxes and file dialogs that
// answer from queues. The order of the members matters: the sheet is built on the grid, the
// document is attached to the sheet and goes before it, and dialogsScope_ comes last so that the
// dialogs outlive their installation.
class CalcDocumentTest : public ::testing::Test {
protected:
    CalcDocumentTest() : dialogsScope_(dialogs) {
        // The evaluator is not a member of the fixture, so it is reset here to keep one test's
        // variables out of the next.
        ResetEvaluator();
        doc.AttachSheet(&sheet);
    }
    static void WriteBytes(const std::string& path, const std::string& bytes) {
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // when the function returns.
        std::ofstream(path, std::ios::binary) << bytes;
    }

    test::HeadlessPlatform platform;
    plat::HeadlessFileDialogs dialogs;
    test::TempDir dir;
    TGridCore grid;
    TCalcSheet sheet{grid};
    TCalcDocument doc;

private:
    plat::ScopedService<plat::FileDialogs> dialogsScope_;
};

// A new sheet has one blank row: three empty fields with two tabs between them.
TEST_F(CalcDocumentTest, AnEmptySheetSavesAsTwoTabsAndALineEnd) {
    const std::string path = dir.File("empty.clc");
    dialogs.QueueChoice(path);
    EXPECT_TRUE(doc.OnCommand(cmd::FileSave));
    ASSERT_EQ(dialogs.Requests().size(), 1u) << "a never-saved sheet asks for a name";
    EXPECT_EQ(test::FileText(path), "\t\t\r\n");
    EXPECT_EQ(doc.GetTitle(), path);
    EXPECT_FALSE(doc.GetModifiedFlag());
}

// Back at the saved state the sheet still counts as changed: what was saved is not known.
TEST_F(CalcDocumentTest, UndoAndRedoMarkTheSheetModifiedAndNewForgetsTheHistory) {
    const std::string path = dir.File("steps.clc");
    grid.Cells().StoreCell(1, 1, "A=2");
    sheet.InsertRowAtCurrent(false);
    dialogs.QueueChoice(path);
    bool cancelled = true;
    ASSERT_EQ(doc.SaveDocument(false, cancelled), 1);
    // Each pass starts from a saved, unmodified sheet. The first undo takes back the inserted row,
    // the second the cell text, and the redo brings the text back, so the last save writes the
    // single row "A=2".
    for (const bool undo : {true, true, false}) {
        SCOPED_TRACE(undo ? "undo" : "redo");
        ASSERT_FALSE(doc.GetModifiedFlag());
        ASSERT_TRUE(undo ? grid.History().Undo() : grid.History().Redo());
        EXPECT_TRUE(doc.GetModifiedFlag());
        ASSERT_EQ(doc.SaveDocument(false, cancelled), 1);
    }
    EXPECT_EQ(test::FileText(path), "A=2\t\t\r\n");
    doc.NewDocument();
    EXPECT_FALSE(grid.History().CanUndo());
    EXPECT_FALSE(grid.History().CanRedo());
    EXPECT_FALSE(doc.GetModifiedFlag());
}

// The result "stale" does not fit its equation on purpose: had saving or opening evaluated the
// sheet, it would be replaced.
TEST_F(CalcDocumentTest, SaveAndOpenRoundTripWithoutEvaluating) {
    sheet.LoadRows({{"A=2", "2.000", "first"}, {"B=3*A", "stale", ""}, {"\xC3\x98 = 1", "", ""}});
    EXPECT_TRUE(doc.GetModifiedFlag()) << "loading rows changes the cells";
    const std::string path = dir.File("loads.clc");
    dialogs.QueueChoice(path);
    bool cancelled = true;
    ASSERT_EQ(doc.SaveDocument(false, cancelled), 1);
    EXPECT_FALSE(cancelled);
    // Copied before NewDocument empties the sheet, to compare with what is read back.
    const std::vector<TCalcRow> saved = sheet.Rows();

    doc.NewDocument();
    EXPECT_EQ(sheet.Rows(), std::vector<TCalcRow>{TCalcRow{}});
    EXPECT_TRUE(doc.Path().GetPath().empty());
    EXPECT_TRUE(doc.GetTitle().empty());
    ASSERT_EQ(doc.OpenIfNative(path), TOpenAnswer::Opened);
    EXPECT_EQ(sheet.Rows(), saved) << "the stale result is read back as it was";
    EXPECT_FALSE(doc.GetModifiedFlag());
    EXPECT_EQ(doc.GetTitle(), path);
    // A second save writes to the same file without asking.
    sheet.Grid().Cells().StoreCell(2, 3, "note");
    EXPECT_TRUE(doc.GetModifiedFlag());
    ASSERT_EQ(doc.SaveDocument(false, cancelled), 1);
    // Still the one request of the first save: the opened path is used again.
    EXPECT_EQ(dialogs.Requests().size(), 1u);
    // The O with stroke is two bytes in the sheet and the single byte D8 in the file.
    EXPECT_EQ(test::FileText(path), "A=2\t2.000\tfirst\r\nB=3*A\tstale\tnote\r\n\xD8 = 1\t\t\r\n");
}

// The file spells the name once with the capital letter (D8) and once with the small one (F8).
// Both must reach the variable set as 0.5, so the results are 0.5 * 2 = 1.000 and 0.500.
TEST_F(CalcDocumentTest, ARotationNameReadFromAFileIsTheProgramsVariable) {
    const std::string path = dir.File("rotation.clc");
    WriteBytes(path, "R = \xD8X1 * 2\t\t\r\nS = \xF8x1\t\t\r\n");
    ASSERT_TRUE(doc.OpenFile(path));
    EXPECT_EQ(sheet.Rows()[0].Equation, "R = \xC3\x98X1 * 2");
    // The variable must be set before the sheet is evaluated, and this object must live until
    // then.
    TScopedProgramVariables variables;
    variables.Set("\xC3\x98X1", 0.5);
    EXPECT_FALSE(sheet.EvaluateSheet(TNumericsFormat{}).Failed);
    EXPECT_EQ(sheet.Rows()[0].Result, "1.000");
    EXPECT_EQ(sheet.Rows()[1].Result, "0.500") << "the small letter is the same name";
}

TEST_F(CalcDocumentTest, ACancelledSaveLeavesSheetAndPath) {
    sheet.Grid().Cells().StoreCell(1, 1, "A=1");
    // A choice of nullopt is a dialog closed without a name.
    dialogs.QueueChoice(std::nullopt);
    // Starts as the opposite of the expected answer, so the check proves that SaveDocument sets
    // it.
    bool cancelled = false;
    EXPECT_EQ(doc.SaveDocument(false, cancelled), 0);
    EXPECT_TRUE(cancelled);
    EXPECT_TRUE(doc.GetModifiedFlag());
    EXPECT_TRUE(doc.Path().GetPath().empty());
    EXPECT_EQ(sheet.Rows()[0].Equation, "A=1");
}

TEST_F(CalcDocumentTest, AFailingWriteKeepsTheOldFileAndTheModifiedFlag) {
    const std::string path = dir.File("sheet.clc");
    WriteBytes(path, "OLD=1\t\t\r\n");
    ASSERT_TRUE(doc.OpenFile(path));
    sheet.Grid().Cells().StoreCell(1, 1, "NEW=2");
    bool cancelled = false;
    {
        // The failure is in force only inside this block, around the save.
        ScopedFileFailure failure(TFileStep::Write, 0, ENOSPC);
        EXPECT_EQ(doc.SaveDocument(false, cancelled), 0);
    }
    // A failed write is reported like a cancelled save, so a caller that looks at this flag alone
    // also sees that the sheet was not saved.
    EXPECT_TRUE(cancelled);
    EXPECT_TRUE(doc.GetModifiedFlag());
    EXPECT_EQ(test::FileText(path), "OLD=1\t\t\r\n");
    EXPECT_EQ(platform.ShownTexts(), std::vector<std::string>{"Not enough disk space for the file '" + path + "' "});
}

// The three answers differ in what the user sees. Failed is for a file of this document's type
// that cannot be read, and shows a box. NotMine is silent. Opened replaces the rows.
TEST_F(CalcDocumentTest, FilesThatAreNoSheetAreRefusedAndChangeNothing) {
    sheet.LoadRows({{"KEEP=1", "", ""}});
    const std::string binary = dir.File("photo.clc");
    // The length is given because the text contains zero bytes, at which a plain literal would
    // end.
    WriteBytes(binary, std::string("GIF89a\0\0\x01\x02", 10));
    EXPECT_EQ(doc.OpenIfNative(binary), TOpenAnswer::Failed);
    EXPECT_EQ(platform.ShownTexts(), std::vector<std::string>{"The file '" + binary + "' is not a calculation sheet."});
    // A missing file says so.
    platform.boxes.Clear();
    const std::string missing = dir.File("missing.clc");
    EXPECT_EQ(doc.OpenIfNative(missing), TOpenAnswer::Failed);
    EXPECT_EQ(platform.ShownTexts(), std::vector<std::string>{"The file '" + missing + "' could not be found"});
    // Other file types are not this document's; a file of no known type only when it is text.
    platform.boxes.Clear();
    // This file does not exist either, yet no box appears: the type alone decides the answer.
    EXPECT_EQ(doc.OpenIfNative(dir.File("tower.bwd")), TOpenAnswer::NotMine);
    const std::string unknownBinary = dir.File("data.xyz");
    WriteBytes(unknownBinary, std::string("\0\0\0", 3));
    EXPECT_EQ(doc.OpenIfNative(unknownBinary), TOpenAnswer::NotMine);
    EXPECT_TRUE(platform.ShownTexts().empty());
    // None of the refusals so far may have touched the sheet.
    EXPECT_EQ(sheet.Rows(), (std::vector<TCalcRow>{{"KEEP=1", "", ""}}));
    const std::string unknownText = dir.File("notes.xyz");
    WriteBytes(unknownText, "A=1\tr\tc\r\n");
    EXPECT_EQ(doc.OpenIfNative(unknownText), TOpenAnswer::Opened);
    EXPECT_EQ(sheet.Rows(), (std::vector<TCalcRow>{{"A=1", "r", "c"}}));
}

TEST_F(CalcDocumentTest, TheSaveQuestionNamesTheFileAndTheVerb) {
    struct Case {
        int verb;
        const char* text;
    } cases[] = {{kVerbNew, "new calcs"}, {kVerbOpen, "opening calcs"}, {kVerbClose, "closing"},
                 {kVerbQuit, "quitting Braceworks calcs"}, {7, "opening frame"}};
    for (const Case& c : cases) {
        // Empties the list of shown boxes, so that entry 0 is the question of this round.
        platform.boxes.Clear();
        platform.boxes.QueueAnswer(Answer::No);
        bool cancelled = true;
        // False together with cancelled false means that nothing was saved and the action may go
        // on.
        EXPECT_FALSE(doc.AskSaveChanges(c.verb, cancelled));
        EXPECT_FALSE(cancelled);
        ASSERT_EQ(platform.ShownTexts().size(), 1u);
        // A sheet without a path is called 'Untitled' in the question, although GetTitle is empty
        // for it.
        EXPECT_EQ(platform.ShownTexts()[0], std::string("Save changes to 'Untitled' before ") + c.text + "?");
    }
    // File Close on a modified sheet asks, and No empties it to one row.
    sheet.LoadRows({{"A=1", "", ""}, {"B=2", "", ""}});
    platform.boxes.QueueAnswer(Answer::No);
    EXPECT_TRUE(doc.OnCommand(cmd::FileClose));
    EXPECT_EQ(sheet.Rows(), std::vector<TCalcRow>{TCalcRow{}});
    EXPECT_FALSE(doc.GetModifiedFlag());
}

TEST_F(CalcDocumentTest, ClearingTheResultsForANewPickKeepsTheFlag) {
    sheet.LoadRows({{"A=1", "", ""}});
    sheet.EvaluateSheet(TNumericsFormat{});
    // Loading the rows has set the flag; it is put back so that a change made by the clearing
    // would show.
    doc.SetModified(false);
    doc.ClearResultsKeepingFlag();
    EXPECT_EQ(sheet.Rows()[0].Result, "");
    EXPECT_FALSE(doc.GetModifiedFlag());
}

}  // namespace
}  // namespace bw
