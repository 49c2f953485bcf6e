#pragma once
// The About box: the program's name, version and build date, and the size of the model
// in memory.
#include "controls/Dialog.h"

namespace bw {

class TModelDocument;

class TAboutDialog : public TDialog {
public:
    // The counts are read when the dialog opens.
    explicit TAboutDialog(const TModelDocument& document);
    bool OnInitDialog() override;

private:
    const TModelDocument& document_;
};

}  // namespace bw
