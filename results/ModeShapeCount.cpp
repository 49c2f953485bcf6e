/*
 * Stores the number of mode shapes in a model-file chunk and reads it back. The names are written
 * for the file's sake only, since reading steps over them. Both directions do nothing once an
 * error is set, and the handlers pass the session model's count in and out.
 */
#include "results/ModeShapeCount.h"

#include "core/files/BinaryDataFile.h"
#include "core/strings/StringLists.h"
#include "model/file/ModelFile.h"
#include "model/file/ModelFileFormat.h"
#include "model/loads/ModeShapeName.h"
#include "model/records/FrameModel.h"
#include "resources/StringIds.h"

namespace bw {

namespace {
constexpr int32_t kBodyVersion = 1;
constexpr uint64_t kNameBytes = 32;
}  // namespace

void WriteDynamicCaseNames(int count, TBinaryDataFile& file, int& error) {
    if (error != 0) return;
    file.WriteLong(kBodyVersion);
    file.WriteLong(static_cast<int32_t>(count));
    for (int k = 1; k <= count && file.GetFirstError() == 0; ++k) file.WriteText32(GetModeShapeName(k));
    error = file.GetFirstError();
}

void ReadDynamicCaseNames(int& count, TBinaryDataFile& file, int& error) {
    if (error != 0) return;
    int32_t version = 0, n = 0;
    file.ReadLong(version);
    file.ReadLong(n);
    if ((error = file.GetFirstError()) != 0) return;
    if (n < 0 || n > kMaxStoredModeShapes) {
        // This is not an error: the handler goes on to store the 0 in the model.
        count = 0;
        return;
    }
    // Tested before any name is read: 50 names need 1600 bytes, and a shorter remainder ends here
    // with count unchanged.
    if (!file.CanRead(kNameBytes * static_cast<uint64_t>(n))) {
        error = FileError::EndOfFile;
        return;
    }
    std::string name;
    for (int k = 1; k <= n; ++k) file.ReadText32(name);
    // The count is handed over only after the last name was read without error.
    if ((error = file.GetFirstError()) == 0) count = n;
}

void RegisterDynamicCaseChunk() {
    TChunkHandler handler;
    handler.Write = [](TBinaryDataFile& file, int& error, TModelFileSession& s) {
        WriteDynamicCaseNames(s.Model.DynamicCaseCount, file, error);
    };
    handler.Read = [](TBinaryDataFile& file, int& error, TModelFileSession& s) {
        int count = 0;
        ReadDynamicCaseNames(count, file, error);
        if (error == 0) s.Model.DynamicCaseCount = count;
    };
    RegisterModelFileChunk(Chunk::DynamicCases, handler);
}

}  // namespace bw
