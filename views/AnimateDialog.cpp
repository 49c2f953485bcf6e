/*
 * Offers the kinds of film a window allows and returns the user's choice. OnInitDialog shows or
 * disables the buttons from the offer and checks a default, and OnCommand then enables the range
 * fields that belong to the button clicked. OnOK takes the kind from the buttons, has
 * DoDataExchange read the matching range into choice_, and closes only when that range runs
 * forwards. CheckedKind and RangeOf decide which range counts, both for reading and for the order
 * check.
 */
#include "views/AnimateDialog.h"

#include <limits>

#include "core/numbers/NumberFormat.h"
#include "core/strings/ErrorMessages.h"
#include "resources/StringIds.h"
#include "resources/dialogs/DialogIds.h"
#include "views/ViewSurface.h"

namespace bw {

namespace {

namespace animate = dlg::Animate;

struct TKindButton {
    int control;
    int kind;
};

// The order OK tests the buttons in.
constexpr TKindButton kKindButtons[] = {
    {animate::ViewAngle, kAnimateViewAngle},
    {animate::Diagram, kAnimateDiagram},
    {animate::LoadCases, kAnimateLoadCases},
    {animate::Steps, kAnimateIncrements},
    {animate::ConstructionSteps, kAnimateConstructionSteps},
};

// The control ids of one range: its first field, the text between and its last field. OK works
// through this record, so load cases and construction steps share the same reading and checking
// code.
struct TRange {
    int first, to, last;
    TTextId backwards;  // the message of a first after the last
};
constexpr TRange kCaseRange{animate::FirstCase, animate::CasesTo, animate::LastCase,
                            texts::AnimateMessages::FirstAfterLast};
constexpr TRange kStepRange{animate::FirstStep, animate::StepsTo, animate::LastStep,
                            texts::AnimateMessages::FirstStepAfterLast};

// The range OK reads for the kind; none for a kind without one.
const TRange* RangeOf(int kind) {
    if (kind == kAnimateLoadCases) return &kCaseRange;
    if (kind == kAnimateConstructionSteps) return &kStepRange;
    return nullptr;
}

}  // namespace

TAnimateDialog::TAnimateDialog(const TAnimateOffer& offer) : TDialog(animate::kTemplate), offer_(offer) {}

bool TAnimateDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    // The default button must be one the window allows: a plot window starts on the diagram, since
    // its view angle may be disabled, and other windows start on the view angle.
    const bool plot = offer_.windowKind == kPlotWindow;
    if (plot) {
        Item(animate::ViewAngle).Enable(offer_.threeD);
        CheckRadioInGroup(animate::Diagram);
    } else {
        Item(animate::Diagram).Enable(false);
        if (offer_.windowKind == kFrameWindow) Item(animate::LoadCases).Enable(false);
        CheckRadioInGroup(animate::ViewAngle);
    }
    Item(animate::FirstCase).SetText(FormatInteger(1));
    Item(animate::LastCase).SetText(FormatInteger(offer_.loadCases));
    Item(animate::FirstStep).SetText(FormatInteger(1));
    Item(animate::LastStep).SetText(FormatInteger(offer_.steps));
    Item(animate::SaveToFile).SetCheck(0);
    Item(animate::SaveToFile).Enable(offer_.canSave);
    Item(animate::Steps).Show(plot && offer_.timeHistoryKey);
    // The step range goes with its button: a button shown without its fields would put
    // the focus into a hidden field.
    const bool steps = plot && offer_.stepResults;
    for (int id : {animate::ConstructionSteps, kStepRange.first, kStepRange.to, kStepRange.last})
        Item(id).Show(steps);
    // Neither default button has a range, so both ranges start disabled until OnCommand enables
    // one.
    EnableRange(animate::FirstCase, animate::CasesTo, animate::LastCase, false);
    EnableRange(animate::FirstStep, animate::StepsTo, animate::LastStep, false);
    return true;
}

void TAnimateDialog::EnableRange(int first, int to, int last, bool on) {
    for (int id : {first, to, last}) Item(id).Enable(on);
    // The focus moves only after the fields are enabled, as a disabled field cannot take it.
    if (on) Item(first).FocusAndSelectAll();
}

void TAnimateDialog::OnCommand(int id) {
    if (id == animate::ViewAngle || id == animate::Diagram || id == animate::Steps) {
        EnableRange(animate::FirstCase, animate::CasesTo, animate::LastCase, false);
        EnableRange(animate::FirstStep, animate::StepsTo, animate::LastStep, false);
    } else if (id == animate::LoadCases) {
        // The button's own state is passed on, so a command from a disabled button leaves its
        // fields disabled.
        EnableRange(animate::FirstCase, animate::CasesTo, animate::LastCase, Item(animate::LoadCases).IsEnabled());
    } else if (id == animate::ConstructionSteps) {
        EnableRange(animate::FirstStep, animate::StepsTo, animate::LastStep,
                    Item(animate::ConstructionSteps).IsEnabled());
    } else {
        TDialog::OnCommand(id);
    }
}

int TAnimateDialog::CheckedKind() const {
    for (const TKindButton& button : kKindButtons)
        if (Item(button.control).GetCheck() == 1) return button.kind;
    // With no button checked, the view angle is the answer.
    return kAnimateViewAngle;
}

void TAnimateDialog::DoDataExchange(TDataExchange& dx) {
    // Only the chosen range is read: the other one is disabled and means nothing.
    const TRange* range = RangeOf(CheckedKind());
    // Nothing is written to the fields here, because OnInitDialog has already filled them.
    if (!dx.save || !range) return;
    // These are the limits of int itself: the exchange takes no bound from the offer's counts, and
    // the order of the two numbers is left to OnOK.
    constexpr int kLeast = std::numeric_limits<int>::min(), kMost = std::numeric_limits<int>::max();
    DDX_Int(dx, range->first, choice_.first, kLeast, kMost);
    DDX_Int(dx, range->last, choice_.last, kLeast, kMost);
}

void TAnimateDialog::OnOK() {
    // Clearing first keeps the range at 0 to 0 for a kind without one, even after an earlier OK
    // was refused with numbers already read.
    choice_ = {};
    choice_.kind = CheckedKind();
    choice_.captureKind = Item(animate::SaveToFile).GetCheck() == 1 ? kCaptureFile : kCaptureMemory;
    if (!UpdateData(1)) return;
    // A range running backwards holds no case or step the user could have meant.
    if (const TRange* range = RangeOf(choice_.kind); range && choice_.first > choice_.last) {
        // A range of 5 to 3 ends up here and the dialog stays open with the first field selected;
        // 3 to 3 passes as a single case or step.
        ShowErrorMessage(0, range->backwards);
        Item(range->first).FocusAndSelectAll();
        return;
    }
    EndDialog(kIdOk);
}

std::optional<TAnimateChoice> RunAnimateDialog(const TAnimateOffer& offer) {
    TAnimateDialog dialog(offer);
    if (!dialog.RunModal()) return std::nullopt;
    return dialog.Choice();
}

}  // namespace bw
