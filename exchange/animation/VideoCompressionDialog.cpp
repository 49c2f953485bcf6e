/*
 * Asks for the codec in a modal dialog that starts on Motion JPEG; OK stores the choice in codec_,
 * which the caller gets only if RunModal succeeds.
 */
#include "exchange/animation/VideoCompressionDialog.h"

#include "resources/dialogs/DialogIds.h"

namespace bw {

namespace compression = dlg::VideoCompression;

TVideoCompressionDialog::TVideoCompressionDialog() : TDialog(compression::kTemplate) {}

bool TVideoCompressionDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    CheckRadioInGroup(compression::Mjpeg);
    return true;
}

void TVideoCompressionDialog::OnOK() {
    // Anything but a checked Raw button means Motion JPEG.
    codec_ = Item(compression::Raw).GetCheck() == 1 ? TAviCodec::Raw : TAviCodec::Mjpeg;
    EndDialog(kIdOk);
}

std::optional<TAviCodec> RunVideoCompressionDialog() {
    TVideoCompressionDialog dialog;
    if (!dialog.RunModal()) return std::nullopt;
    return dialog.Codec();
}

}  // namespace bw
