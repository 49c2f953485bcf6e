#pragma once
// A model written to and read from a model file through the file's own writer and reader,
// with a fresh analysis request and no results or steps beside it.
#include <string>

#include "core/files/BinaryDataFile.h"
#include "model/file/ModelFile.h"
#include "model/loads/AnalysisRequest.h"
#include "model/records/FrameModel.h"
#include "sections/SectionLibrary.h"

namespace bw::test {

inline int WriteModelFile(TFrameModel& model, TSectionLibrary& sections, const std::string& path) {
    TAnalysisRequest request;
    TModelFileCompanions companions;
    TModelFileSession session(model, request, companions, sections);
    TModelFileWriter writer(session);
    TBinaryDataFile file(path);
    return writer.Write(file);
}

inline int ReadModelFile(TFrameModel& model, TSectionLibrary& sections, const std::string& path, bool merging = false) {
    TAnalysisRequest request;
    TModelFileCompanions companions;
    TModelFileSession session(model, request, companions, sections);
    TModelFileReader reader(session);
    TBinaryDataFile file(path);
    return reader.Read(file, merging);
}

}  // namespace bw::test
