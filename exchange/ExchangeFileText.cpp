/*
 * Sizes the string to the file's length and fills it with a single read, closing the file on every
 * path after a successful open.
 */
#include "exchange/ExchangeFileText.h"

#include <new>

#include "core/files/BinaryDataFile.h"

namespace bw {

int ReadExchangeFileText(TBinaryDataFile& file, std::string& text) {
    file.ClearErrors();
    if (!file.Open(TFileOpenRequest::ForReading())) return FileTextRead::FileError;
    try {
        text.resize(file.GetLength());
    } catch (const std::bad_alloc&) {
        file.Close(0);
        return FileTextRead::OutOfMemory;
    }
    uint32_t n = static_cast<uint32_t>(text.size());
    // An empty file skips the read and succeeds with empty text.
    const int readError = n > 0 ? file.Read(n, text.data()) : 0;
    file.Close(0);
    // A read that ends early without an error code is reported as a read fault.
    if (readError != 0 || n != text.size()) {
        file.ReportFileError(readError != 0 ? readError : FileError::ReadFault);
        return FileTextRead::FileError;
    }
    return FileTextRead::Ok;
}

}  // namespace bw
