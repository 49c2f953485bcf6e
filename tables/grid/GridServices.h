#pragma once
// What a grid needs from the window it is shown in, as small interfaces so that the grid's
// rules run and are tested without one.
#include <string>

#include "resources/TextId.h"

namespace bw {

// Text metrics in the grid's font at the grid's zoom.
class IGridTextMeasure {
public:
    virtual ~IGridTextMeasure() = default;
    virtual int TextWidth(const std::string& text) const = 0;
    // The same in the bold face; the plain width where the faces do not differ.
    virtual int BoldTextWidth(const std::string& text) const { return TextWidth(text); }
    virtual int LineHeight() const = 0;
    virtual int ExternalLeading() const = 0;
    // Average character width, against which column widths are rescaled.
    virtual int CharWidth() const = 0;
};

// Repaint requests, in grid rows and columns (inclusive).
class IGridRepaint {
public:
    virtual ~IGridRepaint() = default;
    virtual void InvalidateCells(int top, int left, int bottom, int right) = 0;
    virtual void InvalidateAll() = 0;
    virtual void InvalidateCaption() = 0;
};

class IGridMessages {
public:
    virtual ~IGridMessages() = default;
    virtual void WarnById(int list, int item) = 0;
    void WarnById(TTextId text) { WarnById(text.list, text.item); }
    // An OK box with the exclamation icon and the text.
    virtual void WarnText(const std::string& text) = 0;
    // An OK box with the stop icon.
    virtual void ErrorById(int list, int item) = 0;
    void ErrorById(TTextId text) { ErrorById(text.list, text.item); }
    virtual void Beep() = 0;
};

// What the grid tells the window that holds it.
class IGridListener {
public:
    // The notification codes a grid sends with its control id.
    static constexpr int kCellValidating = 1;
    static constexpr int kEditStarting = 2;
    static constexpr int kCellClicked = 3;

    virtual ~IGridListener() = default;
    virtual void NotifyParent(int code) = 0;
    virtual void SelectionChanged() = 0;
};

// The services of the window a grid is shown in, shared by the grid's parts; the grid owns
// it and keeps Messages set.
struct TGridLinks {
    const IGridTextMeasure* Measure = nullptr;
    IGridRepaint* Repaint = nullptr;
    IGridMessages* Messages = nullptr;
    IGridListener* Listener = nullptr;
};

// The program's own message boxes and beep.
class TProgramGridMessages : public IGridMessages {
public:
    void WarnById(int list, int item) override;
    void WarnText(const std::string& text) override;
    void ErrorById(int list, int item) override;
    void Beep() override;
};

}  // namespace bw
