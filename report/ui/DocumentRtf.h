#pragma once
// A QTextDocument read from and written to the report's files: RTF through the program's
// reader and generator, plain text for text documents; and the rich-text window a batch
// of report output is appended to.
#include <QString>
#include <string>
#include <string_view>

#include "report/rtf/RtfWriter.h"

class QTextCharFormat;
class QTextCursor;
class QTextDocument;

namespace bw {

// The document's text replaced by the RTF document's; answers rtfread::kOk, or the
// reader's error code with the document unchanged.
int SetRtf(QTextDocument& document, std::string_view rtf);
// The RTF document's text at the cursor, as InsertRichText puts it.
int InsertRtf(QTextCursor& cursor, std::string_view rtf);
// The whole document as RTF; empty when the generator refused it.
std::string RtfOfDocument(const QTextDocument& document);

// A text file's characters: UTF-8 (with or without its byte-order mark) when the bytes
// are valid UTF-8, otherwise Windows-1252; CR LF and CR line ends read as line ends.
QString PlainTextOfBytes(std::string_view bytes);
// The document's text replaced by the file's, in one format.
void SetPlainText(QTextDocument& document, std::string_view bytes, const QTextCharFormat& format);
// The document's text as a UTF-8 file, a line end after each paragraph but the last;
// pictures are left out.
std::string PlainTextBytes(const QTextDocument& document);

// Appends each batch read from RTF to the end of the document, as one undo step.
class TTextDocumentRtfTarget final : public TRtfStreamTarget {
public:
    explicit TTextDocumentRtfTarget(QTextDocument& document) : document_(document) {}
    bool AppendRtf(const std::string& rtf) override;

private:
    QTextDocument& document_;
};

}  // namespace bw
