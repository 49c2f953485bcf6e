#pragma once
// The compiled-in dialog templates (generated from dialogs/*.dlg by bw_dlgcomp).

namespace bw::res {

enum DialogControlKind : int {
    kCtlStatic = 1,
    kCtlEdit = 2,
    kCtlButton = 3,
    kCtlRadio = 4,
    kCtlCheck = 5,
    kCtlGroup = 6,
    kCtlListBox = 7,
    kCtlCombo = 8,
    kCtlProgress = 9,
    kCtlUser = 10,  // the program's own control: a preview, a colour box
};

enum DialogControlFlag : unsigned {
    kFlagHidden = 1u << 0,
    kFlagDisabled = 1u << 1,
    kFlagDefault = 1u << 2,     // the default push button
    kFlagNotify = 1u << 3,      // a list that reports selection changes
    kFlagMulti = 1u << 4,       // a list with multiple selection
    kFlagMultiLine = 1u << 5,   // a multi-line edit
    kFlagReadOnly = 1u << 6,
    kFlagCenter = 1u << 7,      // centred text
    kFlagGroupStart = 1u << 8,  // starts a group of radio buttons
    kFlagDropDown = 1u << 9,    // a combo box with an edit part
};

struct DialogControl {
    int id;
    int kind;
    const char* text;
    unsigned flags;
    // Grid cell in the dialog (or in the group box `inGroup`); row -1: not placed,
    // which puts a push button into the button row and anything else below the grid.
    int row, column, rowSpan, columnSpan;
    int inGroup;  // id of the enclosing group box, 0 for none
    int minWidth;  // the least width in dialog units (a quarter of an average character), 0 none
    int minHeight;  // the least height in dialog units (an eighth of a character's height), 0 none
};

struct DialogTemplate {
    int number;
    const char* caption;
    const DialogControl* controls;
    int count;
};

// Sorted by number.
extern const DialogTemplate kDialogTemplates[];
extern const int kDialogTemplateCount;

// The template numbered n; nullptr when there is none.
const DialogTemplate* FindDialogTemplate(int n);

}  // namespace bw::res
