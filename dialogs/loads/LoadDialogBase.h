#pragma once
// What every load dialog of the Load window works on: the model with its section
// library, the case the current key names, the window's projection and its selection
// (set 3). Loads are planned for every selected object before any is added, so a value
// that makes no sense for one object refuses the whole entry and adds nothing.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "controls/Dialog.h"
#include "core/geometry/Vector3D.h"
#include "dialogs/cases/DirectionPictures.h"
#include "dialogs/loads/LoadDirections.h"
#include "mechanics/results/ResultKey.h"

namespace bw {

class TFrameModel;
class TLoadCase;
class TSectionLibrary;
class TSymbolList;
class TViewState;

struct TLoadTarget {
    TFrameModel& model;
    const TNumericsFormat& numbers;  // the document's, that the fields are written in
    const TSectionLibrary& sections;
    ResultKey key;
    int projection = 1;  // the Load window's: 1 front .. 6 bottom, 7 3D
    // What the direction buttons draw their pictures with; without them they are
    // buttons with the direction's text.
    const TSymbolList* symbols = nullptr;
    const TViewState* view = nullptr;

    // The static case the key names; none for another kind or a case not in the model.
    TLoadCase* StaticCase() const;
    // The selected joints and members of the Load window, in ascending order.
    std::vector<int> SelectedJoints() const;
    std::vector<int> SelectedMembers() const;
};

// A load dialog's direction button: a moment about the axis that points at the viewer
// of a plane view is seen end-on, so it is drawn as an arrow turning its way.
class TLoadButton : public TLoadDirectionButton {
public:
    // The signed axis towards the viewer; 0 in the 3D view.
    int viewerAxis = 0;
    // A model-window symbol shown in place of the projected load; 0 none.
    int symbol = 0;

protected:
    void PaintPicture(TDrawTarget& dc, const TIntRect& face) override;
};

class TLoadDialog : public TDialog {
public:
    TLoadDialog(int templateId, const TLoadTarget& target) : TDialog(templateId, target.numbers), target_(target) {}
    // Every way out frees the variables the entries were evaluated with.
    void OnCancel() override;

protected:
    const TLoadTarget& Target() const { return target_; }
    TFrameModel& Model() const { return target_.model; }

    // The six buttons from first: each shown with its direction's picture (or text), or
    // hidden without one; the pictures turned to the angles.
    void ShowDirectionButtons(int first, const TLoadButtons& axes, bool moments, const TPoint3D& angles = {});
    // The buttons' pictures are these symbols where they are not 0.
    void ShowButtonSymbols(const TLoadButtons& symbols);
    // 0-based index of the checked one of the six buttons from first; -1 none.
    int CheckedButton(int first) const;
    // Ends with OK, the variables freed.
    void Accept();

    // The text of the field evaluated with the variables defined now; NaN when it is no number.
    double Evaluate(int id) const;

private:
    TLoadTarget target_;
    std::unique_ptr<TButtonPictures> pictures_;
    std::unique_ptr<TDirectionButtonSet> set_;
    std::array<TLoadButton, kLoadButtons> buttons_;
};

}  // namespace bw
