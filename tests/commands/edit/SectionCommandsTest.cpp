// The section library commands on a real model document, their dialogs played by
// control id: what each writes into the library and its file, the refusals with their
// exact messages, and that only Delete Section, which asks first, leaves an undo step.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "controls/ColourPicker.h"
#include "controls/ListControls.h"
#include "core/numbers/NumberFormat.h"
#include "commands/select/SelectCommands.h"
#include "dialogs/sections/SectionColorDialog.h"
#include "commands/edit/SectionCommands.h"
#include "graphics/BuiltInSymbols.h"
#include "graphics/SymbolList.h"
#include "model/records/ModelSelection.h"
#include "resources/CommandIds.h"
#include "resources/dialogs/DialogIds.h"
#include "sections/SectionLibrary.h"
#include "sections/SectionLibraryStartup.h"
#include "document/ModelDocument.h"
#include "tests/dialogs/DialogsFixture.h"
#include "tests/support/EditingTest.h"
#include "views/SelectCommands.h"

namespace bw {
namespace {

// The format the dialogs under test are given.
constexpr TNumericsFormat kNumbers{};

using plat::Answer;

// The shape buttons have consecutive ids from Shape1, numbered from one: button n is Shape1 + n -
// 1. A shape constant serves directly as its button's number.
constexpr int kRoundBarButton = kShapeRoundBar;
// The button a new section starts on when no shape has been chosen.
constexpr int kNoShapeButton = 13;

// Keeps one mask per notification, so the length of the list tells how often the document reported
// a change and each entry tells what changed.
struct TNotifications : TDocumentListener {
    void DocumentChanged(const TDocumentChange& change) override { kinds.push_back(change.kinds); }
    std::vector<uint32_t> kinds;
};

// A document, its section library and the commands, with the library's file in a temporary folder.
// Groups made by the helpers exist in memory alone until a command writes the library, and the
// tests use that difference to see whether a command saved.
class SectionCommands : public test::EditingTest<test::DialogsTest> {
protected:
    TModelDocument& EditedDocument() override { return document; }
    SectionCommands() {
        RegisterSectionSymbols(symbols);
        // A library file of no groups, which the commands write back over.
        library().file.SetPath(dir.File("SectionsLibrary.slb"));
        // The file starts with a group count of zero, which LibraryOnFile does not accept as
        // written.
        EXPECT_TRUE(library().Write(library().file));
        document.Subscribe(heard);
    }
    // The listener is declared after the document and so is destroyed before it. It must leave the
    // document's list here, while both still exist.
    ~SectionCommands() override { document.Unsubscribe(heard); }

    TSectionLibrary& library() { return document.Sections(); }
    // A group of the 29 standard fields in SI with sections of the given names.
    int AddGroup(const std::string& name, std::vector<std::string> sections, bool locked = false) {
        int g = 0;
        EXPECT_TRUE(library().NewGroup(g));
        TSectionGroup& group = library().GetGroup(g);
        group.name = name;
        group.locked = locked ? 1 : 0;
        for (const std::string& s : sections) {
            // The new section goes to the end of the group, so the current count is its number and
            // the name lands on the section just added.
            AddSectionToGroup(library(), g);
            group.Section(group.SectionCount()).name = s;
        }
        // Building the group is no change a test should see. With the flag cleared, a flag or file
        // found later comes from the command.
        library().modified = 0;
        return g;
    }
    // The Select Section dialog's script that picks section s of group g and confirms.
    static THeadlessDialogHosts::Script Pick(int g, int s) {
        // Group and section are captured by value because the script runs after Pick has returned.
        // The group is chosen first, as the section list belongs to it, and both numbers drop by
        // one for the zero-based UserSelect.
        return [g, s](TDialog& select) {
            select.UserSelect(dlg::SelectSection::Groups, g - 1);
            select.UserSelect(dlg::SelectSection::Sections, s - 1);
            select.UserOk();
        };
    }
    // The script has to be waiting before the command runs, since the dialog opens and closes
    // inside Run. Leaving it out suits commands that refuse before showing a dialog.
    bool Run(int command, THeadlessDialogHosts::Script script = {}) {
        if (script) hosts.QueueScript(std::move(script));
        return commands.Run(command);
    }
    // The library's groups are on file: it was written since the test began.
    bool LibraryOnFile() {
        std::ifstream in(dir.File("SectionsLibrary.slb"), std::ios::binary);
        const std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The group count is read from bytes 2 and 3 with the high byte first: 0x00 0x02 gives 2.
        // A missing or shorter file gives -1.
        const int groups = b.size() >= 4 ? (uint8_t(b[2]) << 8) | uint8_t(b[3]) : -1;
        // The zero test rules out the empty file of the fixture. Beyond that just the counts are
        // compared, not the groups' contents.
        return groups > 0 && groups == library().GroupCount();
    }
    // Needs at least one box to have been shown, as it takes the last of the list.
    const plat::MessageRequest& LastBox() const { return platform.boxes.Shown().back(); }

