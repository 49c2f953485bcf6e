#include <gtest/gtest.h>

#include <filesystem>

#include "core/files/PathName.h"
#include "platform/HeadlessFileDialogs.h"
#include "tests/support/TestSupport.h"

namespace bw {
namespace {

class FileDialogTest : public ::testing::Test {
protected:
    test::HeadlessPlatform platform;
    plat::HeadlessFileDialogs dialogs;
    plat::ScopedService<plat::FileDialogs> scope{dialogs};
};

TEST_F(FileDialogTest, SaveAsOffersTheTitleInTheFileFolderWithTheCurrentKindFirst) {
    TPathName name("/home/u/models/Tower.dxf");
    dialogs.QueueChoice("/home/u/out/Mast");
    ASSERT_TRUE(name.ChooseFileToSave("Save frame as", FileKind::Model, FileKind::Text, FileKind::Dxf));
    ASSERT_EQ(dialogs.Requests().size(), 1u);
    const plat::FileDialogRequest& request = dialogs.Requests()[0];
    EXPECT_FALSE(request.open);
    EXPECT_EQ(request.title, "Save frame as");
    EXPECT_EQ(request.defaultExtension, "dxf");
    EXPECT_EQ(request.initialName, "Tower");
    EXPECT_EQ(request.initialFolder, "/home/u/models");
    EXPECT_EQ(request.filter,
              "Data eXchange Files (*.dxf)|*.dxf|Braceworks Files (*.bwd)|*.bwd|Text Files (*.txt)|*.txt|"
              "All Files (*.*)|*.*||");
    // The typed name got the default extension, and the choice became the path.
    EXPECT_EQ(name.GetPath(), "/home/u/out/Mast.dxf");
    EXPECT_EQ(name.GetBaseName(), "Mast");
    EXPECT_EQ(name.GetExtension(), "dxf");
}

TEST_F(FileDialogTest, SaveAsOfAnUntitledModelStartsWhereTheUserStartedTheProgram) {
    test::TempDir work;
    const std::filesystem::path started = std::filesystem::current_path();
    std::filesystem::current_path(work.path());
    TPathName name;
    dialogs.QueueChoice(std::nullopt);
    EXPECT_FALSE(name.ChooseFileToSave("", FileKind::Model, FileKind::Text));
    std::filesystem::current_path(started);
    const plat::FileDialogRequest& request = dialogs.Requests().at(0);
    EXPECT_EQ(request.defaultExtension, "bwd");
    EXPECT_EQ(request.initialName, "Untitled");
    EXPECT_EQ(std::filesystem::path(request.initialFolder), work.path());
    EXPECT_EQ(name.GetPath(), "");  // a cancelled dialog changes nothing
}

TEST_F(FileDialogTest, OpenAsksForAnExistingFileOfTheGivenKinds) {
    TPathName name("/home/u/models/Tower.bwd");
    dialogs.QueueChoice(std::nullopt);
    EXPECT_FALSE(name.ChooseFileToOpen("Open", FileKind::LoadLibrary));
    EXPECT_EQ(name.GetPath(), "/home/u/models/Tower.bwd");
    const plat::FileDialogRequest& request = dialogs.Requests().at(0);
    EXPECT_TRUE(request.open);
    EXPECT_EQ(request.defaultExtension, "llb");
    EXPECT_EQ(request.initialName, "*.llb");
    EXPECT_EQ(request.initialFolder, "/home/u/models");
    EXPECT_EQ(request.filter, "Load Libraries (*.llb)|*.llb|All Files (*.*)|*.*||");

    dialogs.QueueChoice("/data/libs/Wind.v2.llb");
    ASSERT_TRUE(name.ChooseFileToOpen("Open", FileKind::LoadLibrary));
    EXPECT_EQ(name.GetPath(), "/data/libs/Wind.v2.llb");
    EXPECT_EQ(name.GetBaseName(), "Wind.v2");
    EXPECT_EQ(name.GetExtension(), "llb");
    TPathName bare("Tower.bwd");
    dialogs.QueueChoice(std::nullopt);
    bare.ChooseFileToOpen("", FileKind::Model);
    EXPECT_EQ(dialogs.Requests().back().initialFolder, "");  // the platform's choice
}

TEST_F(FileDialogTest, AskSaveChangesNamesThePathOrTheTitle) {
    struct Case {
        plat::Answer answer;
        bool save;
        bool cancelled;
    };
    for (const Case c : {Case{plat::Answer::Yes, true, false}, Case{plat::Answer::No, false, false},
                         Case{plat::Answer::Cancel, false, true}}) {
        platform.boxes.Clear();
        platform.boxes.QueueAnswer(c.answer);
        bool cancelled = !c.cancelled;
        EXPECT_EQ(TPathName("/home/u/Tower.bwd").AskSaveChanges("closing", cancelled), c.save);
        EXPECT_EQ(cancelled, c.cancelled);
        ASSERT_EQ(platform.boxes.Shown().size(), 1u);
        EXPECT_EQ(platform.boxes.Shown()[0].text, "Save changes to '/home/u/Tower.bwd' before closing?");
        EXPECT_EQ(platform.boxes.Shown()[0].buttons, plat::Buttons::YesNoCancel);
        EXPECT_EQ(platform.boxes.Shown()[0].icon, plat::Icon::None);
    }
    platform.boxes.Clear();
    bool cancelled = false;
    TPathName().AskSaveChanges("quitting", cancelled);
    EXPECT_EQ(platform.boxes.Shown().at(0).text, "Save changes to 'Untitled' before quitting?");
}

}  // namespace
}  // namespace bw
