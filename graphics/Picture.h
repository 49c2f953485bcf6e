#pragma once
// Recorded pictures: drawing kept as the program's own list of drawing records and
// played back through any drawing target, stretched to any rectangle. While a picture
// records, a drawing target on the picture is the current drawing context, so every
// drawing routine writes into the picture unchanged; it measures texts with the
// reference target the recording began on. Comment records mark where the drawing of
// one object begins; a derived picture reacts to them during playback and chooses
// which drawing records play.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/settings/IntRect.h"
#include "graphics/DrawRecorder.h"

namespace bw {

class TDrawTarget;

// Comment kinds in use: an object marker before each object's drawing (payload: the
// object's family, 1 member or 2 spring member, and its number), the start and end of
// an exported picture and of each exported polyline.
enum : int16_t {
    kCommentObject = 100,
    kCommentExportStart = 130,
    kCommentExportEnd = 131,
    kCommentPolylineStart = 140,
    kCommentPolylineEnd = 141,
};
constexpr int kObjectMember = 1;
// The value stays 2: pictures already recorded carry it.
constexpr int kObjectSpringMember = 2;
// A comment's payload is counted in 16 bits.
constexpr int kMaxCommentLength = 32767;

class TgmPicture {
public:
    enum TState { kEmpty = 0, kRecording = 1, kClosed = 2 };

    TgmPicture();
    virtual ~TgmPicture();
    TgmPicture(const TgmPicture&) = delete;
    TgmPicture& operator=(const TgmPicture&) = delete;

    // Clears what was held and records until Close. The reference is the target texts
    // are measured on (the current drawing context without one) and must outlive the
    // recording; the recording takes over its pen state, font, colours and picture
    // mode. `boundsAreDevicePixels` says the bounds are the reference's pixels (a
    // window's picture) rather than a rectangle of the drawing. False, the picture
    // empty and the current context unchanged, without a reference.
    bool BeginRecording(const TIntRect& bounds, bool boundsAreDevicePixels, TDrawTarget* reference = nullptr);
    // False without bounds.
    bool BeginRecordingLogical(const TIntRect* bounds, TDrawTarget* reference = nullptr);
    // While recording: room for `count` records in all, for a caller that knows roughly
    // how many it will draw.
    void ReserveRecords(std::size_t count);
    // Ends a recording: the context current before it is current again.
    void Close();
    // Close, then forget the picture.
    void Clear();

    TState State() const { return state_; }
    bool HasComments() const { return hasComments_; }
    const TIntRect& Bounds() const { return bounds_; }
    bool BoundsAreDevicePixels() const { return devicePixels_; }
    // The resolution of the reference the picture was recorded on.
    int PixelsPerInchX() const { return dpiX_; }
    int PixelsPerInchY() const { return dpiY_; }
    const std::vector<TDrawOp>& Records() const { return records_; }

    // While recording: a comment of `length` bytes (0..32767) of `data`; refused
    // outside a recording or for another length.
    void AddComment(int16_t kind, int length, const uint8_t* data);
    // The object marker before an object's drawing, unless the current context prints
    // or is in picture mode (a copied or exported picture keeps no markers).
    void AddObjectMarker(int family, int number);
    // The family and number of an object marker's payload; false for anything else.
    static bool ReadObjectMarker(int kind, int length, const uint8_t* data, int& family, int& number);

    // With a rectangle and a picture, PlayInto and playRecords set again afterwards.
    void Play(const TIntRect* rect);
    // Plays the picture into the current drawing context stretched from its bounds to
    // the rectangle. With comments, each goes to OnComment and a drawing record plays
    // only while playRecords is set. False without a picture or current context, and
    // for a rectangle beyond the device's coordinates.
    bool PlayInto(const TIntRect& rect);
    // Every drawing record into the target, stretched likewise; comments play no part.
    bool DrawInto(TDrawTarget& target, const TIntRect& rect) const;

protected:
    // A comment record met during PlayInto.
    virtual void OnComment(int kind, int length, const uint8_t* data);

    // During PlayInto, drawing records play only while it is set.
    bool playRecords = true;

private:
    class TRecorder;
    bool Playable(const TIntRect& rect) const;

    TState state_ = kEmpty;
    TIntRect bounds_;
    bool devicePixels_ = false;
    bool hasComments_ = false;
    int dpiX_ = 96;
    int dpiY_ = 96;
    std::vector<TDrawOp> records_;
    std::unique_ptr<TRecorder> recorder_;
    TDrawTarget* previous_ = nullptr;
};

// PNG bytes of a closed picture: the window system's drawing layer renders them
// (graphics/ui/PictureOutput.h); the engine is handed it where it needs a bitmap.
using TPicturePng = std::function<std::string(const TgmPicture&)>;

}  // namespace bw