    test::TempDir dir;
    TModelDocument document;
    TSymbolList symbols;
    TSectionCommands commands{document, symbols};
    TNotifications heard;
};

// Every value of the group's fields typed as `text`, then the changes.
void TypeValues(TDialog& d, const std::string& text,
                std::vector<std::pair<int, std::string>> changes = {}) {
    // The cast holds for the New Section dialog alone, so a script of another dialog must not call
    // this.
    TSectionFieldTable& fields = static_cast<TNewSectionDialog&>(d).Fields();
    // Rows are numbered like the properties. Column 2 holds the typed value, between the name in
    // column 1 and the unit in column 3.
    for (int row = 1; row <= fields.RowCount(); ++row) ASSERT_TRUE(fields.SetCellText(row, 2, text));
    // The changes come after the common text so that they replace it in their rows.
    for (const auto& [property, value] : changes) ASSERT_TRUE(fields.SetCellText(property, 2, value));
}

TEST_F(SectionCommands, AddSectionNeedsAGroupThatIsNotLocked) {
    // No script is queued, as both refusals come before the dialog would open. The second differs
    // from the first: groups exist, but none can take a section.
    EXPECT_FALSE(Run(cmd::AddSection));
    EXPECT_EQ(Messages().back(), "There are no groups of sections available");
    AddGroup("Locked", {"L1"}, true);
    EXPECT_FALSE(Run(cmd::AddSection));
    EXPECT_EQ(Messages().back(), "There are no unlocked groups available");
    EXPECT_EQ(LastBox().icon, plat::Icon::Exclamation);
    EXPECT_FALSE(LibraryOnFile());
}

TEST_F(SectionCommands, NewSectionOffersOnlyUnlockedGroupsAndStoresTheTypedSection) {
    AddGroup("Locked", {"L1"}, true);
    const int g = AddGroup("UB", {"310UB40"});
    ASSERT_TRUE(Run(cmd::AddSection, [&](TDialog& d) {
        using namespace dlg::NewSection;
        TListBox groups(d, Groups);
        ASSERT_EQ(groups.GetCount(), 1);
        EXPECT_EQ(groups.GetText(1), "UB");
        EXPECT_EQ(groups.GetCurSel(), 1);
        EXPECT_EQ(d.Item(Name).GetText(), "New Section");
        EXPECT_EQ(d.Item(Shape1 + kNoShapeButton - 1).GetCheck(), 1);
        TSectionFieldTable& fields = static_cast<TNewSectionDialog&>(d).Fields();
        ASSERT_EQ(fields.RowCount(), kStandardPropertyCount);
        EXPECT_EQ(fields.CellText(kPropA, 1), "A");
        EXPECT_EQ(fields.CellText(kPropA, 3), library().GetGroup(g).Field(kPropA).unit);
        // A value of 1 in every other field keeps the dialog's checks quiet, so the test sees a
        // plain successful add.
        TypeValues(d, "1", {{kPropD, "2*3"}});
        d.UserSetText(Name, "Own");
        d.UserClick(Shape1 + kShapeTee - 1);
        d.UserOk();
    }));
    EXPECT_TRUE(Messages().empty());
    ASSERT_EQ(library().GetGroup(g).SectionCount(), 2);
    const TSection& added = library().GetGroup(g).Section(2);
    EXPECT_EQ(added.name, "Own");
    EXPECT_EQ(added.shape, kShapeTee);
    EXPECT_EQ(added.GetField(kPropD), 6.0) << "an expression is stored as its value";
    EXPECT_TRUE(LibraryOnFile());
    // The flag is clear and the file is current: the command saves at once and leaves nothing for
    // a later save.
    EXPECT_EQ(library().modified, 0) << "written";
    EXPECT_EQ(document.UndoStack().PendingDescription(), "") << "no undo step";
}

TEST_F(SectionCommands, NewSectionRefusesWhatCannotBeASection) {
    const int g = AddGroup("UB", {"310UB40"});
    // Each case spoils one input of an otherwise acceptable section. The name of 32 characters is
    // one past the limit of 31. A zero or negative property is refused with the stop icon, the
    // others with the exclamation.
    struct Case {
        std::string name;
        std::vector<std::pair<int, std::string>> values;
        std::string message;
        plat::Icon icon;
    } cases[] = {
        {"", {}, "That is not a valid section name", plat::Icon::Exclamation},
        {std::string(32, 'N'), {}, "The section name must have 31 or less characters", plat::Icon::Exclamation},
        {"Own", {{kPropIx, "1+"}}, "The field values do not make sense", plat::Icon::Exclamation},
        {"Own", {{kPropA, "0"}}, "The value of 'A' must be greater than zero", plat::Icon::Stop},
        {"Own", {{kPropG, "-5"}}, "The value of 'G' must be greater than zero", plat::Icon::Stop},
    };
    for (const Case& c : cases) {
        // Emptying the list for each case makes the count of one below mean one message for this
        // input.
        platform.boxes.Clear();
        EXPECT_FALSE(Run(cmd::AddSection, [&](TDialog& d) {
            TypeValues(d, "1", c.values);
            d.UserSetText(dlg::NewSection::Name, c.name);
            d.UserOk();
            EXPECT_FALSE(d.IsEnded()) << "the dialog stays open with what was typed";
            // A refusal leaves the dialog open, so the script has to end it, and the cancelled
            // dialog makes Run return false.
            d.UserCancel();
        }));
        ASSERT_EQ(Messages().size(), 1u) << c.message;
        EXPECT_EQ(Messages()[0], c.message);
        EXPECT_EQ(LastBox().icon, c.icon) << c.message;
        EXPECT_EQ(library().GetGroup(g).SectionCount(), 1);
    }
    EXPECT_FALSE(LibraryOnFile());
}

// A group held in metres takes a rolled section's properties as they are: a 310UB40.4 has
// J = 157000 mm^4 = 1.57e-7 m^4, which is no zero; what is practically zero in any unit is still refused.
TEST_F(SectionCommands, SmallValuesInMetresAreNotTakenForZero) {
    const int g = AddGroup("Own", {});
    TSectionGroup& group = library().GetGroup(g);
    // With a factor of 1 the typed numbers are the SI values themselves, so the small J reaches
    // the check unscaled.
    for (int f = 1; f <= group.FieldCount(); ++f) group.Field(f).factor = 1.0f;  // held in SI
    const std::vector<std::pair<int, std::string>> ub = {
        {kPropMass, "40.4"}, {kPropA, "5.21e-3"}, {kPropIx, "8.64e-5"}, {kPropIy, "7.65e-6"},
        {kPropJ, "1.57e-7"}, {kPropE, "2e11"},    {kPropG, "8e10"},     {kPropD, "0.304"},
        {kPropB, "0.165"},   {kPropTf, "0.0102"}, {kPropTw, "0.0061"},  {kPropZxt, "5.69e-4"},
        {kPropZxb, "5.69e-4"}, {kPropZyl, "9.27e-5"}, {kPropZyr, "9.27e-5"}, {kPropAsx, "3.37e-3"},
        {kPropAsy, "1.85e-3"}};
    EXPECT_TRUE(Run(cmd::AddSection, [&](TDialog& d) {
        // Fields missing from the list keep the value 1, which passes the checks.
        TypeValues(d, "1", ub);
        d.UserSetText(dlg::NewSection::Name, "310UB40.4");
        d.UserOk();
    }));
    EXPECT_TRUE(Messages().empty());
    ASSERT_EQ(group.SectionCount(), 1);
    // Compared as floats, the precision in which the value is held.
    EXPECT_FLOAT_EQ(group.Section(1).GetField(kPropJ), 1.57e-7f);

    // Values that are nothing in any unit, in metres and in millimetres.
    struct Case {
        float factor;  // of the J field
        std::string j;
    } cases[] = {{1.0f, "1e-20"}, {1e-12f, "1e-7"}};
    // The limit applies to the value in SI. In the second case 1e-7 is typed in a field of factor
    // 1e-12, which makes 1e-19, and it is refused, although 1.57e-7 with factor 1 was accepted
    // above.
    for (const Case& c : cases) {
        platform.boxes.Clear();
        group.Field(kPropJ).factor = c.factor;
        EXPECT_FALSE(Run(cmd::AddSection, [&](TDialog& d) {
            TypeValues(d, "1", {{kPropJ, c.j}});
            d.UserSetText(dlg::NewSection::Name, "Nothing");
            d.UserOk();
            // Cancel follows because the refusal keeps the dialog open.
            d.UserCancel();
        }));
        EXPECT_EQ(Messages(), std::vector<std::string>{"The value of 'J' must be greater than zero"}) << c.j;
    }
    EXPECT_EQ(group.SectionCount(), 1);
}

TEST_F(SectionCommands, ValuesThatLookWrongAreStoredOnlyWhenTheUserSaysSo) {
    const int g = AddGroup("UB", {"310UB40"});
    const std::string massQuestion = "The value of 'Mass' should be greater than zero. Add section anyway?";
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        platform.boxes.Clear();
        // The answer is queued first, since the question appears inside UserOk.
        platform.boxes.QueueAnswer(answer);
        // The result of Run is not asserted here because it depends on the answer. The script
        // checks instead whether the dialog ended.
        Run(cmd::AddSection, [&](TDialog& d) {
            TypeValues(d, "1", {{kPropMass, "0"}});
            d.UserOk();
            EXPECT_EQ(d.IsEnded(), answer == Answer::Yes);
            if (!d.IsEnded()) d.UserCancel();
        });
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_EQ(Messages()[0], massQuestion);
        EXPECT_EQ(LastBox().buttons, plat::Buttons::YesNo);
        EXPECT_EQ(LastBox().icon, plat::Icon::Exclamation);
    }
    // One section from the set-up and one from the Yes: the round answered No added nothing.
    ASSERT_EQ(library().GetGroup(g).SectionCount(), 2);
    EXPECT_EQ(library().GetGroup(g).Section(2).GetField(kPropMass), 0.0);

