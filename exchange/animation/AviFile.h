#pragma once
// An animation recorded into an AVI file that any player opens: one video stream at the
// animation's rate, every frame a key frame, Motion JPEG or raw bottom-up BGR rows. The
// frames are read back from the file's own bytes for the replay that follows the capture.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "exchange/animation/StorageProbes.h"
#include "graphics/ImageSurface.h"

namespace bw {

// Motion JPEG plays everywhere; raw video keeps every pixel.
enum class TAviCodec { Mjpeg, Raw };

// The questions the save road asks; an empty one is answered by the program's own
// dialog or probe.
struct TAviFileHooks {
    // The save dialog "Save animation to file:" for *.avi, proposing "Animation"; false
    // when cancelled.
    std::function<bool(std::string& path)> askPath;
    // The Video Compression dialog; false when cancelled.
    std::function<bool(TAviCodec& codec)> askCodec;
    // The free space of the chosen path's drive.
    TStorageProbes probes;
};

class TAviFile {
public:
    explicit TAviFile(TAviFileHooks hooks = {});
    ~TAviFile();
    TAviFile(const TAviFile&) = delete;
    TAviFile& operator=(const TAviFile&) = delete;

    // Asks for the file and the compression and opens the file for `frameCount` frames
    // of width x height at `rate` frames per second; 1 when open. A cancel answers 0
    // without a message; too little disk space or a file that cannot be made answers 0
    // with its message. Nothing is left on disk when it answers 0. The frames go to a
    // temporary beside the file, which takes the file's place when complete: until then an
    // older file of that name stays as it was, whatever happens to the save.
    int Create(int width, int height, int frameCount, int rate);
    bool IsOpen() const;
    // Writes frame i (1 for the first, the next one each time) of the created size at
    // stream position i - 1; 1 on success. Any other number or size writes nothing and
    // answers 0. A failed write shows the write error, deletes the file and closes it.
    // With the last frame of the created count the file is complete on disk (its index and
    // headers) and stays open for ReadFrame; it takes no frame more.
    int WriteFrame(const TPixelImage& frame, int i);
    // Decodes frame i (1 .. FramesWritten) back from the file (opaque pixels); 1 on
    // success. A frame that cannot be read back is a write error as above.
    int ReadFrame(int i, TPixelImage& frame);
    int FramesWritten() const;
    // Completes the file (its index and headers) and closes it; 1, or 0 when it could not
    // be completed (the write error is shown and the file deleted).
    int Finish();
    // Closes the file and deletes it (the temporary, or the complete file in its place); 1.
    int Abandon();
    // Finish when open; the file stays.
    void Close();
    // The file chosen by the last Create; empty after Abandon or before any.
    const std::string& FileName() const { return fileName_; }
    // The bytes one frame takes as an uncompressed bottom-up BGR picture (rows padded to
    // 4 bytes), the measure of the disk space asked for.
    static uint64_t FrameImageBytes(int width, int height);

private:
    struct TWriter;
    // Shows the text of the write error, deletes the file; 0.
    int FailWrite();

    TAviFileHooks hooks_;
    std::string fileName_;
    std::unique_ptr<TWriter> writer_;
};

}  // namespace bw
