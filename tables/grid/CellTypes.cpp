/*
 * Translates between cell types and control ids; every type survives the trip to an id and back.
 */
#include "tables/grid/CellTypes.h"

namespace bw {

TCellType CellTypeFromControlId(int id) {
    switch (id) {
        case cellcontrol::kStaticText: return TCellType::StaticText;
        case cellcontrol::kChoiceCombo: return TCellType::ChoiceList;
        case cellcontrol::kCheckBox: return TCellType::CheckBox;
        // The ids of the combo's edit and list parts, the push button and the rich edit all end
        // here.
        default: return TCellType::Edit;
    }
}

int ControlIdOf(TCellType type) {
    switch (type) {
        case TCellType::StaticText: return cellcontrol::kStaticText;
        case TCellType::ChoiceList: return cellcontrol::kChoiceCombo;
        case TCellType::CheckBox: return cellcontrol::kCheckBox;
        case TCellType::Edit: break;
    }
    return cellcontrol::kEdit;
}

}  // namespace bw
