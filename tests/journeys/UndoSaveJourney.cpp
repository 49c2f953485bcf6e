#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QMainWindow>
#include <QFileDialog>
#include <QImage>
#include <filesystem>

#include "document/ModelDocument.h"
#include "tests/journeys/PortalSteps.h"

namespace bw::journey {
namespace {

using Sheet = std::vector<std::vector<std::string>>;

class UndoSave : public PortalJourney {
protected:
    // The rows of a sheet that name something in their first column.
    Sheet Rows(int kind, const QString& tab) {
        ShowSheet(kind, tab);
        Sheet rows;
        for (const auto& row : SheetTexts(kind))
            if (row.size() > 1 && !row[1].empty()) rows.push_back(row);
        if (!rows.empty()) rows.erase(rows.begin());  // the headings
        return rows;
    }
    std::vector<std::string> FirstColumn(int kind, const QString& tab) {
        std::vector<std::string> column;
        for (const auto& row : Rows(kind, tab)) column.push_back(row[1]);
        return column;
    }
    // Something other than the background is drawn within two pixels of p.
    bool DrawnNear(QPoint p) {
        const QImage picture = Picture(View(1));
        const QRgb background = picture.pixel(picture.width() - 3, 3);
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; ++dy)
                if (picture.valid(p.x() + dx, p.y() + dy) && picture.pixel(p.x() + dx, p.y() + dy) != background) return true;
        return false;
    }
    void Undo(const QString& named) { Menu({"Edit", "Undo (" + named + ")"}); }
    void CtrlKey(int key) {
        Key(View(1), key, Qt::ControlModifier);
        Settle(50);
    }
};

const std::vector<std::string> kNone;
const std::vector<std::string> kFeet{"1", "5"};
const std::vector<std::string> kJoints{"1", "2", "3", "4", "5"};
// The Sections sheet ends in its total.
const std::vector<std::string> kNoSections{"Total"};

TEST_F(UndoSave, EditsUndoneAndRedoneThenSavedClosedAndOpenedAgain) {
    // The user starts the program in a folder of their own.
    const std::string work = File("work");
    std::filesystem::create_directories(work);
    QDir::setCurrent(QString::fromStdString(work));
    Start();
    // Looking for another load library starts there too, not beside the program.
    auto startsInWork = [&](QWidget& d) {
        auto* dialog = qobject_cast<QFileDialog*>(&d);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(QDir(dialog->directory()).canonicalPath().toStdString(), std::filesystem::canonical(work).string());
        Press(d, "Cancel");
    };
    WhenOpens(startsInWork);
    Menu({"Load", "Load Library"});
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }));

    GeneratePortal();
    const auto& joints = Document().Model().Joints;
    const QPoint column = (OnScreen(1, joints.At(1).Position) + OnScreen(1, joints.At(2).Position)) / 2;
    GiveSections();
    FixFeet();
    EXPECT_EQ(FirstColumn(2, "Restraints"), kFeet);
    EXPECT_EQ(FirstColumn(2, "Sections"), (std::vector<std::string>{portal.section, "Total"}));

    // Back through the edits, from the menu and with the keys, and forward again; the
    // Frame window and the Data window follow every step.
    Menu({"Window", "1 Frame"});
    Undo("Restraint");
    EXPECT_EQ(FirstColumn(2, "Restraints"), kNone);
    Menu({"Window", "1 Frame"});
    CtrlKey(Qt::Key_Y);
    EXPECT_EQ(FirstColumn(2, "Restraints"), kFeet);
    Menu({"Window", "1 Frame"});
    CtrlKey(Qt::Key_Z);
    CtrlKey(Qt::Key_Z);
    EXPECT_EQ(FirstColumn(2, "Sections"), kNoSections);
    EXPECT_EQ(FirstColumn(2, "Joints"), kJoints);
    Menu({"Window", "1 Frame"});
    EXPECT_TRUE(DrawnNear(column));
    Undo("Generate Portal");
    EXPECT_EQ(FirstColumn(2, "Joints"), kNone);
    EXPECT_FALSE(DrawnNear(column)) << "the column is still drawn";
    Keep(Picture(View(1)), "undo-all");
    Menu({"Window", "1 Frame"});
    for (int redo = 0; redo < 3; ++redo) CtrlKey(Qt::Key_Y);
    EXPECT_TRUE(DrawnNear(column)) << "the column is not drawn again";
    Keep(Picture(View(1)), "redo-all");
    EXPECT_EQ(FirstColumn(2, "Joints"), kJoints);
    EXPECT_EQ(FirstColumn(2, "Restraints"), kFeet);
    EXPECT_EQ(FirstColumn(2, "Sections"), (std::vector<std::string>{portal.section, "Total"}));

    AddRoofLoad();
    Analyse();
    ChooseCase(QString::fromLatin1(portal.caseName));
    const Sheet shownJoints = Rows(2, "Joints"), reactions = Rows(4, "Reactions");
    ASSERT_EQ(shownJoints.size(), 5u);
    ASSERT_EQ(reactions.size(), 6u);  // five joints and the total

    // Save As of a model never saved starts where the user works.
    const std::string path = File("work/portal.bwd");
    WhenOpens([&](QWidget& d) {
        auto* dialog = qobject_cast<QFileDialog*>(&d);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(QDir(dialog->directory()).canonicalPath().toStdString(), std::filesystem::canonical(work).string());
        AnswerFileDialog(d, path);
    });
    Menu({"File", "Save As..."});
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }));
    EXPECT_TRUE(std::filesystem::exists(path));

    Menu({"File", "Close"});
    EXPECT_EQ(FirstColumn(2, "Joints"), kNone);

    WhenOpens([&](QWidget& d) { AnswerFileDialog(d, path); });
    Menu({"File", "Open..."});
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }));
    Settle(100);
    ChooseCase(QString::fromLatin1(portal.caseName));
    EXPECT_EQ(Rows(2, "Joints"), shownJoints);
    EXPECT_EQ(Rows(4, "Reactions"), reactions);
    EXPECT_TRUE(Title().startsWith(QStringLiteral("portal"))) << Title().toStdString();
}

}  // namespace
}  // namespace bw::journey
