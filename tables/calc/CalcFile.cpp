/*
 * Converts the rows of a calculation sheet to the bytes of its text file and back, and carries
 * those bytes to and from disk. The disk functions leave the format to the encoder and decoder and
 * deal with file errors themselves. Failures come back as codes or false, and on reading the
 * caller's rows change only once the whole content has been accepted.
 */
#include "tables/calc/CalcFile.h"

#include "core/files/BinaryDataFile.h"
#include "core/files/Windows1252.h"
#include "tables/grid/TextBlock.h"

namespace bw {

std::string EncodeCalcFile(const std::vector<TCalcRow>& rows) {
    std::string text;
    // A line break left inside a cell would split its row in two when the file is read again.
    for (const TCalcRow& row : rows)
        text += WithoutLineBreaks(row.Equation) + '\t' + WithoutLineBreaks(row.Result) + '\t' +
                WithoutLineBreaks(row.Comment) + "\r\n";
    return ToWindows1252(text);
}

bool DecodeCalcFile(std::string_view bytes, std::vector<TCalcRow>& rows) {
    if (bytes.size() > kMaxCalcFileBytes || bytes.find('\0') != std::string_view::npos) return false;
    TTextBlock block = ReadTextBlock(FromWindows1252(bytes));
    if (block.size() > static_cast<std::size_t>(kMaxCalcRows)) return false;
    std::vector<TCalcRow> read;
    for (std::vector<std::string>& fields : block) {
        // Pads a short line and cuts a long one, so the three indexed moves stay in range: a line
        // holding only 2+3 gives that equation and two empty texts.
        fields.resize(kCalcColumnCount);
        read.push_back({std::move(fields[0]), std::move(fields[1]), std::move(fields[2])});
    }
    rows = std::move(read);
    return true;
}

int ReadCalcFile(const std::string& path, std::vector<TCalcRow>& rows) {
    TBinaryDataFile file(path);
    TFileOpenRequest request = TFileOpenRequest::ForReading();
    request.showErrors = 0;
    if (!file.Open(request)) return file.GetLastError() ? file.GetLastError() : FileError::NotFound;
    const uint32_t length = file.GetLength();
    if (length > kMaxCalcFileBytes) {
        file.Close(0);
        return kCalcFileNotText;
    }
    std::string bytes(length, '\0');
    uint32_t n = length;
    const int error = length ? file.Read(n, bytes.data()) : 0;
    file.Close(0);
    // A read that reports no error but delivers fewer bytes than the file's length still counts as
    // a read fault.
    if (error || n != length) return error ? error : FileError::ReadFault;
    return DecodeCalcFile(bytes, rows) ? 0 : kCalcFileNotText;
}

int WriteCalcFile(const std::string& path, const std::vector<TCalcRow>& rows) {
    const std::string bytes = EncodeCalcFile(rows);
    if (bytes.size() > UINT32_MAX) return FileError::FileTooLarge;
    TBinaryDataFile file(path);
    TFileOpenRequest request = TFileOpenRequest::ForReplacing();
    request.showErrors = 0;
    if (!file.Open(request)) return file.GetLastError() ? file.GetLastError() : FileError::GeneralFailure;
    file.Write(static_cast<uint32_t>(bytes.size()), bytes.data());
    const int written = file.GetFirstError();
    const int closed = file.Close(1);
    return written ? written : closed;
}

}  // namespace bw
