// File > Export and File > Import of the archive: the commands ask for an archive file,
// write the model and read it back as an untitled model; a refused or cancelled import
// keeps the model the document had.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "resources/CommandIds.h"
#include "tests/commands/file/ExportDocumentFixture.h"

namespace bw {
namespace {

class ArchiveCommands : public test::ExportDocumentTest {};

TEST_F(ArchiveCommands, ExportWritesTheModelAndImportReadsItBack) {
    const std::string path = dir.File("frame.arc");
    dialogs.QueueChoice(path);
    ASSERT_TRUE(commands.Execute(cmd::ExportArchive));
    const plat::FileDialogRequest& save = dialogs.Requests().back();
    EXPECT_FALSE(save.open);
    EXPECT_EQ(save.title, "Export Microstran Archive file as");
    EXPECT_EQ(save.filter.rfind("Archive Files(*.arc)|*.arc|", 0), 0u) << save.filter;
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_FALSE(doc.Data().UndoStack().CanUndo());

    // Cancel in the file dialog writes nothing.
    std::filesystem::remove(path);
    dialogs.QueueChoice({});
    ASSERT_TRUE(commands.Execute(cmd::ExportArchive));
    EXPECT_FALSE(std::filesystem::exists(path));

    dialogs.QueueChoice(path);
    ASSERT_TRUE(commands.Execute(cmd::ExportArchive));
    doc.Data().Model().Initialise();
    dialogs.QueueChoice(path);
    ASSERT_TRUE(commands.Execute(cmd::ImportArchive));
    EXPECT_EQ(dialogs.Requests().back().title, "Import Microstran Archive file ");
    EXPECT_TRUE(dialogs.Requests().back().open);
    const TFrameModel& model = doc.Data().Model();
    ASSERT_EQ(model.Joints.Count(), 3);
    ASSERT_EQ(model.Members.Count(), 2);
    EXPECT_EQ(model.Members.At(2).EndJoints, (std::array<int32_t, 2>{2, 3}));
    EXPECT_EQ(model.LoadCases.Count(), 1);
    EXPECT_TRUE(doc.GetTitle().empty());  // an imported model is untitled
}

TEST_F(ArchiveCommands, ARefusedOrCancelledImportKeepsTheModel) {
    const std::string path = dir.File("bad.arc");
    for (const char* text : {"NODE 1 0 0 0 000000\nSLAV 1 5 0 0 0 0 0\nEND\n", "NODE 1 0 0 0 000000\nMOFF 1\nEND\n"}) {
        SCOPED_TRACE(text);
        std::ofstream(path, std::ios::binary) << text;
        platform.boxes.Clear();
        platform.boxes.QueueAnswer(plat::Answer::Cancel);
        dialogs.QueueChoice(path);
        ASSERT_TRUE(commands.Execute(cmd::ImportArchive));
        EXPECT_EQ(platform.boxes.Shown().size(), 1u);
        EXPECT_EQ(doc.Data().Model().Joints.Count(), 3);
        EXPECT_EQ(doc.Data().Model().Members.Count(), 2);
    }
}

}  // namespace
}  // namespace bw
