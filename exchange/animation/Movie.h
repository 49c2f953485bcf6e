#pragma once
// The animation frame store: the frames an animation of a model window is recorded into,
// each the picture of the capture rectangle taken from the window's drawing surface
// after the frame was drawn, and put back on the surface when the animation is replayed.
// The store decides where the frames live before the first one is taken: in memory, in
// a frame file of the user's temporary folder created at its full length, or in the
// animation file the user asked for. While frames are taken the status bar says where
// they go.
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/settings/IntRect.h"
#include "exchange/animation/AviFile.h"
#include "exchange/animation/StorageProbes.h"
#include "graphics/ImageSurface.h"
#include "resources/TextId.h"

namespace bw {

class TStatusBarProgress;

// Where the frames live; before Begin decides, the kind the caller asked for.
enum EStorageKind : int { kStoreOnDisk = 0, kStoreInMemory = 1, kStoreMemoryFirst = 2, kStoreInAviFile = 5 };
// "Disk", "Memory", "AVI file"; empty for any other kind.
std::string StorageKindName(int kind);

// Memory kept free for the program and the system beyond the frames held in memory.
inline constexpr uint64_t kMemoryMargin = 64u * 1024u * 1024u;
// Frames stay in memory when they need less than the machine's physical memory and
// leave the margin of what is available.
bool FramesFitInMemory(const plat::MemoryStatus& memory, uint64_t needed);

// The largest animation the store takes, in bytes.
inline constexpr uint64_t kMaxAnimationBytes = 2147483647u;

struct TMovieHooks {
    // Empty functions: the machine's own figures.
    TStorageProbes probes;
    // The folder of the frame file; empty: the user's temporary folder.
    std::string frameFolder;
    // The questions of the animation file's save road.
    TAviFileHooks avi;
};

// Removes the frame files that animations of killed runs left in the folder (empty: the
// user's temporary folder): each may take gigabytes. A live run's file is kept.
void RemoveKilledRunsFrameFiles(const std::string& folder = {});

// Frames per second of an animation file.
inline constexpr int kAnimationFileRate = 10;

class TMovie {
public:
    explicit TMovie(TImageSurface& window, TMovieHooks hooks = {});
    ~TMovie();
    TMovie(const TMovie&) = delete;
    TMovie& operator=(const TMovie&) = delete;

    // Prepares the store for `frameCount` frames of the rectangle (window device pixels),
    // asked for in memory first (kStoreMemoryFirst) or in an animation file
    // (kStoreInAviFile, with `toAviFile`). 1 when the frames can be taken; else, after
    // the message that says why, 0 with a frame count of 0 and the store cleared.
    int Begin(int kind, int left, int top, int right, int bottom, int& frameCount, bool toAviFile);
    int BeginFrame(int n);
    // Takes the rectangle of the window as frame n (1-based); 1 when it was stored, 0 with
    // the frame as it was.
    int CaptureFrame(int n);
    // Puts frame n back into the rectangle; 1 when it was drawn. The first frame shown
    // ends the saving text of the status bar.
    int ShowFrame(int n);
    // 1 when the store holds frames and the picture they are taken into.
    int CanPlay() const;
    int FrameCount() const { return static_cast<int>(frames_.size()); }
    // Lets every frame go and deletes the frame file.
    void Clear();

    // Frames held in memory are packed into runs of equal pixels. The windows keep
    // their frames unpacked: capture and replay stay one copy each.
    void SetCompress(bool on) { compress_ = on; }
    int StorageKind() const { return kind_; }
    const TIntRect& CaptureRect() const { return rect_; }
    // Bytes of one frame's picture.
    uint64_t FrameByteCount() const { return frameBytes_; }
    // The frame file while frames are kept on disk; empty otherwise.
    const std::string& FrameFilePath() const { return framePath_; }
    // The animation file chosen by the last Begin that saved to one.
    const std::string& AviFileName() const { return avi_.FileName(); }

private:
    int Fail(TTextId message, int& frameCount);
    bool PrepareBitmap();
    bool NewMapMovie(uint64_t needed);
    bool CreateFrameFile(uint64_t needed);
    bool OpenAviFile(int frames);
    // After a failed write or read the file is gone and so are the frames.
    int AbandonAviFile();
    uint64_t FrameOffset(int n) const { return uint64_t(n - 1) * frameBytes_; }
    bool StoreFrame(int n);
    bool LoadFrame(int n);
    void ShowProgress(int frames);
    void SetProgressFrame(int n);
    void EndProgress();
    TStorageProbes Probes() const;

    TImageSurface& window_;
    TMovieHooks hooks_;
    bool compress_ = false;
    TIntRect rect_;
    int kind_ = kStoreMemoryFirst;
    bool toAviFile_ = false;
    uint64_t frameBytes_ = 0;
    // One buffer per frame, frame n at n - 1; empty buffers while frames are on disk.
    std::vector<std::vector<uint8_t>> frames_;
    // One frame's bits on its way to or from the frame file or the codec.
    std::vector<uint8_t> work_;
    TPixelImage bitmap_;
    std::string framePath_;
    std::fstream frameFile_;
    int frameLock_ = -1;  // holds the frame file against the sweep of killed runs' files
    TAviFile avi_;
    std::unique_ptr<TStatusBarProgress> progress_;
};

}  // namespace bw
