#pragma once
// Byte builders, a chunk walker and write/read helpers for the model file tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/files/BinaryDataFile.h"
#include "model/file/ModelFile.h"
#include "model/loads/AnalysisRequest.h"
#include "model/records/FrameModel.h"
#include "sections/SectionLibrary.h"
#include "tests/model/ByteBuilders.h"
#include "tests/support/ModelFileIO.h"

namespace bw::test {

inline int32_t GetLong(const Bytes& b, std::size_t at) {
    return static_cast<int32_t>((uint32_t(b[at]) << 24) | (uint32_t(b[at + 1]) << 16) | (uint32_t(b[at + 2]) << 8) |
                                uint32_t(b[at + 3]));
}
inline void SetLong(Bytes& b, std::size_t at, int32_t v) {
    Bytes four;
    PutLong(four, v);
    std::copy(four.begin(), four.end(), b.begin() + static_cast<std::ptrdiff_t>(at));
}

// The bytes one body routine writes.
inline Bytes BodyBytes(const std::string& path, const std::function<void(TBinaryDataFile&)>& write) {
    TBinaryDataFile file(path);
    EXPECT_TRUE(file.Open(TFileOpenRequest::ForReplacing()));
    write(file);
    EXPECT_EQ(file.Close(1), 0);
    return FileBytes(path);
}

// Opens bytes for reading through a file at `path`.
inline void OpenBytes(TBinaryDataFile& file, const std::string& path, const Bytes& bytes) {
    WriteBytes(path, bytes);
    file.SetPath(path);
    ASSERT_TRUE(file.Open(TFileOpenRequest::ForReading()));
}

struct TChunkFrame {
    int32_t number, length, essential;
    std::string name;
    std::size_t bodyStart;
};

// Hops from chunk to chunk by the stored body lengths; stops after the end chunk.
inline std::vector<TChunkFrame> WalkChunks(const Bytes& b) {
    std::vector<TChunkFrame> chunks;
    std::size_t at = kModelFileHeaderBytes;
    while (at + kChunkFrameBytes <= b.size()) {
        TChunkFrame c{GetLong(b, at), GetLong(b, at + 4), GetLong(b, at + 8),
                      std::string(reinterpret_cast<const char*>(&b[at + 13]), b[at + 12]), at + kChunkFrameBytes};
        chunks.push_back(c);
        at = c.bodyStart + static_cast<std::size_t>(c.length);
        if (c.number == kModelFileTag) {
            EXPECT_EQ(at, b.size()) << "the end chunk is the last thing in the file";
            break;
        }
    }
    return chunks;
}

inline std::vector<int32_t> ChunkNumbers(const std::vector<TChunkFrame>& chunks) {
    std::vector<int32_t> numbers;
    for (const auto& c : chunks) numbers.push_back(c.number);
    return numbers;
}

// The same with an empty section library, for models whose members name no section.
inline int WriteModelFile(TFrameModel& model, const std::string& path) {
    TSectionLibrary none;
    return WriteModelFile(model, none, path);
}
inline int ReadModelFile(TFrameModel& model, const std::string& path, bool merging = false) {
    TSectionLibrary none;
    return ReadModelFile(model, none, path, merging);
}

}  // namespace bw::test
