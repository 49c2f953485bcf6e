/*
 * Collects bytes at the end and reads them back as fields from a position that moves only forward
 * until SetText resets it. Clipboard text is appended like any other, and the whole buffer goes
 * out to the clipboard, however much of it has been read.
 */
#include "tables/grid/TextBuffer.h"

#include <exception>

#include "platform/Clipboard.h"
#include "resources/StringIds.h"
#include "tables/grid/GridServices.h"

namespace bw {

namespace {

constexpr int kClipboardRefused = 1;

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Drops a character whose bytes the cut left incomplete.
void TrimIncompleteCharacter(std::string& text) {
    // Steps back over the trailing continuation bytes, so that start - 1 is the last character's
    // lead byte.
    size_t start = text.size();
    while (start > 0 && IsContinuationByte(text[start - 1])) --start;
    // Continuation bytes alone have no lead byte to judge by and stay.
    if (start == 0) return;
    const unsigned char lead = static_cast<unsigned char>(text[start - 1]);
    size_t length = 1;
    if ((lead & 0xE0) == 0xC0) length = 2;
    else if ((lead & 0xF0) == 0xE0) length = 3;
    else if ((lead & 0xF8) == 0xF0) length = 4;
    // A text ending in E2 82 has a lead that asks for three bytes but only two are there, so both
    // go.
    if (lead >= 0x80 && text.size() - (start - 1) < length) text.resize(start - 1);
}

}  // namespace

void TTextBuffer::SetText(const std::string& text) {
    bytes_.clear();
    position_ = 0;
    AppendString(text);
}

bool TTextBuffer::AppendString(const std::string& text) { return AppendBytes(text.data(), text.size()); }

bool TTextBuffer::AppendBytes(const char* bytes, size_t count) {
    if (!bytes) return false;
    try {
        bytes_.append(bytes, count);
    } catch (const std::exception&) {  // out of memory: the buffer stays as it was
        return false;
    }
    return true;
}

bool TTextBuffer::ReadField(std::string& text, bool stopAtTab, bool& lineEnd) {
    lineEnd = false;
    text.clear();
    bool passed = false;
    bool cut = false;
    while (position_ < bytes_.size()) {
        const char c = bytes_[position_++];
        passed = true;
        // A CR that is the buffer's last byte has no LF to pair with and becomes part of the
        // field.
        if (c == '\r' && position_ < bytes_.size() && bytes_[position_] == '\n') {
            ++position_;
            lineEnd = true;
            break;
        }
        if (stopAtTab && c == '\t') break;
        // Past the limit the loop still consumes bytes, so the next read starts at the next field
        // and not in the rest of this one.
        if (text.size() < kMaxFieldBytes) text += c;
        else cut = true;
    }
    if (cut) TrimIncompleteCharacter(text);
    // An empty field between two tabs is still true; false means the position was already at the
    // end.
    return passed;
}

bool TTextBuffer::ReadLine(std::string& text) {
    bool lineEnd = false;
    return ReadField(text, false, lineEnd);
}

int TTextBuffer::PutOnClipboard(bool emptyFirst, IGridMessages& messages) const {
    // Setting the text replaces whatever the clipboard held, so emptying it first is implied.
    (void)emptyFirst;
    if (bytes_.empty()) return 0;
    if (plat::CurrentClipboard().SetText(bytes_)) return 0;
    messages.ErrorById(texts::GridMessages::TextNotCopied);
    return kClipboardRefused;
}

bool TTextBuffer::AppendFromClipboard(size_t& length) {
    std::string text;
    if (!plat::CurrentClipboard().GetText(text)) return false;
    // As with a zero-terminated clipboard text, nothing after a zero byte counts.
    const size_t zero = text.find('\0');
    if (zero != std::string::npos) text.resize(zero);
    // Counted after the cut at the zero byte, so it matches what is appended.
    length = text.size();
    return AppendString(text);
}

}  // namespace bw
