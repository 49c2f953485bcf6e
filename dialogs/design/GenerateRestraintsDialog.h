#pragma once
// The Generate Lateral Restraints dialog: evenly spaced restraints along a design entry,
// with the types at its ends and at the points between. It works on the list it is given,
// which holds the two end points when it opens; the caller keeps the list only on OK.
#include "controls/Dialog.h"

namespace bw {

class TRestraintPointList;

class TGenerateRestraintsDialog : public TDialog {
public:
    TGenerateRestraintsDialog(TRestraintPointList& points, const TNumericsFormat& numbers);
    bool OnInitDialog() override;
    // Reads the number of spaces, the spacing and the offset (a field that is no number,
    // or out of range, keeps the dialog open with the focus on it), then generates.
    void OnOK() override;

private:
    void FillTypes(int id, bool inner, int32_t selectedType);

    TRestraintPointList& points_;
};

}  // namespace bw