    // A shear area of nothing asks its own question.
    platform.boxes.Clear();
    // This part looks at the wording of the question and does not check whether the section is
    // stored.
    Run(cmd::AddSection, [&](TDialog& d) {
        TypeValues(d, "1", {{kPropAsx, "0"}});
        d.UserSetText(dlg::NewSection::Name, "Sheared");
        d.UserOk();
        d.UserCancel();
    });
    EXPECT_EQ(Messages(), std::vector<std::string>{"The shear area 'Asx' has not been specified. Add section anyway?"});
}

TEST_F(SectionCommands, SolidBarsNeedNoFlangeOrWeb) {
    AddGroup("Bars", {});
    const std::string tf = "The value of 'tf' should be greater than zero. Add section anyway?";
    const std::string tw = "The value of 'tw' should be greater than zero. Add section anyway?";
    struct Case {
        int button;
        std::vector<std::string> asked;
    } cases[] = {{kRoundBarButton, {}}, {kShapeFlatBar, {}}, {kNoShapeButton, {tf, tw}}, {kShapeISection, {tf, tw}}};
    for (const Case& c : cases) {
        platform.boxes.Clear();
        // Two answers are enough for the most a case asks, one for tf and one for tw.
        platform.boxes.QueueAnswer(Answer::Yes);
        platform.boxes.QueueAnswer(Answer::Yes);
        EXPECT_TRUE(Run(cmd::AddSection, [&](TDialog& d) {
            TypeValues(d, "1", {{kPropTf, "0"}, {kPropTw, "0"}});
            // A separate name for each button keeps the question about replacing a section out of
            // the expected messages.
            d.UserSetText(dlg::NewSection::Name, "Bar" + std::to_string(c.button));
            d.UserClick(dlg::NewSection::Shape1 + c.button - 1);
            d.UserOk();
        }));
        EXPECT_EQ(Messages(), c.asked) << "button " << c.button;
    }
}

TEST_F(SectionCommands, ANameTakenInTheGroupIsReplacedOnlyAfterAsking) {
    // The second name is what the dialog proposes for a new section, so pressing OK without typing
    // a name meets it. The third differs in case alone and must not be taken for the same.
    const int g = AddGroup("UB", {"310UB40", "New Section", "new section"});
    // A colour is set so that a replacement which reset it would show.
    library().GetGroup(g).Section(2).colour = {0x1200, 0x3400, 0x5600, 0};
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        platform.boxes.Clear();
        platform.boxes.QueueAnswer(answer);
        Run(cmd::AddSection, [&](TDialog& d) {
            TypeValues(d, "7");
            d.UserClick(dlg::NewSection::Shape1 + kShapeChannel - 1);
            d.UserOk();
            EXPECT_EQ(d.IsEnded(), answer == Answer::Yes);
            // After No the dialog is still open for another name and has to be closed by the
            // script.
            if (!d.IsEnded()) d.UserCancel();
        });
        EXPECT_EQ(Messages(), std::vector<std::string>{"Replace existing 'New Section'?"});
        EXPECT_EQ(LastBox().buttons, plat::Buttons::YesNo);
        EXPECT_EQ(LastBox().icon, plat::Icon::None);
    }
    ASSERT_EQ(library().GetGroup(g).SectionCount(), 3) << "names differing in case are other sections";
    const TSection& replaced = library().GetGroup(g).Section(2);
    EXPECT_EQ(replaced.shape, kShapeChannel);
    // The section is overwritten in its place, number 2, so references to it by number stay valid.
    EXPECT_EQ(replaced.GetField(kPropA), 7.0);
    EXPECT_EQ(replaced.colour, (TColour{0x1200, 0x3400, 0x5600, 0})) << "the colour stays";
    // The near namesake still has the zero area it was created with.
    EXPECT_EQ(library().GetGroup(g).Section(3).GetField(kPropA), 0.0);
}

