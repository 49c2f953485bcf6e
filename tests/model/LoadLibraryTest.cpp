// The load library: its file, the start-up search, saving, replacing and chunk 14.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/containers/Allocation.h"
#include "core/settings/Settings.h"
#include "core/settings/SettingsStore.h"
#include "model/loads/LoadLibrary.h"
#include "model/records/FrameModel.h"
#include "platform/HeadlessFileDialogs.h"
#include "tests/model/LoadTestSupport.h"
#include "tests/support/TestSupport.h"

namespace bw {
namespace {

using namespace test;

// Exercises TLoadLibrary against library files built byte by byte: reading, writing, saving under
// a name, the search at start-up, and replacing one library by another. LibraryBytes makes both
// sound files and files whose declared counts do not match their content. The fixture puts in
// place a settings file, file dialogs that answer from a queue, and a clock the tests can move, so
// saves get known ids and stamps. Answers for dialogs and message boxes must be queued before the
// call that asks for them. A replacement that fails or is cancelled has to leave the library, its
// path and its id as they were.
int32_t clockNow = 1700000000;
// The library takes a plain function pointer as its clock, so the time is kept outside the
// fixture.
int32_t TestClock() { return clockNow; }

// A library file: one group "Quakes" holding the series given as (name, id, stamp, points).
struct SeriesSpec {
    std::string name;
    // The order used by the braced lists in the tests. The file stores the stamp ahead of the id.
    int32_t id, stamp, type;
    std::vector<TSeriesPoint> points;
};

// declaredSeries < 0: the number of series given.
Bytes LibraryBytes(int32_t libraryId, const std::vector<SeriesSpec>& series, int32_t groups = 1,
                   int32_t declaredSeries = -1, int32_t declaredPoints = -1) {
    Bytes b;
    PutLong(b, 1);
    PutLong(b, libraryId);
    // Just the number in the header. One group record is written whatever it says, so 0, -1 and
    // 201 can be tried with the same body.
    PutLong(b, groups);
    PutZeros(b, 80);
    PutLong(b, 1);
    PutLong(b, 1);
    PutText(b, "Quakes", 32);
    PutZeros(b, 40);
    PutLong(b, 1);
    // A declared count wins over the real one, which lets a test promise series that do not
    // follow; the count of points works alike.
    PutLong(b, declaredSeries >= 0 ? declaredSeries : static_cast<int32_t>(series.size()));
    PutZeros(b, 40);
    for (const SeriesSpec& s : series) {
        PutLong(b, s.stamp);
        PutLong(b, s.id);
        PutZeros(b, 32);
        // Displacement comes before velocity in the file. 0.02 is not exact as a single, so tests
        // compare it with the widened single.
        PutFloat(b, 0.02f);  // initial displacement
        PutFloat(b, 0.5f);   // initial velocity
        PutText(b, s.name, 32);
        PutLong(b, declaredPoints >= 0 ? declaredPoints : static_cast<int32_t>(s.points.size()));
        PutLong(b, s.type);
        for (const TSeriesPoint& p : s.points) {
            PutFloat(b, p.Time);
            PutFloat(b, p.Value);
        }
    }
    return b;
}

class LoadLibrary : public ::testing::Test {
protected:
    LoadLibrary()
        : settings_(dir.File("settings.conf")), dialogsScope_(dialogs), previousClock_(SetLibraryClock(&TestClock)) {
        // The time is shared by all tests and some of them advance it, so each test starts from
        // the same value.
        clockNow = 1700000000;
    }
    ~LoadLibrary() override { SetLibraryClock(previousClock_); }

    // A loaded library read from a file of two series.
    void LoadSample(TLoadLibrary& library, const std::string& path) {
        // The ids and stamps are far below the test clock, so a value that a save has renewed is
        // easy to tell from one it has kept.
        WriteBytes(path, LibraryBytes(42, {{"El Centro", 100, 200, SeriesType::Acceleration, {{0, 0}, {0.02f, 1.5f}}},
                                           {"Blast", 101, 201, SeriesType::Force, {{0, 5}}}}));
        library.SetPath(path);
        // An ASSERT here leaves the helper but not the test that called it.
        ASSERT_EQ(library.ReadFile(), 0);
    }

