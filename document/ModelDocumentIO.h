#pragma once
// What the model document needs of the frame model and its files: the document's own
// implementation, or one a test puts in its place.
#include <string>

#include "core/files/PathName.h"
#include "core/geometry/Vector3D.h"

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
    // The last read changed what it read (members took other sections of the library):
    // the model is to be saved again.
    virtual bool ReadChangedTheModel() const { return false; }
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

}  // namespace bw
