#pragma once
// The Preferences... command: the drawing preferences the model windows, the plot, the
// result tables and the member details share, edited in the Preferences dialog and put
// in force in every window they show in. How the model is shown: no undo step.
#include "plot/PreferencesDialog.h"
#include "document/CommandRouting.h"

namespace bw {

class TModelDocument;
class TWindowState;

class TPreferencesCommand {
public:
    TPreferencesCommand(TModelDocument& document, TWindowState& windows) : document_(document), windows_(windows) {}

    TCommandTable Table();
    // The report printing font the dialog offers.
    void SetReportFont(TReportFontChoice reportFont) { reportFont_ = std::move(reportFont); }
    // The dialog, and the preferences it changed put in force.
    void Run();

    // The preferences in force now: the tips and perspective as the Frame window has them.
    TDrawingPreferences Current() const;
    // Puts the preferences in force, freeing and redrawing what they change.
    void Apply(const TDrawingPreferences& before, const TDrawingPreferences& after);

private:
    TModelDocument& document_;
    TWindowState& windows_;
    TReportFontChoice reportFont_;
};

}  // namespace bw
