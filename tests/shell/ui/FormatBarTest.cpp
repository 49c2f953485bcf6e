// The format bar's boxes and buttons on a main window of their own, with an owner that
// records what the bar tells it; and the report view's answers to the bar and its format
// commands.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "resources/CommandIds.h"
#include "shell/ui/BarList.h"
#include "shell/ui/ColorMenu.h"
#include "shell/ui/FormatBar.h"
#include "shell/ui/MenuManager.h"
#include "shell/ui/ReportFormatCommands.h"
#include "report/ui/ReportFormats.h"
#include "shell/ui/ReportView.h"
#include "tests/support/QtTestApplication.h"
#include "tests/support/TestSupport.h"

namespace bw {
namespace {

using test::AppFirst;

// Tests the format bar from both of its sides. In the first half a recording owner stands in for a
// document: it hands out the format a test puts in current and notes what the bar applies, when a
// box gains or loses the keys and when the user is done. Text typed into a box reaches the owner
// when focus leaves it, so those tests type, move focus to another widget and then read the
// record. In the second half a real report view answers the same notices and runs the format
// commands on its selection, and the text's formats are read back.
class TRecordingOwner : public TFormatBarOwner {
public:
    void FillFormat(TFormatNotify& notify) override {
        ++fills;
        notify = current;
    }
    void ApplyFormat(const TFormatNotify& notify) override { applied.push_back(notify); }
    void BoxFocusChanged(bool hasFocus) override { focus.push_back(hasFocus); }
    void BoxDone() override { ++done; }

    TFormatNotify current;
    int fills = 0, done = 0;
    std::vector<TFormatNotify> applied;
    std::vector<bool> focus;
};

// AppFirst is a base so that it is built before the members, as Qt wants its application before
// any widget. The bar and elsewhere are plain pointers because main owns them, the one as its
// child and the other as its central widget.
class FormatBarTest : public ::testing::Test, protected AppFirst {
protected:
    FormatBarTest() {
        main.setCentralWidget(elsewhere);
        created = bar->Create(bars);
        main.show();
        // Qt gives the keys only to a widget in the active window. Focus then starts on elsewhere,
        // so that entering a box is a real change of focus.
        QApplication::setActiveWindow(&main);
        elsewhere->setFocus();
        QApplication::processEvents();
    }
    void Focus(QWidget& widget) {
        widget.setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
    }
    // Leaving a box is what applies its text; the events run so that the owner has heard of it on
    // return.
    void Leave() {
        elsewhere->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
    }
    // Selects the old text first, so the keys replace it and are not added to it.
    void TypeInto(TFormatBox& box, const QString& text) {
        Focus(box);
        box.lineEdit()->selectAll();
        QTest::keyClicks(&box, text);
    }
    std::string Message() const { return platform.ShownTexts().empty() ? "" : platform.ShownTexts().back(); }

