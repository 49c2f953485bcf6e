// The Load Library dialog driven by control id on a library of its own: the series
// checks with their messages, editing through the points table, Cancel putting the
// table back.
#include <gtest/gtest.h>

#include <filesystem>

#include "results/ResultsStore.h"

#include "core/files/BinaryDataFile.h"
#include "dialogs/LoadLibraryDialog.h"
#include "model/loads/LoadLibrary.h"
#include "resources/dialogs/DialogIds.h"
#include "tests/dialogs/DialogsFixture.h"
#include "tests/support/TestSupport.h"

namespace bw {
namespace {

class LoadLibraryDialogTest : public test::DialogsTest {
protected:
    void SetUp() override {
        int group = 0;
        ASSERT_TRUE(library.AddGroup(group, "Group", 1));
        library.Loaded = 1;
        AddSeries("Pulse", {{0, 0}, {0.5f, 10e3f}, {1, 0}});
        AddSeries("Ground", {{0, 0}, {2, 1}});
        library.FirstTable().Series(2).SeriesType = SeriesType::Acceleration;
        library.FirstTable().ClearModified();
    }
    void AddSeries(const std::string& name, std::vector<TSeriesPoint> points) {
        int n = 0;
        ASSERT_EQ(library.FirstTable().AddSeries(n, static_cast<int>(points.size()), name, SeriesType::Force), 0);
        for (size_t i = 0; i < points.size(); ++i) library.FirstTable().Series(n).Point(static_cast<int>(i) + 1) = points[i];
    }
    TTimeSeries& Series(int i) { return library.FirstTable().Series(i); }

