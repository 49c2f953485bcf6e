// AVI files of an animation, read back by FFmpeg's own tools: frame count, rate, size and
// codec as ffprobe sees them, frame 1's pixels upright as a player decodes them, and the
// save road's cancels, refusals and write errors leaving no file behind.
#include "exchange/animation/AviFile.h"

#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>

#include "exchange/animation/VideoCompressionDialog.h"
#include "platform/HeadlessFileDialogs.h"
#include "resources/dialogs/DialogIds.h"
#include "tests/controls/ControlsFixture.h"
#include "tests/support/VideoProbe.h"

namespace bw {
namespace {

namespace compression = dlg::VideoCompression;
using test::DecodedFirstFrame;
using test::HaveFfmpegTools;
using test::Probe;
using test::TProbe;

constexpr const char* kNoDiskSpace = "Not enough disk space for animation";
constexpr const char* kCannotOpen = "Unable to open AVI file";
constexpr const char* kWriteError =
    "An error has occurred while creating the AVI file.  This may be due to disk space limitations, or it may "
    "be caused by the selection of a compressor not suitable for the type of AVI file being created.";
// Motion JPEG at its finest quantiser stays this close to the drawing on every channel.
constexpr int kJpegTolerance = 24;
constexpr uint64_t kPlentyOfSpace = uint64_t{1} << 40;

// A picture whose rows and columns all differ, so that a flip or a shift shows: a colour
// ramp across, a different one down, and a blue of its own in each frame. Smooth, so that
// Motion JPEG's halved colour resolution keeps it close.
TPixelImage Picture(int width, int height, int frame) {
    TPixelImage image;
    image.Resize(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint32_t red = static_cast<uint32_t>(255 * x / std::max(1, width - 1));
            const uint32_t green = static_cast<uint32_t>(255 * y / std::max(1, height - 1));
            const uint32_t blue = static_cast<uint32_t>(40 + 50 * frame) & 0xFF;
            image.At(x, y) = 0xFF000000u | red << 16 | green << 8 | blue;
        }
    return image;
}

int Channel(uint32_t argb, int shift) { return static_cast<int>((argb >> shift) & 0xFF); }

// The largest difference of a red, green or blue value between the two pictures.
int LargestDifference(const TPixelImage& a, const TPixelImage& b) {
    int largest = 0;
    for (std::size_t k = 0; k < a.pixels.size(); ++k)
        for (int shift : {0, 8, 16})
            largest = std::max(largest, std::abs(Channel(a.pixels[k], shift) - Channel(b.pixels[k], shift)));
    return largest;
}

// The little-endian 32-bit number at `at`.
uint32_t Dword(const std::string& bytes, std::size_t at) {
    uint32_t value = 0;
    for (int k = 3; k >= 0; --k) value = value << 8 | static_cast<uint8_t>(bytes[at + k]);
    return value;
}

// The height in the video stream's bitmap header: positive for rows from the bottom.
int32_t StoredBitmapHeight(const std::string& path) {
    const std::string bytes = test::FileText(path);
    const std::size_t format = bytes.find("strf");
    // The chunk's id and size, then the header's size and width.
    const std::size_t at = format + 16;
    if (format == std::string::npos || at + 4 > bytes.size()) return 0;
    return static_cast<int32_t>(Dword(bytes, at));
}

// What a player reads before the first frame: the main header's total frames and the
// entries of the index at the file's end (16 bytes each); -1 for one that is missing.
struct TStoredIndex {
    int64_t totalFrames = -1;
    int64_t indexEntries = -1;
};

TStoredIndex StoredIndex(const std::string& path) {
    const std::string bytes = test::FileText(path);
    TStoredIndex stored;
    // "avih", its size, then microseconds per frame, bytes per second, padding, flags.
    const std::size_t header = bytes.find("avih");
    if (header != std::string::npos && header + 28 <= bytes.size()) stored.totalFrames = Dword(bytes, header + 24);
    const std::size_t index = bytes.rfind("idx1");
    if (index != std::string::npos && index + 8 <= bytes.size()) stored.indexEntries = Dword(bytes, index + 4) / 16;
    return stored;
}

class AviFile : public test::ControlsTest {
protected:
    // The names of the folder's files.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir.File("")))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    void WriteOld(const std::string& path) const { std::ofstream(path, std::ios::binary) << "the older animation"; }