    test::HeadlessPlatform platform;
    TRecordingOwner owner;
    TCommandRouter router{[] { return std::vector<TCommandTarget*>{}; }};
    TMenuManager menus{router};
    QMainWindow main;
    QLineEdit* elsewhere = new QLineEdit;
    TBarList bars{&main, menus, cmd::MainBarToggleFirst, cmd::MainBarToggleLast};
    TFormatBar* bar = new TFormatBar(menus, [this] { return &owner; }, &main);
    bool created = false;
};

TEST_F(FormatBarTest, TheBoxesStandInTheFirstAndThirdPlacesBeforeTheButtons) {
    ASSERT_TRUE(created);
    EXPECT_EQ(bar->windowTitle(), "Formatting");
    // The boxes have no command of their own in the list and are recognised by their widget. The
    // zeros in the expected list are entries without a command, which part the groups.
    QList<int> commands;
    for (QAction* action : bar->actions()) {
        QWidget* widget = bar->widgetForAction(action);
        commands << (widget == &bar->FontBox()   ? cmd::FontNameBox
                     : widget == &bar->SizeBox() ? cmd::FontSizeBox
                                                 : CommandOf(action));
    }
    EXPECT_EQ(commands, (QList<int>{cmd::FontNameBox, 0, cmd::FontSizeBox, 0, cmd::FormatBold, cmd::FormatItalic,
                                    cmd::FormatUnderline, cmd::FormatColour, 0, cmd::AlignLeft, cmd::AlignCentre,
                                    cmd::AlignRight, 0, cmd::FormatBullets}));
    EXPECT_EQ(bar->FontBox().lineEdit()->maxLength(), 32);
    EXPECT_EQ(bar->SizeBox().lineEdit()->maxLength(), 4);
}

TEST_F(FormatBarTest, TheFontListShowsAFaceOfSeveralScriptsWithEachScript) {
    TFontComboBox& fonts = bar->FontBox();
    ASSERT_GT(fonts.count(), 0) << "the machine has fonts";
    ASSERT_EQ(std::size_t(fonts.count()), fonts.Entries().size());
    int withScript = 0;
    for (int i = 0; i < fonts.count(); ++i) {
        const TFontEntry& entry = fonts.Entries()[std::size_t(i)];
        // Counts the entry itself too, so 1 means that the face stands alone and its script is
        // left out of the text.
        int sameFace = 0;
        for (const TFontEntry& other : fonts.Entries()) sameFace += other.faceName == entry.faceName;
        const QString face = QString::fromStdString(entry.faceName);
        if (sameFace > 1) {
            EXPECT_EQ(fonts.itemText(i), face + " (" + QString::fromStdString(entry.scriptName) + ")");
            ++withScript;
        } else {
            EXPECT_EQ(fonts.itemText(i), face);
        }
        EXPECT_TRUE(entry.kind & fontkind::kScalable);
    }
    EXPECT_GT(withScript, 1) << "some face of the machine covers Latin and Greek or Cyrillic";
}

TEST_F(FormatBarTest, TheIdlePassShowsTheOwnersFaceAndSize) {
    const TFontEntry& first = bar->FontBox().Entries().front();
    // The boxes show only what is flagged valid, so the name and the size alone would not do. The
    // face is the list's first entry, hence index 0 below.
    owner.current.faceValid = owner.current.sizeValid = true;
    owner.current.faceName = first.faceName;
    owner.current.charSet = first.charSet;
    owner.current.size = 12;
    bar->IdleUpdate();
    EXPECT_EQ(bar->FontBox().currentIndex(), 0);
    EXPECT_EQ(bar->SizeBox().currentText(), "12");
    // Nothing valid: both boxes are cleared.
    owner.current = {};
    bar->IdleUpdate();
    EXPECT_EQ(bar->FontBox().currentText(), "");
    EXPECT_EQ(bar->SizeBox().currentText(), "");
    // While a box has the keys the user's typing stays.
    TypeInto(bar->SizeBox(), "3");
    // Taken after the typing, so a count that stays the same shows that the idle pass did not even
    // ask the owner.
    const int fills = owner.fills;
    bar->IdleUpdate();
    EXPECT_EQ(owner.fills, fills);
    EXPECT_EQ(bar->SizeBox().currentText(), "3");
}

TEST_F(FormatBarTest, LeavingTheFontBoxAppliesTheTypedOrChosenFace) {
    // A name that is not in the list is applied as typed, with the default character set; only the
    // face is flagged valid, so the size is left alone.
    TypeInto(bar->FontBox(), "No Such Face");
    Leave();
    ASSERT_EQ(owner.applied.size(), 1u);
    EXPECT_TRUE(owner.applied[0].faceValid);
    EXPECT_FALSE(owner.applied[0].sizeValid);
    EXPECT_EQ(owner.applied[0].faceName, "No Such Face");
    EXPECT_EQ(owner.applied[0].charSet, kDefaultCharSet);
    EXPECT_EQ(owner.focus, (std::vector<bool>{true, false}));

    // Typed in lower case with the script that its item text may carry, yet the owner receives the
    // entry's own spelling and character set.
    const TFontEntry entry = bar->FontBox().Entries().back();
    TypeInto(bar->FontBox(), bar->FontBox().itemText(bar->FontBox().count() - 1).toLower());
    Leave();
    ASSERT_EQ(owner.applied.size(), 2u);
    EXPECT_EQ(owner.applied[1].faceName, entry.faceName);
    EXPECT_EQ(owner.applied[1].charSet, entry.charSet);
}

TEST_F(FormatBarTest, LeavingTheSizeBoxAppliesWholePointsOrSaysWhyNot) {
    // The fraction is dropped: 10.5 is applied as 10. The text just fits the box's limit of four
    // characters, as does 1639 below.
    TypeInto(bar->SizeBox(), "10.5");
    Leave();
    ASSERT_EQ(owner.applied.size(), 1u);
    EXPECT_TRUE(owner.applied[0].sizeValid);
    EXPECT_FALSE(owner.applied[0].faceValid);
    EXPECT_EQ(owner.applied[0].size, 10);
    struct Case {
        const char* typed;
        const char* said;
    };
    for (const Case c : {Case{"1639", "The number must be between 1 and 1638."},
                         Case{"0.5", "The number must be between 1 and 1638."}, Case{"x2", "This is not a valid number."}}) {
        TypeInto(bar->SizeBox(), c.typed);
        Leave();
        QApplication::processEvents();
        EXPECT_EQ(Message(), c.said) << c.typed;
        // The count stays at 1 from the 10.5 above, so a refused size never reached the owner.
        EXPECT_EQ(owner.applied.size(), 1u) << c.typed;
    }
    EXPECT_EQ(platform.boxes.Shown().back().icon, plat::Icon::Information);
    // An emptied box applies nothing and says nothing.
    const std::size_t said = platform.ShownTexts().size();
    // A lone space counts as empty.
    TypeInto(bar->SizeBox(), " ");
    Leave();
    EXPECT_EQ(owner.applied.size(), 1u);
    EXPECT_EQ(platform.ShownTexts().size(), said);
}

TEST_F(FormatBarTest, TheSizeListOffersTheUsualSizesOfAScalableFace) {
    bar->FontBox().setCurrentIndex(0);
    // A point is 20 twips, so 240 is 12 points, the fifth size in the list and therefore index 4.
    bar->SizeBox().SetTwipSize(240);
    bar->SizeBox().showPopup();
    QStringList sizes;
    // Read while the list is open, because opening it is what fits the sizes to the face; the
    // unknown face at the end leaves it with none.
    for (int i = 0; i < bar->SizeBox().count(); ++i) sizes << bar->SizeBox().itemText(i);
    EXPECT_EQ(sizes, (QStringList{"8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "24", "26", "28", "36",
                                  "48", "72"}));
    EXPECT_EQ(bar->SizeBox().currentIndex(), 4) << "12 points are chosen";
    bar->SizeBox().hidePopup();
    // A refused size drops the list at the last good size, after saying why.
    bar->SizeBox().setEditText("abc");
    bar->SizeBox().showPopup();
    EXPECT_EQ(Message(), "This is not a valid number.");
    EXPECT_EQ(bar->SizeBox().currentText(), "12");
    bar->SizeBox().hidePopup();
    // A face the list does not hold offers no sizes.
    bar->FontBox().setCurrentIndex(-1);
    bar->FontBox().setEditText("No Such Face");
    bar->SizeBox().showPopup();
    EXPECT_EQ(bar->SizeBox().count(), 0);
    bar->SizeBox().hidePopup();
}

TEST_F(FormatBarTest, KeysMoveBetweenTheBoxesOpenTheListsAndHandBackTheKeys) {
    Focus(bar->FontBox());
    // Tab goes round between the two boxes and does not run on into the buttons.
    QTest::keyClick(&bar->FontBox(), Qt::Key_Tab);
    EXPECT_TRUE(bar->SizeBox().hasFocus());
    QTest::keyClick(&bar->SizeBox(), Qt::Key_Tab);
    EXPECT_TRUE(bar->FontBox().hasFocus());

    QTest::keyClick(&bar->FontBox(), Qt::Key_Return);
    // The count runs through the test: Return makes it 1, Escape 2 and closing the list 3.
    EXPECT_EQ(owner.done, 1);

    // Escape puts back what the owner has, then ends like Return.
    const TFontEntry& face = bar->FontBox().Entries().front();
    // Set before Escape is pressed, since Escape asks the owner again: the typed 44 gives way to
    // 9.
    owner.current.faceValid = owner.current.sizeValid = true;
    owner.current.faceName = face.faceName;
    owner.current.charSet = face.charSet;
    owner.current.size = 9;
    Focus(bar->SizeBox());
    QTest::keyClicks(&bar->SizeBox(), "44");
    QTest::keyClick(&bar->SizeBox(), Qt::Key_Escape);
    EXPECT_EQ(bar->SizeBox().currentText(), "9");
    EXPECT_EQ(owner.done, 2);

    QTest::keyClick(&bar->SizeBox(), Qt::Key_Down);
    EXPECT_TRUE(bar->SizeBox().view()->isVisible()) << "the arrow keys open the list";
    bar->SizeBox().hidePopup();
    QApplication::processEvents();
    EXPECT_EQ(owner.done, 3) << "closing the list ends like Return";
}

// --- the report view as the bar's owner ------------------------------------------------

class ReportFormatTest : public ::testing::Test, protected AppFirst {
protected:
    // Ten characters: Alpha at 0 to 4, the space at 5 and Beta at 6 to 9.
    ReportFormatTest() {
        view.insertPlainText("Alpha Beta");
        Select(0, 10);
    }
    void Select(int from, int to) {
        QTextCursor cursor(view.document());
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        view.setTextCursor(cursor);
    }
    // A cursor reports the format of the character before it, so the one at position is read from
    // position + 1: FormatAt(0) tells of the A.
    QTextCharFormat FormatAt(int position) const {
        QTextCursor cursor(view.document());
        cursor.setPosition(position + 1);
        return cursor.charFormat();
    }
    TFormatNotify Fill() {
        TFormatNotify notify;
        format.FillFormat(notify);
        return notify;
    }

