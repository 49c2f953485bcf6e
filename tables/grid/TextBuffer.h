#pragma once
// Bytes of text with a read position: how cells travel to and from the clipboard and files.
// The text is UTF-8; a field keeps at most 255 bytes, never cutting a character.
#include <cstddef>
#include <string>

namespace bw {

class IGridMessages;

class TTextBuffer {
public:
    static constexpr size_t kMaxFieldBytes = 255;

    void SetText(const std::string& text);
    bool AppendString(const std::string& text);
    // False (nothing copied) when no bytes are given.
    bool AppendBytes(const char* bytes, size_t count);
    const std::string& Bytes() const { return bytes_; }
    size_t Size() const { return bytes_.size(); }
    size_t Position() const { return position_; }
    bool AtEnd() const { return position_ >= bytes_.size(); }

    // Reads up to a CR LF (which sets lineEnd) or, with stopAtTab, a tab; true when
    // anything was passed over. A lone CR is an ordinary character.
    bool ReadField(std::string& text, bool stopAtTab, bool& lineEnd);
    bool ReadLine(std::string& text);

    // 0, or an error code after the failure message was shown; an empty buffer does nothing.
    int PutOnClipboard(bool emptyFirst, IGridMessages& messages) const;
    // True when the clipboard's text was appended; length is its size in bytes.
    bool AppendFromClipboard(size_t& length);

private:
    std::string bytes_;
    size_t position_ = 0;
};

}  // namespace bw
