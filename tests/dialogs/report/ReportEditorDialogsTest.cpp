// The report editor's Paragraph, Tabs and Date and Time dialogs driven by control id:
// lengths typed in any unit and kept as two decimals show them, refused with their
// messages; the paragraph format handed back with the mask of what was set; tab stops
// kept distinct, sorted and at most 32; the date and time texts of a fixed locale.
#include <gtest/gtest.h>

#include "controls/ListControls.h"
#include "core/settings/Settings.h"
#include "core/settings/SettingsStore.h"
#include "dialogs/report/ReportEditorDialogs.h"
#include "platform/LocaleFormats.h"
#include "report/ReportEditor.h"
#include "resources/dialogs/DialogIds.h"
#include "tests/dialogs/DialogsFixture.h"

namespace bw {
namespace {

namespace Para = dlg::Paragraph;
namespace Tab = dlg::Tabs;

// The three indent bits together. The Tabs tests put them in the incoming mask as well, to see
// that they are not handed back.
constexpr unsigned kAllIndents = paramask::kStartIndent | paramask::kOffset | paramask::kRightIndent;
const std::string kInch = "\"";

class ReportEditorDialogs : public test::DialogsTest {
protected:
    // The editor with these units as the user's.
    void UseUnits(int units) {
        // The unit reaches the editor by way of the settings file, so the order is write, load,
        // check. A failed ASSERT leaves this helper alone; the calling test goes on.
        ASSERT_TRUE(WriteProfileInteger("Options", "Units", static_cast<int16_t>(units)));
        editor.LoadEditorOptions();
        ASSERT_EQ(editor.Units(), units);
    }
    // The dialog opened, the script run and the dialog closed as the script left it.
    template <class Dialog>
    void Play(Dialog& dialog, const std::function<void(TDialog&)>& script) {
        // The script runs directly between Open and the return, with no modal loop. A dialog that
        // refused its OK is therefore still open when Play returns, and the test can go on to read
        // its messages and state.
        ASSERT_TRUE(dialog.Open());
        script(dialog);
    }
    std::string Text(const TDialog& d, int id) const { return const_cast<TDialog&>(d).Item(id).GetText(); }
    // The one message shown since the last call, and its icon.
    std::string TakeMessage(plat::Icon* icon = nullptr) {
        const auto& shown = platform.boxes.Shown();
        // EXPECT and a separate check for empty, because gtest's ASSERT macros cannot be used in a
        // function that returns a value. The text and icon are copied before Clear, which discards
        // the boxes they come from. Clearing lets the next call count from zero again.
        EXPECT_EQ(shown.size(), 1u);
        if (shown.empty()) return {};
        const std::string text = shown.back().text;
        if (icon) *icon = shown.back().icon;
        platform.boxes.Clear();
        return text;
    }

