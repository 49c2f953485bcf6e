/*
 * Gives the load dialogs their shared working parts: the selection and static case they act on,
 * the six direction buttons, and the ways out. A dialog fills the buttons from a table of signed
 * axes, later asks which visible one is checked, and evaluates its fields with the program
 * variables defined at that moment. Both ways out free those variables before the dialog ends, so
 * a value has to be read before Accept.
 */
#include "dialogs/loads/LoadDialogBase.h"

#include <cstdlib>

#include "core/eval/Evaluator.h"
#include "core/strings/StringLists.h"
#include "model/loads/LoadCases.h"
#include "model/records/FrameModel.h"
#include "model/records/ModelSelection.h"
#include "resources/StringIds.h"
#include "views/ArrowHelpers.h"
#include "views/ViewSurface.h"

namespace bw {

namespace {
// Forces +X..+Z then -X..-Z, moments alike.
std::string ButtonText(int axis, bool moment) {
    const TTextId first = moment ? texts::LoadButtonTexts::PlusMx : texts::LoadButtonTexts::PlusX;
    // Axes 1..3 give offsets 0..2 and -1..-3 give 3..5: axis -2 becomes 3 + 2 - 1 = 4, the fifth
    // text from first.
    return GetStrMenuText(first + ((axis > 0 ? axis : 3 - axis) - 1));
}
}  // namespace

void TLoadButton::PaintPicture(TDrawTarget& dc, const TIntRect& face) {
    if (symbol > 0) {
        DrawSymbolInRect(dc, Pictures()->Symbols(), face, symbol);
        return;
    }
    const int code = Code();
    // Only a global moment in a plane view goes on to the curved arrow; forces, the 3D view and
    // local directions keep the base picture.
    if (std::abs(code) <= 3 || viewerAxis == 0 || !IsGlobal()) {
        TLoadDirectionButton::PaintPicture(dc, face);
        return;
    }
    // A positive moment about the axis at the viewer turns anticlockwise on the screen.
    const int axis = code > 0 ? code - 3 : code + 3;
    const int y = (face.top + face.bottom) / 2;
    const int left = face.left + kButtonPictureMargin, right = face.right - kButtonPictureMargin;
    // Swapping the arrow's two ends reverses its turn, which tells the positive moment from the
    // negative one.
    if (axis == viewerAxis) DrawCurvedScreenArrow(dc, right, y, left, y, true);
    else DrawCurvedScreenArrow(dc, left, y, right, y, true);
}

TLoadCase* TLoadTarget::StaticCase() const {
    // The sub-kind (linear or nonlinear view) names the same case.
    if (key.kind != 0 || key.index < 1 || key.index > model.LoadCases.Count()) return nullptr;
    return &model.LoadCases.Case(key.index);
}

std::vector<int> TLoadTarget::SelectedJoints() const {
    std::vector<int> joints;
    for (int j = 1; j <= model.Joints.Count(); ++j)
        if (TModelSelection(model).IsJointInSet(j, kLoadWindow)) joints.push_back(j);
    return joints;
}

std::vector<int> TLoadTarget::SelectedMembers() const {
    std::vector<int> members;
    for (int m = 1; m <= model.Members.Count(); ++m)
        if (TModelSelection(model).IsMemberInSet(m, kLoadWindow)) members.push_back(m);
    return members;
}

void TLoadDialog::OnCancel() {
    FreeVariables(ProgramVariables());
    EndDialog(kIdCancel);
}

void TLoadDialog::Accept() {
    FreeVariables(ProgramVariables());
    EndDialog(kIdOk);
}

void TLoadDialog::ShowDirectionButtons(int first, const TLoadButtons& axes, bool moments, const TPoint3D& angles) {
    const bool pictures = target_.symbols && target_.view;
    // The pictures and the set are made on the first call and kept; the set holds a pointer to the
    // pictures.
    if (pictures && !pictures_) {
        pictures_ = std::make_unique<TButtonPictures>(*target_.symbols, *target_.view);
        pictures_->SetUpSymbolSizes(Model());
        set_ = std::make_unique<TDirectionButtonSet>(pictures_.get());
    }
    // A repeated call fills the set afresh, so the earlier entries have to go first.
    if (set_) set_->Clear();
    for (int k = 0; k < kLoadButtons; ++k) {
        const TControlProxy button = Item(first + k);
        if (set_) {
            // The pictures' codes: forces 1..3, moments 4..6, negative for the negative sense.
            const int axis = axes[k];
            // A moment about -y has axis -2 and so code -5; axis 0 is kept apart because it stands
            // for a hidden button.
            const int code = moments && axis != 0 ? (axis > 0 ? axis + 3 : axis - 3) : axis;
            buttons_[k].viewerAxis = ScreenAxesOf(target_.projection).towardsViewer;
            buttons_[k].Attach(*this, first + k);
            set_->Add(buttons_[k], axis != 0 ? code : TDirectionButtonSet::kHiddenCode, angles);
        } else {
            button.Show(axes[k] != 0);
            if (axes[k] != 0) button.SetText(ButtonText(axes[k], moments));
        }
        button.SetCheck(0);
    }
    // One button starts checked, so CheckedButton finds a direction even if the user picks none.
    Item(first).SetCheck(1);
}

void TLoadDialog::ShowButtonSymbols(const TLoadButtons& symbols) {
    for (int k = 0; k < kLoadButtons; ++k) buttons_[k].symbol = symbols[k];
}

int TLoadDialog::CheckedButton(int first) const {
    for (int k = 0; k < kLoadButtons; ++k)
        if (Item(first + k).IsVisible() && Item(first + k).GetCheck() == 1) return k;
    return -1;
}

double TLoadDialog::Evaluate(int id) const { return EvaluateExpression(Item(id).GetText()); }

}  // namespace bw
