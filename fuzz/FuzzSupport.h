#pragma once
// What the fuzz programs share: message boxes that answer without keeping anything,
// scratch files for the inputs, and a model file read the way the program opens one.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "results/ProgramCompanions.h"
#include "core/files/BinaryDataFile.h"
#include "model/file/ModelFile.h"
#include "model/loads/AnalysisRequest.h"
#include "model/records/FrameModel.h"
#include "platform/MessageBox.h"
#include "platform/Service.h"
#include "sections/SectionLibrary.h"

namespace bw::fuzz {

// Every box is answered with its default button and forgotten, so that a long run
// does not grow.
class SilentBoxes : public plat::MessageBoxes {
public:
    plat::Answer Show(const plat::MessageRequest& request) override { return plat::DefaultAnswer(request); }
};

// Installs the silent boxes for the whole run.
inline void SilenceMessages() {
    static SilentBoxes boxes;
    static plat::ScopedService<plat::MessageBoxes> scope(boxes);
}

// A file of this process in memory when the system offers it (the readers work on
// files, and every input is written to one).
// The files are removed when the process ends.
inline std::string ScratchPath(const std::string& name) {
    struct TScratchFiles {
        ~TScratchFiles() {
            for (const std::string& path : paths) std::remove(path.c_str());
        }
        std::vector<std::string> paths;
    };
    static TScratchFiles files;
    std::error_code ec;
    const std::filesystem::path folder =
        std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : std::filesystem::temp_directory_path(ec);
    files.paths.push_back((folder / ("bw_fuzz_" + std::to_string(getpid()) + "_" + name)).string());
    return files.paths.back();
}

inline bool WriteFile(const std::string& path, const uint8_t* data, size_t size) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = size == 0 || std::fwrite(data, 1, size, f) == size;
    return std::fclose(f) == 0 && ok;
}

// A request that leaves a failing open to the caller, without a message.
inline TFileOpenRequest Quiet(TFileOpenRequest request) {
    request.showErrors = 0;
    return request;
}

// Every target starts so: the messages silenced, the input written to its scratch file.
inline bool TakeInput(const std::string& path, const uint8_t* data, size_t size) {
    SilenceMessages();
    return WriteFile(path, data, size);
}

// The big-endian 32-bit word at `offset` of the input, 0 beyond its end.
inline int32_t WordAt(const uint8_t* data, size_t size, size_t offset) {
    if (offset + 4 > size) return 0;
    return int32_t(uint32_t(data[offset]) << 24 | uint32_t(data[offset + 1]) << 16 | uint32_t(data[offset + 2]) << 8 |
                   uint32_t(data[offset + 3]));
}

// The library as the program starts with it: the shipped one (the build's copy), read
// into `library`. Without it the run means nothing, so it stops.
inline void ReadShippedSections(TSectionLibrary& library) {
    TBinaryDataFile file(BW_FUZZ_SECTIONS);
    bool memoryFailed = false;
    if (library.Read(file, memoryFailed)) return;
    std::fprintf(stderr, "cannot read the section library %s\n", BW_FUZZ_SECTIONS);
    std::abort();
}

// The shipped library, read once for the whole run.
inline const TSectionLibrary& ShippedSections() {
    static const TSectionLibrary& library = []() -> const TSectionLibrary& {
        static TSectionLibrary shipped;
        ReadShippedSections(shipped);
        return shipped;
    }();
    return library;
}

// A results file beside a model is read for that model's joint and member counts: here
// the counts its header names (words 3 and 4), as a model it fits would have them. False
// for counts no model has, or too large to size a store for.
inline bool HeaderCounts(const uint8_t* data, size_t size, int32_t& joints, int32_t& members) {
    constexpr int32_t kMaxCount = 2000;
    joints = WordAt(data, size, 8);
    members = WordAt(data, size, 12);
    return joints >= 0 && members >= 0 && joints <= kMaxCount && members <= kMaxCount;
}

// Reads the file into the model and the companions as the document opens (or, with
// `merging`, merges) a model file; 1 when read.
inline int ReadModelFile(TFrameModel& model, TProgramCompanions& companions, TSectionLibrary& library,
                         const std::string& path, bool merging) {
    TAnalysisRequest request;
    TModelFileSession session(model, request, companions, library);
    TModelFileReader reader(session);
    TBinaryDataFile file(path);
    return reader.Read(file, merging);
}

inline int WriteModelFile(TFrameModel& model, TProgramCompanions& companions, TSectionLibrary& library,
                          const std::string& path) {
    TAnalysisRequest request;
    TModelFileSession session(model, request, companions, library);
    TModelFileWriter writer(session);
    TBinaryDataFile file(path);
    return writer.Write(file);
}

}  // namespace bw::fuzz
