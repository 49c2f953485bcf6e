#pragma once
// What leaves a model view: its picture copied to the clipboard, the frame's geometry
// exported (Copy with Shift) and the window drawn into a printed page.
#include "core/settings/IntRect.h"
#include "print/PrintPage.h"
#include "print/ui/PageTitles.h"
#include "document/ModelDocument.h"
#include "views/GeometryExport.h"

namespace bw {

class BWThreeDView;
class TDrawTarget;

// The print side of a model window: one page, its titles and the window's picture
// within the margins.
class TModelPrintTarget : public TPrintTarget {
public:
    explicit TModelPrintTarget(BWThreeDView& view);
    void OnPrint(plat::PrintDevice& device, plat::PrintInfo& info) override;

private:
    BWThreeDView& view_;
    TPageTitles titles_;
};

class TModelViewOutput {
public:
    TModelViewOutput(BWThreeDView& view, TModelDocument& document);

    // Copy: the picture to the clipboard; with Shift the frame to a geometry file through
    // the program's exporter (none given: the picture all the same).
    void Copy();
    void SetGeometryExporter(const TGeometryExporter& exporter) { exporter_ = exporter; }
    // Copy needs something to draw.
    bool CopyEnabled() const;
    // Draws the window into a page rectangle, the window's drawing rectangle kept.
    void DrawIntoPage(TDrawTarget& target, const TIntRect& page);
    // Print Window (the preview) and Print (the Print dialog) of the window's page; both
    // need something to draw, as Copy does.
    void PrintWindow();
    void Print();
    TModelPrintTarget& PrintTarget() { return printTarget_; }

private:
    BWThreeDView& view_;
    TModelDocument& document_;
    TGeometryExporter exporter_;
    TModelPrintTarget printTarget_;
};

}  // namespace bw
