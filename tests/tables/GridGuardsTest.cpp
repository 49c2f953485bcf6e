/*
 * Tests the scope guards around grid edits and the text buffer used for copy and paste. The guards
 * act in their constructors and undo it in Finish or the destructor, so the tests use inner blocks
 * and look at the grid before and after the closing brace. Buffer tests feed in raw bytes and read
 * them back as fields or lines, and the clipboard tests swap in a headless clipboard for their
 * duration.
 */
#include "tables/grid/GridGuards.h"

#include <gtest/gtest.h>

#include "controls/BusyState.h"
#include "platform/Clipboard.h"
#include "resources/StringIds.h"
#include "tables/grid/TextBuffer.h"
#include "tests/support/TestSupport.h"
#include "tests/tables/GridFakes.h"

namespace bw {
namespace {

using test::GridFixture;

// Locks nest, and only the end of the outermost one may repaint. It does so once if either lock
// asked for it, so a request from the inner lock is kept until then.
TEST(GridGuards, NestedScreenLocksRepaintOnceWhenTheOutermostEnds) {
    struct Case {
        bool outerRedraw, innerRedraw;
        int repaintsAtInnerEnd, repaintsAtOuterEnd;
    } cases[] = {{false, false, 0, 0}, {false, true, 0, 1}, {true, false, 0, 1}, {true, true, 0, 1}};
    for (const auto& c : cases) {
        GridFixture f(2, 2);
        // Clears what building the grid has recorded, since the counts below start from 0.
        f.repaint = {};
        {
            ScreenUpdateLock outer(&f.grid, c.outerRedraw);
            {
                ScreenUpdateLock inner(&f.grid, c.innerRedraw);
                EXPECT_TRUE(f.grid.Repaints().UpdatesLocked());
            }
            EXPECT_TRUE(f.grid.Repaints().UpdatesLocked());
            EXPECT_EQ(f.repaint.Count(), c.repaintsAtInnerEnd);
        }
        EXPECT_FALSE(f.grid.Repaints().UpdatesLocked());
        EXPECT_EQ(f.repaint.all, c.repaintsAtOuterEnd) << c.outerRedraw << c.innerRedraw;
    }
    ScreenUpdateLock none(nullptr, true);  // a lock without a grid does nothing
}

// The guard switches undo recording off and puts it back a single time. A second Finish, or the
// destructor after Finish, must not overwrite a setting made since.
TEST(GridGuards, UndoSwitchRestoresOnce) {
    GridFixture f(1, 1);
    {
        UndoSwitchGuard guard(f.grid, true);
        EXPECT_FALSE(f.grid.Cells().UndoRecording());
        guard.Finish();
        EXPECT_TRUE(f.grid.Cells().UndoRecording());
        // Changes the setting after the guard is done; if the guard restored again, recording
        // would be back on in the checks below.
        f.grid.Cells().SetUndoRecording(false);
        guard.Finish();
        EXPECT_FALSE(f.grid.Cells().UndoRecording());
    }
    EXPECT_FALSE(f.grid.Cells().UndoRecording());
    // A guard created with false leaves the setting as it is.
    UndoSwitchGuard inactive(f.grid, false);
    EXPECT_FALSE(f.grid.Cells().UndoRecording());
}

// Stored values are put back only when three things hold: the edit isn't committed, the user
// stopped it and recording was on. Finish with false alone keeps "x", and so does a commit after a
// stop.
TEST(GridGuards, EditTransactionCommitsOrRollsBack) {
    struct Case {
        bool commit, aborted, undoOff;
        std::string after;
    } cases[] = {
        {true, false, false, "x"},  {false, false, false, "x"}, {true, true, false, "x"},
        {false, true, false, "a"},  // stopped by the user: what it stored is put back
        {false, true, true, "x"},   // nothing was recorded
    };
    for (const auto& c : cases) {
        test::HeadlessPlatform platform;
        GridFixture f(2, 1);
        f.table.SetText(1, 1, "a");
        f.repaint = {};
        {
            GridEditTransaction edit(f.grid, true, c.undoOff);
            EXPECT_TRUE(f.grid.Cells().BulkEditRunning());
            // As a bulk edit does: a transaction only while recording.
            if (f.grid.Cells().UndoRecording()) f.grid.History().BeginTransaction(texts::GridEditSteps::Paste);
            // Row 1 had the text "a" and row 2 was empty, so a roll-back must restore both a value
            // and an empty cell.
            f.grid.Cells().StoreCell(1, 1, "x");
            f.grid.Cells().StoreCell(2, 1, "y");
            // Repaints are held back while the transaction is open, although two cells have
            // changed.
            EXPECT_EQ(f.repaint.Count(), 0);
            if (c.aborted) SetAborted(1);
            edit.Finish(c.commit);
        }
        // The abort flag lives outside the grid, so a new fixture doesn't reset it; left at 1, it
        // would carry over to the next case.
        SetAborted(0);
        EXPECT_EQ(f.table.Cell(1, 1).Text, c.after) << c.commit << c.aborted << c.undoOff;
        EXPECT_EQ(f.table.Cell(2, 1).Text, c.after == "a" ? "" : "y");
        // Whatever the outcome, no transaction, bulk edit or lock may remain, recording is on
        // again and the grid is repainted.
        EXPECT_FALSE(f.grid.History().InTransaction());
        EXPECT_FALSE(f.grid.Cells().BulkEditRunning());
        EXPECT_TRUE(f.grid.Cells().UndoRecording());
        EXPECT_FALSE(f.grid.Repaints().UpdatesLocked());
        EXPECT_GE(f.repaint.all, 1);
    }
}

struct Field {
    std::string text;
    bool lineEnd;
};

// Reads until ReadField returns false, which marks the end of the buffer and adds no field.
std::vector<Field> ReadAll(const std::string& bytes, bool stopAtTab) {
    TTextBuffer buffer;
    buffer.SetText(bytes);
    std::vector<Field> fields;
    Field field;
    while (buffer.ReadField(field.text, stopAtTab, field.lineEnd)) fields.push_back(field);
    return fields;
}

// Only a carriage return with a line feed ends a line; a lone carriage return is part of the text.
// A tab ends a field only if asked to. The bytes "\t\r\n" give two empty fields, the second
// closing the line, and no third one after it.
TEST(GridTextBuffer, ReadField) {
    struct Case {
        std::string bytes;
        bool stopAtTab;
        std::vector<std::string> texts;
        std::vector<bool> lineEnds;
    } cases[] = {
        {"a\tb", true, {"a", "b"}, {false, false}},
        {"a\tb", false, {"a\tb"}, {false}},
        {"a\rb\r\nc", true, {"a\rb", "c"}, {true, false}},
        {"\t\r\n", true, {"", ""}, {false, true}},
        {"", true, {}, {}},
        {"x\r", true, {"x\r"}, {false}},
    };
    for (const auto& c : cases) {
        const auto fields = ReadAll(c.bytes, c.stopAtTab);
        ASSERT_EQ(fields.size(), c.texts.size()) << c.bytes;
        for (size_t i = 0; i < fields.size(); ++i) {
            EXPECT_EQ(fields[i].text, c.texts[i]);
            EXPECT_EQ(fields[i].lineEnd, c.lineEnds[i]);
        }
    }
}

// A field is cut to 255 bytes, but reading goes on to its real end, so the rest doesn't turn up as
// the next field.
TEST(GridTextBuffer, LongFieldsKeep255BytesAndWholeCharacters) {
    TTextBuffer buffer;
    buffer.SetText(std::string(300, 'q') + "\r\nnext");
    std::string text;
    bool lineEnd = false;
    ASSERT_TRUE(buffer.ReadField(text, true, lineEnd));
    EXPECT_EQ(text, std::string(255, 'q'));
    EXPECT_TRUE(lineEnd);
    // 300 letters and the 2 bytes of the line end, all passed over.
    EXPECT_EQ(buffer.Position(), 302u);
    ASSERT_TRUE(buffer.ReadLine(text));
    EXPECT_EQ(text, "next");
    // 254 ASCII bytes and a two-byte character: the character would straddle the cut.
    buffer.SetText(std::string(254, 'q') + "\xC3\xB8" + "tail");
    ASSERT_TRUE(buffer.ReadLine(text));
    EXPECT_EQ(text, std::string(254, 'q'));
    // Here 253 + 2 = 255 bytes just fit, so the character is kept whole.
    buffer.SetText(std::string(253, 'q') + "\xC3\xB8" + "tail");
    ASSERT_TRUE(buffer.ReadLine(text));
    EXPECT_EQ(text, std::string(253, 'q') + "\xC3\xB8");
}

TEST(GridTextBuffer, Clipboard) {
    plat::HeadlessClipboard clipboard;
    plat::ScopedService<plat::Clipboard> scope(clipboard);
    test::RecordingMessages messages;
    clipboard.SetText("before");
    TTextBuffer buffer;
    // An empty buffer counts as success but leaves the clipboard alone, so "before" survives.
    EXPECT_EQ(buffer.PutOnClipboard(true, messages), 0);
    std::string text;
    ASSERT_TRUE(clipboard.GetText(text));
    EXPECT_EQ(text, "before");
    buffer.SetText("a\tb\r\n");
    EXPECT_EQ(buffer.PutOnClipboard(true, messages), 0);
    ASSERT_TRUE(clipboard.GetText(text));
    EXPECT_EQ(text, "a\tb\r\n");
    EXPECT_TRUE(messages.errors.empty());
    size_t length = 0;
    TTextBuffer pasted;
    pasted.SetText("x");
    EXPECT_TRUE(pasted.AppendFromClipboard(length));
    // The length covers the appended bytes only, not the "x" already in the buffer: a, tab, b,
    // carriage return and line feed.
    EXPECT_EQ(length, 5u);
    EXPECT_EQ(pasted.Bytes(), "xa\tb\r\n");
    // A null pointer is refused even with a length.
    EXPECT_FALSE(pasted.AppendBytes(nullptr, 3));
}

// A clipboard that won't take the text must give a result other than 0 and exactly one error
// message.
TEST(GridTextBuffer, ARefusedCopyIsReported) {
    struct RefusingClipboard : plat::HeadlessClipboard {
        bool SetText(const std::string&) override { return false; }
    } clipboard;
    plat::ScopedService<plat::Clipboard> scope(clipboard);
    test::RecordingMessages messages;
    TTextBuffer buffer;
    buffer.SetText("a");
    EXPECT_NE(buffer.PutOnClipboard(true, messages), 0);
    ASSERT_EQ(messages.errors.size(), 1u);
    // The braces turn the list id into a plain int, so that the pair has the same type as the
    // recorded one.
    EXPECT_EQ(messages.errors[0], std::make_pair(int{lists::GridMessages}, 5));
}

}  // namespace
}  // namespace bw
