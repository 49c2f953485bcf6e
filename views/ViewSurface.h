#pragma once
// The second base of every model window's view: the operations through which the
// view list, the child frame and the view's own event handlers reach it. Each has a
// default that a view kind overrides.
#include <string>

#include "core/settings/FontSpec.h"
#include "core/settings/IntRect.h"

namespace bw {

class TDrawTarget;
class TPaletteColourTable;
class TSceneExport;
class TViewProjection;
class TViewPoints;
class TViewState;

// Window kinds.
enum TWindowKind : int {
    kNoWindow = 0,
    kFrameWindow = 1,
    kDataWindow = 2,
    kLoadWindow = 3,
    kResultWindow = 4,
    kPlotWindow = 5,
    kCalcWindow = 6,
    kReportWindow = 7,
};
constexpr int kWindowKindCount = 7;

// Where a window goes in a window layout.
enum TPlacementCode : int { kPlaceMinimised = 0, kPlaceMaximised = 1, kPlaceNormal = 2 };
struct TLayoutPlacement {
    int code = kPlaceMinimised;
    TIntRect rect;
};

// The child frame that holds a view, as the view and the view list use it.
class TFrameWindow {
public:
    virtual ~TFrameWindow() = default;
    virtual void ApplyPlacement(const TLayoutPlacement& placement) = 0;
    // The frame's shown state (kPlace...) and its normal rectangle.
    virtual TLayoutPlacement CurrentPlacement() const = 0;
    virtual void ActivateFrame() = 0;
    virtual bool IsActiveFrame() const = 0;
    virtual std::string FrameTitle() const = 0;
    // Shows the view's own title in the frame's caption in place of the frame's name.
    virtual void ShowViewTitle(const std::string& /*title*/) {}
};

class TViewSurface {
public:
    virtual ~TViewSurface() = default;

    virtual int CreateToolBars() { return 1; }
    // Makes the view's kind the active one (see TViewList).
    virtual void Activate();
    virtual void Deactivate() {}
    virtual void LeftButtonDown(int /*x*/, int /*y*/, int /*keyFlags*/, bool /*doubleClick*/) {}
    virtual void Draw() {}
    virtual void UpdateCursor() {}
    // Run once when the window registers in the view list.
    virtual void CreateView() {}
    virtual void RightButtonDown(int /*x*/, int /*y*/, int /*keyFlags*/, bool /*doubleClick*/) {}
    virtual void Invalidate() {}
    virtual void Validate() {}
    // Run by the Units command and by the reset of the views for a generated model.
    virtual void UnitsChanged() {}
    virtual TIntRect DrawRect() const { return {}; }
    // The command notification: true when the view took the command.
    virtual bool CommandNotify(int /*command*/) { return false; }
    virtual void KeyDown(int /*key*/, bool /*shift*/) {}
    virtual void Resize(int /*left*/, int /*top*/, int /*right*/, int /*bottom*/) {}
    virtual void LoadSettings(const std::string& /*section*/) {}
    virtual void SaveSettings(const std::string& /*section*/) {}
    virtual int WindowKind() const { return kNoWindow; }
    virtual bool IsTwoD() const { return true; }
    // The view's place in window layout n inside the MDI client rectangle; false when
    // the view does not place itself.
    virtual bool LayoutRect(int /*layout*/, const TIntRect& /*client*/, TLayoutPlacement& /*out*/) const {
        return false;
    }
    virtual void SystemCommand(long /*wParam*/, long /*lParam*/) {}
    // The view's drawing context; none for a view that draws nothing.
    virtual TDrawTarget* DrawContext() { return nullptr; }
    // Draws what waits to be drawn at once.
    virtual void UpdateNow() {}
    // The colours of the palette the view draws with; none on a true-colour screen.
    virtual const TPaletteColourTable* GdiObject() const { return nullptr; }
    // How the view projects the model; none for a view without a view state.
    virtual const TViewProjection* ViewState() const { return nullptr; }
    // The whole view state of a model window (its projection type and transform), which
    // the model's CAD exports draw in; none for the other views.
    virtual const TViewState* ModelViewState() const { return nullptr; }
    // The same state and the model's screen points, for the commands that change how the
    // Frame, Load and Plot windows show the model together; none for the other views.
    virtual TViewState* ModelViewStateToChange() { return nullptr; }
    virtual TViewPoints* ModelViewPoints() { return nullptr; }
    // Sends the window's rendered solids into an open CAD export; false, with nothing
    // sent, when the window does not show them rendered.
    virtual bool ExportRenderedScene(TSceneExport& /*out*/) { return false; }
    virtual bool GetFontSpec(TFontSpec& /*font*/) const { return false; }
    virtual bool SetFontSpec(const TFontSpec& /*font*/) { return false; }
    virtual std::string GetTitle() const;

    // The settings section under which the view and its window's placement are kept.
    const std::string& SettingsSection() const { return section_; }
    void SetSettingsSection(const std::string& section) { section_ = section; }
    bool ToolTipsEnabled() const { return toolTips_; }
    void SetToolTips(bool on) { toolTips_ = on; }

    TFrameWindow* Frame() const { return frame_; }
    void SetFrame(TFrameWindow* frame) { frame_ = frame; }
    bool IsActiveFrame() const { return frame_ && frame_->IsActiveFrame(); }

    // Adds the view to the application's view list under its kind, runs CreateView,
    // reads "ToolTips" and LoadSettings from the section, and the saved placement.
    void RegisterInViewList();
    // SaveSettings, then the frame's shown state and rectangle under the section.
    void SaveWindowState();
    // Puts the frame where SaveWindowState left it; false when nothing was saved.
    bool RestoreWindowState();

private:
    std::string section_;
    TFrameWindow* frame_ = nullptr;
    bool toolTips_ = true;
    bool registered_ = false;
};

}  // namespace bw
