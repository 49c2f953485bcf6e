// The Load Library dialog driven by control id on a library of its own: the series
// checks with their messages, editing through the points grid, Cancel putting the
// table back.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "results/ResultsStore.h"

#include "core/files/BinaryDataFile.h"
#include "core/numbers/NumberFormat.h"
#include "core/units/UnitConversion.h"
#include "core/units/Units.h"
#include "dialogs/LoadLibraryDialog.h"
#include "model/loads/LoadLibrary.h"
#include "resources/dialogs/DialogIds.h"
#include "tests/dialogs/DialogsFixture.h"
#include "tests/support/TestSupport.h"

namespace bw {
namespace {

// The format the dialogs under test are given.
constexpr TNumericsFormat kNumbers{};

// Gives each test its own library of one table with two series: number 1, "Pulse", a force of
// three points at 0, 0.5 and 1 s, and number 2, "Ground", an acceleration of two points at 0 and 2
// s. The tests count on these numbers and times, so a change here shifts their expectations.
class LoadLibraryDialogTest : public test::DialogsTest {
protected:
    void SetUp() override {
        int group = 0;
        ASSERT_TRUE(library.AddGroup(group, "Group", 1));
        // No file is read here, so the mark is set by hand; with 0 the dialog would not open at
        // all.
        library.Loaded = 1;
        AddSeries("Pulse", {{0, 0}, {0.5f, 10e3f}, {1, 0}});
        AddSeries("Ground", {{0, 0}, {2, 1}});
        library.FirstTable().Series(2).SeriesType = SeriesType::Acceleration;
        // Comes last, after the series are built, so that IsModified() in a test tells of the
        // dialog's edits and not of this setup.
        library.FirstTable().ClearModified();
    }
    // Creates the series with its full point count, then fills the points in place. Points count
    // from 1, hence the + 1 on the vector's index. A failed ASSERT returns from this helper only,
    // not from SetUp().
    void AddSeries(const std::string& name, std::vector<TSeriesPoint> points) {
        int n = 0;
        ASSERT_EQ(library.FirstTable().AddSeries(n, static_cast<int>(points.size()), name, SeriesType::Force), 0);
        for (size_t i = 0; i < points.size(); ++i) library.FirstTable().Series(n).Point(static_cast<int>(i) + 1) = points[i];
    }
    TTimeSeries& Series(int i) { return library.FirstTable().Series(i); }

