#pragma once
// What the fuzz programs share: message boxes that answer without keeping anything,
// and a file read into a scratch model the way the document reads one.
#include <string>

#include "core/files/BinaryDataFile.h"
#include "model/file/ModelFile.h"
#include "model/loads/AnalysisRequest.h"
#include "model/records/FrameModel.h"
#include "platform/MessageBox.h"
#include "sections/SectionLibrary.h"

namespace bw::fuzz {

// Every box is answered with its default button and forgotten, so that a long run
// does not grow.
class SilentBoxes : public plat::MessageBoxes {
public:
    plat::Answer Show(const plat::MessageRequest& request) override { return plat::DefaultAnswer(request); }
};

inline int ReadInto(TFrameModel& model, const std::string& path, bool merging) {
    TAnalysisRequest request;
    TModelFileCompanions companions;
    TModelFileSession session(model, request, companions, SectionLibrary());
    TModelFileReader reader(session);
    TBinaryDataFile file(path);
    return reader.Read(file, merging);
}

}  // namespace bw::fuzz
