/*
 * Every sink method ends in Keep, which turns the call into a TSinkCall and appends it to one
 * list; tests then look at the calls one by one or at the joined text. The current colour is the
 * only state carried from one call to the next.
 */
#pragma once
// A sink that keeps every call it receives, in order: what tests read back.
#include <vector>

#include "report/ReportSink.h"

namespace bw {

// The order matters: Text() takes everything from WriteText on as writing. An operation that
// writes no text belongs before WriteText, or its call would add to the text.
enum class TSinkOp {
    BeginOutput, EndOutput, ResetDocument, PageBreak, SetPageLayout, Indent, SetAlignment,
    InsertPicture, ReservedOperation, SetFont, SetTextColour, WriteText, WriteTitle, WriteHeading,
    WriteSubheading, WriteStrongLine, WriteBold, WriteItalic, WriteError, WriteCaution,
    WriteSuperscript, WriteSubscript, WriteSymbol, WriteSymbolSuperscript, WriteSymbolSubscript
};

// Fields an operation has no use for keep their defaults: a PageBreak has an empty text and zeros,
// but still the colour.
struct TSinkCall {
    TSinkOp op = TSinkOp::WriteText;
    std::string text;
    // Nonzero when the line ends after the text; Text() then adds one "\n", whatever the number.
    int endLine = 0;
    int value = 0;  // Indent's points, SetAlignment's value, ReservedOperation's argument
    // The text colour in force at the call; for SetTextColour the new one.
    TColour colour;
};

class TRecordingSink final : public TReportSink {
public:
    int BeginOutput() override { return Keep(TSinkOp::BeginOutput); }
    int EndOutput() override { return Keep(TSinkOp::EndOutput); }
    // Recorded like any other call: the calls kept so far stay until Clear().
    int ResetDocument() override { return Keep(TSinkOp::ResetDocument); }
    int PageBreak() override { return Keep(TSinkOp::PageBreak); }
    // Only the fact of the call is kept, not the settings; the same holds for the font in SetFont.
    int SetPageLayout(const TPrinterSettings&) override { return Keep(TSinkOp::SetPageLayout); }
    int Indent(int points) override { return Keep(TSinkOp::Indent, {}, 0, points); }
    int SetAlignment(int alignment) override { return Keep(TSinkOp::SetAlignment, {}, 0, alignment); }
    // A plain sink cannot place a picture.
    int InsertPicture(const TgmPicture&) override {
        // The attempt is recorded although the answer is 0, where Keep would have answered 1.
        Keep(TSinkOp::InsertPicture);
        return 0;
    }
    int ReservedOperation(int value) override {
        Keep(TSinkOp::ReservedOperation, {}, 0, value);
        return 0;
    }
    int SetFont(const TFontSpec&) override { return Keep(TSinkOp::SetFont); }
    int SetTextColour(const TColour& colour) override;
    // The writing methods differ only in the operation they record. WriteText("a", 1) followed by
    // WriteBold("b", 0) reads back as "a\nb".
    int WriteText(const std::string& t, int e) override { return Keep(TSinkOp::WriteText, t, e); }
    int WriteTitle(const std::string& t, int e) override { return Keep(TSinkOp::WriteTitle, t, e); }
    int WriteHeading(const std::string& t, int e) override { return Keep(TSinkOp::WriteHeading, t, e); }
    int WriteSubheading(const std::string& t, int e) override { return Keep(TSinkOp::WriteSubheading, t, e); }
    int WriteStrongLine(const std::string& t, int e) override { return Keep(TSinkOp::WriteStrongLine, t, e); }
    int WriteBold(const std::string& t, int e) override { return Keep(TSinkOp::WriteBold, t, e); }
    int WriteItalic(const std::string& t, int e) override { return Keep(TSinkOp::WriteItalic, t, e); }
    int WriteError(const std::string& t, int e) override { return Keep(TSinkOp::WriteError, t, e); }
    int WriteCaution(const std::string& t, int e) override { return Keep(TSinkOp::WriteCaution, t, e); }
    int WriteSuperscript(const std::string& t, int e) override { return Keep(TSinkOp::WriteSuperscript, t, e); }
    int WriteSubscript(const std::string& t, int e) override { return Keep(TSinkOp::WriteSubscript, t, e); }
    int WriteSymbol(const std::string& t, int e) override { return Keep(TSinkOp::WriteSymbol, t, e); }
    int WriteSymbolSuperscript(const std::string& t, int e) override {
        return Keep(TSinkOp::WriteSymbolSuperscript, t, e);
    }
    int WriteSymbolSubscript(const std::string& t, int e) override {
        return Keep(TSinkOp::WriteSymbolSubscript, t, e);
    }

    // This is the live list, not a copy: later calls show up in it, and may move its elements, so
    // references to single calls should not be held across them.
    const std::vector<TSinkCall>& Calls() const { return calls_; }
    // The colour survives, so calls recorded afterwards still carry the last one set.
    void Clear() { calls_.clear(); }
    // The texts of the writing calls joined, each line end as "\n": what a reader sees.
    std::string Text() const;
    // The colour set by the last SetTextColour (black before any).
    const TColour& CurrentColour() const { return colour_; }

private:
    // Answers 1, which most of the methods pass on as their own result.
    int Keep(TSinkOp op, const std::string& text = {}, int endLine = 0, int value = 0);

    std::vector<TSinkCall> calls_;
    TColour colour_ = kReportBlack;
};

}  // namespace bw