    TLoadLibrary library;
};

// The scripts are handed a plain TDialog. The cast is unchecked, so these helpers may be used only
// while a TLoadLibraryDialog is running.
TLoadLibraryDialog& Library(TDialog& dialog) { return static_cast<TLoadLibraryDialog&>(dialog); }
// Typed into the points grid as its editor hands the text over: why it was refused, or
// empty.
std::string Type(TDialog& dialog, int row, int column, const std::string& text) {
    // Stays empty unless StoreCell() writes a reason, so comparing the result with "" asserts that
    // the text was accepted. Rows and columns count from 1; column 1 holds the time and column 2
    // the value.
    std::string refusal;
    Library(dialog).Grid().Cells().StoreCell(row, column, text, &refusal);
    return refusal;
}
std::string Cell(TDialog& dialog, int row, int column) { return Library(dialog).Grid().Cells().CellLook(row, column).Text; }
std::string Heading(TDialog& dialog, int column) {
    TColumnInfo info;
    Library(dialog).Grid().GetColumnInfo(column, info);
    return info.Title;
}
int Rows(TDialog& dialog) { return Library(dialog).Grid().GetRowCount(); }

TEST_F(LoadLibraryDialogTest, AFaultySeriesIsRefusedWithItsMessage) {
    // Each spoiler makes one fault in "Pulse". The grid itself takes the faulty times; the series
    // is checked only when it is left or OK is pressed. The times 0, -0.1, 1 are also out of
    // order, yet the negative time is the one reported. The times 0, 0.5, 0.5 show that equal
    // times do not count as ascending.
    struct Fault {
        const char* name;
        std::function<void(TDialog&)> spoil;
        const char* message;
    } faults[] = {
        {"one point", [](TDialog& d) { d.UserSetText(dlg::LoadLibrary::Points, "1"); },
         "Series 'Pulse' should contain at least 2 time points"},
        {"negative time", [](TDialog& d) { EXPECT_EQ(Type(d, 2, 1, "-0.1"), ""); },
         "Series 'Pulse' contains negative time points"},
        {"times not ascending", [](TDialog& d) { EXPECT_EQ(Type(d, 3, 1, "0.5"), ""); },
         "Series 'Pulse' does not contain ascending time points"},
    };
    for (const Fault& f : faults) {
        SCOPED_TRACE(f.name);
        // The boxes would otherwise add up over the loop and break the count of two below.
        platform.boxes.Clear();
        TLoadLibraryDialog d(library, kNumbers);
        const int result = Run(d, [&](TDialog& dialog) {
            EXPECT_EQ(Library(dialog).ChosenSeries(), 1);
            f.spoil(dialog);
            // Leaving the series is refused: it stays chosen.
            dialog.UserSelect(dlg::LoadLibrary::Series, 1);
            EXPECT_EQ(Library(dialog).ChosenSeries(), 1);
            dialog.UserOk();
            EXPECT_FALSE(dialog.IsEnded());
        });
        // OK was refused, so the script ends with the dialog still open, and the run then counts
        // as cancelled.
        EXPECT_EQ(result, kIdCancel);
        // One message for the refused change of series and one for the refused OK.
        ASSERT_EQ(Messages().size(), 2u);
        EXPECT_EQ(Messages()[0], f.message);
        EXPECT_EQ(Messages()[1], f.message);
        // Cancel put the table back as it was.
        ASSERT_EQ(library.FirstTable().Count(), 2);
        // The next round depends on this too: it needs "Pulse" with its three points again.
        EXPECT_EQ(Series(1).Points.Count(), 3);
        EXPECT_EQ(Series(1).Point(1).Time, 0.0f);
        EXPECT_EQ(Series(1).Point(3).Time, 1.0f);
    }
}

TEST_F(LoadLibraryDialogTest, EditsAreKeptOnOk) {
    TLoadLibraryDialog d(library, kNumbers);
    ASSERT_EQ(Run(d, [](TDialog& dialog) {
                  EXPECT_EQ(Heading(dialog, 1), "Time (s)");
                  EXPECT_EQ(Rows(dialog), 3);
                  EXPECT_EQ(Cell(dialog, 2, 1), "0.500");
                  // The list's index counts from 0 and ChosenSeries() from 1, so index 1 is series
                  // 2.
                  dialog.UserSelect(dlg::LoadLibrary::Series, 1);  // "Ground"
                  EXPECT_EQ(Library(dialog).ChosenSeries(), 2);
                  EXPECT_EQ(dialog.FindControl(dlg::LoadLibrary::Type)->curSel, 0);  // acceleration
                  // A find from position 0 that returns 0 means "starts with"; the unit that
                  // follows depends on the unit set and is not compared.
                  EXPECT_EQ(Heading(dialog, 2).rfind("Acceleration", 0), 0u);
                  dialog.UserSetText(dlg::LoadLibrary::Points, "3");
                  EXPECT_EQ(Rows(dialog), 3);
                  // Cells take expressions: 2+1 is stored as 3. The times are then 0, 2, 3, in
                  // ascending order, so the series may be left and OK accepted.
                  EXPECT_EQ(Type(dialog, 3, 1, "2+1"), "");
                  dialog.UserSelect(dlg::LoadLibrary::Type, 1);  // force
                  EXPECT_EQ(Heading(dialog, 2).rfind("Force", 0), 0u);
                  dialog.UserClick(dlg::LoadLibrary::Add);
                  EXPECT_EQ(Library(dialog).ChosenSeries(), 3);
                  dialog.UserOk();
              }),
              kIdOk);
    EXPECT_TRUE(Messages().empty());
    ASSERT_EQ(library.FirstTable().Count(), 3);
    EXPECT_EQ(Series(2).Points.Count(), 3);
    EXPECT_EQ(Series(2).Point(3).Time, 3.0f);
    EXPECT_EQ(Series(2).SeriesType, SeriesType::Force);
    EXPECT_EQ(Series(3).Name, "Series 3");
    // A new series needs an Id of its own, since a time history case stores the Id of the series
    // it uses.
    EXPECT_NE(Series(3).Id, Series(1).Id);
    EXPECT_TRUE(library.FirstTable().IsModified());
}

// The grid's cells follow the series' type: a force typed in the display unit is kept in
// newtons and shown back as typed; the first point's time stays.
TEST_F(LoadLibraryDialogTest, PointsAreTypedInTheDisplayUnitAndTheFirstTimeStays) {
    InitUnits();
    const int savedSet = GetUnitSet();
    // The unit set is shared by the whole process. The destructor puts it back even when an ASSERT
    // leaves the test early, so later tests see their usual units.
    struct Restore {
        int set;
        ~Restore() { SetUnitSet(set); }
    } restore{savedSet};
    bool kilonewtons = false;
    // Looks for a set in which a force of 1 means 1000 N. The loop stops right after the match, so
    // the set found stays the active one for the rest of the test.
    for (int set = 1; set <= kUnitSetCount && !kilonewtons; ++set) {
        SetUnitSet(set);
        kilonewtons = std::abs(ForceFromUser(1.0) - 1000.0) < 1e-9;
    }
    ASSERT_TRUE(kilonewtons);
    int stores = 0;
    TLoadLibraryDialog d(library, kNumbers, [&stores] { ++stores; });
    ASSERT_EQ(Run(d, [](TDialog& dialog) {
                  EXPECT_EQ(Type(dialog, 2, 2, "10"), "");
                  EXPECT_EQ(Cell(dialog, 2, 2), FormatForce(10e3, kNumbers));
                  EXPECT_EQ(Type(dialog, 3, 2, "2*1.5"), "");
                  // The text is accepted without a refusal, but the first point's time remains 0.
                  EXPECT_EQ(Type(dialog, 1, 1, "0.25"), "");
                  EXPECT_EQ(Cell(dialog, 1, 1), "0.000");
                  EXPECT_EQ(Type(dialog, 2, 1, "0.25"), "");
                  dialog.UserOk();
              }),
              kIdOk);
    EXPECT_EQ(Series(1).Point(1).Time, 0.0f);
    EXPECT_EQ(Series(1).Point(2).Time, 0.25f);
    EXPECT_EQ(Series(1).Point(2).Value, 10e3f);
    // 2*1.5 gives 3 in kilonewtons, kept as 3000 N.
    EXPECT_EQ(Series(1).Point(3).Value, 3e3f);
    // Four cells were typed into; the first point's time is the one that does not reach the
    // callback.
    EXPECT_EQ(stores, 3) << "each value stored, not the first time";
    EXPECT_TRUE(Series(1).Modified);
}

TEST_F(LoadLibraryDialogTest, TypingACountDigitByDigitLosesNoPoint) {
    TLoadLibraryDialog d(library, kNumbers);
    ASSERT_EQ(Run(d, [](TDialog& dialog) {
                  // "3" becomes "10" as it is typed over: 1 point, then 10.
                  dialog.UserSetText(dlg::LoadLibrary::Points, "1");
                  EXPECT_EQ(Rows(dialog), 1);
                  dialog.UserSetText(dlg::LoadLibrary::Points, "10");
                  EXPECT_EQ(Rows(dialog), 10);
                  // Gives the added points the times 4 to 10, which continue 0, 0.5, 1 in
                  // ascending order as OK demands.
                  for (int row = 4; row <= 10; ++row) EXPECT_EQ(Type(dialog, row, 1, std::to_string(row)), "");
                  dialog.UserOk();
              }),
              kIdOk);
    ASSERT_EQ(Series(1).Points.Count(), 10);
    // Points 2 and 3 were out of the grid while the count was 1, and come back with their old
    // times and values once it grows again.
    EXPECT_EQ(Series(1).Point(2).Time, 0.5f);
    EXPECT_EQ(Series(1).Point(2).Value, 10e3f);
    EXPECT_EQ(Series(1).Point(3).Time, 1.0f);
    EXPECT_EQ(Series(1).Point(4).Value, 0.0f);
}

TEST_F(LoadLibraryDialogTest, APointNoSingleCanHoldIsRefused) {
    int stores = 0;
    TLoadLibraryDialog d(library, kNumbers, [&stores] { ++stores; });
    Run(d, [](TDialog& dialog) {
        const struct {
            int column;
            // 1e39 and -1e50 are ordinary doubles but lie beyond a float's range of about 3.4e38,
            // in which the points are kept. The other two give no number at all.
            const char* text;
        } typed[] = {{1, "1e39"}, {2, "-1e50"}, {1, "1/0"}, {2, "ten"}};
        for (const auto& t : typed) {
            SCOPED_TRACE(t.text);
            EXPECT_NE(Type(dialog, 2, t.column, t.text), "");
        }
        EXPECT_EQ(Type(dialog, 2, 1, "1e39"), "The number entered does not make sense");
        dialog.UserOk();
    });
    EXPECT_TRUE(Messages().empty()) << "the grid tells its refusals";
    EXPECT_EQ(stores, 0);
    EXPECT_EQ(Series(1).Point(2).Time, 0.5f);
    EXPECT_EQ(Series(1).Point(2).Value, 10e3f);
    // OK with nothing stored must not mark the table, or an unchanged library would count as one
    // to save.
    EXPECT_FALSE(library.FirstTable().IsModified());
}

TEST_F(LoadLibraryDialogTest, CancelRestoresTheBackup) {
    TLoadLibraryDialog d(library, kNumbers);
    EXPECT_EQ(Run(d, [](TDialog& dialog) {
                  EXPECT_EQ(Type(dialog, 2, 2, "99"), "");
                  dialog.UserClick(dlg::LoadLibrary::Delete);
                  dialog.UserClick(dlg::LoadLibrary::Add);
                  dialog.UserCancel();
              }),
              kIdCancel);
    // One series deleted and one added also makes two, so the names and the value below are what
    // prove the restore.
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
    // Sets up results to be dropped. Called again before the last run, because the run before it
    // has freed them.
    const auto timeHistoryResults = [&results] {
        ASSERT_EQ(results.AllocateFamily(ResultFamily::TimeHistory, 1, 2, 1), 0);
        results.SetFamilyPresent(ResultFamily::TimeHistory, 1);
    };
    const auto discard = [&results] { results.FreeFamily(ResultFamily::TimeHistory); };

    // Cancel: nothing is written, and the results stay while no point was typed.
    timeHistoryResults();
    // EditLoadLibrary() opens the dialog itself, so the script is queued for that next modal run
    // instead of being passed to Run().
    hosts.QueueScript([](TDialog& dialog) {
        dialog.UserSetText(dlg::LoadLibrary::Points, "4");
        dialog.UserCancel();
    });
    EXPECT_FALSE(EditLoadLibrary(library, model, kNumbers, discard));
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(results.IsFamilyPresent(ResultFamily::TimeHistory), 1);

    // A point typed drops them at once: the analysis no longer matches the series.
    hosts.QueueScript([&results](TDialog& dialog) {
        EXPECT_EQ(Type(dialog, 2, 2, "5"), "");
        EXPECT_EQ(results.IsFamilyPresent(ResultFamily::TimeHistory), 0);
        dialog.UserCancel();
    });
    EXPECT_FALSE(EditLoadLibrary(library, model, kNumbers, discard));
    EXPECT_FALSE(std::filesystem::exists(path));

    timeHistoryResults();
    hosts.QueueScript([](TDialog& dialog) {
        EXPECT_EQ(Type(dialog, 2, 2, "5"), "");
        dialog.UserOk();
    });
    EXPECT_TRUE(EditLoadLibrary(library, model, kNumbers, discard));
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
    // Puts a good file in place first, so there is something the failed save could damage.
    ASSERT_EQ(library.WriteFile(), 0);
    const auto before = std::filesystem::file_size(path);
    hosts.QueueScript([](TDialog& dialog) {
        EXPECT_EQ(Type(dialog, 2, 2, "5"), "");
        dialog.UserOk();
    });
    {
        // Lives only in this block, so the file can be read normally afterwards.
        ScopedFileFailure diskFull(TFileStep::Write, 0, ENOSPC);
        // Still true, as the dialog ended with OK; the failed save shows in the message and in the
        // marks that stay. The empty callback shows that a point can be typed without one.
        EXPECT_TRUE(EditLoadLibrary(library, model, kNumbers, {}));
    }
    EXPECT_EQ(Messages(), std::vector<std::string>{FileErrorText(FileError::DiskFull, path)});
    EXPECT_TRUE(library.IsModified());
    EXPECT_EQ(std::filesystem::file_size(path), before);
    // Read into a fresh library, because the size alone could miss a value overwritten in place.
    TLoadLibrary saved;
    saved.SetPath(path);
    ASSERT_EQ(saved.ReadFile(), 0);
    EXPECT_EQ(saved.FirstTable().Series(1).Point(2).Value, 10e3f);
}

TEST_F(LoadLibraryDialogTest, WorksOnlyWithALoadedLibrary) {
    library.Loaded = 0;
    EXPECT_FALSE(ShowLoadLibraryDialog(library, model, kNumbers));
    // Returns before any dialog is run.
    EXPECT_EQ(hosts.modalRuns, 0);
}

}  // namespace
}  // namespace bw
