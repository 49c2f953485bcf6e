/*
 * Moves text between a QTextDocument and RTF or plain bytes. RTF is first read into a local
 * TRichText, and the document or cursor is touched only when the reader answers kOk.
 */
#include "report/ui/DocumentRtf.h"

#include <QStringDecoder>
#include <QTextCursor>
#include <QTextDocument>

#include "core/files/Windows1252.h"
#include "report/rtf/RichTextWriter.h"
#include "report/rtf/RtfReader.h"
#include "report/ui/RichTextDocument.h"

namespace bw {

int SetRtf(QTextDocument& document, std::string_view rtf) {
    TRichText text;
    const int code = ReadRtf(rtf, text);
    if (code == rtfread::kOk) SetRichText(document, std::move(text));
    return code;
}

int InsertRtf(QTextCursor& cursor, std::string_view rtf) {
    TRichText text;
    const int code = ReadRtf(rtf, text);
    if (code == rtfread::kOk) InsertRichText(cursor, text);
    return code;
}

std::string RtfOfDocument(const QTextDocument& document) { return RichTextToRtf(RichTextOfDocument(document)); }

QString PlainTextOfBytes(std::string_view bytes) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
    // Stateless decoding also counts a sequence cut off at the end as an error. A final lone byte
    // E9, for example, sends the whole text to the Windows-1252 branch.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (utf8.hasError()) text = QString::fromStdString(FromWindows1252(bytes));
    // The pairs must go first, or each CR LF would end up as two line ends.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

void SetPlainText(QTextDocument& document, std::string_view bytes, const QTextCharFormat& format) {
    document.clear();
    QTextCursor cursor(&document);
    // Gives the first paragraph the format even when there are no bytes to insert.
    cursor.setBlockCharFormat(format);
    cursor.insertText(PlainTextOfBytes(bytes), format);
    // Without this, undo could step back past the loaded text.
    document.clearUndoRedoStacks();
}

std::string PlainTextBytes(const QTextDocument& document) {
    QString text = document.toPlainText();
    text.remove(QChar::ObjectReplacementCharacter);
    return text.toStdString();
}

bool TTextDocumentRtfTarget::AppendRtf(const std::string& rtf) {
    TRichText text;
    if (ReadRtf(rtf, text) != rtfread::kOk) return false;
    AppendRichText(document_, text);
    return true;
}

}  // namespace bw
