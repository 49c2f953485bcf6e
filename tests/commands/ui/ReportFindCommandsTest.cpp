// Find, Find Next and Replace on a report's text: matches by case and whole word, the
// search going round once from where it began and then saying it is finished (with a
// beep), Replace replacing only a selected match, and Replace All as one undo step.
#include <gtest/gtest.h>

#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include "commands/ui/ReportFindCommands.h"
#include "platform/SystemInfo.h"
#include "tests/support/QtTestApplication.h"
#include "tests/support/TestSupport.h"

namespace bw {
namespace {

constexpr const char* kFinished = "Braceworks has finished searching the document.";

class ReportFind : public ::testing::Test, public test::AppFirst {
protected:
    ReportFind() : soundScope_(sound) { text.setPlainText("Steel beam. steel column, steelwork; STEEL"); }

    // The positions Find Next selects, one search after another, until it says it is done.
    std::vector<int> Matches(const TFindRequest& request) {
        std::vector<int> at;
        while (finder.FindNext(request) && at.size() < 10) at.push_back(text.textCursor().selectionStart());
        return at;
    }
    void PutCaret(int position) {
        QTextCursor cursor = text.textCursor();
        cursor.setPosition(position);
        text.setTextCursor(cursor);
    }

    test::HeadlessPlatform platform;
    plat::HeadlessSystemSound sound;
    QTextEdit text;
    TReportFindCommands finder{text};

private:
    plat::ScopedService<plat::SystemSound> soundScope_;
};

TEST_F(ReportFind, MatchesFollowCaseAndWholeWordsAndTheEndIsSaid) {
    const struct {
        bool wholeWord, matchCase;
        std::vector<int> at;
    } cases[] = {
        {false, false, {0, 12, 26, 37}},
        {true, false, {0, 12, 37}},
        {false, true, {12, 26}},
        {true, true, {12}},
    };
    int beeps = 0;
    for (const auto& c : cases) {
        PutCaret(0);
        platform.boxes.Clear();
        EXPECT_EQ(Matches({"steel", "", c.wholeWord, c.matchCase}), c.at) << c.wholeWord << c.matchCase;
        EXPECT_EQ(sound.beeps, ++beeps) << "one beep at the end";
        ASSERT_EQ(platform.ShownTexts(), std::vector<std::string>{kFinished});
        EXPECT_EQ(platform.boxes.Shown()[0].icon, plat::Icon::Information);
    }
    // Nothing to find is said at once.
    PutCaret(0);
    EXPECT_FALSE(finder.FindNext({"iron", "", false, false}));
    EXPECT_EQ(sound.beeps, ++beeps);
}

TEST_F(ReportFind, ASearchFromTheMiddleGoesRoundOnceToWhereItBegan) {
    PutCaret(20);
    EXPECT_EQ(Matches({"steel", "", false, true}), (std::vector<int>{26, 12}));
    // After the message a new search begins at the selected match, after it.
    EXPECT_EQ(Matches({"steel", "", false, true}), (std::vector<int>{26}));
    EXPECT_EQ(sound.beeps, 2);
}

TEST_F(ReportFind, ReplaceReplacesASelectedMatchThenFindsTheNext) {
    const TFindRequest request{"steel", "iron", true, false};
    // A selection that is no match is left alone: Replace finds the first match.
    PutCaret(0);
    finder.Replace(request);
    EXPECT_EQ(text.textCursor().selectedText(), "Steel");
    EXPECT_EQ(text.toPlainText(), "Steel beam. steel column, steelwork; STEEL");
    finder.Replace(request);
    EXPECT_EQ(text.toPlainText(), "iron beam. steel column, steelwork; STEEL");
    EXPECT_EQ(text.textCursor().selectedText(), "steel") << "the next match is selected";
}

TEST_F(ReportFind, ReplaceAllIsOneUndoStepAndTakesAReplacementThatHoldsTheText) {
    text.document()->clearUndoRedoStacks();
    PutCaret(30);
    EXPECT_EQ(finder.ReplaceAll({"steel", "steel and iron", false, false}), 4);
    EXPECT_EQ(text.toPlainText(), "steel and iron beam. steel and iron column, steel and ironwork; steel and iron");
    text.undo();
    EXPECT_EQ(text.toPlainText(), "Steel beam. steel column, steelwork; STEEL");
    EXPECT_FALSE(text.document()->isUndoAvailable()) << "one undo step took them all";
    EXPECT_EQ(sound.beeps, 0);
    // None to replace is said.
    EXPECT_EQ(finder.ReplaceAll({"iron", "steel", false, false}), 0);
    EXPECT_EQ(platform.ShownTexts(), std::vector<std::string>{kFinished});
    // A read-only report is not changed.
    text.setReadOnly(true);
    EXPECT_EQ(finder.ReplaceAll({"steel", "x", false, false}), 0);
    EXPECT_EQ(text.toPlainText(), "Steel beam. steel column, steelwork; STEEL");
}

}  // namespace
}  // namespace bw
