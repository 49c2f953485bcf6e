#pragma once
// The whole text of an exchange file, read at once for a reader that parses text.
#include <string>

namespace bw {

class TBinaryDataFile;

namespace FileTextRead {
constexpr int Ok = 0;
constexpr int FileError = 1;    // reported by the file layer
constexpr int OutOfMemory = 2;  // left to the caller, which names what it was reading
}  // namespace FileTextRead

// Opens the file the data file names, reads all of it into text and closes it.
int ReadExchangeFileText(TBinaryDataFile& file, std::string& text);

}  // namespace bw
