/*
 * Turns report calls into plain text by way of Put, which adds the indent and line end and hands
 * each piece to the derived sink's Emit. Whether a line has begun is remembered between calls, so
 * several texts can share one line.
 */
#include "report/PlainTextSink.h"

#include <algorithm>

#include "core/strings/StringLists.h"
#include "report/SymbolFont.h"
#include "resources/StringIds.h"

namespace bw {

int TPlainTextSink::Indent(int points) {
    // The total never falls below zero, and odd points round down: 5 points give 2 blanks.
    indentPoints_ = std::max(0, indentPoints_ + points);
    indent_.assign(static_cast<std::size_t>(indentPoints_ / 2), ' ');
    return 1;
}

int TPlainTextSink::Put(const std::string& text, int endLine) {
    if (!Accepting()) return 0;
    // Returning here leaves the line unstarted, so the next text still gets its indent.
    if (text.empty() && !endLine) return 1;
    bool written = !atLineStart_ || Emit(indent_);
    // Emit stands before written so that it runs even after an earlier piece failed.
    written = Emit(text) && written;
    atLineStart_ = false;
    if (endLine) {
        written = Emit("\n") && written;
        atLineStart_ = true;
    }
    return written ? 1 : 0;
}

int TPlainTextSink::WriteError(const std::string& text, int endLine) {
    return Put(GetStrMenuText(texts::ReportTexts::ErrorMarker) + text, endLine);
}

int TPlainTextSink::WriteCaution(const std::string& text, int endLine) {
    return Put(GetStrMenuText(texts::ReportTexts::CautionMarker) + text, endLine);
}

int TPlainTextSink::WriteSymbol(const std::string& codes, int endLine) {
    return Put(SymbolTextToUtf8(codes), endLine);
}

int TPlainTextSink::WriteSymbolSuperscript(const std::string& codes, int endLine) {
    return Put("^" + SymbolTextToUtf8(codes), endLine);
}

void TTextBufferSink::Clear() {
    text_.clear();
    StartLine();
}

bool TTextBufferSink::Emit(std::string_view text) {
    text_ += text;
    return true;
}

}  // namespace bw
