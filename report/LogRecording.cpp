/*
 * Packs report calls into one byte string and later replays them on a real view. Keep appends a
 * record for each call; colours and deferred functions go into side vectors, and their records
 * hold only an index. PlayInto walks the records from the front, sends each to the view's sink, or
 * to the view itself for bold scopes, and empties the recording at the end.
 */
#include "report/LogRecording.h"

#include <cstdint>
#include <cstring>
#include <utility>

namespace bw {

namespace {

constexpr std::size_t kHeadBytes = 1 + sizeof(int) + sizeof(std::uint32_t);

}  // namespace

// Appends a head of kHeadBytes and then the text: with a four-byte int, "abc" takes 9 + 3 = 12
// bytes. The result is 1 whatever the real sink will answer, as that is not known until playback.
int TLogRecording::Keep(TKind kind, int value, std::string_view text) {
    char head[kHeadBytes];
    head[0] = static_cast<char>(kind);
    const auto length = static_cast<std::uint32_t>(text.size());
    std::memcpy(head + 1, &value, sizeof value);
    std::memcpy(head + 1 + sizeof value, &length, sizeof length);
    bytes_.append(head, kHeadBytes);
    bytes_.append(text);
    return 1;
}

int TLogRecording::SetTextColour(const TColour& colour) {
    colours_.push_back(colour);
    // The colour must be stored first, because its index is taken from the new size.
    return Keep(kColour, static_cast<int>(colours_.size() - 1));
}

void TLogRecording::Defer(std::function<void(TReportSink&)> write) {
    deferred_.push_back(std::move(write));
    Keep(kDeferred, static_cast<int>(deferred_.size() - 1));
}

int TLogRecording::SetFont(const TFontSpec& font) {
    // The lambda holds its own copy of the font, so the caller's may change or go before playback.
    Defer([font](TReportSink& sink) { sink.SetFont(font); });
    return 1;
}

int TLogRecording::SetPageLayout(const TPrinterSettings& settings) {
    Defer([settings](TReportSink& sink) { sink.SetPageLayout(settings); });
    return 1;
}

// The three containers are emptied together, since the indexes in bytes_ refer to the other two
// and start again from 0.
void TLogRecording::Clear() {
    bytes_.clear();
    colours_.clear();
    deferred_.clear();
}

void TLogRecording::Swap(TLogRecording& other) noexcept {
    bytes_.swap(other.bytes_);
    colours_.swap(other.colours_);
    deferred_.swap(other.deferred_);
}

// Nothing played may record into this same object: growing bytes_ could move the memory that at
// and end point into.
void TLogRecording::PlayInto(TCalcReportView& view) {
    TReportSink& sink = view.Sink();
    const char* at = bytes_.data();
    const char* const end = at + bytes_.size();
    while (at < end) {
        const auto kind = static_cast<TKind>(static_cast<unsigned char>(at[0]));
        int v = 0;
        std::uint32_t length = 0;
        // The numbers follow a single byte and may be unaligned, so they are copied out with
        // memcpy, in the order and sizes Keep wrote.
        std::memcpy(&v, at + 1, sizeof v);
        std::memcpy(&length, at + 1 + sizeof v, sizeof length);
        at += kHeadBytes;
        playing_.assign(at, length);
        at += length;
        const std::string& t = playing_;
        switch (kind) {
            case kBeginOutput: sink.BeginOutput(); break;
            case kEndOutput: sink.EndOutput(); break;
            case kResetDocument: sink.ResetDocument(); break;
            case kPageBreak: sink.PageBreak(); break;
            case kIndent: sink.Indent(v); break;
            case kAlignment: sink.SetAlignment(v); break;
            case kReserved: sink.ReservedOperation(v); break;
            case kText: sink.WriteText(t, v); break;
            case kTitle: sink.WriteTitle(t, v); break;
            case kHeading: sink.WriteHeading(t, v); break;
            case kSubheading: sink.WriteSubheading(t, v); break;
            case kStrong: sink.WriteStrongLine(t, v); break;
            case kBold: sink.WriteBold(t, v); break;
            case kItalic: sink.WriteItalic(t, v); break;
            case kError: sink.WriteError(t, v); break;
            case kCaution: sink.WriteCaution(t, v); break;
            case kSuperscript: sink.WriteSuperscript(t, v); break;
            case kSubscript: sink.WriteSubscript(t, v); break;
            case kSymbol: sink.WriteSymbol(t, v); break;
            case kSymbolSuperscript: sink.WriteSymbolSuperscript(t, v); break;
            case kSymbolSubscript: sink.WriteSymbolSubscript(t, v); break;
            case kOpenBold: view.OpenBoldScope(); break;
            case kCloseBold: view.CloseBoldScope(); break;
            case kColour: sink.SetTextColour(colours_[static_cast<std::size_t>(v)]); break;
            case kDeferred: deferred_[static_cast<std::size_t>(v)](sink); break;
        }
    }
    Clear();
}

}  // namespace bw
