#include "report/TextFileSink.h"

#include <algorithm>

#include "core/strings/StringLists.h"
#include "report/SymbolFont.h"

namespace bw {

int TTextFileSink::BeginOutput() {
    if (file_.is_open()) return 1;
    file_.open(path_, started_ ? std::ios::out | std::ios::app : std::ios::out | std::ios::trunc);
    if (!file_) return 0;
    started_ = true;
    failed_ = false;
    atLineStart_ = true;
    return 1;
}

int TTextFileSink::EndOutput() {
    if (!file_.is_open()) return 0;
    file_.flush();
    const bool good = !failed_ && file_.good();
    file_.close();
    return good ? 1 : 0;
}

int TTextFileSink::Indent(int points) {
    indentPoints_ = std::max(0, indentPoints_ + points);
    return 1;
}

int TTextFileSink::Put(const std::string& text, int endLine) {
    if (!file_.is_open()) return 0;
    if (text.empty() && !endLine) return 1;
    if (atLineStart_) file_ << std::string(static_cast<std::size_t>(indentPoints_ / 2), ' ');
    file_ << text;
    atLineStart_ = false;
    if (endLine) {
        file_ << '\n';
        atLineStart_ = true;
    }
    if (!file_) failed_ = true;
    return failed_ ? 0 : 1;
}

int TTextFileSink::WriteError(const std::string& text, int endLine) {
    return Put(GetStrMenuText(ReportText::List, ReportText::ErrorMarker) + text, endLine);
}

int TTextFileSink::WriteCaution(const std::string& text, int endLine) {
    return Put(GetStrMenuText(ReportText::List, ReportText::CautionMarker) + text, endLine);
}

int TTextFileSink::WriteSymbol(const std::string& codes, int endLine) {
    return Put(SymbolTextToUtf8(codes), endLine);
}

int TTextFileSink::WriteSymbolSuperscript(const std::string& codes, int endLine) {
    return Put("^" + SymbolTextToUtf8(codes), endLine);
}

}  // namespace bw
