#pragma once
// The Animate dialog: what a model window's film shows (the view turning, the plot's
// diagram, a range of load cases, a time history's increments or a range of construction
// steps) and whether it is saved to an animation file.
#include <optional>

#include "controls/Dialog.h"
#include "views/ModelFilms.h"

namespace bw {

// What the dialog offers in one window.
struct TAnimateOffer {
    int windowKind = 0;
    // The window shows the 3D projection.
    bool threeD = true;
    int loadCases = 0;
    int steps = 0;
    // The plot window shows a time-history increment.
    bool timeHistoryKey = false;
    // An animation file can be written.
    bool canSave = false;
    // The plot window shows a static case and the construction steps have results.
    bool stepResults = false;
};

// What OK chose; the range is the load cases' or the construction steps', 0 to 0 for
// every other kind.
struct TAnimateChoice {
    int captureKind = kCaptureMemory;
    int kind = kAnimateViewAngle;
    int first = 0;
    int last = 0;
};

class TAnimateDialog : public TDialog {
public:
    explicit TAnimateDialog(const TAnimateOffer& offer);
    bool OnInitDialog() override;
    void OnCommand(int id) override;
    // Refuses a first load case or step after the last, with a message.
    void OnOK() override;
    void DoDataExchange(TDataExchange& dx) override;
    const TAnimateChoice& Choice() const { return choice_; }

private:
    // The kind of the first radio button checked, in the dialog's order.
    int CheckedKind() const;
    void EnableRange(int first, int to, int last, bool on);

    TAnimateOffer offer_;
    TAnimateChoice choice_;
};

// The choice on OK; nothing on Cancel.
std::optional<TAnimateChoice> RunAnimateDialog(const TAnimateOffer& offer);

}  // namespace bw
