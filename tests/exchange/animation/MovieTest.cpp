/*
 * Drives TMovie against an in-memory window and an invented machine, checking where frames are
 * stored, that they come back pixel for pixel, and what is left on disk afterwards. Each test
 * paints the window, lets the movie capture it, then has the movie draw the frame back and
 * compares the two. Begin comes first, since it picks the store and may refuse; captures follow in
 * rising order, then shows, and Clear or the destructor ends the store. Memory and free space come
 * from hooks, so the limits can be met to the byte whatever the real machine has. Messages and
 * status bar text are read through the fixture's base class.
 */
#include "exchange/animation/Movie.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "tests/controls/ControlsFixture.h"
#include "tests/support/TestSupport.h"
#include "tests/support/VideoProbe.h"
#include "tests/views/MemorySurface.h"

namespace bw {
namespace {

namespace fs = std::filesystem;

// Frames of 10 x 10 pixels: 400 bytes each.
constexpr TIntRect kRect{5, 5, 15, 15};
constexpr uint64_t kFrameBytes = 400;
constexpr uint64_t kMiB = 1024 * 1024;

// Holds the window, the scratch folder and the log of probed paths that the helpers share. The
// movies are locals of the test bodies, so they are gone before the folder is removed.
class Movie : public test::ControlsTest {
protected:
    Movie() {
        // The random suffix keeps test processes running side by side out of each other's folder,
        // which matters because some tests require it to be empty.
        folder = fs::temp_directory_path() / ("bw-movie-test-" + std::to_string(std::random_device{}()));
        fs::create_directories(folder);
    }
    ~Movie() override { fs::remove_all(folder); }

    // A store whose machine has the memory and the free space given.
    TMovieHooks Machine(uint64_t totalPhysical, uint64_t availPhysical, uint64_t freeBytes) {
        TMovieHooks hooks;
        hooks.probes.memory = [=] {
            plat::MemoryStatus status;
            status.totalPhysical = totalPhysical;
            status.availPhysical = availPhysical;
            return status;
        };
        // The lambda keeps a pointer to the fixture to log each probed path in `asked`, so the
        // hooks must not outlive the test.
        hooks.probes.freeSpace = [this, freeBytes](const std::string& path) {
            asked.push_back(path);
            return freeBytes;
        };
        hooks.frameFolder = folder.string();
        return hooks;
    }
    // Paints frame n: every pixel a colour of its own for n.
    void Paint(int n) {
        // The frame number fills the red byte and x * y the low one: the largest product is 14 *
        // 14 = 196, so it never spills over. Pixel (5, 6) of frame 1 is 0xFF01001E. Frame numbers
        // must stay below 256, or they would run into the alpha bits.
        for (int y = kRect.top; y < kRect.bottom; ++y)
            for (int x = kRect.left; x < kRect.right; ++x) window.image.At(x, y) = 0xFF000000u | uint32_t(n) << 16 | uint32_t(x * y);
    }
    TPixelImage Taken() {
        TPixelImage image;
        window.ReadImage(kRect, image);
        return image;
    }
    // Takes `frames` painted frames and replays them last to first; true when each came
    // back as it was taken.
    bool CaptureAndReplay(TMovie& movie, int frames) {
        std::vector<TPixelImage> taken;
        for (int n = 1; n <= frames; ++n) {
            Paint(n);
            taken.push_back(Taken());
            if (movie.BeginFrame(n) != 1 || movie.CaptureFrame(n) != 1) return false;
        }
        // The window still shows the last captured frame, which is also the first one replayed.
        // Without this reset, a ShowFrame that drew nothing would pass for it.
        window.image.Resize(window.image.width, window.image.height, 0);
        for (int n = frames; n >= 1; --n)
            if (movie.ShowFrame(n) != 1 || Taken() != taken[std::size_t(n - 1)]) return false;
        return true;
    }
    // `frames` is a copy here, so a caller can't see the count that Begin sets to 0 on a refusal;
    // tests that check it call movie.Begin with a variable of their own.
    int Begin(TMovie& movie, int frames) {
        return movie.Begin(kStoreMemoryFirst, kRect.left, kRect.top, kRect.right, kRect.bottom, frames, false);
    }

