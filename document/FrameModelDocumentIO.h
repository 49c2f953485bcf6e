#pragma once
// The model document's access to its frame model, the native file and the exchange
// files. A file is read into a scratch model and takes the document's model's place only
// once it was read in full, so that a bad file never leaves half a model behind. Each
// operation is one edit of the document, heard by its listeners.
#include "core/geometry/Vector3D.h"
#include "document/ModelDocumentIO.h"
#include "results/ProgramCompanions.h"

namespace bw {

class TModelDocument;

class TFrameModelDocumentIO : public TModelDocumentIO {
public:
    explicit TFrameModelDocumentIO(TModelDocument& document);

    void ClearModel() override;
    bool CanRead(TTypeCode code) const override;
    bool CanWrite() const override { return true; }
    int Read(const std::string& path, TTypeCode code) override;
    bool ReadChangedTheModel() const override { return readChanged_; }
    int Write(const std::string& path) override;
    int Export(const std::string& path, int code) override;
    // Add Substructure after its dialog: reads the model file as a merging read into a
    // scratch model and merges it into the document's model at the offset, joined to the
    // joints it meets when `connect` is set. 1 when merged, the members added in mark set
    // 1 and the old results discarded; 0 when the file could not be read or the merge was
    // refused, after telling the user; the model is then as it was.
    int ImportStructure(const std::string& path, const TPoint3D& offset, bool connect) override;
    int StaticLoadCaseCount() const override;

    // What travels in the model file beside the document's model.
    TProgramCompanions& Companions() { return companions_; }

private:
    // The model read takes the document's model's place; its cross-references follow.
    void TakeModel(TFrameModel& scratch);

    TModelDocument& document_;
    TProgramCompanions companions_;
    bool readChanged_ = false;
};

}  // namespace bw
