#include "report/ui/WindowsMetafileImage.h"

#include <libwmf/api.h>
#include <libwmf/gd.h>

#include <QByteArray>
#include <vector>

namespace bw {

namespace {

// The library's state for one metafile, given back however the drawing ends.
class TWmfSession {
public:
    TWmfSession() {
        wmfAPI_Options options{};
        options.function = wmf_gd_function;
        // Quiet, and past what it cannot draw (a font it lacks) rather than stopping.
        const unsigned long flags = WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
        if (wmf_api_create(&api_, flags, &options) != wmf_E_None) api_ = nullptr;
    }
    ~TWmfSession() {
        if (!api_) return;
        if (open_) wmf_mem_close(api_);
        wmf_api_destroy(api_);
    }
    TWmfSession(const TWmfSession&) = delete;
    TWmfSession& operator=(const TWmfSession&) = delete;

    // The drawing as a PNG image; empty when refused.
    QByteArray Png(std::vector<unsigned char>& metafile, int width, int height) {
        if (!api_ || wmf_mem_open(api_, metafile.data(), static_cast<long>(metafile.size())) != wmf_E_None) return {};
        open_ = true;
        wmfD_Rect box;
        if (wmf_scan(api_, 0, &box) != wmf_E_None) return {};
        wmf_gd_t* device = WMF_GD_GetData(api_);
        if (!(device->flags & WMF_GD_SUPPORTS_PNG)) return {};
        device->type = wmf_gd_png;
        device->flags |= WMF_GD_OUTPUT_MEMORY | WMF_GD_OWN_BUFFER;
        device->width = static_cast<unsigned int>(width);
        device->height = static_cast<unsigned int>(height);
        device->bbox = box;
        QByteArray png;
        device->sink.context = &png;
        device->sink.function = [](void* into, char* bytes, int length) {
            static_cast<QByteArray*>(into)->append(bytes, length);
            return length;
        };
        if (wmf_play(api_, 0, &box) != wmf_E_None) return {};
        return png;
    }

private:
    wmfAPI* api_ = nullptr;
    bool open_ = false;
};

}  // namespace

QImage WindowsMetafileImage(const std::string& metafile, int width, int height) {
    if (metafile.empty() || width <= 0 || height <= 0) return {};
    // The library reads from memory it may write to.
    std::vector<unsigned char> bytes(metafile.begin(), metafile.end());
    const QByteArray png = TWmfSession().Png(bytes, width, height);
    return png.isEmpty() ? QImage() : QImage::fromData(png, "PNG");
}

}  // namespace bw
