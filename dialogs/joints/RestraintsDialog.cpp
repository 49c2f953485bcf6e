/*
 * Edits one six-flag restraint for a whole selection, with flags_ as the state behind both the
 * pattern buttons and the six check boxes. Choosing a pattern expands its code into the flags and
 * refreshes the boxes; clicking a box flips one flag and looks up the pattern that matches. The
 * model is read when the dialog opens and written only in OnOK, from flags_.
 */
#include "dialogs/joints/RestraintsDialog.h"

#include "controls/ControlHelpers.h"
#include "dialogs/joints/JointButtonTables.h"
#include "graphics/ViewState.h"
#include "model/records/FrameModel.h"
#include "resources/dialogs/DialogIds.h"

namespace bw {

namespace {
using namespace dlg::Restraints;
constexpr int kCatchAllCode = 1;
// A button position counted from 1, not a code like the constant above.
constexpr int kPinnedPattern = 2;

// The first direction is the highest of six bits: code 56 (binary 111000) gives {1, 1, 1, 0, 0,
// 0}, and code 1 sets the sixth flag alone.
TSixFlags FlagsOfCode(int code) {
    TSixFlags flags{};
    for (int k = 0; k < 6; ++k) flags[k] = (code & (32 >> k)) ? 1 : 0;
    return flags;
}
}  // namespace

// flags is written only on success, so a caller can tell by the result whether to supply its own
// default.
bool FirstSelectedRestraint(const TJointDialogContext& context, TSixFlags& flags) {
    const TFrameModel& model = context.model;
    for (int j : context.SelectedJoints()) {
        for (const TJointSupport& support : model.Supports) {
            if (support.Joint != j) continue;
            flags = support.Directions;
            return true;
        }
    }
    return false;
}

TRestraintsDialog::TRestraintsDialog(const TJointDialogContext& context)
    : TDialog(kTemplate, context.numbers), context_(context), pictures_(context.symbols, context.view) {}

bool TRestraintsDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    set_.Clear();
    flags_ = {};
    const TPoint3D angles = context_.oriented ? context_.FirstJointAngles() : TPoint3D{};
    if (context_.oriented) MarkLocalLabels(*this, LabelX, 6);
    pictures_.SetUpSymbolSizes(context_.model);
    const std::vector<int> codes = RestraintPatternCodes(pictures_.Projection());
    for (int k = 0; k < kPatterns; ++k) {
        buttons_[k].Attach(*this, Pattern1 + k);
        // A projection may have fewer patterns than there are buttons: with 8 codes, buttons 9 to
        // 11 get the hidden code.
        const int code = k < static_cast<int>(codes.size()) ? codes[k] : TDirectionButtonSet::kHiddenCode;
        set_.Add(buttons_[k], code, angles);
    }
    int position = kPinnedPattern;
    // Needs the filled set_, since both branches look codes up in it. Without a support record the
    // dialog proposes the pattern at kPinnedPattern.
    if (FirstSelectedRestraint(context_, flags_)) position = FindPatternButton(flags_);
    else flags_ = FlagsOfCode(set_.CodeAt(kPinnedPattern));
    RefreshCheckBoxes();
    SelectPattern(position);
    return true;
}

int TRestraintsDialog::FindPatternButton(const TSixFlags& flags) const {
    const int found = set_.FindCode(PackRestraintCode(flags));
    // Position 0 means no button has the code.
    return found != 0 ? found : set_.FindCode(kCatchAllCode);
}

void TRestraintsDialog::RefreshCheckBoxes() {
    for (int k = 0; k < 6; ++k) Item(CheckX + k).SetCheck(flags_[k] == 1 ? 1 : 0);
}

void TRestraintsDialog::SelectPattern(int position) { RadioGroupIndex(*this, Patterns, 1, position); }

void TRestraintsDialog::OnCommand(int id) {
    if (id >= Pattern1 && id < Pattern1 + kPatterns) {
        const int position = RadioGroupIndex(*this, Patterns, 0, 0);
        // The catch-all button stands for every other combination: it leaves the ticks.
        if (position > 0 && set_.CodeAt(position) != kCatchAllCode) {
            flags_ = FlagsOfCode(set_.CodeAt(position));
            RefreshCheckBoxes();
        }
        return;
    }
    if (id >= CheckX && id < CheckX + 6) {
        uint8_t& flag = flags_[id - CheckX];
        // The flag is flipped from its own state, not read from the box; the refresh then brings
        // the boxes into line with flags_.
        flag = flag != 0 ? 0 : 1;
        RefreshCheckBoxes();
        SelectPattern(FindPatternButton(flags_));
        return;
    }
    TDialog::OnCommand(id);
}

void TRestraintsDialog::OnOK() {
    UpdateData(1);
    TFrameModel& model = context_.model;
    const int code = PackRestraintCode(flags_);
    for (int j : context_.SelectedJoints()) {
        if (code == 0) {
            model.RemoveJointSupport(j, 0, false);
            model.RemoveJointSpring(j, 0, false);
            SetJointFlag(model, j, JointFlag::RestraintInJointAxes, false);
        } else {
            model.SetJointRestraint(j, flags_);
            // The flag is written on every OK, so a restraint set from the dialog without oriented
            // axes also clears an earlier joint-axes flag.
            SetJointFlag(model, j, JointFlag::RestraintInJointAxes, context_.oriented);
        }
    }
    EndDialog(kIdOk);
}

bool EditRestraints(const TJointDialogContext& context) {
    TRestraintsDialog dialog(context);
    return dialog.RunModal();
}

}  // namespace bw
