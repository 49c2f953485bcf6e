#pragma once
// The "Add Substructure" dialog: the offset at which a model file is merged into the
// model (in the display's length unit) and whether it joins the joints it meets. It
// remembers nothing: every time it opens at 0, 0, 0 with the box ticked.
#include "controls/Dialog.h"
#include "core/geometry/Vector3D.h"
#include "core/numbers/NumberFormat.h"

namespace bw {

class TAddSubstructureDialog : public TDialog {
public:
    // The offset fields start at zero, written in the document's number format.
    explicit TAddSubstructureDialog(const TNumericsFormat& numbers);
    bool OnInitDialog() override;
    void OnOK() override;

    // The offset in metres.
    const TPoint3D& Offset() const { return offset_; }
    bool Connect() const { return connect_; }

private:
    TPoint3D offset_{};
    bool connect_ = true;
};

}  // namespace bw