    // Hooks that choose `path` and `codec` with plenty of room on the drive.
    TAviFileHooks Answering(std::string path, std::optional<TAviCodec> codec) {
        TAviFileHooks hooks;
        hooks.askPath = [this, path](std::string& chosen) {
            ++pathAsked;
            if (path.empty()) return false;
            chosen = path;
            return true;
        };
        hooks.askCodec = [this, codec](TAviCodec& chosen) {
            ++codecAsked;
            if (!codec) return false;
            chosen = *codec;
            return true;
        };
        hooks.probes.freeSpace = [this](const std::string&) { return freeSpace; };
        return hooks;
    }

    test::TempDir dir;
    uint64_t freeSpace = kPlentyOfSpace;
    int pathAsked = 0;
    int codecAsked = 0;
};

struct TCodecCase {
    const char* what;
    TAviCodec codec;
    const char* name;
    int tolerance;
};

const TCodecCase kCodecs[] = {
    {"raw", TAviCodec::Raw, "rawvideo", 0},
    {"Motion JPEG", TAviCodec::Mjpeg, "mjpeg", kJpegTolerance},
};

TEST_F(AviFile, PlayersFindEveryFrameAtTheRateWithFrameOneUpright) {
    if (!HaveFfmpegTools()) GTEST_SKIP() << "ffprobe and ffmpeg are not installed";
    // An odd width leaves a padding byte at the end of each raw row.
    constexpr int kWidth = 37, kHeight = 22, kFrames = 4;
    for (const TCodecCase& c : kCodecs) {
        const std::string path = dir.File(std::string(c.name) + ".avi");
        {
            TAviFile avi(Answering(path, c.codec));
            ASSERT_EQ(avi.Create(kWidth, kHeight, kFrames, 10), 1) << c.what;
            for (int i = 1; i <= kFrames; ++i) ASSERT_EQ(avi.WriteFrame(Picture(kWidth, kHeight, i), i), 1) << c.what;
            EXPECT_EQ(avi.Finish(), 1) << c.what;
            EXPECT_FALSE(avi.IsOpen());
            EXPECT_EQ(avi.FileName(), path);
        }
        const TProbe probe = Probe(path);
        EXPECT_EQ(probe.codec, c.name) << c.what;
        EXPECT_EQ(probe.width, kWidth) << c.what;
        EXPECT_EQ(probe.height, kHeight) << c.what;
        EXPECT_EQ(probe.frames, kFrames) << c.what;
        EXPECT_EQ(probe.rate, "10/1") << c.what;
        EXPECT_EQ(probe.packetTimes, "0\n1\n2\n3\n") << c.what;
        if (c.codec == TAviCodec::Raw) {
            EXPECT_EQ(StoredBitmapHeight(path), kHeight) << "rows from the bottom";
        }
        // The first picture a player shows is frame 1, not an empty one before it.
        const TPixelImage first = DecodedFirstFrame(path, kWidth, kHeight);
        ASSERT_EQ(first.width, kWidth) << c.what;
        EXPECT_LE(LargestDifference(first, Picture(kWidth, kHeight, 1)), c.tolerance) << c.what;
    }
    EXPECT_TRUE(Messages().empty());
}

TEST_F(AviFile, EachFrameIsReadBackFromTheFileAsWritten) {
    constexpr int kWidth = 31, kHeight = 17, kFrames = 3;
    for (const TCodecCase& c : kCodecs) {
        TAviFile avi(Answering(dir.File(std::string(c.name) + ".avi"), c.codec));
        ASSERT_EQ(avi.Create(kWidth, kHeight, kFrames, 10), 1) << c.what;
        for (int i = 1; i <= kFrames; ++i) ASSERT_EQ(avi.WriteFrame(Picture(kWidth, kHeight, i), i), 1) << c.what;
        EXPECT_EQ(avi.FramesWritten(), kFrames);
        // The last frame written, the file is whole on disk while the replay reads it.
        const TStoredIndex stored = StoredIndex(avi.FileName());
        EXPECT_EQ(stored.totalFrames, kFrames) << c.what;
        EXPECT_EQ(stored.indexEntries, kFrames) << c.what;
        EXPECT_EQ(avi.WriteFrame(Picture(kWidth, kHeight, kFrames + 1), kFrames + 1), 0) << "a complete file takes no more";
        // Read out of order: each frame comes from its own place in the file.
        for (int i : {3, 1, 2}) {
            TPixelImage back;
            ASSERT_EQ(avi.ReadFrame(i, back), 1) << c.what << " frame " << i;
            ASSERT_EQ(back.width, kWidth);
            ASSERT_EQ(back.height, kHeight);
            if (c.tolerance == 0) {
                EXPECT_EQ(back, Picture(kWidth, kHeight, i)) << c.what << " frame " << i;
            } else {
                EXPECT_LE(LargestDifference(back, Picture(kWidth, kHeight, i)), c.tolerance) << c.what;
            }
        }
        TPixelImage none;
        EXPECT_EQ(avi.ReadFrame(0, none), 0);
        EXPECT_EQ(avi.ReadFrame(kFrames + 1, none), 0);
        EXPECT_TRUE(avi.IsOpen()) << "a frame number outside the file is no write error";
    }
    EXPECT_TRUE(Messages().empty());
}

TEST_F(AviFile, FramesOutOfTurnOrOfAnotherSizeAreNotWritten) {
    TAviFile avi(Answering(dir.File("turns.avi"), TAviCodec::Raw));
    ASSERT_EQ(avi.Create(8, 6, 3, 10), 1);
    EXPECT_EQ(avi.WriteFrame(Picture(8, 6, 2), 2), 0);
    EXPECT_EQ(avi.WriteFrame(Picture(9, 6, 1), 1), 0);
    ASSERT_EQ(avi.WriteFrame(Picture(8, 6, 1), 1), 1);
    EXPECT_EQ(avi.WriteFrame(Picture(8, 6, 1), 1), 0) << "frame 1 again";
    EXPECT_EQ(avi.FramesWritten(), 1);
    EXPECT_TRUE(avi.IsOpen());
    EXPECT_TRUE(Messages().empty());
}

TEST_F(AviFile, ACancelRecordsNothingAndSaysNothing) {
    const std::string path = dir.File("cancelled.avi");
    {
        TAviFile avi(Answering("", TAviCodec::Raw));
        EXPECT_EQ(avi.Create(8, 6, 3, 10), 0);
        EXPECT_EQ(codecAsked, 0);
    }
    {
        TAviFile avi(Answering(path, std::nullopt));
        EXPECT_EQ(avi.Create(8, 6, 3, 10), 0);
        EXPECT_FALSE(avi.IsOpen());
        EXPECT_EQ(codecAsked, 1);
    }
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(AviFile, CancellingTheCompressionKeepsTheFileTheUserWouldHaveReplaced) {
    const std::string path = dir.File("earlier.avi");
    { std::ofstream(path) << "an earlier animation"; }
    TAviFile avi(Answering(path, std::nullopt));
    EXPECT_EQ(avi.Create(8, 6, 3, 10), 0);
    EXPECT_EQ(test::FileText(path), "an earlier animation");
}

TEST_F(AviFile, TheDriveMustHoldTheUncompressedFramesAndTheMargin) {
    // 5 by 3 pixels: rows of 15 bytes padded to 16, 48 bytes a frame.
    EXPECT_EQ(TAviFile::FrameImageBytes(5, 3), 48u);
    const uint64_t needed = 10 * TAviFile::FrameImageBytes(5, 3);
    const std::string path = dir.File("space.avi");
    std::string probedPath;
    struct Case {
        uint64_t free;
        int created;
    };
    for (const Case& c : {Case{needed + kDiskSpaceMargin, 0}, Case{needed + kDiskSpaceMargin + 1, 1}}) {
        freeSpace = c.free;
        TAviFileHooks hooks = Answering(path, TAviCodec::Raw);
        hooks.probes.freeSpace = [&](const std::string& p) {
            probedPath = p;
            return freeSpace;
        };
        TAviFile avi(std::move(hooks));
        EXPECT_EQ(avi.Create(5, 3, 10, 10), c.created) << c.free;
        EXPECT_EQ(probedPath, path);
        EXPECT_EQ(Files().size(), c.created == 1 ? 1u : 0u) << c.free;
        avi.Abandon();
    }
    // Frames whose bytes pass what 64 bits count fit no drive.
    freeSpace = UINT64_MAX;
    TAviFile huge(Answering(path, TAviCodec::Raw));
    EXPECT_EQ(huge.Create(1 << 30, 1 << 30, 1 << 30, 10), 0);
    EXPECT_EQ(Messages(), (std::vector<std::string>{kNoDiskSpace, kNoDiskSpace}));
    EXPECT_EQ(codecAsked, 1) << "no compression is asked for a file that does not fit";
}

TEST_F(AviFile, AFileThatCannotBeMadeIsSaidSo) {
    TAviFile avi(Answering(dir.File("no such folder/a.avi"), TAviCodec::Mjpeg));
    EXPECT_EQ(avi.Create(8, 6, 3, 10), 0);
    EXPECT_FALSE(avi.IsOpen());
    EXPECT_EQ(Messages(), (std::vector<std::string>{kCannotOpen}));
}

// Files may grow only to `bytes` while it lives; a write beyond fails instead of ending
// the process.
class TFileSizeLimit {
public:
    explicit TFileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~TFileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        signal(SIGXFSZ, previous_);
    }

private:
    rlimit saved_{};
    sighandler_t previous_ = SIG_DFL;
};

TEST_F(AviFile, AFailedWriteSaysSoAndDeletesThePartFileKeepingTheOlderOne) {
    // Raw frames of 120 KB: the second does not fit under the limit.
    constexpr int kSide = 200;
    const std::string path = dir.File("full.avi");
    WriteOld(path);
    TAviFile avi(Answering(path, TAviCodec::Raw));
    ASSERT_EQ(avi.Create(kSide, kSide, 5, 10), 1);
    {
        TFileSizeLimit limit(200 * 1024);
        int written = 0;
        for (int i = 1; i <= 5 && avi.WriteFrame(Picture(kSide, kSide, i), i) == 1; ++i) ++written;
        EXPECT_LT(written, 5);
    }
    EXPECT_FALSE(avi.IsOpen());
    EXPECT_EQ(test::FileText(path), "the older animation");
    EXPECT_EQ(Files(), (std::vector<std::string>{"full.avi"}));
    EXPECT_TRUE(avi.FileName().empty());
    EXPECT_EQ(Messages(), (std::vector<std::string>{kWriteError}));
}

// Until its last frame the animation is written beside the file it replaces, which a
// failed or killed save leaves as it was; the last frame puts it in that file's place.
TEST_F(AviFile, AnOlderFileIsReplacedOnlyWhenTheNewOneIsComplete) {
    const std::string path = dir.File("replaced.avi");
    WriteOld(path);
    TAviFile avi(Answering(path, TAviCodec::Mjpeg));
    ASSERT_EQ(avi.Create(16, 12, 3, 10), 1);
    for (int i = 1; i <= 2; ++i) ASSERT_EQ(avi.WriteFrame(Picture(16, 12, i), i), 1);
    TPixelImage back;
    ASSERT_EQ(avi.ReadFrame(2, back), 1);
    EXPECT_EQ(test::FileText(path), "the older animation");
    ASSERT_EQ(Files().size(), 2u);
    ASSERT_EQ(avi.WriteFrame(Picture(16, 12, 3), 3), 1);
    EXPECT_EQ(Files(), (std::vector<std::string>{"replaced.avi"}));
    EXPECT_EQ(test::FileText(path).substr(0, 4), "RIFF");
    // The replay reads on from the file in its place.
    ASSERT_EQ(avi.ReadFrame(1, back), 1);
    EXPECT_LE(LargestDifference(back, Picture(16, 12, 1)), kJpegTolerance);
    avi.Close();
    EXPECT_EQ(StoredIndex(path).indexEntries, 3);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(AviFile, AFrameThatCannotBeReadBackSaysSoAndDeletesTheFile) {
    const std::string path = dir.File("cut.avi");
    TAviFile avi(Answering(path, TAviCodec::Mjpeg));
    ASSERT_EQ(avi.Create(16, 12, 2, 10), 1);
    ASSERT_EQ(avi.WriteFrame(Picture(16, 12, 1), 1), 1);
    TPixelImage back;
    ASSERT_EQ(avi.ReadFrame(1, back), 1);
    // Something else cuts the file being written short under the frame.
    ASSERT_EQ(Files().size(), 1u);
    std::filesystem::resize_file(dir.File(Files()[0]), 64);
    EXPECT_EQ(avi.ReadFrame(1, back), 0);
    EXPECT_FALSE(avi.IsOpen());
    EXPECT_TRUE(Files().empty());
    EXPECT_EQ(Messages(), (std::vector<std::string>{kWriteError}));
}

TEST_F(AviFile, AbandonDeletesTheFile) {
    const std::string path = dir.File("abandoned.avi");
    TAviFile avi(Answering(path, TAviCodec::Mjpeg));
    ASSERT_EQ(avi.Create(8, 6, 3, 10), 1);
    ASSERT_EQ(avi.WriteFrame(Picture(8, 6, 1), 1), 1);
    EXPECT_EQ(avi.Abandon(), 1);
    EXPECT_FALSE(avi.IsOpen());
    EXPECT_TRUE(Files().empty());
    EXPECT_TRUE(Messages().empty());
}

TEST_F(AviFile, TheCompressionDialogProposesMotionJpegAndOffersRaw) {
    {
        TVideoCompressionDialog d;
        ASSERT_TRUE(d.Open());
        EXPECT_EQ(d.Item(compression::Mjpeg).GetCheck(), 1);
        EXPECT_EQ(d.Item(compression::Raw).GetCheck(), 0);
    }
    hosts.QueueScript([](TDialog& d) { d.UserOk(); });
    EXPECT_EQ(RunVideoCompressionDialog(), TAviCodec::Mjpeg);
    hosts.QueueScript([](TDialog& d) {
        d.UserClick(compression::Raw);
        d.UserOk();
    });
    EXPECT_EQ(RunVideoCompressionDialog(), TAviCodec::Raw);
    hosts.QueueScript([](TDialog& d) { d.UserCancel(); });
    EXPECT_EQ(RunVideoCompressionDialog(), std::nullopt);
}

TEST_F(AviFile, WithoutHooksTheProgramsOwnDialogsAreAsked) {
    if (!HaveFfmpegTools()) GTEST_SKIP() << "ffprobe is not installed";
    plat::HeadlessFileDialogs files;
    plat::ScopedService<plat::FileDialogs> filesScope(files);
    const std::string path = dir.File("chosen.avi");
    files.QueueChoice(path);
    hosts.QueueScript([](TDialog& d) {
        d.UserClick(compression::Raw);
        d.UserOk();
    });
    {
        TAviFile avi;
        ASSERT_EQ(avi.Create(6, 4, 1, 10), 1);
        ASSERT_EQ(avi.WriteFrame(Picture(6, 4, 1), 1), 1);
        EXPECT_EQ(avi.Finish(), 1);
    }
    ASSERT_EQ(files.Requests().size(), 1u);
    const plat::FileDialogRequest& asked = files.Requests()[0];
    EXPECT_FALSE(asked.open);
    EXPECT_EQ(asked.title, "Save animation to file:");
    EXPECT_EQ(asked.initialName, "Animation");
    EXPECT_EQ(asked.defaultExtension, "avi");
    EXPECT_NE(asked.filter.find("*.avi"), std::string::npos);
    EXPECT_EQ(Probe(path).codec, "rawvideo");
}

}  // namespace
}  // namespace bw