TEST_F(SectionCommands, ReplacingASectionThroughAddDropsTheResultsOfItsMembers) {
    const int g = AddGroup("UB", {"New Section"});
    TFrameModel& model = document.Model();
    model.AddJoint({0, 0, 0});
    model.AddJoint({0, 3, 0});
    model.AddMember(1, 2);
    // Member 1 uses the section that is about to be replaced, so its stiffness changes without any
    // edit of the member itself.
    model.Members.At(1).Section = {g, 1};
    // Notifications from building the model are dropped, which lets the count below stand for the
    // command alone.
    heard.kinds.clear();
    ModelBuilt();
    platform.boxes.QueueAnswer(Answer::Yes);
    ASSERT_TRUE(Run(cmd::AddSection, [&](TDialog& d) {
        TypeValues(d, "2");
        d.UserOk();
    }));
    // A single notification that carries the attributes change. The library edit itself leaves no
    // undo step, even though a member depends on it.
    ASSERT_EQ(heard.kinds.size(), 1u);
    EXPECT_TRUE(heard.kinds[0] & Change::Attributes);
    EXPECT_EQ(document.UndoStack().PendingDescription(), "");
}

TEST_F(SectionCommands, EditSectionChangesTheChosenSection) {
    const int g = AddGroup("UB", {"310UB40", "360UB45"});
    library().GetGroup(g).Section(2).SetField(kPropA, 5.7e-3);
    // The kind is set on the group and not on the section, so the dialog has to fall back on the
    // group's when it chooses the button.
    library().GetGroup(g).shape = kShapeISection;
    ASSERT_TRUE(Run(cmd::EditSection, [&](TDialog& select) {
        EXPECT_EQ(select.Item(kIdOk).GetText(), "Edit");
        select.UserSelect(dlg::SelectSection::Sections, 1);
        select.UserOk();
        // The edit dialog opens after the selection dialog has ended, so its script is queued from
        // inside the first one.
        hosts.QueueScript([&](TDialog& d) {
            using namespace dlg::EditSection;
            EXPECT_EQ(d.Item(Name).GetText(), "360UB45");
            EXPECT_EQ(d.Item(Shape1 + kShapeISection - 1).GetCheck(), 1) << "the group's kind";
            TSectionFieldTable& fields = static_cast<TEditSectionDialog&>(d).Fields();
            // The expected text is formatted from the float, as the field is stored in that
            // precision and a double could format differently.
            EXPECT_EQ(fields.CellText(kPropA, 2), FormatReal(5.7e-3f, kNumbers));
            ASSERT_TRUE(fields.SetCellText(kPropA, 2, "0"));  // no value checks here
            // 34 characters are typed. A new section with such a name would be refused, whereas
            // here the first 31 are kept and the rest dropped.
            d.UserSetText(Name, std::string(31, 'a') + "bcd");
            d.UserOk();
        });
    }));
    const TSection& edited = library().GetGroup(g).Section(2);
    EXPECT_EQ(edited.name, std::string(31, 'a')) << "cut to 31 characters";
    EXPECT_EQ(edited.GetField(kPropA), 0.0);
    // The button taken from the group is written to the section on OK, although the user did not
    // touch it.
    EXPECT_EQ(edited.shape, kShapeISection) << "the group's kind becomes its own";
    EXPECT_TRUE(LibraryOnFile());
}

