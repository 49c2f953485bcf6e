/*
 * Collects the settings for evenly spaced restraints and passes them to GenerateRestraints. The
 * opening values come from the first two points of the caller's list. OK reads the three numbers,
 * converts the lengths, checks them and only then collects the four types, so a refused field
 * leaves the list as it was and the dialog open.
 */
#include "dialogs/design/GenerateRestraintsDialog.h"

#include "controls/ListControls.h"
#include "controls/Messages.h"
#include "core/numbers/NumberFormat.h"
#include "core/units/UnitConversion.h"
#include "dialogs/design/PageFields.h"
#include "dialogs/design/RestraintEditing.h"
#include "resources/StringIds.h"
#include "resources/dialogs/DialogIds.h"

namespace bw {

using namespace dlg::GenerateRestraints;

namespace {
// The types offered; Continuous only between the ends, and an empty item before the
// rotational ones.
constexpr int32_t kEndChoices[] = {RestraintType::Full,           RestraintType::Partial,
                                   RestraintType::Lateral,        RestraintType::None,
                                   RestraintType::FullRotational, RestraintType::PartialRotational,
                                   RestraintType::Unrestrained};
constexpr int32_t kInnerChoices[] = {RestraintType::Full,           RestraintType::Partial,
                                     RestraintType::Lateral,        RestraintType::Continuous,
                                     RestraintType::None,           RestraintType::FullRotational,
                                     RestraintType::PartialRotational, RestraintType::Unrestrained};

// The type the list's chosen text names; none for the empty item.
int32_t ChosenType(TDialog& dialog, int id) {
    TComboBox list(dialog, id);
    // None is what comes back when the parse leaves type alone.
    int32_t type = RestraintType::None;
    ParseRestraintType(list.GetText(list.GetSel()), type);
    return type;
}
}  // namespace

TGenerateRestraintsDialog::TGenerateRestraintsDialog(TRestraintPointList& points, const TNumericsFormat& numbers)
    : TDialog(kTemplate, numbers), points_(points) {}

void TGenerateRestraintsDialog::FillTypes(int id, bool inner, int32_t selectedType) {
    TComboBox list(*this, id);
    list.Reset();
    if (inner) for (int32_t t : kInnerChoices) list.Add(RestraintTypeName(t));
    else for (int32_t t : kEndChoices) list.Add(RestraintTypeName(t));
    // The first item that begins with the type's name.
    const std::string name = RestraintTypeName(selectedType);
    // Items count from 1 and the first match wins, so a type whose name begins another's has to
    // stand earlier in the choices. When nothing matches, as for a type the end list does not
    // offer, no choice is set here.
    for (int n = 1; n <= list.GetCount(); ++n) {
        if (list.GetText(n).starts_with(name)) {
            list.SetSel(n);
            break;
        }
    }
}

bool TGenerateRestraintsDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    Item(Offset).SetText(FormatReal(0.0, Numbers()));
    // Point 2 is the far end when the dialog opens, so offset 0 and one space as long as its
    // position reach from 0 to that end.
    Item(Spacing).SetText(FormatLength(points_.GetPosition(2), Numbers()));
    Item(Spaces).SetText("1");
    Item(OffsetUnit).SetText(LengthUnitText());
    Item(SpacingUnit).SetText(LengthUnitText());
    // The types of point 1 serve as the opening choice for the ends and for the inner points
    // alike; those of point 2 are not looked at.
    const int32_t top = points_.GetType(1, RestraintFlange::Top);
    const int32_t bottom = points_.GetType(1, RestraintFlange::Bottom);
    FillTypes(EndTop, false, top);
    FillTypes(InnerTop, true, top);
    FillTypes(EndBottom, false, bottom);
    FillTypes(InnerBottom, true, bottom);
    return true;
}

void TGenerateRestraintsDialog::OnOK() {
    TRestraintGeneration g;
    double spacing = 0.0, offset = 0.0;
    bool read = ReadPageInteger(*this, Spaces, Item(Spaces).GetText(), g.spaces);
    // The call stands before "&& read" so that it runs even after an earlier failure. Each failing
    // field takes the focus, so with Spaces and Offset both unreadable it ends on Offset.
    read = ReadPageReal(*this, Spacing, Item(Spacing).GetText(), spacing) && read;
    read = ReadPageReal(*this, Offset, Item(Offset).GetText(), offset) && read;
    if (!read) return;
    g.spacing = LengthFromUser(spacing);
    g.offset = LengthFromUser(offset);
    if (const TGenerationFault fault = CheckGeneration(g); fault != TGenerationFault::None) {
        // This spacing is a bool that hides the number of the same name, which has already gone
        // into g.
        const bool spaces = fault == TGenerationFault::Spaces, spacing = fault == TGenerationFault::Spacing;
        MessageById(spaces    ? texts::RestraintGenerationFaults::NegativeSpaces
                    : spacing ? texts::RestraintGenerationFaults::NoSpacing
                              : texts::RestraintGenerationFaults::NegativeOffset,
                    MB_OK, 0);
        FocusControl(spaces ? Spaces : spacing ? Spacing : Offset, true);
        return;
    }
    g.endTop = ChosenType(*this, EndTop);
    g.endBottom = ChosenType(*this, EndBottom);
    g.innerTop = ChosenType(*this, InnerTop);
    g.innerBottom = ChosenType(*this, InnerBottom);
    GenerateRestraints(points_, g);
    EndDialog(kIdOk);
}

}  // namespace bw
