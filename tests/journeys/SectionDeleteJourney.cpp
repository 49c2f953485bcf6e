// A section of the model's own deleted through Edit > Sections > Delete Section...: the
// program asks first, saying how many members use it, and Undo gives the members back
// the sections they had, as the Data window's member sheet shows.
#include <QAbstractButton>
#include <QLabel>
#include <QListWidget>
#include <string>
#include <vector>

#include "model/file/ModelFile.h"
#include "model/loads/AnalysisRequest.h"
#include "model/records/FrameModel.h"
#include "model/state/ModelSwap.h"
#include "resources/dialogs/DialogIds.h"
#include "sections/SectionLibrary.h"
#include "sections/SectionLibraryStartup.h"
#include "document/ModelDocument.h"
#include "shell/ui/ChildFrame.h"
#include "tests/journeys/Journey.h"

namespace bw::journey {
namespace {

class SectionDeleteJourney : public Journey {
protected:
    // The portal that is open, saved as `name` with two sections of the model's own: its
    // columns (members 1 and 3) "POST-A", its rafter "RAFTER-B" or the library section
    // given. Made from what the program holds, as a user who had added the sections would
    // have saved it.
    std::string SaveWithOwnSections(const std::string& name, SectionRef rafter = {}) {
        const TModelDocument& shown = Document();
        TFrameModel model;
        EXPECT_TRUE(CopyModelContents(shown.Model(), model));
        TSectionLibrary library;
        const TSectionLibrary& sections = shown.Sections();
        for (int g = 1; g < sections.GroupCount(); ++g) {
            int added = 0;
            EXPECT_TRUE(library.NewGroup(added));
            library.GetGroup(added) = sections.GetGroup(g);
        }
        EXPECT_TRUE(AddFrameGroup(library));
        const int own = library.GroupCount();
        for (const char* section : {"POST-A", "RAFTER-B"}) {
            AddSectionToGroup(library, own);
            TSectionGroup& group = library.GetGroup(own);
            group.Section(group.SectionCount()).name = section;
        }
        EXPECT_EQ(model.Members.Count(), 3);
        for (int m = 1; m <= model.Members.Count(); ++m) model.Members.At(m).Section = {own, m == 2 ? 2 : 1};
        if (rafter.group > 0) model.Members.At(2).Section = rafter;
        TAnalysisRequest request;
        TModelFileCompanions companions;
        TModelFileSession session(model, request, companions, library);
        TBinaryDataFile file(File(name));
        EXPECT_EQ(TModelFileWriter(session).Write(file), 1);
        return File(name);
    }

