#include "shell/ui/ShellServices.h"

#include <memory>

#include "shell/document/DocumentServices.h"
#include "shell/ui/Application.h"

namespace bw {

namespace {

class TShellStateHooks : public TDocumentStateHooks {
public:
    explicit TShellStateHooks(TAppBase& app) : TDocumentStateHooks(app.GetModelDocument()), app_(app) {}
    void RedrawView(int kind, int /*invalidate*/) override {
        // The windows draw through the event loop either way.
        if (TChildFrame* child = app_.ChildOfKind(kind)) child->View()->Invalidate();
    }
    // A new or opened model has a report of its own.
    void ResetViewsForGeneratedModel() override {
        app_.ClearCalculationLog();
        app_.RedrawModelWindows();
    }

private:
    TAppBase& app_;
};

std::unique_ptr<TShellStateHooks>& Installed() {
    static std::unique_ptr<TShellStateHooks> hooks;
    return hooks;
}

}  // namespace

void InstallShellServices(TAppBase& app) {
    RemoveShellServices();
    Installed() = std::make_unique<TShellStateHooks>(app);
    InstallDocumentServices(*Installed());
}

void RemoveShellServices() {
    RemoveDocumentServices();
    Installed().reset();
}

}  // namespace bw
