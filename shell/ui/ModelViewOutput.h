#pragma once
// What leaves a model view: its picture copied to the clipboard, the frame's geometry
// exported (Copy with Shift) and the window drawn into a printed page.
#include "core/settings/IntRect.h"
#include "shell/document/ModelDocument.h"

namespace bw {

class BWThreeDView;

class TModelViewOutput {
public:
    TModelViewOutput(BWThreeDView& view, TModelDocument& document);

    // Copy: the picture to the clipboard; with Shift the frame to a geometry file.
    void Copy();
    // Copy needs something to draw.
    bool CopyEnabled() const;
    // Draws the window into a page rectangle, the window's drawing rectangle kept.
    void DrawIntoPage(TDrawTarget& target, const TIntRect& page);

private:
    BWThreeDView& view_;
    TModelDocument& document_;
};

}  // namespace bw
