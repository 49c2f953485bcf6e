#pragma once
// Checks of counts read from a library file before they are used.
#include <cstdint>

#include "core/files/BinaryDataFile.h"
#include "sections/SectionMessages.h"

namespace bw {

// Records on the file why its data cannot be read, so that the reader fails as for any
// bad read, and returns the file's error.
inline int RefuseFileData(TBinaryDataFile& file, int code) {
    file.SetError(code);
    return file.GetFirstError();
}

// 0 when the count is not negative and the rest of the file can hold `bytesEach` bytes
// per item; otherwise the refusal: a negative count is corrupt data, a count the file
// cannot hold is an early end of the file.
inline int CheckFileCount(TBinaryDataFile& file, int count, uint64_t bytesEach) {
    if (count < 0) return RefuseFileData(file, kErrorCorruptData);
    if (!file.CanRead(bytesEach * static_cast<uint64_t>(count))) return RefuseFileData(file, FileError::EndOfFile);
    return 0;
}

}  // namespace bw
