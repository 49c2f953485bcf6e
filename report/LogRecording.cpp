#include "report/LogRecording.h"

#include <utility>

namespace bw {

int TLogRecording::Keep(TKind kind, int value, const std::string& text) {
    calls_.push_back({kind, value, text});
    return 1;
}

int TLogRecording::SetTextColour(const TColour& colour) {
    colours_.push_back(colour);
    return Keep(kColour, static_cast<int>(colours_.size() - 1));
}

void TLogRecording::Defer(std::function<void(TReportSink&)> write) {
    deferred_.push_back(std::move(write));
    Keep(kDeferred, static_cast<int>(deferred_.size() - 1));
}

int TLogRecording::SetFont(const TFontSpec& font) {
    Defer([font](TReportSink& sink) { sink.SetFont(font); });
    return 1;
}

int TLogRecording::SetPageLayout(const TPrinterSettings& settings) {
    Defer([settings](TReportSink& sink) { sink.SetPageLayout(settings); });
    return 1;
}

void TLogRecording::Clear() {
    calls_.clear();
    colours_.clear();
    deferred_.clear();
}

void TLogRecording::Swap(TLogRecording& other) noexcept {
    calls_.swap(other.calls_);
    colours_.swap(other.colours_);
    deferred_.swap(other.deferred_);
}

void TLogRecording::PlayInto(TCalcReportView& view) {
    TReportSink& sink = view.Sink();
    for (const TCall& call : calls_) {
        const std::string& t = call.text;
        const int v = call.value;
        switch (call.kind) {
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
