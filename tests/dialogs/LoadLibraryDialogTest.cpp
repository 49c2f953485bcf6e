// The Load Library dialog driven by control id on a library of its own: the series
// checks with their messages, editing through the points table, Cancel putting the
// table back.
#include <gtest/gtest.h>

#include "dialogs/LoadLibraryDialog.h"
#include "model/loads/LoadLibrary.h"
#include "tests/dialogs/DialogsFixture.h"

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
        {"one point", [](TLoadLibraryDialog& d) { d.UserSetText(LoadLibraryId::Points, "1"); },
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
            EXPECT_EQ(lib.ChosenSeries(), 1);
            f.spoil(lib);
            // Leaving the series is refused: it stays chosen.
            dialog.UserSelect(LoadLibraryId::Series, 1);
            EXPECT_EQ(lib.ChosenSeries(), 1);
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
                  dialog.UserSelect(LoadLibraryId::Series, 1);  // "Ground"
                  EXPECT_EQ(lib.ChosenSeries(), 2);
                  EXPECT_EQ(dialog.FindControl(LoadLibraryId::Type)->curSel, 0);  // acceleration
                  EXPECT_EQ(lib.Points().Heading(2).rfind("Acceleration", 0), 0u);
                  dialog.UserSetText(LoadLibraryId::Points, "3");
                  EXPECT_EQ(lib.Points().RowCount(), 3);
                  EXPECT_TRUE(lib.Points().SetCellText(3, 1, "2+1"));
                  dialog.UserSelect(LoadLibraryId::Type, 1);  // force
                  dialog.UserClick(LoadLibraryId::Add);
                  EXPECT_EQ(lib.ChosenSeries(), 3);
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

TEST_F(LoadLibraryDialogTest, CancelRestoresTheBackup) {
    TLoadLibraryDialog d(library);
    EXPECT_EQ(Run(d, [](TDialog& dialog) {
                  auto& lib = static_cast<TLoadLibraryDialog&>(dialog);
                  lib.Points().SetCellText(2, 2, "99");
                  dialog.UserClick(LoadLibraryId::Delete);
                  dialog.UserClick(LoadLibraryId::Add);
                  dialog.UserCancel();
              }),
              kIdCancel);
    ASSERT_EQ(library.FirstTable().Count(), 2);
    EXPECT_EQ(Series(1).Name, "Pulse");
    EXPECT_EQ(Series(1).Point(2).Value, 10e3f);
    EXPECT_EQ(Series(2).Name, "Ground");
}

TEST_F(LoadLibraryDialogTest, WorksOnlyWithALoadedLibrary) {
    library.Loaded = 0;
    EXPECT_FALSE(ShowLoadLibraryDialog(library, model));
    EXPECT_EQ(hosts.modalRuns, 0);
}

}  // namespace
}  // namespace bw
