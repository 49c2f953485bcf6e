#pragma once
// Section Color: the colour the model windows draw a section's members in. A click on
// the box opens the system's colour dialog and stores the chosen colour in the library
// at once; OK marks the library modified, so the caller writes it.
#include "controls/ColourPicker.h"
#include "controls/Dialog.h"

namespace bw {

class TSection;
class TSectionLibrary;

class TSectionColorDialog : public TDialog {
public:
    explicit TSectionColorDialog(TSectionLibrary& library);
    bool OnInitDialog() override;
    void OnSelChange(int id) override;
    void OnCommand(int id) override;
    void OnOK() override;

    const TColourBox& Box() const { return box_; }

private:
    // The section selected in the lists; null for none.
    TSection* Selected();
    void ShowSelected();

    TSectionLibrary& library_;
    TColourBox box_;
};

// False, without a message, for a library without groups.
bool EditSectionColors(TSectionLibrary& library);

}  // namespace bw