    // The order of these members matters, as C++ constructs them from top to bottom: the folder
    // must exist before the settings file is placed in it, and the settings before the editor.
    // They are destroyed in reverse, the folder last.
    test::TempDir dir;
    ScopedSettingsFile settings{dir.File("settings.conf")};
    TReportEditor editor;
};

// Lengths are in twips, 1440 to the inch. The start indent places the first line, and the offset
// is how far the other lines lie to the right of it; a negative offset puts them to its left.
TParaFormat Indented(int start, int offset, int right, int alignment = paraalign::kLeft) {
    TParaFormat format;
    format.mask = kAllIndents | paramask::kAlignment;
    format.startIndent = start;
    format.offset = offset;
    format.rightIndent = right;
    format.alignment = alignment;
    return format;
}

// --- Paragraph ---------------------------------------------------------------------

TEST_F(ReportEditorDialogs, ParagraphShowsLeftFirstLineAndRightInTheCurrentUnit) {
    UseUnits(units::kInches);
    // First line at 1 inch, the others at 1.5 inches: offset 720.
    TParagraphDialog dialog(Indented(1440, 720, 360, paraalign::kCentre), editor);
    Play(dialog, [&](TDialog& d) {
        // Left is start plus offset, (1440 + 720) / 1440 = 1.5. First line is measured from Left,
        // so it is the offset negated, -720 / 1440 = -0.5. Right is 360 / 1440 = 0.25.
        EXPECT_EQ(Text(d, Para::Left), "1.5" + kInch);
        EXPECT_EQ(Text(d, Para::FirstLine), "-0.5" + kInch);
        EXPECT_EQ(Text(d, Para::Right), "0.25" + kInch);
        TComboBox alignment(d, Para::Alignment);
        ASSERT_EQ(alignment.GetCount(), 3);
        // Entries and selection are counted from 1 here, so Center is 3; UserSelect in the later
        // tests counts from 0.
        EXPECT_EQ(alignment.GetText(1), "Left");
        EXPECT_EQ(alignment.GetText(2), "Right");
        EXPECT_EQ(alignment.GetText(3), "Center");
        EXPECT_EQ(alignment.GetSel(), 3);
        EXPECT_TRUE(d.Item(Para::Alignment).IsEnabled());
        d.UserOk();
    });
    ASSERT_EQ(dialog.Result(), kIdOk);
    const TParaFormat& out = dialog.Format();
    // OK without an edit has to give back the same numbers, so taking Left and First line apart
    // again must undo the sum made for display.
    EXPECT_EQ(out.mask, kAllIndents | paramask::kAlignment);
    EXPECT_EQ(out.startIndent, 1440);
    EXPECT_EQ(out.offset, 720);
    EXPECT_EQ(out.rightIndent, 360);
    EXPECT_EQ(out.alignment, paraalign::kCentre);
}

TEST_F(ReportEditorDialogs, TwoCentimetresInInchesAreKeptAsTheirTwoDecimalsAndShownSoAgain) {
    UseUnits(units::kInches);
    TParagraphDialog dialog(Indented(0, 0, 0), editor);
    Play(dialog, [](TDialog& d) {
        // A unit typed with the number overrules the current one, so centimetres are accepted
        // while the editor shows inches.
        d.UserSetText(Para::Left, "2 cm");
        d.UserOk();
    });
    ASSERT_EQ(dialog.Result(), kIdOk);
    // 2 cm is 1136 twips, shown as 0.79 inch, which reads back as 1138.
    EXPECT_EQ(dialog.Format().startIndent, 1138);
    // First line stayed at zero, so the typed Left becomes the start indent unchanged and no
    // offset arises.
    EXPECT_EQ(dialog.Format().offset, 0);
    // The kept value is stable: 1138 / 1440 is 0.7903, shown as 0.79 again, so opening the dialog
    // repeatedly does not make the indent creep.
    TParagraphDialog again(dialog.Format(), editor);
    Play(again, [&](TDialog& d) { EXPECT_EQ(Text(d, Para::Left), "0.79" + kInch); });
}

TEST_F(ReportEditorDialogs, ParagraphRefusesLengthsBeyondTwentyTwoInchesAndTextsThatAreNone) {
    // The limit is 22 inches, 31680 twips, and the message gives it in the current unit: 31680 /
    // 568 = 55.77 cm and 31680 / 20 = 1584 pt. A length out of range gets the exclamation icon, a
    // text that cannot be read as a length the information icon. Millimetres belong to the second
    // kind, as "3 mm" shows.
    const struct {
        int units;
        int field;
        std::string typed;
        std::string message;
        plat::Icon icon;
    } cases[] = {
        // 50000 twips, 34.72 inches or 88.03 cm.
        {units::kInches, Para::FirstLine, "34.72",
         "The measurement must be between -22" + kInch + " and 22" + kInch + ".", plat::Icon::Exclamation},
        {units::kCentimetres, Para::FirstLine, "88.03",
         "The measurement must be between -55.77 cm and 55.77 cm.", plat::Icon::Exclamation},
        {units::kPoints, Para::Right, "-2500 pt", "The measurement must be between -1584 pt and 1584 pt.",
         plat::Icon::Exclamation},
        {units::kInches, Para::Left, "3 mm", "This is not a valid measurement.", plat::Icon::Information},
        {units::kInches, Para::Right, "wide", "This is not a valid measurement.", plat::Icon::Information},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        UseUnits(c.units);
        TParagraphDialog dialog(Indented(0, 0, 0), editor);
        Play(dialog, [&](TDialog& d) {
            d.UserSetText(c.field, c.typed);
            d.UserOk();
            EXPECT_FALSE(d.IsEnded()) << "the dialog stays open";
            // The focus goes to the field that was refused, which tells the user which of the
            // lengths is meant.
            EXPECT_EQ(d.FocusedId(), c.field);
        });
        plat::Icon icon = plat::Icon::None;
        // TakeMessage also checks that exactly one box came up, and clears it, so the next case
        // starts with none.
        EXPECT_EQ(TakeMessage(&icon), c.message);
        EXPECT_EQ(icon, c.icon);
    }
}

TEST_F(ReportEditorDialogs, MixedIndentsLeaveLeftEmptyAndOkChangesOnlyWhatIsShared) {
    UseUnits(units::kInches);
    // Paragraphs that differ in their start indent share their offset and right indent.
    TParaFormat mixed = Indented(0, -360, 720);
    // Clearing the bit marks the start indent as not shared. The 0 is still in the structure, but
    // must not be shown as if it were known.
    mixed.mask &= ~paramask::kStartIndent;
    TParagraphDialog dialog(mixed, editor);
    Play(dialog, [&](TDialog& d) {
        // Left needs both start and offset, so it stays empty. First line needs the offset alone:
        // 360 / 1440 = 0.25.
        EXPECT_EQ(Text(d, Para::Left), "");
        EXPECT_EQ(Text(d, Para::FirstLine), "0.25" + kInch);
        // A bare number is read in the current unit, so "1" is one inch, 1440 twips.
        d.UserSetText(Para::Right, "1");
        d.UserOk();
    });
    ASSERT_EQ(dialog.Result(), kIdOk);
    const TParaFormat& out = dialog.Format();
    EXPECT_FALSE(out.Has(paramask::kStartIndent));
    EXPECT_TRUE(out.Has(paramask::kOffset));
    EXPECT_EQ(out.offset, -360);
    EXPECT_EQ(out.rightIndent, 1440);
    EXPECT_TRUE(out.Has(paramask::kAlignment));

    // Without a shared offset neither Left nor First line is known; a Left typed alone
    // sets nothing of the indents.
    TParaFormat noOffset = Indented(720, 0, 0);
    // The mask is replaced, not reduced: offset, right indent and alignment are now all unknown,
    // and the alignment box opens with selection 0, meaning none.
    noOffset.mask = paramask::kStartIndent;
    TParagraphDialog second(noOffset, editor);
    Play(second, [&](TDialog& d) {
        EXPECT_EQ(Text(d, Para::Left), "");
        EXPECT_EQ(Text(d, Para::FirstLine), "");
        EXPECT_EQ(TComboBox(d, Para::Alignment).GetSel(), 0);
        // A start indent is the sum of Left and First line. With First line empty the sum cannot
        // be formed, so the typed inch is dropped, and the result does not even carry the start
        // bit that came in.
        d.UserSetText(Para::Left, "1");
        d.UserOk();
    });
    EXPECT_EQ(second.Format().mask, 0u);
}

TEST_F(ReportEditorDialogs, WithoutWordWrapTheAlignmentIsGreyedAndKept) {
    UseUnits(units::kInches);
    TParagraphDialog dialog(Indented(0, 0, 0, paraalign::kRight), editor);
    // Set before the dialog opens, so that the box is already greyed when the script first looks
    // at it.
    dialog.SetWrapMode(wrapmode::kNone);
    Play(dialog, [](TDialog& d) {
        EXPECT_FALSE(d.Item(Para::Alignment).IsEnabled());
        EXPECT_FALSE(d.Item(Para::AlignmentLabel).IsEnabled());
        d.UserSelect(Para::Alignment, 0);  // a greyed box takes no choice
        d.UserOk();
    });
    EXPECT_EQ(dialog.Format().alignment, paraalign::kRight);

    TParagraphDialog wrapped(Indented(0, 0, 0, paraalign::kRight), editor);
    Play(wrapped, [](TDialog& d) {
        // Counted from 0, index 2 is the third entry, Center. With wrapping left as it was, the
        // same kind of choice that was ignored above takes effect.
        d.UserSelect(Para::Alignment, 2);
        d.UserOk();
    });
    EXPECT_EQ(wrapped.Format().alignment, paraalign::kCentre);
}

// --- Tabs --------------------------------------------------------------------------

TParaFormat WithTabs(std::vector<int> tabs) {
    TParaFormat format;
    // The indent bits are set too, although no test here changes an indent, so that a mask of
    // kTabStops alone in the result proves they were dropped.
    format.mask = paramask::kTabStops | kAllIndents;
    format.tabs = std::move(tabs);
    return format;
}

// Reads the texts in the list part of the box; what is typed in its field is checked separately
// through GetText.
std::vector<std::string> Entries(TDialog& d) {
    std::vector<std::string> entries;
    TComboBox(d, Tab::Position).ReadAll(entries);
    return entries;
}

TEST_F(ReportEditorDialogs, TabsSetOnceEachSortedAndOkHandsBackTheStopsAlone) {
    UseUnits(units::kInches);
    TTabsDialog dialog(WithTabs({2880}), editor);
    Play(dialog, [](TDialog& d) {
        EXPECT_EQ(Entries(d), (std::vector<std::string>{"2\""}));
        // "1" and "1\"" are the same position, 1440 twips, so the second Set adds nothing. "0.5
        // in" is typed last yet listed first, because the stops are kept sorted by position and
        // not by entry.
        for (const char* typed : {"1", "1\"", "0.5 in"}) {
            d.UserSetText(Tab::Position, typed);
            d.UserClick(Tab::Set);
            EXPECT_EQ(d.Item(Tab::Position).GetText(), "") << "the list made anew empties the field";
            EXPECT_EQ(d.FocusedId(), Tab::Position);
        }
        EXPECT_EQ(Entries(d), (std::vector<std::string>{"0.5\"", "1\"", "2\""}));
        d.UserOk();
    });
    ASSERT_EQ(dialog.Result(), kIdOk);
    EXPECT_EQ(dialog.Format().mask, paramask::kTabStops);
    EXPECT_EQ(dialog.Format().tabs, (std::vector<int>{720, 1440, 2880}));
}

TEST_F(ReportEditorDialogs, TheButtonsFollowTheFieldAndSetIsTheDefaultWhileAPositionIsTyped) {
    UseUnits(units::kInches);
    TTabsDialog dialog(WithTabs({}), editor);
    // Reads the default flag of the control itself, which the dialog moves between OK and Set as
    // the field fills and empties.
    const auto isDefault = [](TDialog& d, int id) { return d.FindControl(id)->Has(res::kFlagDefault); };
    Play(dialog, [&](TDialog& d) {
        // Set and Clear depend on the field holding a position, Clear all on there being a stop.
        // With neither, OK is the default.
        EXPECT_FALSE(d.Item(Tab::Set).IsEnabled());
        EXPECT_FALSE(d.Item(Tab::Clear).IsEnabled());
        EXPECT_FALSE(d.Item(Tab::ClearAll).IsEnabled());
        EXPECT_TRUE(isDefault(d, kIdOk));
        d.UserSetText(Tab::Position, "3");
        EXPECT_TRUE(d.Item(Tab::Set).IsEnabled());
        EXPECT_TRUE(d.Item(Tab::Clear).IsEnabled());
        EXPECT_TRUE(isDefault(d, Tab::Set));
        EXPECT_FALSE(isDefault(d, kIdOk));
        // Setting empties the field, so Set is greyed and the default returns to OK, while the
        // first stop brings Clear all to life.
        d.UserClick(Tab::Set);
        EXPECT_TRUE(d.Item(Tab::ClearAll).IsEnabled());
        EXPECT_FALSE(d.Item(Tab::Set).IsEnabled());
        EXPECT_TRUE(isDefault(d, kIdOk));
        // Choosing the entry enables Set and Clear, Set the default.
        d.UserSelect(Tab::Position, 0);
        EXPECT_TRUE(d.Item(Tab::Clear).IsEnabled());
        EXPECT_TRUE(isDefault(d, Tab::Set));
        d.UserCancel();
    });
    EXPECT_EQ(dialog.Result(), kIdCancel);
}

TEST_F(ReportEditorDialogs, ClearTakesTheChosenOrTypedPositionAndClearAllEveryOne) {
    UseUnits(units::kCentimetres);
    // At 568 twips to the centimetre these are whole centimetres, so the entries read without
    // decimals.
    TTabsDialog dialog(WithTabs({568, 1136, 1704}), editor);
    Play(dialog, [](TDialog& d) {
        EXPECT_EQ(Entries(d), (std::vector<std::string>{"1 cm", "2 cm", "3 cm"}));
        // Index 1 counts from 0 and is "2 cm". Clear works on the field, which a choice fills just
        // as typing does; the next step types "3" and removes the stop at 1704 twips.
        d.UserSelect(Tab::Position, 1);
        d.UserClick(Tab::Clear);
        EXPECT_EQ(Entries(d), (std::vector<std::string>{"1 cm", "3 cm"}));
        d.UserSetText(Tab::Position, "3");
        d.UserClick(Tab::Clear);
        EXPECT_EQ(Entries(d), (std::vector<std::string>{"1 cm"}));
        d.UserSetText(Tab::Position, "5");  // no stop there: nothing goes
        d.UserClick(Tab::Clear);
        EXPECT_EQ(Entries(d), (std::vector<std::string>{"1 cm"}));
        d.UserClick(Tab::ClearAll);
        EXPECT_TRUE(Entries(d).empty());
        EXPECT_FALSE(d.Item(Tab::ClearAll).IsEnabled());
        d.UserOk();
    });
    // An empty list with the tab bit set means that the paragraphs shall have no stops. Without
    // the bit it would say nothing about them.
    EXPECT_TRUE(dialog.Format().tabs.empty());
    EXPECT_EQ(dialog.Format().mask, paramask::kTabStops);
}

TEST_F(ReportEditorDialogs, TheThirtyThirdStopIsRefusedAndItsTextCleared) {
    UseUnits(units::kPoints);
    // Fills the list to its limit of 32, from 200 to 6400 twips. The 5 pt and 7 pt typed below are
    // 100 and 140 twips, which match no stop, so they are refused for the count and not passed
    // over as duplicates.
    std::vector<int> full;
    for (int i = 1; i <= TTabStops::kMax; ++i) full.push_back(i * 200);  // every 10 pt
    TTabsDialog dialog(WithTabs(full), editor);
    Play(dialog, [](TDialog& d) {
        d.UserSetText(Tab::Position, "5 pt");
        d.UserClick(Tab::Set);
        EXPECT_EQ(d.Item(Tab::Position).GetText(), "");
        EXPECT_EQ(Entries(d).size(), 32u);
        // OK first sets a position still in the field. When that fails the dialog must not close,
        // or the typed stop would be lost without notice.
        d.UserSetText(Tab::Position, "7 pt");
        d.UserOk();
        EXPECT_FALSE(d.IsEnded()) << "OK's own Set failed";
    });
    const auto& shown = platform.boxes.Shown();
    // One box from Set and one from OK, so TakeMessage, which expects a single one, does not fit
    // here.
    ASSERT_EQ(shown.size(), 2u);
    for (const auto& box : shown) EXPECT_EQ(box.text, "There are too many tab stops set in this paragraph.");
    EXPECT_EQ(dialog.Stops().Positions(), full);
}

TEST_F(ReportEditorDialogs, APositionTypedAndOkIsSetWithoutPressingSet) {
    UseUnits(units::kInches);
    TTabsDialog dialog(WithTabs({}), editor);
    Play(dialog, [](TDialog& d) {
        // OK takes the pending text as Set would: 1.25 * 1440 = 1800 twips.
        d.UserSetText(Tab::Position, "1.25");
        d.UserOk();
    });
    ASSERT_EQ(dialog.Result(), kIdOk);
    EXPECT_EQ(dialog.Format().tabs, (std::vector<int>{1800}));

    // A position out of range keeps the dialog open with its message.
    TTabsDialog refused(WithTabs({}), editor);
    Play(refused, [](TDialog& d) {
        // A tab stop starts at 0, whereas an indent may go down to -22 inches, so -1 is refused
        // here but would be in range in the Paragraph dialog.
        d.UserSetText(Tab::Position, "-1");
        d.UserOk();
        EXPECT_FALSE(d.IsEnded());
        EXPECT_EQ(d.FocusedId(), Tab::Position);
    });
    EXPECT_EQ(TakeMessage(), "The measurement must be between 0" + kInch + " and 22" + kInch + ".");
}

TEST_F(ReportEditorDialogs, TabsOfParagraphsThatDifferStartEmpty) {
    UseUnits(units::kInches);
    TParaFormat mixed = WithTabs({720});
    // As with mixed indents, the bit decides: the 720 is still in the structure but is not listed,
    // since not all the paragraphs have it.
    mixed.mask &= ~paramask::kTabStops;
    TTabsDialog dialog(mixed, editor);
    Play(dialog, [](TDialog& d) { EXPECT_TRUE(Entries(d).empty()); });
}

// --- Date and Time -------------------------------------------------------------------

// A locale whose short and long dates and whose times overlap, answering for one moment.
class FixedLocale : public plat::LocaleFormats {
public:
    // The counter and the list of moments are mutable because the overridden methods are const but
    // still have to record their calls.
    std::time_t Now() const override {
        ++nowAsked;
        return 1800000000;
    }
    plat::DateTimeTexts Format(std::time_t moment) const override {
        formatted.push_back(moment);
        // Seven texts, five of them distinct: "15/01/27" is twice among the short dates, and
        // "15.01.2027" is both a short and a long one.
        return {{"15/01/27", "15.01.2027", "15/01/27"}, {"15.01.2027", "Friday, 15 January 2027"}, {"08:00", "8:00"}};
    }
    mutable int nowAsked = 0;
    mutable std::vector<std::time_t> formatted;
};

TEST_F(ReportEditorDialogs, DateAndTimeListsEachTextOnceInTheLocalesOrder) {
    FixedLocale locale;
    // The service is replaced for as long as this object lives. Declared after the locale, it is
    // destroyed before it, so the replacement never outlasts the object it points to.
    plat::ScopedService<plat::LocaleFormats> scope(locale);
    TDateTimeDialog dialog;
    Play(dialog, [](TDialog& d) {
        std::vector<std::string> entries;
        TListBox(d, dlg::DateTime::Formats).ReadAll(entries);
        EXPECT_EQ(entries, (std::vector<std::string>{"15/01/27", "15.01.2027", "Friday, 15 January 2027", "08:00",
                                                     "8:00"}));
        // The selection counts from 1, so the first entry is already chosen and OK without a click
        // returns it.
        EXPECT_EQ(TListBox(d, dlg::DateTime::Formats).GetCurSel(), 1);
        d.UserOk();
    });
    // The clock is read once and formatted once, so the dates and times listed belong to the same
    // moment. These counts have to be checked before the second dialog opens, as it uses the same
    // locale.
    EXPECT_EQ(locale.nowAsked, 1);
    EXPECT_EQ(locale.formatted, (std::vector<std::time_t>{1800000000}));
    EXPECT_EQ(dialog.Chosen(), "15/01/27");

    TDateTimeDialog clicked;
    Play(clicked, [](TDialog& d) {
        // Index 2 counts from 0 and is the long date. The double click ends the dialog as OK does,
        // with no separate press.
        d.UserSelect(dlg::DateTime::Formats, 2);
        d.UserDoubleClick(dlg::DateTime::Formats);
    });
    EXPECT_EQ(clicked.Result(), kIdOk);
    EXPECT_EQ(clicked.Chosen(), "Friday, 15 January 2027");
}

// No fixed locale is installed: the outcome checked is empty whatever texts the list holds.
TEST_F(ReportEditorDialogs, CancelHandsBackNothing) {
    TDateTimeDialog dialog;
    Play(dialog, [](TDialog& d) { d.UserCancel(); });
    EXPECT_EQ(dialog.Result(), kIdCancel);
    EXPECT_EQ(dialog.Chosen(), "");
}

}  // namespace
}  // namespace bw