TEST_F(SectionCommands, EditSectionRefusals) {
    EXPECT_FALSE(Run(cmd::EditSection));
    EXPECT_EQ(Messages().back(), "There are no groups of sections available");

    AddGroup("Locked", {"L1"}, true);
    // A locked group can still be chosen and its section opened, unlike in Add Section. Only the
    // OK of the second dialog is barred.
    EXPECT_FALSE(Run(cmd::EditSection, [&](TDialog& select) {
        select.UserOk();
        hosts.QueueScript([&](TDialog& d) {
            EXPECT_FALSE(d.Item(kIdOk).IsEnabled()) << "a locked group is not edited";
            // Pressing the disabled button must do nothing, so the dialog is still there for
            // Cancel.
            d.UserOk();
            EXPECT_FALSE(d.IsEnded());
            d.UserCancel();
        });
    }));

    const int open = AddGroup("UB", {"310UB40"});
    struct Typed {
        std::string name, value, message;
    } typed[] = {{"", "1", "That is not a valid section name"}, {"X", "1/", "The field values do not make sense"}};
    for (const Typed& c : typed) {
        platform.boxes.Clear();
        EXPECT_FALSE(Run(cmd::EditSection, [&](TDialog& select) {
            // The locked group stands first in this list, so the open one has to be picked
            // explicitly.
            select.UserSelect(dlg::SelectSection::Groups, open - 1);
            select.UserSelect(dlg::SelectSection::Sections, 0);
            select.UserOk();
            hosts.QueueScript([&](TDialog& d) {
                // A broken expression is accepted by the cell as text and is refused on OK, when
                // the values are worked out.
                ASSERT_TRUE(static_cast<TEditSectionDialog&>(d).Fields().SetCellText(kPropJ, 2, c.value));
                d.UserSetText(dlg::EditSection::Name, c.name);
                d.UserOk();
                EXPECT_FALSE(d.IsEnded());
                d.UserCancel();
            });
        }));
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
        // After a refusal the section keeps its old name, including in the second case, where the
        // typed name was itself valid.
        EXPECT_EQ(library().GetGroup(open).Section(1).name, "310UB40");
    }
    EXPECT_FALSE(LibraryOnFile());
}

