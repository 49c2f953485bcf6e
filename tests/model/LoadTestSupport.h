#pragma once
// Byte builders and file helpers shared by the load tests.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/files/BinaryDataFile.h"
#include "tests/model/ByteBuilders.h"

namespace bw::test {

inline void PutZeros(Bytes& b, int n) { b.insert(b.end(), n, 0); }

// The bytes a writer puts into a fresh file.
inline Bytes Written(const std::string& path, const std::function<void(TBinaryDataFile&)>& write) {
    TBinaryDataFile file(path);
    EXPECT_TRUE(file.Open(TFileOpenRequest::ForReplacing()));
    write(file);
    EXPECT_EQ(file.Close(0), 0);
    return FileBytes(path);
}

// Opens a file holding exactly these bytes for reading.
inline void OpenWith(TBinaryDataFile& file, const std::string& path, const Bytes& bytes) {
    WriteBytes(path, bytes);
    TFileOpenRequest request = TFileOpenRequest::ForReading();
    request.showErrors = 0;
    file.SetPath(path);
    ASSERT_TRUE(file.Open(request));
}

}  // namespace bw::test
