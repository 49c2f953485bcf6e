/*
 * Carries font settings between the format bar and the active view, which is asked for anew on
 * each call and may be null.
 */
#include "shell/ui/ModelWindowFont.h"

#include "resources/CommandIds.h"
#include "shell/ui/View.h"

namespace bw {

void TModelWindowFont::FillFormat(TFormatNotify& notify) {
    TFontSpec font;
    if (gmTView* view = activeView_(); view && view->GetFontSpec(font)) notify = FontSpecToNotify(font);
}

void TModelWindowFont::ApplyFormat(const TFormatNotify& notify) {
    gmTView* view = activeView_();
    TFontSpec font;
    // The font is first filled from the view, so NotifyToFontSpec starts from the present one;
    // when it returns false the view is left alone.
    if (view && view->GetFontSpec(font) && NotifyToFontSpec(notify, font)) view->SetFontSpec(font);
}

void TModelWindowFont::BoxDone() {
    if (gmTView* view = activeView_()) view->setFocus(Qt::OtherFocusReason);
}

TCommandTable TModelWindowFont::Table() {
    const auto hasFont = [this](TCommandUI& ui) {
        TFontSpec font;
        gmTView* view = activeView_();
        ui.Enable(view && view->GetFontSpec(font));
    };
    return {{cmd::FontNameBox, {}, hasFont}, {cmd::FontSizeBox, {}, hasFont}};
}

}  // namespace bw
