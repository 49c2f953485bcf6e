#include "views/ViewSurface.h"

#include "core/settings/Settings.h"
#include "core/strings/StringLists.h"
#include "resources/StringIds.h"
#include "views/ViewList.h"

namespace bw {

void TViewSurface::Activate() { ApplicationViewList().SetActiveKind(WindowKind()); }

std::string TViewSurface::GetTitle() const { return frame_ ? frame_->FrameTitle() : std::string(); }

void TViewSurface::RegisterInViewList() {
    if (registered_) return;
    ApplicationViewList().Add(this, WindowKind());
    CreateView();
    registered_ = true;
    if (section_.empty()) return;
    toolTips_ = GetProfileInteger(section_, GetStrMenuText(texts::SettingsNames::ToolTips), 1) != 0;
    LoadSettings(section_);
}

void TViewSurface::SaveWindowState() {
    if (section_.empty()) return;
    SaveSettings(section_);
    WriteProfileInteger(section_, GetStrMenuText(texts::SettingsNames::ToolTips), toolTips_ ? 1 : 0);
    if (!frame_) return;
    const TLayoutPlacement placement = frame_->CurrentPlacement();
    WriteProfileInteger(section_, GetStrMenuText(texts::SettingsNames::WindowState), int16_t(placement.code));
    WriteProfileRect(section_, GetStrMenuText(texts::SettingsNames::WindowSize), placement.rect);
}

bool TViewSurface::RestoreWindowState() {
    if (section_.empty() || !frame_) return false;
    TLayoutPlacement placement;
    if (!ReadProfileRect(section_, GetStrMenuText(texts::SettingsNames::WindowSize), placement.rect)) return false;
    const int code = GetProfileInteger(section_, GetStrMenuText(texts::SettingsNames::WindowState), kPlaceNormal);
    // A damaged value or an empty rectangle must not lose the window.
    if (code < kPlaceMinimised || code > kPlaceNormal) return false;
    if (placement.rect.right <= placement.rect.left || placement.rect.bottom <= placement.rect.top) return false;
    placement.code = code;
    frame_->ApplyPlacement(placement);
    return true;
}

}  // namespace bw
