#pragma once
// The model document's access to the frame model and its native file. A file
// is read into a scratch model and takes the program's model's place only once
// it was read in full, so that a bad file never leaves half a model behind.
#include "shell/document/ModelDocumentIO.h"

namespace bw {

class TFrameModelDocumentIO : public TModelDocumentIO {
public:
    void ClearModel() override;
    bool CanRead(TTypeCode code) const override;
    bool CanWrite() const override { return true; }
    int Read(const std::string& path, TTypeCode code) override;
    int Write(const std::string& path) override;
    int StaticLoadCaseCount() const override;
};

// The program's one instance, for installing at start-up.
TFrameModelDocumentIO& FrameModelDocumentIO();

}  // namespace bw