TEST_F(SectionCommands, DeleteSectionRenumbersTheSectionsBehindItAndTheirMembers) {
    // With another group in front, the dialog opens on the wrong one and the test has to switch,
    // which shows how the section choice behaves after that.
    AddGroup("Other", {"O1"});
    const int g = AddGroup("UB", {"A", "B", "C"});
    TFrameModel& model = document.Model();
    for (int j = 0; j < 4; ++j) model.AddJoint({double(j), 0, 0});
    for (int m = 1; m <= 3; ++m) {
        model.AddMember(m, m + 1);
        // Member m uses section m, so each member shows what happens to one section: before the
        // deleted one, the deleted one itself and behind it.
        model.Members.At(m).Section = {g, m};
    }
    heard.kinds.clear();
    ModelBuilt();
    platform.boxes.QueueAnswer(Answer::Yes);
    ASSERT_TRUE(Run(cmd::DeleteSection, [&](TDialog& select) {
        EXPECT_EQ(select.Item(kIdOk).GetText(), "Delete");
        EXPECT_EQ(TListBox(select, dlg::SelectSection::Groups).GetCurSel(), 1) << "opens on group 1";
        select.UserSelect(dlg::SelectSection::Groups, g - 1);
        EXPECT_FALSE(select.Item(kIdOk).IsEnabled()) << "no section picked yet";
        // Index 1 counted from zero is the second section, B.
        select.UserSelect(dlg::SelectSection::Sections, 1);
        select.UserOk();
    }));
    const TSectionGroup& group = library().GetGroup(g);
    ASSERT_EQ(group.SectionCount(), 2);
    EXPECT_EQ(group.Section(1).name, "A");
    EXPECT_EQ(group.Section(2).name, "C");
    // A section stores its own number, which has to move down along with its place.
    EXPECT_EQ(group.Section(2).number, 2);
    // Section 0 stands for none. Leaving 2 here would silently hand the member section C, which
    // has moved into that place.
    EXPECT_EQ(model.Members.At(2).Section.section, 0) << "its section is gone";
    // This member used section 3 and still has the same section C, now under number 2.
    EXPECT_EQ(model.Members.At(3).Section.section, 2);
    EXPECT_EQ(model.Members.At(1).Section.section, 1);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Delete the section 'B'? One member uses it and will have no section."});
    // All renumbering is reported in one notification.
    ASSERT_EQ(heard.kinds.size(), 1u);
    EXPECT_TRUE(heard.kinds[0] & Change::Attributes);
    EXPECT_EQ(document.UndoStack().PendingDescription(), "Delete Section");
    EXPECT_TRUE(LibraryOnFile());
}

// The question names the section and how many members use it; No leaves everything.
TEST_F(SectionCommands, DeleteSectionAsksFirst) {
    const int g = AddGroup("UB", {"A", "B"});
    TFrameModel& model = document.Model();
    for (int j = 0; j < 4; ++j) model.AddJoint({double(j), 0, 0});
    for (int m = 1; m <= 3; ++m) model.AddMember(m, m + 1);
    // Members 1 and 3 share section A and member 2 has none, so the question must count 2 and use
    // the plural wording.
    model.Members.At(1).Section = {g, 1};
    model.Members.At(3).Section = {g, 1};
    ModelBuilt();
    platform.boxes.QueueAnswer(Answer::No);
    EXPECT_FALSE(Run(cmd::DeleteSection, Pick(g, 1)));
    EXPECT_EQ(LastBox().text, "Delete the section 'A'? 2 members use it and will have no section.");
    EXPECT_EQ(LastBox().buttons, plat::Buttons::YesNo);
    EXPECT_EQ(LastBox().defaultButton, 2) << "No, unless the user says otherwise";
    EXPECT_EQ(library().GetGroup(g).SectionCount(), 2);
    EXPECT_EQ(model.Members.At(3).Section.section, 1);
    EXPECT_FALSE(document.UndoStack().Pending());
    // After No there is no notification at all, in line with the unchanged library and the missing
    // undo step.
    EXPECT_TRUE(heard.kinds.empty());
    platform.boxes.QueueAnswer(Answer::Yes);
    // B is unused, which gives the third wording, but the question is still asked.
    EXPECT_TRUE(Run(cmd::DeleteSection, Pick(g, 2)));
    EXPECT_EQ(LastBox().text, "Delete the section 'B'? No member uses it.");
    EXPECT_EQ(library().GetGroup(g).SectionCount(), 1);
}

