// The clipboard picture: the drawing recorded in points through the current drawing
// context into a picture of the frame's size, between the comments that mark an exported
// picture, and put on the clipboard as an SVG drawing and the bitmap the writer is given.
#include <string>

#include "exchange/cad/ExportOutputs.h"
#include "graphics/DrawScopes.h"
#include "graphics/FontTable.h"
#include "graphics/Picture.h"
#include "graphics/PictureSvg.h"
#include "platform/Clipboard.h"

namespace bw {

namespace {

class TClipboardPictureOutput : public TExportFormatWriter {
public:
    using TExportFormatWriter::TExportFormatWriter;

    bool WritesFile() const override { return false; }
    bool Delivered() const override { return delivered_; }

    // The current context is the reference; without one nothing is recorded.
    void Header() override {
        recording_ = picture_.BeginRecording(out_.PictureFrame(), false, CurrentDrawContext());
        Comment(kCommentExportStart);
    }

    void PathStart(const TPoint3D& mapped) override {
        if (!recording_) return;
        const TIntPoint p = out_.ToPicturePoint(mapped.x, mapped.y);
        DrawMoveTo(p.x, p.y);
    }

    void Segment(const TPoint3D&, const TPoint3D& mappedTo) override {
        if (!recording_) return;
        const TIntPoint p = out_.ToPicturePoint(mappedTo.x, mappedTo.y);
        DrawLineTo(p.x, p.y);
    }

    // In the default font at the text's size; the font before it is selected again.
    void Text(const TPoint3D& mapped, const std::string& text, int16_t size) override {
        TDrawTarget* context = CurrentDrawContext();
        if (!recording_ || context == nullptr) return;
        PathStart(mapped);
        TFontSpec font = DefaultFontSpec();
        font.pointSize = size;
        SetHeightForDC(font, context);
        const TSelectedFont selected(*context, font);
        DrawTextCurrent(text);
    }

    void GroupBegin() override { Comment(kCommentPolylineStart); }
    void GroupEnd() override { Comment(kCommentPolylineEnd); }

    void Trailer() override {
        if (!recording_) return;
        Comment(kCommentExportEnd);
        picture_.Close();
        const TPicturePng& png = out_.PicturePng();
        delivered_ = plat::CurrentClipboard().SetPicture(PictureSvgText(picture_), png ? png(picture_) : std::string());
        recording_ = false;
    }

private:
    void Comment(int16_t kind) {
        if (recording_) picture_.AddComment(kind, 0, nullptr);
    }

    TgmPicture picture_;
    bool recording_ = false;
    bool delivered_ = false;
};

}  // namespace

std::unique_ptr<TExportFormatWriter> MakeClipboardPictureOutput(TGeometryExport& out) {
    return std::make_unique<TClipboardPictureOutput>(out);
}

}  // namespace bw