    HeadlessPlatform platform;
    TempDir dir;
    plat::HeadlessFileDialogs dialogs;
    TFrameModel model;

private:
    // Built from dir, which is declared further up and therefore exists already. The same goes for
    // dialogsScope_ and dialogs.
    ScopedSettingsFile settings_;
    plat::ScopedService<plat::FileDialogs> dialogsScope_;
    TLibraryClock previousClock_;
};

TEST_F(LoadLibrary, AFileRoundTripsWithItsIdsAndStamps) {
    const std::string path = dir.File("quakes.llb");
    TLoadLibrary library;
    LoadSample(library, path);
    EXPECT_EQ(library.Loaded, 1);
    EXPECT_EQ(library.Id, 42);
    ASSERT_EQ(library.GroupCount(), 1);
    EXPECT_EQ(library.Group(1).Name, "Quakes");
    const TTimeSeriesTable& table = library.FirstTable();
    ASSERT_EQ(table.Count(), 2);
    const TTimeSeries& s = table.Series(1);
    EXPECT_EQ(s.Name, "El Centro");
    EXPECT_EQ(s.Id, 100);
    EXPECT_EQ(s.SaveStamp, 200);
    EXPECT_EQ(s.SeriesType, SeriesType::Acceleration);
    EXPECT_DOUBLE_EQ(s.InitialVelocity, 0.5);
    EXPECT_DOUBLE_EQ(s.InitialDisplacement, static_cast<double>(0.02f));
    ASSERT_EQ(s.Points.Count(), 2);
    EXPECT_EQ(s.Point(2).Value, 1.5f);
    EXPECT_FALSE(library.IsModified());

    // Written back unchanged, the file is the same byte for byte.
    const Bytes before = FileBytes(path);
    // Nothing was changed, so writing may renew neither the library id nor any stamp; otherwise
    // the bytes would differ.
    ASSERT_EQ(library.WriteFile(), 0);
    EXPECT_EQ(FileBytes(path), before);

    // A changed series is stamped with the time of the save; the others keep theirs.
    clockNow += 3600;
    // Growing the series from one point to two marks it as changed, and it is the only one the
    // next save stamps.
    library.FirstTable().Series(2).SetPointCount(2);
    ASSERT_EQ(library.WriteFile(), 0);
    EXPECT_EQ(library.FirstTable().Series(1).SaveStamp, 200);
    EXPECT_EQ(library.FirstTable().Series(2).SaveStamp, clockNow);
    TLoadLibrary again;
    again.SetPath(path);
    ASSERT_EQ(again.ReadFile(), 0);
    EXPECT_EQ(again.FirstTable().Series(2).SaveStamp, clockNow);
    EXPECT_EQ(again.FirstTable().Series(2).Points.Count(), 2);
}

TEST_F(LoadLibrary, SavingGivesANewLibraryItsIdOnce) {
    TLoadLibrary library;
    int group = 0;
    ASSERT_TRUE(library.AddGroup(group, "Group 1", 1));
    library.SetPath(dir.File("new.llb"));
    ASSERT_TRUE(library.Save(false));
    // The id of a new library is the time of its first save. The second save, 10 seconds later,
    // must keep it, since models refer to the library by this number.
    EXPECT_EQ(library.Id, 1700000000);
    EXPECT_FALSE(library.IsModified());
    clockNow += 10;
    ASSERT_TRUE(library.Save(false));
    EXPECT_EQ(library.Id, 1700000000);
    // The answer for the dialog that Save(true) opens. A choice of nullopt further down means the
    // user cancelled.
    dialogs.QueueChoice(dir.File("copy.llb"));
    ASSERT_TRUE(library.Save(true));
    EXPECT_EQ(library.Id, 1700000010) << "a file saved as another is another library";
    EXPECT_EQ(library.GetPath(), dir.File("copy.llb"));
    ASSERT_EQ(dialogs.Requests().size(), 1u);
    EXPECT_EQ(dialogs.Requests()[0].title, "Save load library As");
    dialogs.QueueChoice(std::nullopt);
    EXPECT_FALSE(library.Save(true)) << "cancelled: nothing written";
}

TEST_F(LoadLibrary, AFailedSaveKeepsTheChangesMarked) {
    TLoadLibrary library;
    int group = 0;
    library.AddGroup(group, "Group 1", 1);
    // The folder does not exist, so the write fails. The changes have to stay marked, or they
    // would later be dropped without a question.
    library.SetPath(dir.File("missing/folder/lib.llb"));
    EXPECT_FALSE(library.Save(false));
    EXPECT_TRUE(library.IsModified());
}

TEST_F(LoadLibrary, TheTwoHundredFirstGroupIsRefused) {
    TLoadLibrary library;
    int number = 0;
    for (int i = 1; i <= kMaxSeriesGroups; ++i) ASSERT_TRUE(library.AddGroup(number, "G", 1));
    EXPECT_EQ(number, 200);
    // Cleared so that the last check shows the effect of the refused call alone: it marks the
    // library as modified although no group was added.
    library.ClearModified();
    EXPECT_FALSE(library.AddGroup(number, "G", 1));
    ASSERT_EQ(platform.boxes.Shown().size(), 1u);
    EXPECT_EQ(platform.boxes.Shown()[0].text, "Library can only contain 200 Groups");
    EXPECT_EQ(library.GroupCount(), 200);
    EXPECT_TRUE(library.IsModified());
}

TEST_F(LoadLibrary, ABadFileLeavesTheLibraryAsItWas) {
    const std::string good = dir.File("good.llb");
    TLoadLibrary library;
    LoadSample(library, good);
    Bytes truncated = LibraryBytes(7, {{"Cut", 1, 1, SeriesType::Force, {{0, 0}, {1, 1}}}});
    // Cuts off the value of the last point, so the file ends in the middle of a record.
    truncated.resize(truncated.size() - 4);
    // Promises a huge number of points and holds none. Reading must fail without the library being
    // lost.
    const Bytes hugePoints = LibraryBytes(7, {{"Huge", 1, 1, SeriesType::Force, {}}}, 1, -1, 0x7FFFFF00);
    const Bytes manySeries = LibraryBytes(7, {}, 1, 501);
    const Bytes missingSeries = LibraryBytes(7, {}, 1, 3);
    const struct {
        Bytes bytes;
        const char* message;
    } rows[] = {
        {LibraryBytes(7, {}, 201), "Library can only contain 200 Groups"},
        {manySeries, "Library can only contain 500 Time Series"},
        {truncated, nullptr},
        {hugePoints, nullptr},
        {missingSeries, nullptr},
        {LibraryBytes(7, {}, -1), nullptr},
    };
    for (const auto& r : rows) {
        const std::string bad = dir.File("bad.llb");
        WriteBytes(bad, r.bytes);
        // Cleared for each row, so that the count of 1 below means one message per bad file.
        platform.boxes.Clear();
        // Any result but 1 will do, as 1 alone means the library was replaced. A row without a
        // message asks for one box and leaves its wording open.
        EXPECT_NE(library.Replace(false, bad, model), 1);
        ASSERT_EQ(platform.boxes.Shown().size(), 1u);
        if (r.message != nullptr) {
            EXPECT_EQ(platform.boxes.Shown()[0].text, r.message);
        }
        EXPECT_EQ(library.GetPath(), good);
        // Still the id of the good file; the bad ones carry 7.
        EXPECT_EQ(library.Id, 42);
        ASSERT_EQ(library.GroupCount(), 1);
        EXPECT_EQ(library.FirstTable().Count(), 2);
        EXPECT_EQ(library.Loaded, 1);
    }
}

TEST_F(LoadLibrary, RunningOutOfMemoryWhileReadingKeepsTheLibrary) {
    const std::string good = dir.File("good.llb");
    TLoadLibrary library;
    LoadSample(library, good);
    const std::string other = dir.File("other.llb");
    WriteBytes(other, LibraryBytes(9, {{"A", 1, 1, SeriesType::Force, {{0, 0}, {1, 1}}},
                                       {"B", 2, 2, SeriesType::Force, {{0, 0}, {1, 1}}}}));
    // The number of allocations that succeed before one fails, so that reading breaks off at
    // different depths. Wherever it stops, the old library must be whole.
    for (int successes : {0, 1, 3, 5}) {
        platform.boxes.Clear();
        {
            ScopedAllocationFailure failure(successes);
            EXPECT_EQ(library.Replace(false, other, model), 0) << successes;
        }
        EXPECT_EQ(platform.boxes.Shown().size(), 1u) << successes;
        EXPECT_EQ(library.Id, 42);
        EXPECT_EQ(library.GetPath(), good);
        ASSERT_EQ(library.GroupCount(), 1);
        EXPECT_EQ(library.FirstTable().Series(1).Name, "El Centro");
    }
}

TEST_F(LoadLibrary, AnEmptyFileGivesTheFirstGroup) {
    const std::string path = dir.File("empty.llb");
    // The header says no groups, so the reader must supply Group 1 itself. The library still
    // counts as loaded.
    WriteBytes(path, LibraryBytes(5, {}, 0));
    TLoadLibrary library;
    library.SetPath(path);
    ASSERT_EQ(library.ReadFile(), 0);
    EXPECT_EQ(library.Loaded, 1);
    ASSERT_EQ(library.GroupCount(), 1);
    EXPECT_EQ(library.Group(1).Name, "Group 1");
    EXPECT_EQ(library.Group(1).GroupFlag, 1);
}

TEST_F(LoadLibrary, StartUpFindsTheLibraryWithoutAsking) {
    const std::string section = "Settings";
    const std::string commandLine = dir.File("cmd.llb");
    // Just writes the file to disk. The library it is read into is a temporary and gone after this
    // statement.
    LoadSample(*std::make_unique<TLoadLibrary>(), commandLine);
    {
        TLoadLibrary library;
        library.Open(commandLine, section);
        EXPECT_EQ(library.GetPath(), commandLine);
        EXPECT_EQ(library.Loaded, 1);
        // Stores the path under the section, where the next block finds it without a command line.
        library.SaveLocation(section);
    }
    {
        // The location kept at the last shut-down.
        TLoadLibrary library;
        library.Open("", section);
        EXPECT_EQ(library.GetPath(), commandLine);
        EXPECT_EQ(library.Loaded, 1);
    }
    {
        // "LoadLibrary.llb" in the current folder.
        WriteProfileText(section, "Load Library", "");
        const std::filesystem::path previous = std::filesystem::current_path();
        // The current folder belongs to the whole process, so it is put back before the checks,
        // which may leave the test early.
        std::filesystem::current_path(dir.path());
        std::filesystem::copy_file(commandLine, "LoadLibrary.llb");
        TLoadLibrary library;
        // The path given is that of a model and not of a library, so the search has to go on to
        // the current folder.
        library.Open(dir.File("model.bwd"), section);
        std::filesystem::current_path(previous);
        EXPECT_EQ(library.GetPath(), dir.File("LoadLibrary.llb")) << "the file names its full path once open";
        EXPECT_EQ(library.Loaded, 1);
    }
    EXPECT_TRUE(dialogs.Requests().empty());
}

TEST_F(LoadLibrary, StartUpAsksWhenNoLibraryExists) {
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    TLoadLibrary library;
    library.Open("", "Settings");
    std::filesystem::current_path(previous);
    // With no file to be found the search ends in a single dialog. No choice is queued for it, and
    // the library stays unloaded and without a path.
    ASSERT_EQ(dialogs.Requests().size(), 1u);
    EXPECT_EQ(dialogs.Requests()[0].title, "Please locate the load library");
    EXPECT_EQ(library.GetPath(), "");
    EXPECT_EQ(library.Loaded, 0);
}

// Load Library, or a time-history run, without a library: the one the start-up looks for
// is read without asking; a library in use is exchanged only for a file the user chose.
TEST_F(LoadLibrary, WithoutALibraryReplacingTakesTheOneTheStartUpFinds) {
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    LoadSample(*std::make_unique<TLoadLibrary>(), dir.File("LoadLibrary.llb"));
    TLoadLibrary library;
    // True allows asking, yet no dialog opens: the library is not loaded, so the file in the
    // current folder is taken first.
    const int replaced = library.Replace(true, "", model);
    std::filesystem::current_path(previous);
    EXPECT_EQ(replaced, 1);
    EXPECT_TRUE(dialogs.Requests().empty());
    EXPECT_EQ(library.Loaded, 1);
    EXPECT_EQ(library.GetPath(), dir.File("LoadLibrary.llb"));
    EXPECT_EQ(library.FirstTable().Count(), 2);

    // The same call again, now with a library loaded. The same file still exists, but it is not
    // taken up without a choice.
    dialogs.QueueChoice(std::nullopt);
    EXPECT_EQ(library.Replace(true, "", model), 0);
    EXPECT_EQ(dialogs.Requests().size(), 1u) << "a loaded library is exchanged only for a chosen file";
}

TEST_F(LoadLibrary, CancellingAReplacementKeepsTheLibrary) {
    const std::string path = dir.File("current.llb");
    TLoadLibrary library;
    LoadSample(library, path);
    dialogs.QueueChoice(std::nullopt);
    EXPECT_EQ(library.Replace(true, "", model), 0);
    EXPECT_TRUE(platform.boxes.Shown().empty()) << "nothing in use, nothing changed: no questions";
    EXPECT_EQ(dialogs.Requests().size(), 1u);
    EXPECT_EQ(dialogs.Requests()[0].initialFolder, dir.path().string()) << "the library's own folder";
    EXPECT_EQ(library.GetPath(), path);
    // Asked to start elsewhere (where the model lies), the dialog does; the library stays.
    dialogs.QueueChoice(std::nullopt);
    // The last argument replaces the library's own folder as the place where the dialog opens. It
    // has no effect on the library.
    EXPECT_EQ(library.Replace(true, "", model, "/home/u/models"), 0);
    EXPECT_EQ(dialogs.Requests().back().initialFolder, "/home/u/models");
    EXPECT_EQ(library.GetPath(), path);
    EXPECT_EQ(library.FirstTable().Count(), 2);

    const std::string other = dir.File("other.llb");
    WriteBytes(other, LibraryBytes(77, {{"Wave", 300, 300, SeriesType::Force, {{0, 1}, {1, 2}}}}));
    dialogs.QueueChoice(other);
    // The counterpart of the cancelled calls: only after a file is chosen and read do path, id and
    // series change together.
    EXPECT_EQ(library.Replace(true, "", model), 1);
    EXPECT_EQ(library.GetPath(), other);
    EXPECT_EQ(library.Id, 77);
    EXPECT_EQ(library.FirstTable().Series(1).Name, "Wave");
}

TEST_F(LoadLibrary, SeriesInUseAreAskedAbout) {
    const std::string path = dir.File("current.llb");
    TLoadLibrary library;
    LoadSample(library, path);
    ASSERT_TRUE(model.TimeHistoryCases.SetCount(1));
    TTimeHistoryLoad load;
    // The id of the series Blast in the sample file. Use is found by comparing ids in the model's
    // time-history loads with those in the library.
    load.SeriesId = 101;
    ASSERT_TRUE(model.TimeHistoryCases.Case(1).Loads.Add(load));
    EXPECT_TRUE(library.SeriesInUse(model));
    platform.boxes.QueueAnswer(plat::Answer::No);
    EXPECT_EQ(library.Replace(true, "", model), 0);
    ASSERT_EQ(platform.boxes.Shown().size(), 1u);
    EXPECT_EQ(platform.boxes.Shown()[0].text, "Some series stored in the current load library are in use, continue?");
    EXPECT_EQ(platform.boxes.Shown()[0].buttons, plat::Buttons::YesNo);
    // The question comes before the dialog, so No ends the call without one being opened.
    EXPECT_TRUE(dialogs.Requests().empty());

    // Unsaved changes: Cancel ends it, Yes saves first.
    library.SetModified();
    // Answers are taken in the order they are queued: first for the series in use, then for the
    // unsaved changes.
    platform.boxes.QueueAnswer(plat::Answer::Yes);
    platform.boxes.QueueAnswer(plat::Answer::Cancel);
    EXPECT_EQ(library.Replace(true, "", model), 0);
    EXPECT_TRUE(library.IsModified());
    platform.boxes.QueueAnswer(plat::Answer::Yes);
    platform.boxes.QueueAnswer(plat::Answer::Yes);
    dialogs.QueueChoice(std::nullopt);
    // The result is 0 because the dialog is cancelled, but the save has already taken place by
    // then and is not undone.
    EXPECT_EQ(library.Replace(true, "", model), 0);
    EXPECT_FALSE(library.IsModified());
}

TEST_F(LoadLibrary, ChunkBodyNamesTheLibraryAndReadingKeepsNothing) {
    const std::string path = dir.File("current.llb");
    TLoadLibrary library;
    LoadSample(library, path);
    const Bytes body = Written(dir.File("chunk.bin"), [&](TBinaryDataFile& f) {
        int error = 0;
        // The 3 is passed through to the fourth number of the body; the third is the library's id,
        // 42.
        library.WriteChunk(f, error, 3);
        EXPECT_EQ(error, 0);
    });
    Bytes expected;
    for (int32_t v : {1, 1, 42, 3}) PutLong(expected, v);
    PutZeros(expected, 36 + 2 + 4);
    // The path has a field of 64 bytes and is cut to 63, which leaves at least one byte behind the
    // text.
    PutText(expected, path.size() <= 63 ? path : path.substr(0, 63), 64);
    // Four numbers of 4 bytes, 42 zero bytes and the path field: 16 + 42 + 64 = 122.
    ASSERT_EQ(body.size(), 122u);
    EXPECT_EQ(body, expected);

    TLoadLibrary other;
    TBinaryDataFile file;
    OpenWith(file, dir.File("chunk.bin"), body);
    int error = 0;
    other.ReadChunk(file, error);
    EXPECT_EQ(error, 0);
    // Nothing is kept from the chunk, but all of its bytes must be consumed, so that reading can
    // go on right behind it.
    EXPECT_EQ(file.GetPosition(), 122u);
    EXPECT_EQ(other.Loaded, 0);
    EXPECT_EQ(other.GetPath(), "");
}

}  // namespace
}  // namespace bw