    fs::path folder;
    std::vector<std::string> asked;
    test::MemorySurface window{40, 30};
};

constexpr uint64_t kPlenty = uint64_t(1) << 40;

// Five frames need 2,000 bytes.
struct TStorageCase {
    const char* what;
    uint64_t totalPhysical, availPhysical, freeBytes;
    int kind;  // -1: refused
};

TEST_F(Movie, ChoosesWhereTheFramesLiveFromTheMachinesMemoryAndFreeSpace) {
    // Each limit is tried on both sides. Frames equal to the physical memory go to disk, while
    // frames that leave exactly the margin of available memory stay in memory. On disk the free
    // space must exceed 2,000 + 20,971,520 bytes: 20,973,520 is refused and 20,973,521 is enough.
    const uint64_t needed = 5 * kFrameBytes;
    const TStorageCase cases[] = {
        {"needs all physical memory: disk", needed, kPlenty, kPlenty, kStoreOnDisk},
        {"one byte less: memory", needed + 1, kPlenty, kPlenty, kStoreInMemory},
        {"leaves the margin of the available memory: memory", kPlenty, needed + kMemoryMargin, kPlenty, kStoreInMemory},
        {"does not leave it: disk", kPlenty, needed + kMemoryMargin - 1, kPlenty, kStoreOnDisk},
        {"free space of the frames and 20 MB exactly: refused", needed, kPlenty, needed + 20 * kMiB, -1},
        {"one byte more: disk", needed, kPlenty, needed + 20 * kMiB + 1, kStoreOnDisk},
    };
    for (const TStorageCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the refusal message of an earlier case, which would otherwise fail the check for
        // no messages in the next one.
        platform.boxes.Clear();
        TMovie movie(window, Machine(c.totalPhysical, c.availPhysical, c.freeBytes));
        int frames = 5;
        const int begun = movie.Begin(kStoreMemoryFirst, kRect.left, kRect.top, kRect.right, kRect.bottom, frames, false);
        if (c.kind < 0) {
            EXPECT_EQ(begun, 0);
            EXPECT_EQ(frames, 0);
            EXPECT_EQ(Messages(), std::vector<std::string>{"Not enough disk space for animation"});
            EXPECT_EQ(movie.CanPlay(), 0);
            EXPECT_TRUE(fs::is_empty(folder)) << "no frame file";
            continue;
        }
        EXPECT_EQ(begun, 1);
        EXPECT_EQ(frames, 5);
        EXPECT_EQ(movie.StorageKind(), c.kind);
        EXPECT_TRUE(Messages().empty());
        EXPECT_TRUE(CaptureAndReplay(movie, 5));
    }
    EXPECT_EQ(asked.front(), folder.string()) << "the free space of the frame file's folder";
}

TEST_F(Movie, TheFrameFileIsMadeAtFullLengthReplaysTheFramesAndGoesWithClear) {
    // What a killed animation left is swept when the next one makes its file.
    const fs::path killed = folder / (".braceworks-frames." + std::to_string(test::EndedProcess()) + "-1.tmp");
    std::ofstream(killed) << "frames of a killed run";
    // With one byte of physical memory no frame fits in memory, so the store has to be the disk.
    TMovie movie(window, Machine(1, 0, kPlenty));
    ASSERT_EQ(Begin(movie, 4), 1);
    ASSERT_EQ(movie.StorageKind(), kStoreOnDisk);
    const fs::path file = movie.FrameFilePath();
    EXPECT_EQ(file.parent_path(), folder);
    ASSERT_TRUE(fs::exists(file));
    EXPECT_FALSE(fs::exists(killed));
    // The whole 1,600 bytes are claimed by Begin, so captures only fill in space that is already
    // there.
    EXPECT_EQ(fs::file_size(file), 4 * kFrameBytes) << "before the first frame is taken";
    EXPECT_TRUE(CaptureAndReplay(movie, 4));
    EXPECT_EQ(fs::file_size(file), 4 * kFrameBytes) << "no frame extends it";
    movie.Clear();
    EXPECT_FALSE(fs::exists(file));
    EXPECT_TRUE(movie.FrameFilePath().empty());
}

// The frame file is a file of its own in the user's temporary folder, so that two running
// programs never share one.
TEST_F(Movie, FrameFilesOfTwoStoresAreApartInTheTemporaryFolder) {
    TMovieHooks hooks = Machine(1, 0, kPlenty);
    // An empty folder name makes the store fall back to the system's temporary folder.
    hooks.frameFolder.clear();
    TMovie one(window, hooks), two(window, hooks);
    ASSERT_EQ(Begin(one, 2), 1);
    ASSERT_EQ(Begin(two, 2), 1);
    EXPECT_EQ(fs::path(one.FrameFilePath()).parent_path(), fs::temp_directory_path());
    EXPECT_NE(one.FrameFilePath(), two.FrameFilePath());
    // Copied before Clear, after which the movie no longer gives the path.
    const std::string path = one.FrameFilePath();
    std::string third;
    {
        TMovie three(window, hooks);
        ASSERT_EQ(Begin(three, 1), 1);
        third = three.FrameFilePath();
        ASSERT_TRUE(fs::exists(third));
    }
    EXPECT_FALSE(fs::exists(third)) << "a store dropped without Clear lets its file go too";
    one.Clear();
    EXPECT_FALSE(fs::exists(path));
    EXPECT_TRUE(fs::exists(two.FrameFilePath()));
}

TEST_F(Movie, RefusesAnAnimationAboveTheLimitAndAPictureWithoutArea) {
    TMovie movie(window, Machine(kPlenty, kPlenty, kPlenty));
    // 1000 x 1000 pixels are 4,000,000 bytes; 537 frames pass 2,147,483,647.
    int frames = 537;
    EXPECT_EQ(movie.Begin(kStoreMemoryFirst, 0, 0, 1000, 1000, frames, false), 0);
    EXPECT_EQ(frames, 0);
    // 536 frames take 2,144,000,000 bytes and stay under the limit; one more makes 2,148,000,000.
    frames = 536;
    EXPECT_EQ(movie.Begin(kStoreMemoryFirst, 0, 0, 1000, 1000, frames, false), 1);
    EXPECT_EQ(frames, 536);
    movie.Clear();
    frames = 3;
    // Left equals right, so the picture has no width. This refusal and the one for 537 frames
    // account for the two messages expected below.
    EXPECT_EQ(movie.Begin(kStoreMemoryFirst, 10, 10, 10, 20, frames, false), 0);
    EXPECT_EQ(frames, 0);
    EXPECT_EQ(Messages(), std::vector<std::string>(2, "Not enough memory or disk space for animation"));
}

TEST_F(Movie, NoFramesBeginInMemoryAndCannotPlay) {
    TMovie movie(window, Machine(kPlenty, kPlenty, kPlenty));
    int frames = 0;
    // Zero frames are not a refusal: Begin succeeds and shows no message, and it is CanPlay,
    // CaptureFrame and ShowFrame that answer 0.
    EXPECT_EQ(Begin(movie, frames), 1);
    EXPECT_EQ(movie.StorageKind(), kStoreInMemory);
    EXPECT_EQ(movie.FrameCount(), 0);
    EXPECT_EQ(movie.CanPlay(), 0);
    EXPECT_EQ(movie.CaptureFrame(1), 0);
    EXPECT_EQ(movie.ShowFrame(1), 0);
}

TEST_F(Movie, TheStatusBarSaysWhereFramesGoUntilTheFirstIsShown) {
    status.SetText("Ready");
    TMovie movie(window, Machine(1, 0, kPlenty));
    ASSERT_EQ(Begin(movie, 2), 1);
    // Begin names the kind it was asked for, although the frames end up on disk; the capture texts
    // below name the real store.
    EXPECT_EQ(status.GetText(), "Preparing to save animation to Memory") << "the kind asked for";
    Paint(1);
    movie.CaptureFrame(1);
    EXPECT_EQ(status.GetText(), "Saving animation frame 1 to Disk");
    movie.CaptureFrame(2);
    EXPECT_EQ(status.GetText(), "Saving animation frame 2 to Disk");
    EXPECT_EQ(movie.ShowFrame(1), 1);
    // The text from before Begin is back once a frame is shown.
    EXPECT_EQ(status.GetText(), "Ready");
    EXPECT_EQ(StorageKindName(kStoreInAviFile), "AVI file");
    EXPECT_EQ(StorageKindName(3), "");
}

// Packed frames come back as they were taken: frames of one colour pack, frames of
// distinct pixels do not and are kept as they are.
TEST_F(Movie, PackedFramesComeBackAsTheyWereTaken) {
    TMovie movie(window, Machine(kPlenty, kPlenty, kPlenty));
    movie.SetCompress(true);
    ASSERT_EQ(Begin(movie, 3), 1);
    ASSERT_EQ(movie.StorageKind(), kStoreInMemory);
    std::vector<TPixelImage> taken;
    for (int n = 1; n <= 3; ++n) {
        // Frames 1 and 3 are a single colour, while in frame 2 neighbouring pixels of a row
        // differ. The product for frame 3 wraps at 32 bits to 0xFD306090, which is still one
        // colour throughout.
        if (n == 2) Paint(n);
        else
            for (int y = kRect.top; y < kRect.bottom; ++y)
                for (int x = kRect.left; x < kRect.right; ++x) window.image.At(x, y) = 0xFF102030u * uint32_t(n);
        taken.push_back(Taken());
        ASSERT_EQ(movie.CaptureFrame(n), 1);
    }
    for (int n = 3; n >= 1; --n) {
        ASSERT_EQ(movie.ShowFrame(n), 1);
        EXPECT_EQ(Taken(), taken[std::size_t(n - 1)]) << n;
    }
}

// Frames asked for in an animation file are written to it as they are taken and read
// back from it for the replay; the file stays, complete, after Clear.
TEST_F(Movie, FramesForAnAnimationFileAreSavedToItAndReplayedFromIt) {
    TMovieHooks hooks = Machine(kPlenty, kPlenty, kPlenty);
    const std::string path = (folder / "film.avi").string();
    hooks.avi.askPath = [&](std::string& chosen) {
        chosen = path;
        return true;
    };
    hooks.avi.askCodec = [](TAviCodec& codec) {
        codec = TAviCodec::Raw;
        return true;
    };
    // The animation file has a free space probe of its own, apart from the one Machine sets for
    // the frame file.
    hooks.avi.probes.freeSpace = [](const std::string&) { return kPlenty; };
    TMovie movie(window, hooks);
    int frames = 3;
    ASSERT_EQ(movie.Begin(kStoreInAviFile, kRect.left, kRect.top, kRect.right, kRect.bottom, frames, true), 1);
    EXPECT_EQ(movie.StorageKind(), kStoreInAviFile);
    EXPECT_EQ(status.GetText(), "Preparing to save animation to AVI file");
    EXPECT_TRUE(CaptureAndReplay(movie, 3));
    movie.Clear();
    ASSERT_TRUE(fs::exists(path));
    // Skipping only here lets capture, replay and the file's survival be checked even where the
    // tools are not installed.
    if (!test::HaveFfmpegTools()) GTEST_SKIP() << "ffprobe is not installed";
    const test::TProbe probe = test::Probe(path);
    EXPECT_EQ(probe.frames, 3);
    EXPECT_EQ(probe.rate, "10/1");
    EXPECT_EQ(probe.codec, "rawvideo");
    // Frame 1 is painted afresh as the expected picture. Raw video loses nothing, so the decoded
    // frame must match exactly.
    Paint(1);
    EXPECT_EQ(test::DecodedFirstFrame(path, 10, 10), Taken());
}

TEST_F(Movie, ACancelledAnimationFileRecordsNothingAndSaysNothing) {
    TMovieHooks hooks = Machine(kPlenty, kPlenty, kPlenty);
    hooks.avi.askPath = [](std::string&) { return false; };
    TMovie movie(window, hooks);
    int frames = 3;
    EXPECT_EQ(movie.Begin(kStoreInAviFile, kRect.left, kRect.top, kRect.right, kRect.bottom, frames, true), 0);
    // A cancel zeroes the count as a refusal does, but shows no message.
    EXPECT_EQ(frames, 0);
    EXPECT_EQ(movie.CanPlay(), 0);
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(fs::is_empty(folder));
}

TEST(MemoryDecision, KeepsBelowThePhysicalMemoryAndTheMarginOfTheAvailable) {
    plat::MemoryStatus m;
    m.totalPhysical = 1000 * kMiB;
    m.availPhysical = 100 * kMiB;
    // Physical memory is far larger here, so only the margin decides: exactly filling what lies
    // above it fits, one byte more does not.
    EXPECT_TRUE(FramesFitInMemory(m, 100 * kMiB - kMemoryMargin));
    EXPECT_FALSE(FramesFitInMemory(m, 100 * kMiB - kMemoryMargin + 1));
    // A plain unsigned subtraction of the margin would wrap round to a huge number here and let
    // anything fit; even zero bytes must be turned down.
    m.availPhysical = kMemoryMargin - 1;
    EXPECT_FALSE(FramesFitInMemory(m, 0)) << "less available than the margin";
}

}  // namespace
}  // namespace bw
