#include "views/ui/QtViewSliders.h"

#include "graphics/DeviceUnits.h"
#include "graphics/DrawScopes.h"
#include "graphics/FontTable.h"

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

TQtViewSliders::TQtViewSliders(QWidget& view, const TIntRect& client, const TViewAngles& angles, bool roll,
                               TViewSliderEvents events)
    : events_(std::move(events)) {
    const int l = client.left, t = client.top, r = client.right, b = client.bottom;
    struct TMade {
        int index, id, minimum, maximum, angle;
        TIntRect rect;
    };
    const TMade made[] = {
        {kYawSlider, kYawSliderId, -180, 180, angles.yaw, {l, b - kSliderStrip, r - kSliderStrip, b}},
        {kPitchSlider, kPitchSliderId, -90, 90, angles.pitch, {r - kSliderStrip, t, r, b - kSliderStrip}},
        {kRollSlider, kRollSliderId, -90, 90, angles.roll, {l, t, l + kSliderStrip, b - kSliderStrip}},
    };
    for (const TMade& m : made) {
        if (m.index == kRollSlider && !roll) continue;
        auto* slider = new TStateSlider(m.index, view, events_);
        slider->Create(0, m.index == kYawSlider ? 0 : 1, m.rect, m.minimum, m.maximum, m.angle, &view, m.id, "");
        sliders_[static_cast<std::size_t>(m.index)] = slider;
    }
}

TQtViewSliders::~TQtViewSliders() {
    for (QPointer<TStateSlider>& slider : sliders_) delete slider.data();
}

TViewSlider* TQtViewSliders::Slider(int slider) const {
    return slider >= 0 && slider < static_cast<int>(sliders_.size()) ? sliders_[static_cast<std::size_t>(slider)].data()
                                                                      : nullptr;
}

bool TQtViewSliders::IsVisible(int slider) const {
    const TViewSlider* s = Slider(slider);
    return s && !s->isHidden();
}

void TQtViewSliders::Show(int slider, bool show) {
    if (TViewSlider* s = Slider(slider)) s->setVisible(show);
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
