#pragma once
// What the model document needs of the frame model and its files. The model
// subsystem installs its implementation; until it does, a new model can be made
// but no model file can be read or written, and the document says so.
#include <string>

#include "core/files/PathName.h"
#include "core/geometry/Vector3D.h"
#include "platform/Service.h"

namespace bw {

class TModelDocumentIO {
public:
    virtual ~TModelDocumentIO() = default;
    // Empties the model for a new one: undo history, model, results, design data,
    // the model's own section group.
    virtual void ClearModel() = 0;
    // Whether files of this type code can be read, and the native file written.
    virtual bool CanRead(TTypeCode code) const = 0;
    virtual bool CanWrite() const = 0;
    // Reads the file in place of the model; 1 on success. A failing reader has told
    // the user what went wrong, and the model is as it was.
    virtual int Read(const std::string& path, TTypeCode code) = 0;
    // Writes the model as a native model file; 1 on success (a failure was reported
    // and the old file left as it was).
    virtual int Write(const std::string& path) = 0;
    // Writes an exchange file of the export code; 1 when written.
    virtual int Export(const std::string& /*path*/, int /*code*/) { return 0; }
    // Merges the model file into the model at the offset (metres), joined to the joints it
    // meets when `connect` is set; 1 when merged, 0 after telling the user why not.
    virtual int ImportStructure(const std::string& /*path*/, const TPoint3D& /*offset*/, bool /*connect*/) { return 0; }
    // The number of static load cases: a model of more than 50 cannot be saved.
    virtual int StaticLoadCaseCount() const = 0;
};

// Until the model file exists: new models only.
class TNoModelFileIO : public TModelDocumentIO {
public:
    void ClearModel() override {}
    bool CanRead(TTypeCode) const override { return false; }
    bool CanWrite() const override { return false; }
    int Read(const std::string&, TTypeCode) override { return 0; }
    int Write(const std::string&) override { return 0; }
    int StaticLoadCaseCount() const override { return 0; }
};

}  // namespace bw

template <>
bw::TModelDocumentIO& plat::ServiceSlot<bw::TModelDocumentIO>::Fallback();

namespace bw {
inline TModelDocumentIO& CurrentModelDocumentIO() { return plat::ServiceSlot<TModelDocumentIO>::Get(); }
}  // namespace bw
