#include "report/PlainTextSink.h"

#include <algorithm>

#include "core/strings/StringLists.h"
#include "report/SymbolFont.h"
#include "resources/StringIds.h"

namespace bw {

int TPlainTextSink::Indent(int points) {
    indentPoints_ = std::max(0, indentPoints_ + points);
    return 1;
}

int TPlainTextSink::Put(const std::string& text, int endLine) {
    if (!Accepting()) return 0;
    if (text.empty() && !endLine) return 1;
    std::string out;
    if (atLineStart_) out.assign(static_cast<std::size_t>(indentPoints_ / 2), ' ');
    out += text;
    atLineStart_ = false;
    if (endLine) {
        out += '\n';
        atLineStart_ = true;
    }
    return Emit(out) ? 1 : 0;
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

bool TTextBufferSink::Emit(const std::string& text) {
    text_ += text;
    return true;
}

}  // namespace bw