    TLoadLibrary library;
};

TEST_F(LoadLibraryDialogTest, AFaultySeriesIsRefusedWithItsMessage) {
    struct Fault {
        const char* name;
        std::function<void(TLoadLibraryDialog&)> spoil;
        const char* message;
    } faults[] = {
        {"one point", [](TLoadLibraryDialog& d) { d.UserSetText(dlg::LoadLibrary::Points, "1"); },
         "Series 'Pulse' should contain at least 2 time points"},
        {"negative time", [](TLoadLibraryDialog& d) { d.Points().SetCellText(1, 1, "-0.1"); },
         "Series 'Pulse' contains negative time points"},
        {"times not ascending", [](TLoadLibraryDialog& d) { d.Points().SetCellText(3, 1, "0.5"); },
         "Series 'Pulse' does not contain ascending time points"},
    };
    for (const Fault& f : faults) {
        SCOPED_TRACE(f.name);
        platform.boxes.Clear();
        TLoadLibraryDialog d(library);
        const int result = Run(d, [&](TDialog& dialog) {
            auto& lib = static_cast<TLoadLibraryDialog&>(dialog);
            EXPECT_EQ(lib.Points().Chosen(), 1);
            f.spoil(lib);
            // Leaving the series is refused: it stays chosen.
            dialog.UserSelect(dlg::LoadLibrary::Series, 1);
            EXPECT_EQ(lib.Points().Chosen(), 1);
            dialog.UserOk();
            EXPECT_FALSE(dialog.IsEnded());
        });
        EXPECT_EQ(result, kIdCancel);
        ASSERT_EQ(Messages().size(), 2u);
        EXPECT_EQ(Messages()[0], f.message);
        EXPECT_EQ(Messages()[1], f.message);
        // Cancel put the table back as it was.
        ASSERT_EQ(library.FirstTable().Count(), 2);
        EXPECT_EQ(Series(1).Points.Count(), 3);
        EXPECT_EQ(Series(1).Point(1).Time, 0.0f);
        EXPECT_EQ(Series(1).Point(3).Time, 1.0f);
    }
}

TEST_F(LoadLibraryDialogTest, EditsAreKeptOnOk) {
    TLoadLibraryDialog d(library);
    ASSERT_EQ(Run(d, [](TDialog& dialog) {
                  auto& lib = static_cast<TLoadLibraryDialog&>(dialog);
                  EXPECT_EQ(lib.Points().Heading(1), "Time (s)");
                  EXPECT_EQ(lib.Points().RowCount(), 3);
                  EXPECT_EQ(lib.Points().CellText(2, 1), "0.5");
                  dialog.UserSelect(dlg::LoadLibrary::Series, 1);  // "Ground"
                  EXPECT_EQ(lib.Points().Chosen(), 2);
                  EXPECT_EQ(dialog.FindControl(dlg::LoadLibrary::Type)->curSel, 0);  // acceleration
                  EXPECT_EQ(lib.Points().Heading(2).rfind("Acceleration", 0), 0u);
                  dialog.UserSetText(dlg::LoadLibrary::Points, "3");
                  EXPECT_EQ(lib.Points().RowCount(), 3);
                  EXPECT_TRUE(lib.Points().SetCellText(3, 1, "2+1"));
                  dialog.UserSelect(dlg::LoadLibrary::Type, 1);  // force
                  dialog.UserClick(dlg::LoadLibrary::Add);
                  EXPECT_EQ(lib.Points().Chosen(), 3);
                  dialog.UserOk();
              }),
              kIdOk);
    EXPECT_TRUE(Messages().empty());
    ASSERT_EQ(library.FirstTable().Count(), 3);
    EXPECT_EQ(Series(2).Points.Count(), 3);
    EXPECT_EQ(Series(2).Point(3).Time, 3.0f);
    EXPECT_EQ(Series(2).SeriesType, SeriesType::Force);
    EXPECT_EQ(Series(3).Name, "Series 3");
    EXPECT_NE(Series(3).Id, Series(1).Id);
    EXPECT_TRUE(library.FirstTable().IsModified());
}

TEST_F(LoadLibraryDialogTest, TypingACountDigitByDigitLosesNoPoint) {
    TLoadLibraryDialog d(library);
    ASSERT_EQ(Run(d, [](TDialog& dialog) {
                  auto& lib = static_cast<TLoadLibraryDialog&>(dialog);
                  // "3" becomes "10" as it is typed over: 1 point, then 10.
                  dialog.UserSetText(dlg::LoadLibrary::Points, "1");
                  EXPECT_EQ(lib.Points().RowCount(), 1);
                  dialog.UserSetText(dlg::LoadLibrary::Points, "10");
                  EXPECT_EQ(lib.Points().RowCount(), 10);
                  for (int row = 4; row <= 10; ++row) {
                      EXPECT_TRUE(lib.Points().SetCellText(row, 1, std::to_string(row)));
                  }
                  dialog.UserOk();
              }),
              kIdOk);
    ASSERT_EQ(Series(1).Points.Count(), 10);
    EXPECT_EQ(Series(1).Point(2).Time, 0.5f);
    EXPECT_EQ(Series(1).Point(2).Value, 10e3f);
    EXPECT_EQ(Series(1).Point(3).Time, 1.0f);
    EXPECT_EQ(Series(1).Point(4).Value, 0.0f);
}

TEST_F(LoadLibraryDialogTest, APointNoSingleCanHoldIsRefused) {
    TLoadLibraryDialog d(library);
    Run(d, [](TDialog& dialog) {
        auto& lib = static_cast<TLoadLibraryDialog&>(dialog);
        const struct {
            int column;
            const char* text;
        } typed[] = {{1, "1e39"}, {2, "-1e50"}, {1, "1/0"}};
        for (const auto& t : typed) {
            SCOPED_TRACE(t.text);
            EXPECT_FALSE(lib.Points().SetCellText(2, t.column, t.text));
        }
        dialog.UserOk();
    });
    ASSERT_EQ(Messages().size(), 3u);
    for (const std::string& m : Messages()) EXPECT_EQ(m, "The number entered does not make sense");
    EXPECT_EQ(Series(1).Point(2).Time, 0.5f);
    EXPECT_EQ(Series(1).Point(2).Value, 10e3f);
}

TEST_F(LoadLibraryDialogTest, CancelRestoresTheBackup) {
    TLoadLibraryDialog d(library);
    EXPECT_EQ(Run(d, [](TDialog& dialog) {
                  auto& lib = static_cast<TLoadLibraryDialog&>(dialog);
                  lib.Points().SetCellText(2, 2, "99");
                  dialog.UserClick(dlg::LoadLibrary::Delete);
                  dialog.UserClick(dlg::LoadLibrary::Add);
                  dialog.UserCancel();
              }),
              kIdCancel);
    ASSERT_EQ(library.FirstTable().Count(), 2);
    EXPECT_EQ(Series(1).Name, "Pulse");
    EXPECT_EQ(Series(1).Point(2).Value, 10e3f);
    EXPECT_EQ(Series(2).Name, "Ground");
    EXPECT_FALSE(library.FirstTable().IsModified()) << "nothing is left to save";
}

TEST_F(LoadLibraryDialogTest, TheCommandSavesAChangedLibraryAndDropsTheTimeHistoryResults) {
    test::TempDir folder;
    const std::string path = folder.File("series.llb");
    library.SetPath(path);
    TResultsStore results;
    const auto timeHistoryResults = [&results] {
        ASSERT_EQ(results.AllocateFamily(ResultFamily::TimeHistory, 1, 2, 1), 0);
        results.SetFamilyPresent(ResultFamily::TimeHistory, 1);
    };
    const auto discard = [&results] { results.FreeFamily(ResultFamily::TimeHistory); };

    // Cancel: nothing is written and the results stay.
    timeHistoryResults();
    hosts.QueueScript([](TDialog& dialog) {
        static_cast<TLoadLibraryDialog&>(dialog).Points().SetCellText(2, 2, "5");
        dialog.UserCancel();
    });
    EXPECT_FALSE(EditLoadLibrary(library, model, discard));
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(results.IsFamilyPresent(ResultFamily::TimeHistory), 1);

    hosts.QueueScript([](TDialog& dialog) {
        static_cast<TLoadLibraryDialog&>(dialog).Points().SetCellText(2, 2, "5");
        dialog.UserOk();
    });
    EXPECT_TRUE(EditLoadLibrary(library, model, discard));
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_FALSE(library.IsModified());
    EXPECT_EQ(results.IsFamilyPresent(ResultFamily::TimeHistory), 0);
    EXPECT_TRUE(Messages().empty());
}

// A save that fails is told as every file's failure is; the file and the marks stay.
TEST_F(LoadLibraryDialogTest, TheCommandTellsAFailedSave) {
    test::TempDir folder;
    const std::string path = folder.File("series.llb");
    library.SetPath(path);
    ASSERT_EQ(library.WriteFile(), 0);
    const auto before = std::filesystem::file_size(path);
    hosts.QueueScript([](TDialog& dialog) {
        static_cast<TLoadLibraryDialog&>(dialog).Points().SetCellText(2, 2, "5");
        dialog.UserOk();
    });
    {
        ScopedFileFailure diskFull(TFileStep::Write, 0, ENOSPC);
        EXPECT_TRUE(EditLoadLibrary(library, model, {}));
    }
    EXPECT_EQ(Messages(), std::vector<std::string>{FileErrorText(FileError::DiskFull, path)});
    EXPECT_TRUE(library.IsModified());
    EXPECT_EQ(std::filesystem::file_size(path), before);
    TLoadLibrary saved;
    saved.SetPath(path);
    ASSERT_EQ(saved.ReadFile(), 0);
    EXPECT_EQ(saved.FirstTable().Series(1).Point(2).Value, 10e3f);
}

TEST_F(LoadLibraryDialogTest, WorksOnlyWithALoadedLibrary) {
    library.Loaded = 0;
    EXPECT_FALSE(ShowLoadLibraryDialog(library, model));
    EXPECT_EQ(hosts.modalRuns, 0);
}

}  // namespace
}  // namespace bw
