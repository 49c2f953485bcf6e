// Every input is read as an RTF document, as the Report window opens a file. A document
// read must hold only valid UTF-8 text, sizes in their ranges and pictures of their kind
// within the limit; a document refused must leave the one read into untouched.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/strings/StringHelpers.h"
#include "fuzz/FuzzSupport.h"
#include "report/rtf/PictureBytes.h"
#include "report/rtf/RtfReader.h"

using namespace bw;

namespace {

bool ValidUtf8(const std::string& text) {
    for (std::size_t at = 0; at < text.size();) {
        const char32_t c = DecodeChar(text, at);
        if (c >= 0xD800 && c <= 0xDFFF) return false;
    }
    return true;
}

bool Sound(const TRichRun& run) {
    if (!ValidUtf8(run.text) || !ValidUtf8(run.format.face)) return false;
    if (run.format.pointSize < 1 || run.format.pointSize > 1638) return false;
    if (!run.picture) return true;
    const TRichPicture& p = *run.picture;
    constexpr int kLimit = 1 << 20;
    return run.text.empty() && p.bytes.size() <= rtfread::kMaxPictureBytes && IsPictureOfKind(p.bytes, p.kind) &&
           p.sourceWidth >= 0 && p.sourceWidth <= kLimit && p.sourceHeight >= 0 && p.sourceHeight <= kLimit &&
           p.mappingMode >= 0 && p.mappingMode <= 8 && p.widthTwips >= 1 && p.heightTwips >= 1 &&
           p.widthTwips <= kLimit && p.heightTwips <= kLimit;
}

bool Sound(const TRichParagraph& p) {
    constexpr int kLimit = 1 << 20;
    for (const int length : {p.leftIndent, p.rightIndent, p.firstLineIndent})
        if (length < -kLimit || length > kLimit) return false;
    if (p.spaceBefore < 0 || p.spaceAfter < 0 || p.cell.row < 0 || p.cell.cell < 0) return false;
    for (const TRichTabStop& tab : p.tabs)
        if (tab.position < 0 || tab.position > kLimit) return false;
    for (const TRichRun& run : p.runs)
        if (!Sound(run)) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SilenceMessages();
    const std::string_view rtf(reinterpret_cast<const char*>(data), size);
    TRichText text;
    text.paragraphs.emplace_back().runs.push_back({"before", {}, std::nullopt});
    const TRichText before = text;
    const int code = ReadRtf(rtf, text);
    if (code != rtfread::kOk) {
        if (!(text == before) || RtfReadErrorText(code).empty()) std::abort();
        return 0;
    }
    for (const TRichParagraph& p : text.paragraphs)
        if (!Sound(p)) std::abort();
    return 0;
}
