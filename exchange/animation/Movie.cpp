/*
 * Records pictures of one window rectangle as numbered frames and draws them back on request.
 * Begin sizes a frame and settles where the frames live: the animation file, one buffer per frame,
 * or a disk file made at full length. CaptureFrame reads the window into bitmap_ and hands it to
 * StoreFrame or avi_, and ShowFrame goes the opposite way through LoadFrame or avi_. Both
 * directions share bitmap_, work_ and frameBytes_, so a Begin that returned 1 must come first.
 * Clear gives the storage back.
 */
#include "exchange/animation/Movie.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <new>
#include <system_error>

#include "controls/Messages.h"
#include "controls/Progress.h"
#include "core/files/PlatformFile.h"
#include "core/strings/StringLists.h"
#include "exchange/animation/FrameCodec.h"
#include "resources/StringIds.h"

namespace bw {

namespace {

// Both constants describe the same pixel and must change together: the codec gets the bits, the
// row length and frame size use the bytes.
constexpr int kBitsPerPixel = 32;
constexpr uint64_t kBytesPerPixel = 4;

}  // namespace

std::string StorageKindName(int kind) {
    switch (kind) {
        case kStoreOnDisk: return GetStrMenuText(texts::AnimationStorageNames::Disk);
        case kStoreInMemory:
        case kStoreMemoryFirst: return GetStrMenuText(texts::AnimationStorageNames::Memory);
        case kStoreInAviFile: return GetStrMenuText(texts::AnimationStorageNames::AviFile);
        default: return {};
    }
}

// The margin test comes before the subtraction, which would otherwise fall below zero. With 100
// MiB available up to 36 MiB of frames fit; with 50 MiB available none do.
bool FramesFitInMemory(const plat::MemoryStatus& memory, uint64_t needed) {
    return needed < memory.totalPhysical && memory.availPhysical >= kMemoryMargin &&
           needed <= memory.availPhysical - kMemoryMargin;
}

// The parameter has been moved from by the time avi_ is built, so avi_ reads hooks_, which must
// stay declared before it.
TMovie::TMovie(TImageSurface& window, TMovieHooks hooks)
    : window_(window), hooks_(std::move(hooks)), avi_(hooks_.avi) {}

// Defined here because the header only forward-declares TStatusBarProgress, and the unique_ptr
// needs the full type to delete it.
TMovie::~TMovie() { Clear(); }

// Each missing probe is filled on its own, so a caller may replace just one of the two.
TStorageProbes TMovie::Probes() const {
    TStorageProbes probes = hooks_.probes;
    if (!probes.memory || !probes.freeSpace) {
        const TStorageProbes system = TStorageProbes::System();
        if (!probes.memory) probes.memory = system.memory;
        if (!probes.freeSpace) probes.freeSpace = system.freeSpace;
    }
    return probes;
}

int TMovie::Fail(TTextId message, int& frameCount) {
    MessageById(message, MB_OK, MB_ICONEXCLAMATION);
    Clear();
    frameCount = 0;
    return 0;
}

int TMovie::Begin(int kind, int left, int top, int right, int bottom, int& frameCount, bool toAviFile) {
    // Must precede the new sizes: PrepareBitmap keeps a bitmap that is not empty, so one of the
    // old rectangle would survive.
    Clear();
    rect_ = {left, top, right, bottom};
    kind_ = kind;
    toAviFile_ = toAviFile;
    // Reversed corners count as zero, since a negative width would wrap to a huge number in the
    // unsigned product.
    const int width = std::max(right - left, 0);
    const int height = std::max(bottom - top, 0);
    frameBytes_ = uint64_t(width) * height * kBytesPerPixel;
    const int count = std::max(frameCount, 0);
    // Compared as doubles because the 64-bit product could wrap. A 640 x 480 frame takes 1,228,800
    // bytes, so 1747 frames pass and 1748 are refused. The limit holds for animation files too.
    if (double(frameBytes_) * count > double(kMaxAnimationBytes))
        return Fail(texts::AnimationMessages::NoRoom, frameCount);
    try {
        // FrameCount reads this size for every kind of storage; the buffers themselves stay empty
        // unless NewMapMovie fills them.
        frames_.resize(static_cast<std::size_t>(count));
    } catch (const std::bad_alloc&) {
        return Fail(texts::AnimationMessages::NoRoom, frameCount);
    }
    if (!PrepareBitmap()) return Fail(texts::AnimationMessages::NoRoom, frameCount);
    // Shown before the storage is settled, so the preparing text names the kind the caller passed.
    ShowProgress(count);
    if (toAviFile_) {
        kind_ = kStoreInAviFile;
        if (OpenAviFile(count)) return 1;
        // A cancel says nothing; the file's own failures said why.
        Clear();
        frameCount = 0;
        return 0;
    }
    const uint64_t needed = frameBytes_ * uint64_t(count);
    // Memory is tried first whatever kind was passed, and the disk only when that fails.
    if (NewMapMovie(needed)) {
        kind_ = kStoreInMemory;
        return 1;
    }
    if (CreateFrameFile(needed)) {
        kind_ = kStoreOnDisk;
        return 1;
    }
    // The frames did not fit in memory, and the disk could not take them either.
    return Fail(texts::AnimationMessages::NoDiskSpace, frameCount);
}

// An existing bitmap is taken to match rect_. When either allocation fails both buffers are let
// go, so a later call starts afresh.
bool TMovie::PrepareBitmap() {
    if (!bitmap_.IsEmpty()) return true;
    try {
        bitmap_.Resize(rect_.right - rect_.left, rect_.bottom - rect_.top);
        work_.resize(static_cast<std::size_t>(frameBytes_));
    } catch (const std::bad_alloc&) {
        bitmap_ = {};
        work_.clear();
        return false;
    }
    return !bitmap_.IsEmpty();
}

// Allocates every frame up front, so that a shortage shows while Begin can still turn to the disk.
bool TMovie::NewMapMovie(uint64_t needed) {
    if (!FramesFitInMemory(Probes().memory(), needed)) return false;
    try {
        for (std::vector<uint8_t>& frame : frames_) frame.resize(static_cast<std::size_t>(frameBytes_));
    } catch (const std::bad_alloc&) {
        // Swapping returns the memory, which clear() need not do; frames_ keeps its length for the
        // disk store.
        for (std::vector<uint8_t>& frame : frames_) std::vector<uint8_t>().swap(frame);
        return false;
    }
    return true;
}

namespace {

// The frame files' folder and the name their temporaries are made beside.
std::filesystem::path FrameFileFolder(const std::string& chosen, std::error_code& error) {
    return chosen.empty() ? std::filesystem::temp_directory_path(error) : std::filesystem::path(chosen);
}
// Creation and sweep both build the name here; if they differed, the sweep would miss the files
// left behind.
std::string FrameFileName(const std::filesystem::path& folder) { return (folder / "braceworks-frames").string(); }

}  // namespace

void RemoveKilledRunsFrameFiles(const std::string& folder) {
    std::error_code error;
    const std::filesystem::path in = FrameFileFolder(folder, error);
    if (!error) RemoveStaleTemporariesBeside(FrameFileName(in));
}

// On success framePath_, frameFile_ and frameLock_ are all set; each failure leaves the path
// empty, so Clear has no file to delete.
bool TMovie::CreateFrameFile(uint64_t needed) {
    std::error_code error;
    const std::filesystem::path folder = FrameFileFolder(hooks_.frameFolder, error);
    if (error || !HasDiskSpaceFor(Probes().freeSpace(folder.string()), needed)) return false;
    // A temporary of the one pattern that the sweep of killed runs' files knows; held
    // (locked) while this store lives, and swept first of those a killed run left.
    if (CreateFileBeside(FrameFileName(folder), framePath_, frameLock_) != 0) {
        framePath_.clear();
        return false;
    }
    // At its full length now, so that no frame written later extends it.
    std::filesystem::resize_file(framePath_, needed, error);
    // Opening for both reading and writing keeps the length just set, where out alone would
    // truncate the file.
    if (!error) frameFile_.open(framePath_, std::ios::in | std::ios::out | std::ios::binary);
    if (error || !frameFile_.is_open()) {
        frameFile_ = {};
        std::filesystem::remove(framePath_, error);
        framePath_.clear();
        ::close(frameLock_);
        frameLock_ = -1;
        return false;
    }
    return true;
}

// Takes the picture size from bitmap_, so PrepareBitmap has to run before it.
bool TMovie::OpenAviFile(int frames) {
    return avi_.Create(bitmap_.width, bitmap_.height, frames, kAnimationFileRate) == 1 && avi_.IsOpen();
}

// Abandon comes before Clear, which would finish a file that is still open as a complete one.
int TMovie::AbandonAviFile() {
    // The file has shown its write error already.
    avi_.Abandon();
    Clear();
    return 0;
}

int TMovie::BeginFrame(int) { return 1; }

int TMovie::CaptureFrame(int n) {
    if (n < 1 || n > FrameCount() || !PrepareBitmap()) return 0;
    SetProgressFrame(n);
    // Read into a local first, so a failed or wrongly sized picture leaves bitmap_ at the size
    // that frameBytes_ was worked out for.
    TPixelImage taken;
    if (!window_.ReadImage(rect_, taken) || taken.width != bitmap_.width || taken.height != bitmap_.height) return 0;
    bitmap_ = std::move(taken);
    if (toAviFile_) return avi_.WriteFrame(bitmap_, n) == 1 ? 1 : AbandonAviFile();
    return StoreFrame(n) ? 1 : 0;
}

bool TMovie::StoreFrame(int n) {
    std::vector<uint8_t>& frame = frames_[static_cast<std::size_t>(n - 1)];
    // Disk frames have no buffer of their own, and packing needs a source apart from its
    // destination; both go through work_.
    const bool viaWork = kind_ == kStoreOnDisk || compress_;
    std::vector<uint8_t>& bits = viaWork ? work_ : frame;
    if (bits.size() != frameBytes_) return false;
    std::memcpy(bits.data(), bitmap_.pixels.data(), bits.size());
    if (kind_ == kStoreOnDisk) {
        frameFile_.seekp(static_cast<std::streamoff>(FrameOffset(n)));
        frameFile_.write(reinterpret_cast<const char*>(work_.data()), static_cast<std::streamsize>(work_.size()));
        // The result is taken before clear() wipes it. Without clear(), one failed write would
        // make the stream refuse every later frame.
        const bool written = static_cast<bool>(frameFile_.flush());
        frameFile_.clear();
        return written;
    }
    if (compress_) {
        // Only a strictly smaller result is kept, because LoadFrame takes any frame shorter than
        // frameBytes_ as packed. A run of 128 equal pixels shrinks from 512 bytes to 5.
        std::vector<uint8_t> packed(work_.size());
        const int width = bitmap_.width;
        // A frame that does not pack smaller is kept as it is: its size tells it apart.
        if (TFrameCodec(width * int(kBytesPerPixel), kBitsPerPixel, work_, packed).Compress() == 1 &&
            packed.size() < work_.size())
            frame = std::move(packed);
        else
            frame = work_;
    }
    return true;
}

// Leaves the frame's bits in bitmap_. The caller must have checked n, which indexes frames_
// directly.
bool TMovie::LoadFrame(int n) {
    const std::vector<uint8_t>& frame = frames_[static_cast<std::size_t>(n - 1)];
    const std::vector<uint8_t>* bits = &frame;
    if (kind_ == kStoreOnDisk) {
        if (work_.size() != frameBytes_) return false;
        frameFile_.seekg(static_cast<std::streamoff>(FrameOffset(n)));
        frameFile_.read(reinterpret_cast<char*>(work_.data()), static_cast<std::streamsize>(work_.size()));
        const bool read = frameFile_.gcount() == static_cast<std::streamsize>(work_.size());
        frameFile_.clear();
        if (!read) return false;
        bits = &work_;
    } else if (compress_ && frame.size() < frameBytes_) {
        if (work_.size() != frameBytes_) return false;
        TFrameCodec codec(bitmap_.width * int(kBytesPerPixel), kBitsPerPixel, frame, work_);
        // Decompress also returns 1 for a stream that fills less than the room, so the count must
        // show a whole frame.
        if (codec.Decompress() != 1 || codec.OutputCount() != frameBytes_) return false;
        bits = &work_;
    }
    if (bits->size() != frameBytes_ || bitmap_.pixels.size() * kBytesPerPixel != frameBytes_) return false;
    std::memcpy(bitmap_.pixels.data(), bits->data(), bits->size());
    return true;
}

int TMovie::ShowFrame(int n) {
    EndProgress();
    if (n < 1 || n > FrameCount() || bitmap_.IsEmpty()) return 0;
    if (toAviFile_) {
        if (!avi_.IsOpen()) return 0;
        TPixelImage frame;
        // A failed read drops the file and all frames, whereas a failed LoadFrame below leaves the
        // store as it is.
        if (avi_.ReadFrame(n, frame) != 1) return AbandonAviFile();
        return window_.WriteImage(frame, {0, 0, frame.width, frame.height}, {rect_.left, rect_.top}) ? 1 : 0;
    }
    if (!LoadFrame(n)) return 0;
    return window_.WriteImage(bitmap_, {0, 0, bitmap_.width, bitmap_.height}, {rect_.left, rect_.top}) ? 1 : 0;
}

int TMovie::CanPlay() const { return FrameCount() > 0 && !bitmap_.IsEmpty() ? 1 : 0; }

// May be called repeatedly, as each step copes with nothing being there. kind_, rect_ and
// frameBytes_ keep their values until the next Begin; the empty frames_ is what turns CaptureFrame
// and ShowFrame away.
void TMovie::Clear() {
    EndProgress();
    std::vector<std::vector<uint8_t>>().swap(frames_);
    std::vector<uint8_t>().swap(work_);
    bitmap_ = {};
    // The animation file stays, complete, with the frames written.
    if (avi_.IsOpen()) avi_.Finish();
    if (frameFile_.is_open()) frameFile_.close();
    if (!framePath_.empty()) {
        std::error_code error;
        std::filesystem::remove(framePath_, error);
        framePath_.clear();
    }
    // The lock goes last, so the frame file stays held against the sweep until it has been
    // removed.
    if (frameLock_ >= 0) ::close(frameLock_);
    frameLock_ = -1;
}

void TMovie::ShowProgress(int frames) {
    if (progress_) return;
    progress_ = std::make_unique<TStatusBarProgress>(
        FormatStrMenuText(texts::AnimationFileTexts::ProgressPreparing, StorageKindName(kind_)));
    progress_->ShowBar(frames);
}

// By now kind_ is the storage Begin settled on, so this text may name another kind than the
// preparing one.
void TMovie::SetProgressFrame(int n) {
    if (!progress_) return;
    progress_->SetText(
        FormatStrMenuText(texts::AnimationFileTexts::ProgressSaving, std::to_string(n), StorageKindName(kind_)));
    if (TProgressBar* bar = progress_->GetBar()) bar->SetPos(n);
}

void TMovie::EndProgress() { progress_.reset(); }

}  // namespace bw
