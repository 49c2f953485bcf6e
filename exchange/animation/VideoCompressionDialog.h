#pragma once
// The Video Compression dialog: the compression an animation file is written with,
// Motion JPEG unless the user picks raw video.
#include <optional>

#include "controls/Dialog.h"
#include "exchange/animation/AviFile.h"

namespace bw {

class TVideoCompressionDialog : public TDialog {
public:
    TVideoCompressionDialog();
    bool OnInitDialog() override;
    void OnOK() override;
    TAviCodec Codec() const { return codec_; }

private:
    TAviCodec codec_ = TAviCodec::Mjpeg;
};

// The codec chosen on OK; nothing on Cancel.
std::optional<TAviCodec> RunVideoCompressionDialog();

}  // namespace bw