    test::HeadlessPlatform platform;
    TReportView view;
    TReportFormatCommands format{view, [] { return nullptr; }};
    // Built from format, which refers to view, so the three members have to be declared in this
    // order.
    TCommandMap commands = [this] {
        TCommandMap rows;
        rows.Add(format.Table());
        return rows;
    }();
};

TEST_F(ReportFormatTest, TheSelectionsFaceAndSizeAreTheBarsAndWhatItChoosesIsTheSelections) {
    TFormatNotify greek;
    greek.faceValid = true;
    greek.faceName = "DejaVu Serif";
    greek.charSet = 161;
    // Only the face is flagged valid, so the sizes stay; the second notice likewise changes the
    // size of Alpha and keeps its face.
    format.ApplyFormat(greek);
    Select(0, 5);
    TFormatNotify size;
    size.sizeValid = true;
    size.size = 14;
    format.ApplyFormat(size);

    Select(0, 5);
    TFormatNotify alpha = Fill();
    EXPECT_TRUE(alpha.faceValid && alpha.sizeValid);
    EXPECT_EQ(alpha.faceName, "DejaVu Serif");
    EXPECT_EQ(alpha.charSet, 161) << "the chosen script comes back";
    EXPECT_EQ(alpha.size, 14);
    // Over two sizes the size is not the bar's to show; the face still is.
    Select(0, 10);
    const TFormatNotify both = Fill();
    EXPECT_TRUE(both.faceValid);
    EXPECT_FALSE(both.sizeValid);
    // Position 7 lies in Beta, outside the selection that was given 14 points.
    EXPECT_EQ(FormatAt(7).fontPointSize(), 10);
}

TEST_F(ReportFormatTest, TheColourCommandsColourTheSelectionAndAutomaticTakesItAway) {
    struct Case {
        int command;
        QColor colour;
    };
    // The colour commands follow one another from ColourFirst. The first, the last and three
    // neighbours in the middle are tried, so a table shifted by one entry shows.
    const Case cases[] = {{cmd::ColourFirst, QColor(0, 0, 0)},
                          {cmd::ColourFirst + 7, QColor(128, 128, 128)},
                          {cmd::ColourFirst + 8, QColor(192, 192, 192)},
                          {cmd::ColourFirst + 9, QColor(255, 0, 0)},
                          {cmd::ColourFirst + 15, QColor(255, 255, 255)}};
    for (const Case& c : cases) {
        ASSERT_TRUE(commands.Execute(c.command));
        // The first and last characters together show that the whole selection took the colour.
        EXPECT_EQ(FormatAt(0).foreground().color(), c.colour) << c.command;
        EXPECT_EQ(FormatAt(9).foreground().color(), c.colour) << c.command;
    }
    ASSERT_TRUE(commands.Execute(cmd::ColourAutomatic));
    // Automatic removes the property and does not set black, so the text has no colour of its own
    // left.
    EXPECT_FALSE(FormatAt(0).hasProperty(QTextFormat::ForegroundBrush));
    EXPECT_FALSE(FormatAt(9).hasProperty(QTextFormat::ForegroundBrush));
    EXPECT_EQ(TColorMenu::GetMenuColor(cmd::ColourAutomatic), QApplication::palette().color(QPalette::WindowText));
}

TEST_F(ReportFormatTest, BoldAndAlignmentShowTheSelectionsStateAndAlignmentKeepsIndents) {
    Select(0, 5);
    ASSERT_TRUE(commands.Execute(cmd::FormatBold));
    TCommandUI ui;
    commands.Update(cmd::FormatBold, ui);
    EXPECT_TRUE(ui.checked);
    Select(0, 10);
    // A fresh answer, so that the check mark from the query above cannot linger in it.
    TCommandUI mixed;
    commands.Update(cmd::FormatBold, mixed);
    EXPECT_FALSE(mixed.checked) << "a selection of bold and plain text";
    ASSERT_TRUE(commands.Execute(cmd::FormatBold));
    EXPECT_GE(FormatAt(7).fontWeight(), QFont::Bold) << "a mixed selection turns bold throughout";

    // Two paragraphs of different indents: centring changes only their alignment.
    view.selectAll();
    // Replaces the selected text; the line break starts a new paragraph, which gives one block for
    // each word.
    view.textCursor().insertText("One\nTwo");
    QTextCursor second(view.document()->lastBlock());
    QTextBlockFormat indented = second.blockFormat();
    indented.setLeftMargin(TwipsToPixels(720));
    // Goes through a cursor on the last block, so the first paragraph keeps its margin of 0.
    second.setBlockFormat(indented);
    view.selectAll();
    ASSERT_TRUE(commands.Execute(cmd::AlignCentre));
    // A command that copied one paragraph's whole format to the other would leave both margins
    // equal; 0 and 720 show that only the alignment was set.
    EXPECT_EQ(PixelsToTwips(view.document()->firstBlock().blockFormat().leftMargin()), 0);
    EXPECT_EQ(PixelsToTwips(view.document()->lastBlock().blockFormat().leftMargin()), 720);
    TCommandUI centre;
    commands.Update(cmd::AlignCentre, centre);
    EXPECT_TRUE(centre.checked);
}

}  // namespace
}  // namespace bw
