#pragma once
// Steps of the journeys that print: the print preview awaited and its bar's buttons
// pressed, and the Print dialog answered as a user prints into a PDF file.
#include <string>

#include "print/ui/PrintPreview.h"
#include "tests/journeys/PortalSteps.h"

namespace bw::journey {

class PrintingJourney : public PortalJourney {
protected:
    // The preview once it shows; null when none opens.
    TPreviewView* Preview();
    void PressBar(int id);
    bool BarEnabled(int id);
    // The Print dialog, answered as a user prints into a file: the PDF printer chosen,
    // the file's name typed (and the number of copies, when given), then Print.
    void PrintToFileWhenAsked(const std::string& path, int copies = 0);
    // File > Page Setup... on the page turned to landscape, with margins of `mm` all round.
    void SetUpLandscapeWithMargins(double mm);
    // The preview's Print, answered so: true once the file is written.
    bool PrintPreviewInto(const std::string& path);
};

}  // namespace bw::journey