    // Clicks row `row` of a dialog's list as the user does.
    void ClickRow(QWidget& dialog, int id, int row) {
        auto* list = qobject_cast<QListWidget*>(Control(dialog, id));
        ASSERT_NE(list, nullptr) << "list " << id;
        ASSERT_LT(row, list->count());
        list->scrollToItem(list->item(row));
        Click(*list->viewport(), list->visualItemRect(list->item(row)).center());
    }
};

TEST_F(SectionDeleteJourney, DeletingASectionAsksAndUndoGivesTheMembersTheirSectionsBack) {
    Start(ExamplesFolder() + "/portal.bwd");
    const std::string own = SaveWithOwnSections("own-sections.bwd");
    WhenOpens([this, own](QWidget& dialog) { AnswerFileDialog(dialog, own); });
    Menu({"File", "Open..."});
    ASSERT_TRUE(WaitUntil([this] { return Document().Model().Members.At(2).Section.section == 2; }));

    Menu({"View", "Display", "Data", "Member Properties"});
    Settle(100);
    QWidget& data = View(2);
    const QImage before = Picture(data);
    Keep(before, "section-delete-before");
    // The Frame window's title bar makes it the window the Edit menu works for.
    TChildFrame& frame = Frame(1);
    Click(frame, QPoint(frame.width() / 2, 8));
    QString question;
    const int groups = Document().Sections().GroupCount();
    WhenOpens([this, groups, &question](QWidget& select) {
        // The model's own group is the last; its first section is the columns'.
        ClickRow(select, dlg::SelectSection::Groups, groups - 1);
        ClickRow(select, dlg::SelectSection::Sections, 0);
        WhenOpens([this, &question](QWidget& box) {
            for (QLabel* label : box.findChildren<QLabel*>())
                if (label->text().contains(u'?')) question = label->text();
            Press(box, "Yes");
        });
        Press(select, "Delete");
    });
    Menu({"Edit", "Sections", "Delete Section..."});
    Settle(100);
    EXPECT_EQ(question.toStdString(), "Delete the section 'POST-A'? 2 members use it and will have no section.");
    const QImage deleted = Picture(data);
    Keep(deleted, "section-delete-deleted");
    EXPECT_NE(deleted, before) << "the columns lost their section on the sheet";

    Menu({"Edit", "Undo (Delete Section)"});
    Settle(100);
    const QImage undone = Picture(data);
    Keep(undone, "section-delete-undone");
    EXPECT_EQ(undone, before) << "the sheet shows every member's section as before";
    const TFrameModel& model = Document().Model();
    for (int m = 1; m <= 3; ++m) {
        const SectionRef s = model.Members.At(m).Section;
        ASSERT_TRUE(Document().Sections().IsValidSection(s.group, s.section)) << m;
        EXPECT_EQ(Document().Sections().GetGroup(s.group).Section(s.section).name, m == 2 ? "RAFTER-B" : "POST-A") << m;
    }
    // The model was changed and changed back: the program asks to save it.
    WhenOpens([this](QWidget& box) { Press(box, "No"); });
    Quit();
}

// Edit > Sections > Sections Library... opens another library: here the one in use without
// its first group, so every library group moves up one. The members keep the sections they
// had by name, the model's own sections go along, and the unsaved model is then a change.
TEST_F(SectionDeleteJourney, AnotherLibraryKeepsEveryMembersSectionAndTheModelsOwn) {
    Start(ExamplesFolder() + "/portal.bwd");
    // The rafter on the first section of the second library group.
    const std::string own = SaveWithOwnSections("own-sections.bwd", {2, 1});
    WhenOpens([this, own](QWidget& dialog) { AnswerFileDialog(dialog, own); });
    Menu({"File", "Open..."});
    ASSERT_TRUE(WaitUntil([this] { return Document().Model().Members.At(2).Section.group == 2; }));
    const TSectionLibrary& sections = Document().Sections();
    const int libraryGroups = sections.GroupCount() - 1;
    ASSERT_GE(libraryGroups, 2);
    const auto sectionNames = [this] {
        std::vector<std::string> names;
        const TSectionLibrary& library = Document().Sections();
        for (const TMember& m : Document().Model().Members)
            names.push_back(library.IsValidSection(m.Section.group, m.Section.section)
                                ? library.GetGroup(m.Section.group).name + "/" +
                                      library.GetGroup(m.Section.group).Section(m.Section.section).name
                                : "-");
        return names;
    };
    const std::vector<std::string> before = sectionNames();
    ASSERT_EQ(before.size(), 3u);
    // The other library: every group but the first of the one in use.
    const std::string other = File("other.slb");
    {
        TSectionLibrary library;
        for (int g = 2; g <= libraryGroups; ++g) {
            int added = 0;
            ASSERT_TRUE(library.NewGroup(added));
            library.GetGroup(added) = sections.GetGroup(g);
        }
        TBinaryDataFile file(other);
        ASSERT_TRUE(library.Write(file));
    }
    const int ownGroup = sections.GroupCount();
    WhenOpens([this, other](QWidget& dialog) { AnswerFileDialog(dialog, other); });
    Menu({"Edit", "Sections", "Sections Library..."});
    ASSERT_TRUE(WaitUntil([this, other] { return Document().Sections().file.GetPath() == other; }));
    EXPECT_EQ(Document().Sections().GroupCount(), ownGroup - 1);
    EXPECT_EQ(Document().Sections().GetGroup(ownGroup - 1).name, "Frame");
    EXPECT_EQ(sectionNames(), before);
    EXPECT_EQ(Document().Model().Members.At(1).Section.group, ownGroup - 1);
    EXPECT_EQ(Document().Model().Members.At(2).Section.group, 1);
    EXPECT_EQ(PendingWindows(), 0u) << "nothing to report: every section was found";
    WhenOpens([this](QWidget& box) { Press(box, "No"); });
    Quit();
}

}  // namespace
}  // namespace bw::journey
