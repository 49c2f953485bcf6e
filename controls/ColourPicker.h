#pragma once
// The Colour Picker dialog: a list of named colours with a box in the colour of the one
// selected; a click on the box opens the system's colour dialog for that entry. The
// dialog edits a copy, which goes back to the caller's list only on OK.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "controls/Dialog.h"
#include "controls/UserControl.h"
#include "core/files/Colour.h"

namespace bw {

class TDrawTarget;

struct TNamedColour {
    std::string name;
    TColour colour{0, 0, 0, 0};
};

// Up to 100 named colours, counted from 1.
class TNamedColourList {
public:
    static constexpr int kMaxEntries = 100;
    int Count() const { return static_cast<int>(entries_.size()); }
    // Entry i; none outside 1..Count.
    TNamedColour* Entry(int i);
    const TNamedColour* Entry(int i) const;
    // Shrinking drops the entries after n, growing adds entries without name in black.
    // False, the list as it was, for n outside 0..100 or when memory runs out.
    bool Resize(int n);
    void Clear() { entries_.clear(); }
    // This list becomes a copy of the other; false (this list empty) when memory ran out.
    bool CopyFrom(const TNamedColourList& other);

private:
    std::vector<TNamedColour> entries_;
};

// The system's colour dialog, on a colour.
class TSystemColourDialog {
public:
    virtual ~TSystemColourDialog() = default;
    // True on OK, with the colour chosen.
    virtual bool Pick(TColour& colour) = 0;
};

// Answers the dialog from a queue: a colour is OK with it, none is Cancel; Cancel when
// the queue is empty.
class THeadlessColourDialog : public TSystemColourDialog {
public:
    bool Pick(TColour& colour) override;
    std::deque<std::optional<TColour>> answers;
    // The colours the dialog opened on.
    std::vector<TColour> openedOn;
};

// A box in one colour inside a one-pixel black frame.
class TColourBox : public TUserControl {
public:
    TColour colour{0, 0, 0, 0};
    // The frame, then the inside; the context's pen and colours are put back.
    void Paint() override;

protected:
    // Draws inside the frame of the client rectangle; the box fills it with its colour.
    virtual void PaintInside(TDrawTarget& dc, const TIntRect& client);
};

class TColourPickerDialog : public TDialog {
public:
    explicit TColourPickerDialog(TNamedColourList& list);
    bool OnInitDialog() override;
    void OnSelChange(int id) override;
    void OnCommand(int id) override;
    void OnOK() override;

    // The copy being edited, and the box.
    const TNamedColourList& Working() const { return working_; }
    const TColourBox& Box() const { return box_; }

private:
    // The selected entry's colour into the box.
    void ShowSelected();
    void PickSelected();

    TNamedColourList& caller_;
    TNamedColourList working_;
    TColourBox box_;
};

// Runs the picker on the list; true on OK, the list then holding the edited colours.
bool PickColour(TNamedColourList& list);

}  // namespace bw

template <>
bw::TSystemColourDialog& plat::ServiceSlot<bw::TSystemColourDialog>::Fallback();

namespace bw {

inline TSystemColourDialog& CurrentColourDialog() { return plat::ServiceSlot<TSystemColourDialog>::Get(); }

}  // namespace bw