// Undo puts the model's own sections back with the members that used them; a deletion
// from another group, whose file is already written, is followed by every state Undo holds.
TEST_F(SectionCommands, UndoPastADeletionKeepsTheMembersSections) {
    const int other = AddGroup("UB", {"A", "B"});
    ASSERT_TRUE(AddFrameGroup(library()));
    // The group just added is the last, so the count is its number.
    const int own = library().GroupCount();
    for (const char* name : {"F1", "F2", "F3"}) {
        AddSectionToGroup(library(), own);
        library().GetGroup(own).Section(library().GetGroup(own).SectionCount()).name = name;
    }
    TFrameModel& model = document.Model();
    for (int j = 0; j < 5; ++j) model.AddJoint({double(j), 0, 0});
    for (int m = 1; m <= 4; ++m) model.AddMember(m, m + 1);
    ModelBuilt();
    // Three members use the model's own group and the fourth the other one. Both kinds of group
    // can then be followed through the same undo steps.
    const SectionRef before[] = {{own, 1}, {own, 2}, {own, 3}, {other, 2}};
    auto assign = [&] {
        for (int m = 1; m <= 4; ++m) model.Members.At(m).Section = before[m - 1];
    };
    {
        // The block ends the step before the deletion starts, which makes the assignment and the
        // deletion two separate steps to undo.
        TModelDocument::TEditStep step(document, texts::General::EditMember);
        assign();
        document.MarkChanged(Change::Attributes);
    }
    platform.boxes.QueueAnswer(Answer::Yes);
    ASSERT_TRUE(Run(cmd::DeleteSection, Pick(own, 2)));
    // F3 moved from number 3 to 2 when F2 went, and member 3 moved with it.
    EXPECT_EQ(model.Members.At(3).Section.section, 2);
    ASSERT_TRUE(document.UndoEdit());
    ASSERT_EQ(library().GetGroup(own).SectionCount(), 3);
    EXPECT_EQ(library().GetGroup(own).Section(2).name, "F2");
    // Undo has to restore the sections and the references together: old references with the
    // shortened group would point at the wrong section or past the end.
    for (int m = 1; m <= 4; ++m) {
        EXPECT_EQ(model.Members.At(m).Section.group, before[m - 1].group) << m;
        EXPECT_EQ(model.Members.At(m).Section.section, before[m - 1].section) << m;
    }
    ASSERT_TRUE(document.RedoEdit());
    EXPECT_EQ(library().GetGroup(own).SectionCount(), 2);
    EXPECT_EQ(model.Members.At(3).Section.section, 2);

    platform.boxes.QueueAnswer(Answer::Yes);
    ASSERT_TRUE(Run(cmd::DeleteSection, Pick(other, 1)));
    // Deleting A turned B from section 2 into section 1 of the other group, and member 4 followed.
    EXPECT_EQ(model.Members.At(4).Section.section, 1);
    // Back past the member edit and the deletions: no member names a section that is not
    // the one it had.
    while (document.UndoEdit()) {
        const SectionRef s = model.Members.At(4).Section;
        // Zero is allowed for the states before the assignment. A saved state that still held
        // number 2 would point past the group's one remaining section.
        EXPECT_TRUE(s.section == 0 || library().GetGroup(s.group).Section(s.section).name == "B") << s.section;
    }
}

TEST_F(SectionCommands, DeleteSectionRefusals) {
    EXPECT_FALSE(Run(cmd::DeleteSection));
    EXPECT_EQ(Messages().back(), "There are no groups of sections available");
    AddGroup("Locked", {"L1"}, true);
    // The locked group can be picked here and the refusal comes after OK, as a message, where Edit
    // Section disables its button.
    EXPECT_FALSE(Run(cmd::DeleteSection, [](TDialog& select) { select.UserOk(); }));
    EXPECT_EQ(Messages().back(), "That group of sections is locked");
    EXPECT_EQ(library().GetGroup(1).SectionCount(), 1);
    // Cancel also makes the command return false, with nothing deleted.
    EXPECT_FALSE(Run(cmd::DeleteSection, [](TDialog& select) { select.UserCancel(); }));
    EXPECT_EQ(library().GetGroup(1).SectionCount(), 1);
    EXPECT_FALSE(LibraryOnFile());
    EXPECT_TRUE(heard.kinds.empty());
}

TEST_F(SectionCommands, SectionColorsWritesTheFileOnlyOnOk) {
    EXPECT_FALSE(Run(cmd::SectionColors));
    EXPECT_TRUE(Messages().empty()) << "no groups: nothing to say";

    const int g = AddGroup("UB", {"310UB40", "360UB45"});
    THeadlessColourDialog system;
    // Puts the scripted colour dialog in the place of the system's one while the test runs.
    plat::ScopedService<TSystemColourDialog> systemScope(system);
    const TColour red{0xFF00, 0, 0, 0};
    system.answers.push_back(red);
    EXPECT_FALSE(Run(cmd::SectionColors, [&](TDialog& d) {
        using namespace dlg::SectionColor;
        const auto& box = static_cast<TSectionColorDialog&>(d).Box();
        EXPECT_EQ(TListBox(d, Groups).GetCurSel(), 1);
        d.UserClick(Box);
        // The click opened no colour dialog, so the queued red is still there for the click that
        // follows the selection.
        EXPECT_TRUE(system.openedOn.empty()) << "no section selected";
        d.UserSelect(Sections, 1);
        d.UserClick(Box);
        EXPECT_EQ(box.colour, red);
        d.UserCancel();
    }));
    // The colour goes into the library as soon as it is picked, so Cancel does not take it back.
    // It just skips the write, and the modified flag stays clear.
    EXPECT_EQ(library().GetGroup(g).Section(2).colour, red) << "picked colours stay in memory";
    EXPECT_EQ(library().modified, 0);
    EXPECT_FALSE(LibraryOnFile());

    ASSERT_TRUE(Run(cmd::SectionColors, [](TDialog& d) { d.UserOk(); }));
    EXPECT_TRUE(LibraryOnFile()) << "OK writes, even with no colour changed";
    // Colours are saved with the library and, like adding and editing, leave no undo step.
    EXPECT_EQ(document.UndoStack().PendingDescription(), "");
}

