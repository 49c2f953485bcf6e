#pragma once
// A calculation log written on another thread: a report view whose sink keeps every call
// (and the bold scopes of the AIJ and ASD rows) to be played into the real report view
// later, on the thread that owns it, in the order they were made. What the real view then
// holds is exactly what writing to it directly would have given.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "report/CalcLog.h"

namespace bw {

class TLogRecording final : public TReportSink {
public:
    int BeginOutput() override { return Keep(kBeginOutput); }
    int EndOutput() override { return Keep(kEndOutput); }
    int ResetDocument() override { return Keep(kResetDocument); }
    int PageBreak() override { return Keep(kPageBreak); }
    int SetPageLayout(const TPrinterSettings& settings) override;
    int Indent(int points) override { return Keep(kIndent, points); }
    int SetAlignment(int alignment) override { return Keep(kAlignment, alignment); }
    // A recorded picture cannot be copied: the one given is drawn on the thread that
    // plays (Defer).
    int InsertPicture(const TgmPicture&) override { return 0; }
    int ReservedOperation(int value) override { return Keep(kReserved, value); }
    int SetFont(const TFontSpec& font) override;
    int SetTextColour(const TColour& colour) override;
    int WriteText(const std::string& text, int endLine) override { return Keep(kText, endLine, text); }
    int WriteTitle(const std::string& text, int endLine) override { return Keep(kTitle, endLine, text); }
    int WriteHeading(const std::string& text, int endLine) override { return Keep(kHeading, endLine, text); }
    int WriteSubheading(const std::string& text, int endLine) override { return Keep(kSubheading, endLine, text); }
    int WriteStrongLine(const std::string& text, int endLine) override { return Keep(kStrong, endLine, text); }
    int WriteBold(const std::string& text, int endLine) override { return Keep(kBold, endLine, text); }
    int WriteItalic(const std::string& text, int endLine) override { return Keep(kItalic, endLine, text); }
    int WriteError(const std::string& text, int endLine) override { return Keep(kError, endLine, text); }
    int WriteCaution(const std::string& text, int endLine) override { return Keep(kCaution, endLine, text); }
    int WriteSuperscript(const std::string& text, int endLine) override { return Keep(kSuperscript, endLine, text); }
    int WriteSubscript(const std::string& text, int endLine) override { return Keep(kSubscript, endLine, text); }
    int WriteSymbol(const std::string& codes, int endLine) override { return Keep(kSymbol, endLine, codes); }
    int WriteSymbolSuperscript(const std::string& codes, int endLine) override {
        return Keep(kSymbolSuperscript, endLine, codes);
    }
    int WriteSymbolSubscript(const std::string& codes, int endLine) override {
        return Keep(kSymbolSubscript, endLine, codes);
    }

    void OpenBoldScope() { Keep(kOpenBold); }
    void CloseBoldScope() { Keep(kCloseBold); }
    // Work that must happen on the playing thread (a picture drawn through the current
    // drawing context), in its place among the calls.
    void Defer(std::function<void(TReportSink&)> write);

    // Every call kept, in order, into the view; then forgotten.
    void PlayInto(TCalcReportView& view);
    bool Empty() const { return bytes_.empty(); }
    void Clear();
    void Swap(TLogRecording& other) noexcept;

private:
    enum TKind : uint8_t {
        kBeginOutput, kEndOutput, kResetDocument, kPageBreak, kIndent, kAlignment, kReserved, kText, kTitle,
        kHeading, kSubheading, kStrong, kBold, kItalic, kError, kCaution, kSuperscript, kSubscript, kSymbol,
        kSymbolSuperscript, kSymbolSubscript, kOpenBold, kCloseBold, kColour, kDeferred
    };
    int Keep(TKind kind, int value = 0, std::string_view text = {});

    // The calls one after another: the kind (one byte), the value (an int: the end-line
    // flag, points, alignment; the colour's or deferred call's index), the text's length
    // (a uint32) and its bytes.
    std::string bytes_;
    std::vector<TColour> colours_;
    std::vector<std::function<void(TReportSink&)>> deferred_;
    // The text of the call being played, kept for its capacity.
    std::string playing_;
};

// The report view of a recording: its rows formatted as the real view formats them.
class TRecordingReportView final : public TCalcReportView {
public:
    TRecordingReportView() : TCalcReportView(recording_) {}
    TLogRecording& Recording() { return recording_; }

protected:
    void OpenBoldScope() override { recording_.OpenBoldScope(); }
    void CloseBoldScope() override { recording_.CloseBoldScope(); }

private:
    TLogRecording recording_;
};

}  // namespace bw
