#pragma once
// The shell's answers to the format bar while a model window is active: the face and size
// of the window's font description (a sheet's, the calculation sheet's), and the window's
// font changed to what the user chose. A window without one leaves the boxes disabled.
#include <functional>

#include "report/FormatBarRules.h"
#include "document/CommandRouting.h"

namespace bw {

class gmTView;

class TModelWindowFont : public TFormatBarOwner {
public:
    explicit TModelWindowFont(std::function<gmTView*()> activeView) : activeView_(std::move(activeView)) {}

    void FillFormat(TFormatNotify& notify) override;
    void ApplyFormat(const TFormatNotify& notify) override;
    void BoxDone() override;

    // The font name and size boxes, enabled while the active window has a font.
    TCommandTable Table();

private:
    std::function<gmTView*()> activeView_;
};

}  // namespace bw