TEST_F(SectionCommands, SelectSectionsMarksTheMembersOfTheChosenSection) {
    const int g = AddGroup("UB", {"A", "B"});
    TFrameModel& model = document.Model();
    for (int j = 0; j < 4; ++j) model.AddJoint({double(j), 0, 0});
    for (int m = 1; m <= 3; ++m) model.AddMember(m, m + 1);
    // Members 1 and 3 share section 2, while member 2 has another section and must stay out.
    model.Members.At(1).Section = {g, 2};
    model.Members.At(3).Section = {g, 2};
    model.Members.At(2).Section = {g, 1};
    constexpr int kSet = 1;
    // Member 3 is selected beforehand because the dialog takes its first choice from the set. The
    // script then needs no selection of its own.
    TSelectionEdit(model).AddMemberToSet(3, kSet);
    ModelBuilt();
    EXPECT_TRUE(SelectRuleHasInput(kSelectSection));
    hosts.QueueScript([](TDialog& d) {
        EXPECT_EQ(d.Item(kIdOk).GetText(), "OK");
        EXPECT_EQ(TListBox(d, dlg::SelectSection::Sections).GetCurSel(), 2) << "the set's first member's";
        d.UserOk();
    });
    {
        // As the model windows run it: the selection is one step.
        TModelDocument::TEditStep step(document);
        ASSERT_TRUE(RunSelectByInput(model, kSelectSection, false, kSet, &library()));
    }
    EXPECT_TRUE(TModelSelection(model).IsMemberInSet(1, kSet));
    EXPECT_FALSE(TModelSelection(model).IsMemberInSet(2, kSet));
    EXPECT_TRUE(TModelSelection(model).IsMemberInSet(3, kSet));
    // A member of that section the window hides is left out.
    hosts.QueueScript([](TDialog& d) { d.UserOk(); });
    // The last argument tells which members the window shows. Member 3 has the right section but
    // is hidden, and it also leaves the set it was in, so the selection is replaced and not added
    // to.
    ASSERT_TRUE(RunSelectByInput(model, kSelectSection, false, kSet, &library(), [](int m) { return m != 3; }));
    EXPECT_TRUE(TModelSelection(model).IsMemberInSet(1, kSet));
    EXPECT_FALSE(TModelSelection(model).IsMemberInSet(3, kSet));
    // Without a library there are no sections to list. No script is queued, as no dialog is
    // expected.
    EXPECT_FALSE(RunSelectByInput(model, kSelectSection, false, kSet)) << "no library, no choice";
}

TEST(SectionFields, AnOutlinesPropertiesFillTheFieldsInTheirOwnUnits) {
    TSectionLibrary library;
    int g = 0;
    ASSERT_TRUE(library.NewGroup(g));
    TSectionGroup& group = library.GetGroup(g);
    // The factor is the SI size of one unit of the field, so a stored SI value is divided by it to
    // get the number shown.
    group.Field(kPropD).factor = 0.001f;  // millimetres
    TSectionOutline outline;
    TOutlineProperties properties;
    properties.slot[kSlotD] = 0.3f;
    properties.slot[kSlotJ] = 2.5e-7f;
    // The value 9 appears in none of the inputs, so a field that still holds it was not written.
    std::vector<float> values(group.FieldCount(), 9.0f);
    SetValuesFromProps(library, outline, properties, values, g);
    // Values are indexed from zero and properties from one, hence the minus one. The call returns
    // without touching the fields although the properties are filled.
    EXPECT_EQ(values[kPropD - 1], 9.0f) << "an outline without elements gives nothing";

    AddOutlineRect(kOutlineSolidRect, 1, -0.1, 0.15, 0.1, -0.15, 0, 0, outline);
    SetValuesFromProps(library, outline, properties, values, g);
    // 0.3 divided by 0.001 gives 300. J below has no changed factor and comes through as it is.
    EXPECT_FLOAT_EQ(values[kPropD - 1], 300.0f);
    EXPECT_FLOAT_EQ(values[kPropJ - 1], 2.5e-7f);
    // With elements in the outline every checked field is written, so the 9 gives way to 0 where
    // there is nothing to carry over.
    EXPECT_EQ(values[kPropFy - 1], 0.0f) << "no record carries fy";
    // The rectangle is 0.2 wide, yet the field gets 0: the values come from the properties passed
    // in and are not measured from the outline.
    EXPECT_EQ(values[kPropB - 1], 0.0f);
}

}  // namespace
}  // namespace bw
