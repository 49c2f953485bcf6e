#include "views/ui/QtViewSliders.h"

#include "graphics/DeviceUnits.h"
#include "graphics/DrawScopes.h"
#include "graphics/FontTable.h"
#include "graphics/RotationSliders.h"

namespace bw::ui {

namespace {

constexpr int kTextPixels = 11;
constexpr int kTextLeft = 2;

}  // namespace

// A slider of the view state: it reports to the view's owner and writes its window text
// over its painting (the coordinate read-out of a plane view).
class TQtViewSliders::TStateSlider : public TViewSlider {
public:
    TStateSlider(int index, QWidget& view, const TViewSliderEvents& events)
        : TViewSlider(&view), index_(index), events_(events) {}

    void BeginDrag() override {
        if (events_.pressed) events_.pressed(index_);
    }
    void EndDrag() override {
        if (events_.released) events_.released(index_);
    }
    void PositionChanged(int code, int position) override {
        if (events_.scrolled) events_.scrolled(index_, code, position);
    }

protected:
    void DrawOver() override {
        TDrawTarget* dc = CurrentDrawContext();
        const std::string text = GetText();
        if (!dc || text.empty()) return;
        const TDrawColourScope colours;
        const TSelectedFont font(*dc, MakeFontSpec(FontEntry::View, PixelsToPointsY(dc, kTextPixels), 0));
        dc->SetTextColour(SystemDrawColours().foreground);
        const TIntRect client = ClientRect();
        dc->DrawTextInBox(text, {kTextLeft, 1, client.right - 1, client.bottom - 1}, 0, true, false);
    }

private:
    int index_;
    const TViewSliderEvents& events_;
};

TQtViewSliders::TQtViewSliders(QWidget& view, const TIntRect& client, const TViewState& state,
                               TViewSliderEvents events)
    : events_(std::move(events)) {
    struct TMade {
        int slider, id;
    };
    for (const TMade m : {TMade{kYawSlider, kYawSliderId}, TMade{kPitchSlider, kPitchSliderId},
                          TMade{kRollSlider, kRollSliderId}}) {
        if (m.slider == kRollSlider && !state.RollSliderShown()) continue;
        const TSliderRange range = SliderRange(m.slider);
        auto* slider = new TStateSlider(m.slider, view, events_);
        slider->Create(0, m.slider == kYawSlider ? 0 : 1, SliderCreationRect(m.slider, client), range.low, range.high,
                       SliderAngle(state, m.slider), &view, m.id, "");
        sliders_[static_cast<std::size_t>(m.slider)] = slider;
    }
}

TQtViewSliders::~TQtViewSliders() {
    for (QPointer<TStateSlider>& slider : sliders_) delete slider.data();
}

TViewSlider* TQtViewSliders::Slider(int slider) const {
    return slider >= 0 && slider < static_cast<int>(sliders_.size()) ? sliders_[static_cast<std::size_t>(slider)].data()
                                                                      : nullptr;
}

// The yaw slider's strip stays on screen in the plane views, without its scale, to
// carry the coordinate read-out; "hidden" is then inactive.
bool TQtViewSliders::IsVisible(int slider) const {
    const TViewSlider* s = Slider(slider);
    if (!s || s->isHidden()) return false;
    return slider != kYawSlider || s->IsActive();
}

void TQtViewSliders::Show(int slider, bool show) {
    TViewSlider* s = Slider(slider);
    if (!s) return;
    if (slider == kYawSlider) {
        // Turning again, the strip drops the plane view's read-out.
        if (show && !s->IsActive()) SetCaption(slider, "");
        s->SetActive(show);
        s->setVisible(true);
    } else {
        s->setVisible(show);
    }
}

void TQtViewSliders::Place(int slider, const TIntRect& rect) {
    TViewSlider* s = Slider(slider);
    if (!s) return;
    const bool visible = !s->isHidden();
    s->Hide();
    s->MoveWindowRepaint(rect.left, rect.top, rect.right, rect.bottom);
    if (visible) s->Show();
}

void TQtViewSliders::SetPosition(int slider, int degrees) {
    if (TViewSlider* s = Slider(slider)) s->SetPos(degrees);
}

int TQtViewSliders::Position(int slider) const {
    const TViewSlider* s = Slider(slider);
    return s ? s->GetPos() : 0;
}

void TQtViewSliders::SetCaption(int slider, const std::string& text) {
    TViewSlider* s = Slider(slider);
    if (!s) return;
    s->SetText(text);
    s->InvalidateSurface(nullptr, true);
}

}  // namespace bw::ui
